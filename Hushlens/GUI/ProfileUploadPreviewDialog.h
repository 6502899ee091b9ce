#pragma once
#include <optional>

#include <QDialog>

#include "Hushlens/GUI/APIDefinitions.h"

// The publish preview of one local profile: what will be published, a change note and a thumbnail, then the
// upload's progress. For now it holds its arguments and the last status only.
class ProfileUploadPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    ProfileUploadPreviewDialog(const InGameCameraProfileInfo& profile_info, bool is_update, QWidget* parent = nullptr);

    void set_upload_status(ProfileUploadStatus status, std::optional<std::int64_t> published_file_id = std::nullopt);
    QString get_change_note() const { return QString(); }
    QString get_preview_image_path() const { return QString(); }
    bool wants_edit_before_publish() const { return false; }
    bool is_confirmed() const { return false; }
    std::optional<ProfileUploadStatus> lastUploadStatus() const { return _last_status; }

signals:
    void confirmed_for_upload();

private:
    InGameCameraProfileInfo _profile_info;
    bool _is_update = false;
    std::optional<ProfileUploadStatus> _last_status;
};
