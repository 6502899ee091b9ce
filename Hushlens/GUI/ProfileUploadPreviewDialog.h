#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QDialog>

#include "Hushlens/GUI/APIDefinitions.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class StyledTextEdit;

inline constexpr qint64 PROFILE_THUMBNAIL_MAX_BYTES = 1000000;

// The modal preview of one profile before it is published to the workshop (or an owned item is updated from it):
// the listing read-only, a change note and a thumbnail, then the upload's progress as its owner reports it. It
// uploads nothing itself and never accepts: every way out closes it, which emits finished. GUI thread only.
class ProfileUploadPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    ProfileUploadPreviewDialog(const InGameCameraProfileInfo& profile_info, bool is_update, QWidget* parent = nullptr);

    void set_upload_status(ProfileUploadStatus status, std::optional<std::int64_t> published_file_id = std::nullopt);
    QString get_change_note() const;   // trimmed
    QString get_preview_image_path() const { return _preview_image_path; }
    bool wants_edit_before_publish() const { return _edit_before_publish_requested; }
    bool is_confirmed() const { return _confirmed; }

    // The file chooser: parent, caption, filter -> chosen path or empty. Tests replace it.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    FileChooser _file_chooser;

    void _update_confirm_state();
    void _finalize_initial_geometry();
    void _on_confirm_clicked();
    void _on_cancel_clicked();
    void _on_edit_before_publish_clicked();
    void _on_browse_thumbnail();
    void _on_clear_thumbnail();
    void _set_upload_in_progress(bool in_progress);
    void _switch_confirm_button_to_close();

    QPushButton* _edit_button = nullptr;
    QLineEdit* _thumbnail_path_edit = nullptr;
    QPushButton* _thumbnail_browse_button = nullptr;
    QPushButton* _thumbnail_clear_button = nullptr;
    StyledTextEdit* _change_note_edit = nullptr;
    QLabel* _upload_status_label = nullptr;
    QPushButton* _cancel_button = nullptr;
    QPushButton* _confirm_button = nullptr;

signals:
    void confirmed_for_upload();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool _confirmed = false;
    bool _is_update = false;
    bool _edit_before_publish_requested = false;
    bool _upload_in_progress = false;
    InGameCameraProfileInfo _profile_info;
    QString _preview_image_path;
    QMetaObject::Connection _confirm_connection;
};
