#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"

#include <algorithm>

#include <QCloseEvent>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "Common/GUI/GazeEffects/GazeOverlaySVGWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/display_utils.h"

namespace {

QString _rect_text(const QRect& rect)
{
    return QString("QRect(%1, %2, %3, %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

}   // namespace

GazeOverlayWidget::GazeOverlayWidget(const QString& window_title_name, QWidget* parent)
    : OverlayWidget(true, parent)
{
    _visible_only_for_streaming = false;
    setWindowTitle(window_title_name);
    setContentsMargins(0, 0, 0, 0);
    _gaze_overlay_svg_widget = new GazeOverlaySVGWidget(this);
    _gaze_overlay_svg_widget->installEventFilter(this);
}

bool GazeOverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A move or a show is followed by a paint of the window, which shapes it; a hidden bubble paints nothing.
    if (watched == _gaze_overlay_svg_widget) {
        if (event->type() == QEvent::Paint && presentation() == OverlayPresentation::Shaped) {
            _paintBubbleUnblended();
            return true;
        }
        if (event->type() == QEvent::Hide)
            _shrinkShapeTo(QRegion());
    }
    return OverlayWidget::eventFilter(watched, event);
}

QImage GazeOverlayWidget::_bubblePicture() const
{
    GazeOverlaySVGWidget* bubble = _gaze_overlay_svg_widget;
    if (bubble == nullptr || !bubble->isVisible() || bubble->size().isEmpty())
        return {};
    QImage image(bubble->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Drawn as the widget draws itself, without a paint event: this runs inside the bubble's own.
    QPainter painter(&image);
    bubble->renderer()->render(&painter, QRectF(image.rect()));
    return image;
}

QRegion GazeOverlayWidget::_mostlyOpaqueRegionOf(const QImage& picture)
{
    // Half the ring's own peak, so that a translucent bubble keeps the same part as an opaque one.
    int peak = 0;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            peak = std::max(peak, qAlpha(line[x]));
    }
    if (peak <= FAINT_ALPHA)
        return {};
    return _paintedRegionOf(pixels, std::max(FAINT_ALPHA, peak / 2));
}

QRegion GazeOverlayWidget::_paintedRegion() const
{
    const QImage picture = _bubblePicture();
    if (picture.isNull())
        return {};
    return _mostlyOpaqueRegionOf(picture).translated(_gaze_overlay_svg_widget->pos());
}

void GazeOverlayWidget::paintEvent(QPaintEvent* event)
{
    // The window is painted before the bubble in each pass, also where the bubble has left the window and gets no
    // paint of its own: the shape leaves the place it left here.
    if (presentation() == OverlayPresentation::Shaped) {
        const QImage picture = _bubblePicture();
        _bubble_kept = picture.isNull() ? QRegion() : _mostlyOpaqueRegionOf(picture);
        _shapeToPaintedRegionNow(_bubble_kept.translated(_gaze_overlay_svg_widget->pos()).intersected(rect()));
    }
    OverlayWidget::paintEvent(event);
}

void GazeOverlayWidget::_paintBubbleUnblended()
{
    const QRegion& kept = _bubble_kept;
    QPainter painter(_gaze_overlay_svg_widget);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(_gaze_overlay_svg_widget->rect(), Qt::transparent);
    if (kept.isEmpty())
        return;
    QColor colour = bubbleColor();
    colour.setAlpha(255);
    painter.setClipRegion(kept);
    painter.fillRect(_gaze_overlay_svg_widget->rect(), colour);
}

void GazeOverlayWidget::setBubbleAppearance(int red, int green, int blue, int alpha, double physical_radius_percentage)
{
    const auto clamp = [](int value) { return std::min(std::max(value, 0), 255); };
    {
        std::lock_guard held(_lock);
        _bubble_color = QColor(clamp(red), clamp(green), clamp(blue), clamp(alpha));
        _bubble_physical_radius_percentage = physical_radius_percentage;
    }
    // Outside the lock: the bubble's paint reads the colour back.
    _gaze_overlay_svg_widget->updateAppearance(clamp(red), clamp(green), clamp(blue), clamp(alpha),
                                               physical_radius_percentage);
}

void GazeOverlayWidget::setCenter(double x, double y, bool lost)
{
    _last_center_call = CenterCall{x, y, lost};
    ++_center_call_count;
    if (!_current_configured_screen_info || lost)
        return;
    const ConfiguredScreenInfo& info = *_current_configured_screen_info;
    // A resolution with a zero side cannot convert a sample; such a record is never expected, so drop it.
    if (info.screen_resolution_in_device_pixels.width() == 0 || info.screen_resolution_in_device_pixels.height() == 0)
        return;
    const double x_in_mm = x * info.screen_physical_size_in_mm.width() / info.screen_resolution_in_device_pixels.width();
    const double y_in_mm =
        y * info.screen_physical_size_in_mm.height() / info.screen_resolution_in_device_pixels.height();
    _bubble_center = QPointF(x, y);
    _gaze_overlay_svg_widget->setCenter(x_in_mm, y_in_mm);
    if (!_gaze_overlay_svg_widget->isVisible())
        _gaze_overlay_svg_widget->show();
}

void GazeOverlayWidget::changeScreen(QScreen* screen, bool visible_only_for_streaming)
{
    Logger::logd("GazeOverlayWidget.changeScreen start");
    {
        std::lock_guard held(_lock);
        _visible_only_for_streaming = visible_only_for_streaming;
    }
    if (screen == nullptr) {
        Logger::logw("GazeOverlayWidget.changeScreen: no screen; the overlay stays where it is");
        return;
    }
    const ConfiguredScreenInfo info{screen->geometry(), screen_physical_size_mm(screen),
                                    get_screen_resolution_in_device_pixels(screen)};
    _current_configured_screen_info = info;
    _screen = screen;
    // No lock is held across the move: it hides and shows the window, whose own events read the state above.
    _changeToScreenGeometry(screen, info, visible_only_for_streaming);
    Logger::logd("GazeOverlayWidget.changeScreen done");
}

void GazeOverlayWidget::_changeToScreenGeometry(QScreen* screen, const ConfiguredScreenInfo& screen_change_data,
                                                bool visible_only_for_streaming)
{
    Logger::logd("GazeOverlayWidget._changeToScreenGeometry changing screen:",
                 _rect_text(screen_change_data.screen_geometry), "render_offscreen:", visible_only_for_streaming);
    OverlayWidget::changeScreen(screen, visible_only_for_streaming);
    if (_gaze_overlay_svg_widget != nullptr)
        _gaze_overlay_svg_widget->updateScreenInfo(screen_change_data.screen_geometry,
                                                   screen_change_data.screen_physical_size_in_mm,
                                                   screen_change_data.screen_resolution_in_device_pixels);
}

void GazeOverlayWidget::show()
{
    _gaze_overlay_svg_widget->show();
    OverlayWidget::show();
    raise();
}

void GazeOverlayWidget::hide()
{
    _gaze_overlay_svg_widget->hide();
    repaint();
    OverlayWidget::hide();
}

void GazeOverlayWidget::closeEvent(QCloseEvent* event)
{
    // A close asked for by the user or the window system is refused; the application's own close, which
    // QApplication::quit() sends to every window first, is let through so that quitting is never blocked.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

std::optional<QPointF> GazeOverlayWidget::bubbleCenter() const
{
    return _bubble_center;
}

QScreen* GazeOverlayWidget::overlayScreen() const
{
    return _screen;
}

bool GazeOverlayWidget::isVisibleOnlyForStreaming() const
{
    std::lock_guard held(_lock);
    return _visible_only_for_streaming;
}

QColor GazeOverlayWidget::bubbleColor() const
{
    std::lock_guard held(_lock);
    return _bubble_color;
}

double GazeOverlayWidget::bubblePhysicalRadiusPercentage() const
{
    std::lock_guard held(_lock);
    return _bubble_physical_radius_percentage;
}

std::optional<ConfiguredScreenInfo> GazeOverlayWidget::configuredScreenInfo() const
{
    return _current_configured_screen_info;
}

std::optional<GazeOverlayWidget::CenterCall> GazeOverlayWidget::lastCenterCall() const
{
    return _last_center_call;
}

int GazeOverlayWidget::centerCallCount() const
{
    return _center_call_count;
}
