#pragma once
#include <mutex>
#include <optional>

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>

// The click-through window that draws the gaze bubble on one screen, for the user or only for streaming.
// GUI thread; the bubble's state is also read under the widget's lock.
class GazeOverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GazeOverlayWidget(const QString& window_title_name, QWidget* parent = nullptr);

    // Places the bubble on the configured screen; nothing when lost or without a screen.
    void setCenter(double x, double y, bool lost = false);
    void changeScreen(QScreen* screen, bool visible_only_for_streaming);
    // Colour parts are clamped to 0..255.
    void setBubbleAppearance(int red, int green, int blue, int alpha, double physical_radius_percentage);

    std::optional<QPointF> bubbleCenter() const;
    QScreen* overlayScreen() const;
    bool isVisibleOnlyForStreaming() const;
    QColor bubbleColor() const;
    double bubblePhysicalRadiusPercentage() const;
    struct CenterCall
    {
        double x = 0.0;
        double y = 0.0;
        bool lost = false;

        bool operator==(const CenterCall&) const = default;
    };
    // The last setCenter call, lost or not, and how many there were.
    std::optional<CenterCall> lastCenterCall() const;
    int centerCallCount() const;

private:
    mutable std::mutex _lock;   // guards everything below
    QPointer<QScreen> _screen;
    bool _visible_only_for_streaming = false;
    std::optional<QPointF> _bubble_center;
    QColor _bubble_color = QColor(255, 255, 255, 128);
    double _bubble_physical_radius_percentage = 0.0;
    std::optional<CenterCall> _last_center_call;
    int _center_call_count = 0;
};
