#pragma once
#include <mutex>
#include <optional>

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "Common/GUI/OverlayWidget.h"

class GazeOverlaySVGWidget;
class QCloseEvent;

// What the overlay needs of the screen it covers, measured once per screen change and replaced whole.
struct ConfiguredScreenInfo
{
    QRect screen_geometry;
    QSizeF screen_physical_size_in_mm;
    QSize screen_resolution_in_device_pixels;
};

// The click-through window that draws the gaze bubble over one screen, for the user or, placed off every
// screen, only for screen capture. GUI thread; a close request of the user or the system never closes it.
class GazeOverlayWidget : public OverlayWidget
{
    Q_OBJECT

public:
    explicit GazeOverlayWidget(const QString& window_title_name = QString(), QWidget* parent = nullptr);

    // Device pixels of the configured screen; nothing when lost or before the first changeScreen.
    void setCenter(double x, double y, bool lost = false);
    void changeScreen(QScreen* screen, bool visible_only_for_streaming = false);
    // Colour parts are clamped to 0..255; the radius is a percentage of the screen's smaller physical side.
    void setBubbleAppearance(int red, int green, int blue, int alpha, double physical_radius_percentage);
    void show();   // with the bubble, raised
    void hide();

    // The last sample handed to the bubble, in device pixels.
    std::optional<QPointF> bubbleCenter() const;
    QScreen* overlayScreen() const;
    bool isVisibleOnlyForStreaming() const;
    QColor bubbleColor() const;
    double bubblePhysicalRadiusPercentage() const;
    std::optional<ConfiguredScreenInfo> configuredScreenInfo() const;
    GazeOverlaySVGWidget* bubble() const { return _gaze_overlay_svg_widget; }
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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // While shaped, cuts the window to the bubble's kept part, with the pixels of this pass.
    void paintEvent(QPaintEvent* event) override;
    QRegion _paintedRegion() const override;

private:
    // The bubble as it paints itself, in its own coordinates; empty while it is hidden.
    QImage _bubblePicture() const;
    // Where the bubble's ring is still mostly opaque: all that an X shape keeps of it.
    static QRegion _mostlyOpaqueRegionOf(const QImage& picture);
    // Unblended, the ring's fade would show as a fade to black: the kept part is painted in the bubble's colour.
    void _paintBubbleUnblended();
    void _changeToScreenGeometry(QScreen* screen, const ConfiguredScreenInfo& screen_change_data,
                                 bool visible_only_for_streaming);

    mutable std::mutex _lock;   // guards the three below; held across no widget call
    bool _visible_only_for_streaming = false;
    QColor _bubble_color = QColor(255, 255, 255, 128);
    double _bubble_physical_radius_percentage = 0.0;
    GazeOverlaySVGWidget* _gaze_overlay_svg_widget = nullptr;   // child

    // GUI thread only: the sample path takes no lock.
    std::optional<ConfiguredScreenInfo> _current_configured_screen_info;
    QPointer<QScreen> _screen;
    std::optional<QPointF> _bubble_center;
    std::optional<CenterCall> _last_center_call;
    int _center_call_count = 0;
    QRegion _bubble_kept;   // in the bubble's coordinates, as the window's last paint found it
};
