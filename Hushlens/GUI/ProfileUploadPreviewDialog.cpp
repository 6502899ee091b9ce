#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"

ProfileUploadPreviewDialog::ProfileUploadPreviewDialog(const InGameCameraProfileInfo& profile_info, bool is_update,
                                                       QWidget* parent)
    : QDialog(parent)
    , _profile_info(profile_info)
    , _is_update(is_update)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setModal(true);
}

void ProfileUploadPreviewDialog::set_upload_status(ProfileUploadStatus status, std::optional<std::int64_t>)
{
    _last_status = status;
}
