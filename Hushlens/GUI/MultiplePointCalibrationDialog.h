#pragma once
#include <optional>
#include <utility>

#include <QColor>
#include <QDialog>
#include <QPointF>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QString>

class NextBackPushButton;
class QLabel;
class QTimer;
class WaylandHideGate;

inline constexpr int TIME_TO_AUTO_CLOSE_IN_MS = 3500;                   // after the success screen
inline constexpr int TIME_TO_AUTO_CLOSE_FAILURE_REASON_MS = 10000;      // after a failure screen
inline constexpr int CALIBRATION_POINT_CLICK_REPORT_DELAY_MS = 200;     // the confirmed colour shows first

// The full-screen calibration on one screen: targets the user confirms one by one with a click while tracked,
// then a success or failure screen. Modal, frameless, always on top; Esc is reported, never acted on; its Qt
// finished(int) tells that it closed. Targets arrive in device pixels of the screen. On Wayland its close and hide
// wait for its last frame (WaylandHideGate), since it draws as the pointer moves. GUI thread only.
class MultiplePointCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    enum class ResultScreen { None, Success, Failure };

    explicit MultiplePointCalibrationDialog(QWidget* parent = nullptr, QScreen* screen = nullptr,
                                            bool calibration_from_quick_setup = false);

    // Shows the next target at this position in device pixels of the screen and clears the confirmed flag.
    // A coordinate that is not finite is ignored with a warning; the previous target stays.
    void setCalibrationTarget(double x, double y);
    void setTrackingStatus(bool user_is_being_tracked);
    void showSuccessScreen();
    // The reason is shown as given (already translated); none leaves the message empty.
    void showFailureScreen(const std::optional<QString>& failure_reason_translated = std::nullopt);
    // Moves the dialog full screen onto `screen` (or leaves it where it is) and records the device resolution.
    void changeScreen(QScreen* screen);

    // The last target given, in device pixels.
    std::optional<QPointF> calibrationTarget() const { return _calibration_target; }
    std::pair<double, double> normalizedCalibrationTarget() const { return _calibration_point_in_normalized_coordinates; }
    bool isTargetConfirmed() const { return _calibration_point_confirmed_by_user; }
    ResultScreen resultScreen() const { return _result_screen; }
    QString failureMessage() const { return _failure_message; }
    bool isUserBeingTracked() const { return _user_is_being_tracked; }
    bool isCalibrationFromQuickSetup() const { return _next_button != nullptr; }
    QScreen* calibrationScreen() const { return _screen; }
    QSize screenResolutionInDevicePixels() const { return _screen_resolution_in_device_pixels; }
    std::optional<QPointF> centerScreenCoordinate() const { return _center_screen_coordinate; }
    bool isFinishSequence() const { return _finish_sequence; }
    bool showsNoTargets() const { return _show_no_targets; }
    // The angle the arrow was last turned by, in degrees; none while no arrow was built.
    std::optional<double> arrowAngleDegrees() const { return _arrow_angle_degrees; }
    const QTimer* autoCloseTimer() const { return _auto_close_timer; }
    // The two brushes the target is painted with now: (outer, inner).
    std::pair<QColor, QColor> targetColors() const;

    void setVisible(bool visible) override;
    void done(int result) override;

public slots:
    // Its own close, which on Wayland ends the dialog once hidden.
    bool close();

signals:
    void CalibrationPointClicked();
    void UserPressedEscKey();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    double _localDevicePixelRatioF() const;
    std::pair<double, double> _get_calibration_point_in_widget_coordinates() const;
    bool _isCoordinateCloseToCenter(double x, double y) const;
    bool _pointInsideTarget(double x, double y) const;
    void _confirmedByUser();

private:
    QPixmap _centerImage(const QString& icon) const;
    void _showResultIcon(const QString& icon);
    void _fitMarginsToHeight();   // after a resize and a new text

    inline static const QColor _externalCircleDisabledColor{221, 3, 51, 64};
    inline static const QColor _internalCircleDisabledColor{221, 3, 51, 255};
    static constexpr int _externalCircleDiameter = 64;
    static constexpr int _internalCircleDiamenter = 32;
    inline static const QString _icon_arrow_right = QStringLiteral(":/Icons/icon_calibration_arrow_right.svg");
    inline static const QString _icon_check = QStringLiteral(":/Icons/icon_calibration_check.svg");
    inline static const QString _icon_calibration_failed = QStringLiteral(":/Icons/icon_calibration_failed.svg");

    QColor _externalCircleColor;
    QColor _internalCircleColor;
    QColor _internalCircleConfirmedColor;
    int _external_circle_radius = 0;
    int _internal_circle_radius = 0;

    QPointer<QScreen> _screen;
    QSize _center_image_size{64, 64};
    std::optional<QPointF> _center_screen_coordinate;
    std::pair<double, double> _calibration_point_in_normalized_coordinates{0.0, 0.0};
    std::optional<QPointF> _calibration_target;
    std::optional<double> _arrow_angle_degrees;
    QSize _screen_resolution_in_device_pixels;
    bool _user_is_being_tracked = true;
    bool _calibration_point_confirmed_by_user = false;
    bool _finish_sequence = false;
    bool _show_no_targets = false;
    ResultScreen _result_screen = ResultScreen::None;
    QString _failure_message;

    QLabel* _top_label = nullptr;
    QLabel* _arrow_image_label = nullptr;
    QLabel* _bottom_label = nullptr;
    NextBackPushButton* _next_button = nullptr;
    QTimer* _auto_close_timer = nullptr;
    WaylandHideGate* _hide_gate;   // a child
};
