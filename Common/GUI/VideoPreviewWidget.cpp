#include "Common/GUI/VideoPreviewWidget.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/Repolish.h"
#include "Common/GUI/UIStrings.h"

using corvane::oculith::DataOrientation;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

namespace {

constexpr int IOS_HELP_BOX_WIDTH = 480;
constexpr int IOS_HELP_BOX_HEIGHT = 110;

QString _translated(const QString& text)
{
    return QCoreApplication::translate("VideoPreviewWidget", text.toUtf8().constData());
}

// Clockwise quarters the picture lies turned; a value the camera layer does not give counts as upright.
int _quarter_turns(DataOrientation orientation)
{
    switch (orientation) {
    case DataOrientation::ROTATED_90:
        return 1;
    case DataOrientation::ROTATED_180:
        return 2;
    case DataOrientation::ROTATED_270:
        return 3;
    case DataOrientation::NORMAL:
        break;
    }
    return 0;
}

// Scales the RGB `picture`, lying `quarter_turns` clockwise, upright into `upright` in one pass: each pixel takes the
// picture's pixel under its centre, as the upright conversion does.
void _scale_upright_into(const Image2d& picture, int quarter_turns, Image2d& upright)
{
    const auto w = static_cast<std::ptrdiff_t>(picture.width);
    const auto h = static_cast<std::ptrdiff_t>(picture.height);
    const bool on_its_side = quarter_turns % 2 == 1;
    const auto sample = [](int at, int out_size, std::ptrdiff_t in_size) {
        return static_cast<std::ptrdiff_t>((2LL * at + 1) * in_size / (2LL * out_size));
    };
    // The picture's pixel under upright (x, y) is column_offsets[x] + row_offsets[y].
    std::vector<std::ptrdiff_t> column_offsets(static_cast<std::size_t>(upright.width));
    for (int x = 0; x < upright.width; ++x) {
        const std::ptrdiff_t along = sample(x, upright.width, on_its_side ? h : w);
        std::ptrdiff_t offset = along;
        if (quarter_turns == 1)
            offset = along * w;
        else if (quarter_turns == 2)
            offset = w - 1 - along;
        else if (quarter_turns == 3)
            offset = (h - 1 - along) * w;
        column_offsets[static_cast<std::size_t>(x)] = offset;
    }
    std::uint8_t* to = upright.bytes.data();
    for (int y = 0; y < upright.height; ++y) {
        const std::ptrdiff_t along = sample(y, upright.height, on_its_side ? w : h);
        std::ptrdiff_t row_offset = along * w;
        if (quarter_turns == 1)
            row_offset = w - 1 - along;
        else if (quarter_turns == 2)
            row_offset = (h - 1 - along) * w;
        else if (quarter_turns == 3)
            row_offset = along;
        const std::uint8_t* from = picture.bytes.data() + row_offset * 3;
        for (int x = 0; x < upright.width; ++x, to += 3)
            std::memcpy(to, from + column_offsets[static_cast<std::size_t>(x)] * 3, 3);
    }
}

}   // namespace

VideoPreviewWidget::VideoPreviewWidget(QWidget* parent, int video_width, int video_height, int button_width,
                                       int button_height, const QString& ios_call_to_action_text,
                                       const QString& ios_setup_text)
    : QFrame(parent)
    , _video_width(video_width)
    , _video_height(video_height)
    , _button_width(button_width)
    , _button_height(button_height)
    , _default_video_button_text(_translated(CommonGui::UIStrings::PREVIEW_VIDEO_BUTTON_TEXT))
{
    _video_feed_label = new QLabel(QString(), this);
    _video_feed_label->setWordWrap(true);
    _video_feed_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    _video_button = new BoxShadowPushButton(*_default_video_button_text, _video_feed_label);
    _video_button->resize(_button_width, _button_height);
    // Hidden when its window opens, it would still become the window's default: Enter in the camera list or an IP
    // field would then start the preview.
    _video_button->setAutoDefault(false);
    connect(_video_button, &QPushButton::clicked, this, &VideoPreviewWidget::_onVideoButtonPressed);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_video_feed_label);

    // Outside the layout: the help box lies over the lower part of the video area.
    _ios_help_box = new QFrame(this);
    _ios_help_box->setProperty("lookOverlay", true);
    _ios_connection_call_to_action_label = new QLabel(ios_call_to_action_text, _ios_help_box);
    _ios_connection_call_to_action_label->setAlignment(Qt::AlignCenter);
    _ios_connection_call_to_action_label->setWordWrap(true);
    _ios_setup_label = new QLabel(ios_setup_text, _ios_help_box);
    _ios_setup_label->setObjectName("IOSSetupBox");
    _ios_setup_label->setWordWrap(true);
    _ios_setup_label->setOpenExternalLinks(true);
    _ios_setup_label->setAlignment(Qt::AlignCenter);
    auto* help_layout = new QVBoxLayout(_ios_help_box);
    help_layout->setContentsMargins(0, 0, 0, 0);
    help_layout->setSpacing(0);
    help_layout->addWidget(_ios_connection_call_to_action_label);
    help_layout->addStretch();
    help_layout->addWidget(_ios_setup_label);
    _ios_help_box->setGeometry((_video_width - IOS_HELP_BOX_WIDTH) / 2, _video_height - IOS_HELP_BOX_HEIGHT,
                               IOS_HELP_BOX_WIDTH, IOS_HELP_BOX_HEIGHT);
    // A translation may need more lines than that: once shown, the box grows upwards to its texts, and follows
    // them when they, their fonts or the shown labels change.
    _ios_help_box->installEventFilter(this);
    _placeVideoButton();
}

bool VideoPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _ios_help_box && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        _fitIosHelpBox();
    else if (watched == _ios_help_box && event->type() == QEvent::Hide)
        _placeVideoButton();
    return QFrame::eventFilter(watched, event);
}

void VideoPreviewWidget::_fitIosHelpBox()
{
    const QLayout* help_layout = _ios_help_box->layout();
    const int needed = help_layout->hasHeightForWidth() ? help_layout->totalHeightForWidth(IOS_HELP_BOX_WIDTH)
                                                        : help_layout->totalSizeHint().height();
    const int height = std::max(IOS_HELP_BOX_HEIGHT, needed);
    const QRect placed((_video_width - IOS_HELP_BOX_WIDTH) / 2, std::max(0, _video_height - height), IOS_HELP_BOX_WIDTH,
                       height);
    if (_ios_help_box->geometry() != placed)
        _ios_help_box->setGeometry(placed);
    _placeVideoButton();
}

void VideoPreviewWidget::_placeVideoButton()
{
    // The box grows upwards over the video area: the button keeps its distance to the box's top.
    const int grown = _ios_help_box->isVisibleTo(this) ? std::max(0, _ios_help_box->height() - IOS_HELP_BOX_HEIGHT) : 0;
    const int centred = (_video_height - _button_height) / 2;
    _video_button->move((_video_width - _button_width) / 2, centred - std::min(grown, std::max(0, centred)));
}

void VideoPreviewWidget::enablePreview()
{
    std::lock_guard held(_lock);
    repolish(_video_feed_label);
    _video_feed_label->update();
    _video_button->hide();
    _ios_connection_call_to_action_label->hide();
    _accepting_video_feed = true;
}

void VideoPreviewWidget::disablePreview()
{
    std::unique_lock held(_lock);
    _restoreDefaultState_nolock(held);
}

bool VideoPreviewWidget::videoPreviewEnabled() const
{
    std::lock_guard held(_lock);
    return _accepting_video_feed;
}

void VideoPreviewWidget::disablePreviewAndShowWarning(const QString& message, const QString& button_text)
{
    std::unique_lock held(_lock);
    if (isVisible())
        _restoreWarningState_nolock(held, message, button_text);
}

void VideoPreviewWidget::updateVideoPreviewFrame(const Image2d& texture_image, DataOrientation orientation)
{
    std::lock_guard held(_lock);
    if (!_accepting_video_feed)
        return;
    // A frame whose bytes do not match its size would be read past its end by the conversion.
    if (texture_image.width <= 0 || texture_image.height <= 0 || !texture_image.has_consistent_size())
        return;
    const int quarter_turns = _quarter_turns(orientation);
    const bool on_its_side = quarter_turns % 2 == 1;
    const int upright_w = on_its_side ? texture_image.height : texture_image.width;
    const int upright_h = on_its_side ? texture_image.width : texture_image.height;
    const double scale = std::min(static_cast<double>(_video_width) / upright_w,
                                  static_cast<double>(_video_height) / upright_h);
    const int scaled_w = static_cast<int>(upright_w * scale);
    const int scaled_h = static_cast<int>(upright_h * scale);
    if (scaled_w <= 0 || scaled_h <= 0)
        return;
    if (!_preview_rgb_image_resized || _preview_rgb_image_resized->width != scaled_w
        || _preview_rgb_image_resized->height != scaled_h)
        _preview_rgb_image_resized = Image2d::create(scaled_w, scaled_h, PixelFormat::R8G8B8_UINT);
    if (quarter_turns == 0) {
        if (!texture_image.resize_into_lossy_if_this_is_yuy2_uyvy(*_preview_rgb_image_resized))
            return;
    } else if (texture_image.pixel_format == PixelFormat::R8G8B8_UINT) {
        _scale_upright_into(texture_image, quarter_turns, *_preview_rgb_image_resized);
    } else {
        // Other formats are made RGB at the preview's size first; the turn then moves each pixel once.
        const int sent_w = on_its_side ? scaled_h : scaled_w;
        const int sent_h = on_its_side ? scaled_w : scaled_h;
        Image2d as_sent = Image2d::create(sent_w, sent_h, PixelFormat::R8G8B8_UINT);
        if (!texture_image.resize_into_lossy_if_this_is_yuy2_uyvy(as_sent))
            return;
        _scale_upright_into(as_sent, quarter_turns, *_preview_rgb_image_resized);
    }
    // Wraps the reused buffer; fromImage is the one copy, so the next frame may overwrite the buffer.
    const QImage wrapped(_preview_rgb_image_resized->bytes.data(), scaled_w, scaled_h, 3 * scaled_w,
                         QImage::Format_RGB888);
    _video_feed_label->setPixmap(QPixmap::fromImage(wrapped));
}

void VideoPreviewWidget::changeDisabledPreviewDefaultView(const QString& message,
                                                          const std::optional<QString>& button_text,
                                                          bool button_enabled, bool show_ios_instructions,
                                                          bool show_ios_connection_call_to_action_label)
{
    _default_message_text = message;
    _default_video_button_text = button_text;
    _default_button_enabled = button_enabled;
    _default_show_ios_connection_call_to_action_label = show_ios_connection_call_to_action_label;
    _default_show_ios_instructions = show_ios_instructions;
}

bool VideoPreviewWidget::isInWarningState() const
{
    std::lock_guard held(_lock);
    return _is_in_warning_state;
}

std::optional<QSize> VideoPreviewWidget::previewImageSize() const
{
    std::lock_guard held(_lock);
    if (!_preview_rgb_image_resized)
        return std::nullopt;
    return QSize(_preview_rgb_image_resized->width, _preview_rgb_image_resized->height);
}

const std::uint8_t* VideoPreviewWidget::previewImageBytes() const
{
    std::lock_guard held(_lock);
    return _preview_rgb_image_resized ? _preview_rgb_image_resized->bytes.data() : nullptr;
}

void VideoPreviewWidget::hideEvent(QHideEvent*)
{
    // First, while the button still shows the text of the current state: the owner reads it.
    emit centralButtonClicked(false);
    disablePreview();
}

void VideoPreviewWidget::_onVideoButtonPressed()
{
    {
        std::unique_lock held(_lock);
        if (_is_in_warning_state) {
            _restoreDefaultState_nolock(held);
            return;
        }
    }
    emit centralButtonClicked(true);
}

void VideoPreviewWidget::_restoreDefaultState_nolock(const std::unique_lock<std::mutex>&)
{
    _accepting_video_feed = false;
    _is_in_warning_state = false;
    _video_feed_label->setPixmap(QPixmap());
    _video_feed_label->setText(_default_message_text);
    _video_feed_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    _video_feed_label->setMargin(0);
    _video_button->setVisible(_default_video_button_text.has_value());
    if (_default_video_button_text)
        _video_button->setText(*_default_video_button_text);
    _video_button->setEnabled(_default_button_enabled);
    _ios_connection_call_to_action_label->setVisible(_default_show_ios_connection_call_to_action_label);
    _ios_help_box->setVisible(_default_show_ios_instructions);
    _preview_rgb_image_resized.reset();
}

void VideoPreviewWidget::_restoreWarningState_nolock(const std::unique_lock<std::mutex>&, const QString& message,
                                                     const QString& button_text)
{
    _accepting_video_feed = false;
    _is_in_warning_state = true;
    _video_feed_label->setPixmap(QPixmap());
    _video_feed_label->setText(message);
    // At the top, above the centred button.
    _video_feed_label->setAlignment(Qt::AlignHCenter);
    _video_feed_label->setMargin(5);
    _video_button->setText(_translated(button_text));
    _video_button->setEnabled(true);
    _video_button->show();
}
