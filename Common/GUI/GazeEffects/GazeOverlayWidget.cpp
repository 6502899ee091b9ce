#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"

#include <algorithm>

#include "Common/Utils/OS/Logger.h"

GazeOverlayWidget::GazeOverlayWidget(const QString& window_title_name, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                          | Qt::WindowTransparentForInput)
{
    setWindowTitle(window_title_name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void GazeOverlayWidget::setCenter(double x, double y, bool lost)
{
    std::lock_guard held(_lock);
    _last_center_call = CenterCall{x, y, lost};
    ++_center_call_count;
    if (lost || _screen.isNull())
        return;
    _bubble_center = QPointF(x, y);
}

void GazeOverlayWidget::changeScreen(QScreen* screen, bool visible_only_for_streaming)
{
    Logger::logd("GazeOverlayWidget.changeScreen start");
    {
        std::lock_guard held(_lock);
        _screen = screen;
        _visible_only_for_streaming = visible_only_for_streaming;
    }
    if (screen != nullptr)
        setGeometry(screen->geometry());
    Logger::logd("GazeOverlayWidget.changeScreen done");
}

void GazeOverlayWidget::setBubbleAppearance(int red, int green, int blue, int alpha, double physical_radius_percentage)
{
    std::lock_guard held(_lock);
    _bubble_color = QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255),
                           std::clamp(alpha, 0, 255));
    _bubble_physical_radius_percentage = physical_radius_percentage;
}

std::optional<QPointF> GazeOverlayWidget::bubbleCenter() const
{
    std::lock_guard held(_lock);
    return _bubble_center;
}

QScreen* GazeOverlayWidget::overlayScreen() const
{
    std::lock_guard held(_lock);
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

std::optional<GazeOverlayWidget::CenterCall> GazeOverlayWidget::lastCenterCall() const
{
    std::lock_guard held(_lock);
    return _last_center_call;
}

int GazeOverlayWidget::centerCallCount() const
{
    std::lock_guard held(_lock);
    return _center_call_count;
}

double GazeOverlayWidget::bubblePhysicalRadiusPercentage() const
{
    std::lock_guard held(_lock);
    return _bubble_physical_radius_percentage;
}
