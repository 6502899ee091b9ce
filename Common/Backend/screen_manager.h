#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QScreen>
#include <QSizeF>
#include <QString>

#include "Common/Backend/backend_api_definitions.h"
#include "Corvane/Core/Objects/screenModel.h"

enum class ScreenManagerEventReason : int
{
    ScreenDisconnection = 0,
    ScreenConnection = 1,
    ScreenGeometryChanged = 2,
};

// One display as captured for one recomputation; the geometry operations work on these, not on live screens.
struct ScreenView
{
    QPointer<QScreen> screen;
    QString name;
    QString uid;
    QRect geometry;          // Qt's logical desktop rectangle
    QSizeF physicalSizeMm;
    qreal dpr = 1.0;
    qreal physicalDpi = 0.0;
    QRect osGeometry;        // device pixels, as the display utilities report it
    QRect selfScaledGeometry;   // the platform's logical rectangle where it scales itself, else empty
};

inline constexpr double USER_DISTANCE_FROM_REFERENCE_SCREEN_METERS = 0.6;
inline constexpr double METERS_PER_MILLIMETER = 0.001;
inline constexpr double PHYSICAL_MARGIN_BETWEEN_SCREENS_IN_METERS = 0.04;
inline constexpr double VALID_SECONDARY_SCREEN_TOLERANCE_IN_METERS = 0.1;
inline constexpr double MINIMUM_SUPPORTED_SCREEN_DIAGONAL_SIZE_IN_INCHES = 5;
inline constexpr double MAXIMUM_SUPPORTED_SCREEN_DIAGONAL_SIZE_IN_INCHES = 30;
inline constexpr double MINIMUM_SCREENS_SIDE_OVERLAP_RATIO_TO_BE_CONSIDERED_ADJACENT = 0.01;

// Follows Qt's displays and reports a freshly computed screen configuration on every display event, through
// the one callback, synchronously on the GUI thread. The placement parameters may be set from any thread.
class ScreenManager : public QObject
{
    Q_OBJECT

public:
    using ScreensInfosPtr = std::shared_ptr<const ScreenInfos>;
    using ScreensChangedCallback =
        std::function<void(const ScreensInfosPtr& screens_infos, ScreenManagerEventReason event_type,
                           bool main_screen_has_changed)>;
    // The display utilities' device id; replaceable so tests can make it fail.
    using DeviceIdLookup = std::function<QString(const QScreen*)>;

    static constexpr int MAX_CAMERA_TILT_DEGREE = 35;
    static constexpr int MIN_CAMERA_TILT_DEGREE = -35;

    ScreenManager(QObject* parent, ScreensChangedCallback screens_changed_cb);

    // GUI thread. Throws when the computation fails.
    ScreensInfosPtr get_current_screens_configuration();
    // True when the stored main screen is connected. Never reaches the callback.
    bool set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, double camera_tilt_deg,
                                               CameraPosition camera_position);

    // ---- Screen identity and choice of tracking screens ----
    static QString get_screen_uid(const QScreen* qt_screen);
    static bool is_screen_size_good_for_tracking(const QSizeF& physical_size_in_mm);
    static bool is_valid_secondary_screen(const ScreenView& secondary_screen,
                                          const QRectF& secondary_screen_physical_layout_mm,
                                          const ScreenView& reference_screen,
                                          const QRectF& reference_screen_physical_layout_mm);
    static QRect _get_intersection_with_reference_screen_without_scaling_and_dpi_involved(
        const ScreenView& qt_screen, const ScreenView& reference_qt_screen);
    static std::vector<ScreenView> _get_all_screen_list();
    static std::optional<int> _get_main_screen_index(const std::vector<ScreenView>& all_connected_qt_screens,
                                                     const QString& main_screen_uid);
    static std::optional<int> _get_qt_primary_tracking_screen_idx(
        const std::vector<OculithScreenConfig>& tracking_screens_list,
        const std::vector<ScreenView>& all_connected_qt_screens);

    // ---- Reference screen geometry and camera pose ----
    static ScreenModel::Params _screen_params(const QRect& qt_screen_os_geometry, const QSizeF& physical_size_mm,
                                              double camera_tilt_deg, CameraPosition camera_position);
    static std::pair<OculithScreenConfig, AffineTransform3D> _compute_screen_physical_geometry(
        const ScreenView& qt_screen, double camera_tilt_deg, CameraPosition camera_position);
    static AffineTransform3D _compute_screen_tilted_camera_pose(const AffineTransform3D& screen_camera_pose,
                                                                double camera_tilt_deg);

    // ---- Secondary screen placement ----
    static OculithScreenConfig _compute_oc_screen_config_with_respect_to_another_screen(
        const ScreenView& secondary_qt_screen, const QRectF& secondary_physical_layout_mm,
        const QRect& reference_qt_screen_border_geometry, const QRectF& reference_physical_layout_mm,
        const AffineTransform3D& transform_reference_scs_to_wcs);
    static AffineTransform3D _get_transform_from_secondary_scs_to_wcs(
        const QRect& main_screen_os_geometry, const QRectF& reference_physical_layout_mm,
        const QRect& secondary_screen_os_geometry, const QRectF& secondary_physical_layout_mm,
        const AffineTransform3D& transform_reference_scs_to_wcs);
    static AffineTransform3D _get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
        const corvane::oculith::Vector3D& user_position_reference_scs_m, const QRectF& reference_physical_layout_m,
        const QRectF& secondary_physical_layout_m, bool is_left_border_case);
    static AffineTransform3D _get_secondary_screen_transform_when_it_is_touching_the_reference_screen_top_or_bottom_border(
        const corvane::oculith::Vector3D& user_position_reference_scs_m, const QRectF& reference_physical_layout_m,
        const QRectF& secondary_physical_layout_m, bool is_top_border_case);
    // Replaces screen.cpp with its pose in a world centred on the screen; answers the camera pose in that world.
    static AffineTransform3D _set_wcs_in_screen_center(ScreenModel& screen,
                                                       const AffineTransform3D& transform_from_texture_cam_cs_to_wcs);

    // ---- Physical layout in millimetres ----
    // Throws std::domain_error for an OS geometry without width or height.
    static QRectF _compute_screen_physical_layout_mm(const QPoint& logical_anchor_point, const ScreenView& screen,
                                                     const ScreenView& reference_screen,
                                                     const QRectF& reference_screen_physical_layout_mm);
    static QRectF _get_rect_without_overlap_to_other_rects(const QRectF& rect, const QList<QRectF>& rects);

    // ---- The solver ----
    // `layouts_mm` (optional) receives each view's layout in Qt order, for views without a live screen.
    static ScreenInfos _compute_all_screens_infos(const std::vector<ScreenView>& all_connected_qt_screens,
                                                  int reference_qt_screen_index, bool is_main_qt_screen,
                                                  double camera_tilt_deg, CameraPosition camera_position,
                                                  const std::string& main_screen_uid,
                                                  std::vector<QRectF>* layouts_mm = nullptr);

    static void set_device_id_lookup_for_testing(DeviceIdLookup lookup);   // nullptr: the display utilities

private slots:
    void _onScreenAdded(QScreen* screen);
    void _onScreenRemoved(QScreen* screen);
    void _onScreenGeometryChanged(const QRect& rect, QScreen* screen);

private:
    void _connect_geometry_changed(QScreen* screen);
    void _onScreenStatusChanged(QScreen* screen, ScreenManagerEventReason event_type);

    std::mutex _lock;   // guards the three placement values below, held only to copy or store them
    ScreensChangedCallback _screens_changed_cb;
    std::string _main_screen_uid;
    double _camera_tilt_deg = 0.0;
    CameraPosition _camera_position = CameraPosition::Top;
};
