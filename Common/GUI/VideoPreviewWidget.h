#pragma once
#include <mutex>
#include <optional>

#include <QFrame>
#include <QString>

#include <corvane/oculith/tracking_types.h>
#include <corvane/oculith_utils/engine_utils_types.h>

class BoxShadowPushButton;
class QLabel;

// The camera preview panel: a default view (message, central button, phone help), live frames scaled into the
// video area, or a warning with a button back to the default view. It never opens a camera: the owner answers
// centralButtonClicked(true) and drives the states. GUI thread only; frames reach it through the owner's mailbox.
class VideoPreviewWidget : public QFrame
{
    Q_OBJECT

public:
    explicit VideoPreviewWidget(QWidget* parent = nullptr, int video_width = 528, int video_height = 270,
                                int button_width = 250, int button_height = 32,
                                const QString& ios_call_to_action_text = QString(),
                                const QString& ios_setup_text = QString());

    void enablePreview();
    void disablePreview();   // back to the stored default view
    bool videoPreviewEnabled() const;
    // Ignored while the widget is hidden: its hide has already restored the default view.
    void disablePreviewAndShowWarning(const QString& message, const QString& button_text);
    // Dropped outside the preview state, and when its size is zero or does not match its bytes. Shown upright: the
    // picture of a camera mounted turned (`orientation`, as the frame says) is turned back, as the tracker's is.
    void updateVideoPreviewFrame(
        const corvane::oculith_utils::Image2d& texture_image,
        corvane::oculith::DataOrientation orientation = corvane::oculith::DataOrientation::NORMAL);
    // Stored for the next return to the default view; no button when button_text is empty (nullopt).
    void changeDisabledPreviewDefaultView(const QString& message, const std::optional<QString>& button_text,
                                          bool button_enabled = true, bool show_ios_instructions = false,
                                          bool show_ios_connection_call_to_action_label = false);

    bool isInWarningState() const;
    // The reused, preview-sized RGB image; none until a frame is shown and after each return to the default view.
    std::optional<QSize> previewImageSize() const;
    const std::uint8_t* previewImageBytes() const;

    // The children; owners read the central button's text.
    QLabel* _video_feed_label = nullptr;
    BoxShadowPushButton* _video_button = nullptr;
    QLabel* _ios_connection_call_to_action_label = nullptr;
    QLabel* _ios_setup_label = nullptr;
    QFrame* _ios_help_box = nullptr;

signals:
    // true: pressed outside the warning state; false: the widget was hidden. Never emitted under the lock.
    void centralButtonClicked(bool start_feed);

protected:
    void hideEvent(QHideEvent* hide_event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _onVideoButtonPressed();
    void _fitIosHelpBox();   // at the bottom of the video area, as tall as its shown texts need
    void _placeVideoButton();   // centred, risen by what the shown help box grew
    void _restoreDefaultState_nolock(const std::unique_lock<std::mutex>& held);
    void _restoreWarningState_nolock(const std::unique_lock<std::mutex>& held, const QString& message,
                                     const QString& button_text);

    mutable std::mutex _lock;   // guards the state below and the children's preview looks
    const int _video_width;
    const int _video_height;
    const int _button_width;
    const int _button_height;
    bool _accepting_video_feed = false;
    bool _is_in_warning_state = false;
    QString _default_message_text;
    std::optional<QString> _default_video_button_text;
    bool _default_button_enabled = true;
    bool _default_show_ios_instructions = false;
    bool _default_show_ios_connection_call_to_action_label = false;
    std::optional<corvane::oculith_utils::Image2d> _preview_rgb_image_resized;
};
