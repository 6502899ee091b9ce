#include "Common/Backend/screen_manager.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <stdexcept>

#include <QGuiApplication>
#include <QMargins>
#include <QMarginsF>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/display_utils.h"

using corvane::oculith::Matrix3D;
using corvane::oculith::Resolution;
using corvane::oculith::ScreenConfig;
using corvane::oculith::Vector2D;
using corvane::oculith::Vector3D;
using corvane::oculith_utils::get_rotation_matrix_in_x;
using corvane::oculith_utils::get_rotation_matrix_in_y;
using corvane::oculith_utils::Size2D;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double MM_TO_INCH = 0.0393701;
constexpr double GAP_MM = PHYSICAL_MARGIN_BETWEEN_SCREENS_IN_METERS * 1000.0;

ScreenManager::DeviceIdLookup& _device_id_lookup()
{
    static ScreenManager::DeviceIdLookup lookup;
    return lookup;
}

std::string _rect_text(const QRect& rect)
{
    return "QRect(" + std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " +
           std::to_string(rect.width()) + ", " + std::to_string(rect.height()) + ")";
}

double _radians(double degrees)
{
    return degrees * PI / 180.0;
}

QRectF _in_meters(const QRectF& layout_mm)
{
    return QRectF(layout_mm.topLeft() * METERS_PER_MILLIMETER, layout_mm.size() * METERS_PER_MILLIMETER);
}

// A screen on the desktop, in one space for all screens: where the platform scales itself its logical rectangle,
// else Qt's corner (already in device pixels) and the OS size. Offsets in it are turned into millimetres by the
// screen's own size in it.
QRect _desktop_rect(const ScreenView& view)
{
    if (!view.selfScaledGeometry.isEmpty())
        return view.selfScaledGeometry;
    return QRect(view.geometry.topLeft(), view.osGeometry.size());
}

// The rectangle whose borders tell on which side of its neighbour a screen stands.
QRect _border_rect(const ScreenView& view)
{
    return view.selfScaledGeometry.isEmpty() ? view.osGeometry : view.selfScaledGeometry;
}

void _require_area(const QRect& geometry, const char* operation)
{
    if (geometry.width() == 0 || geometry.height() == 0)
        throw std::domain_error(std::string("ScreenManager.") + operation + ": division by zero (screen geometry " +
                                _rect_text(geometry) + ")");
}

}   // namespace

ScreenManager::ScreenManager(QObject* parent, ScreensChangedCallback screens_changed_cb)
    : QObject(parent)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        Logger::logd("ScreenManager.__init__: initial discovery", " - name:", screen->name(), " - UID:",
                     get_screen_uid(screen), " - geometry:", _rect_text(screen->geometry()), " - dotsPerInch:",
                     static_cast<double>(screen->physicalDotsPerInch()));
        _connect_geometry_changed(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ScreenManager::_onScreenAdded);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenManager::_onScreenRemoved);
    _screens_changed_cb = std::move(screens_changed_cb);
}

void ScreenManager::_connect_geometry_changed(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this,
            [this, screen](const QRect& rect) { _onScreenGeometryChanged(rect, screen); });
}

void ScreenManager::_onScreenAdded(QScreen* screen)
{
    _connect_geometry_changed(screen);
    _onScreenStatusChanged(screen, ScreenManagerEventReason::ScreenConnection);
}

void ScreenManager::_onScreenRemoved(QScreen* screen)
{
    _onScreenStatusChanged(screen, ScreenManagerEventReason::ScreenDisconnection);
}

void ScreenManager::_onScreenGeometryChanged(const QRect& /*rect*/, QScreen* screen)
{
    _onScreenStatusChanged(screen, ScreenManagerEventReason::ScreenGeometryChanged);
}

void ScreenManager::_onScreenStatusChanged(QScreen* screen, ScreenManagerEventReason event_type)
{
    bool main_screen_has_changed = false;
    ScreensInfosPtr screens_infos;
    try {
        const QString screen_uid = get_screen_uid(screen);
        {
            std::lock_guard held(_lock);
            main_screen_has_changed = screen_uid.toStdString() == _main_screen_uid;
        }
        Logger::logd("ScreenManager._onScreenStatusChanged:", " - name:", screen->name(), " - UID:", screen_uid,
                     " - event:", static_cast<int>(event_type), " - is_main:", main_screen_has_changed,
                     " - geometry:", _rect_text(screen->geometry()), " - dotsPerInch:",
                     static_cast<double>(screen->physicalDotsPerInch()));
        screens_infos = get_current_screens_configuration();
    } catch (const std::exception& error) {
        // Consumers must not keep a configuration naming a screen Qt may be deleting.
        Logger::loge("ScreenManager._onScreenStatusChanged: failed to compute the screen configuration:", error);
        screens_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    } catch (...) {
        Logger::loge("ScreenManager._onScreenStatusChanged: failed to compute the screen configuration");
        screens_infos = std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    }
    try {
        if (_screens_changed_cb)
            _screens_changed_cb(screens_infos, event_type, main_screen_has_changed);
        Logger::logd("ScreenManager._onScreenStatusChanged: callback completed");
    } catch (const std::exception& error) {
        Logger::loge("ScreenManager._onScreenStatusChanged: callback failed:", error);
    } catch (...) {
        Logger::loge("ScreenManager._onScreenStatusChanged: callback failed");
    }
}

ScreenManager::ScreensInfosPtr ScreenManager::get_current_screens_configuration()
{
    Logger::logd("ScreenManager.get_current_screens_configuration: start");
    const std::vector<ScreenView> all_connected_qt_screens = _get_all_screen_list();
    if (all_connected_qt_screens.empty()) {
        Logger::logd(
            "ScreenManager.get_current_screens_configuration: it was not possible to provide a valid configuration");
        return std::make_shared<const ScreenInfos>(ScreenInfos::get_invalid_configuration());
    }

    std::string main_screen_uid;
    double camera_tilt_deg = 0.0;
    CameraPosition camera_position = CameraPosition::Top;
    {
        std::lock_guard held(_lock);
        main_screen_uid = _main_screen_uid;
        camera_tilt_deg = _camera_tilt_deg;
        camera_position = _camera_position;
    }

    std::optional<int> reference_qt_screen_index =
        _get_main_screen_index(all_connected_qt_screens, QString::fromStdString(main_screen_uid));
    const bool is_main_qt_screen = reference_qt_screen_index.has_value();
    if (is_main_qt_screen) {
        Logger::logd("ScreenManager.get_current_screens_configuration: using main screen");
    } else {
        Logger::logd("ScreenManager.get_current_screens_configuration: falling back to primary screen");
        reference_qt_screen_index = 0;
    }

    auto supported_screens_infos = std::make_shared<const ScreenInfos>(
        _compute_all_screens_infos(all_connected_qt_screens, *reference_qt_screen_index, is_main_qt_screen,
                                   camera_tilt_deg, camera_position, main_screen_uid));
    Logger::logd("ScreenManager.get_current_screens_configuration: done");
    return supported_screens_infos;
}

bool ScreenManager::set_screen_and_camera_pose_parameters(const std::string& main_screen_uid, double camera_tilt_deg,
                                                          CameraPosition camera_position)
{
    if (!std::isfinite(camera_tilt_deg)) {
        // A NaN would pass both range tests and reach every pose.
        Logger::logw("ScreenManager.set_screen_and_camera_pose_parameters: camera tilt is not a finite number, using",
                     0);
        camera_tilt_deg = 0.0;
    } else if (camera_tilt_deg > MAX_CAMERA_TILT_DEGREE || camera_tilt_deg < MIN_CAMERA_TILT_DEGREE) {
        camera_tilt_deg = 0.0;
    }
    {
        std::lock_guard held(_lock);
        _main_screen_uid = main_screen_uid;
        _camera_tilt_deg = camera_tilt_deg;
        _camera_position = camera_position;
    }
    return get_current_screens_configuration()->has_valid_main_tracking_screen();
}

// ---- Screen identity and choice of tracking screens -----------------------------------------------------------

QString ScreenManager::get_screen_uid(const QScreen* qt_screen)
{
    try {
        const DeviceIdLookup& lookup = _device_id_lookup();
        return lookup ? lookup(qt_screen) : get_monitor_device_id_from_screen(qt_screen);
    } catch (const std::exception& error) {
        Logger::logw(std::string("Could not retrieve DeviceID for screen - ") + error.what() + " - ",
                     qt_screen->name(), ". Perhaps display drivers need an update.");
        return qt_screen->name();
    }
}

void ScreenManager::set_device_id_lookup_for_testing(DeviceIdLookup lookup)
{
    _device_id_lookup() = std::move(lookup);
}

bool ScreenManager::is_screen_size_good_for_tracking(const QSizeF& physical_size_in_mm)
{
    const double width = physical_size_in_mm.width();
    const double height = physical_size_in_mm.height();
    const double diagonal_in = std::sqrt(width * width + height * height) * MM_TO_INCH;
    return diagonal_in < MAXIMUM_SUPPORTED_SCREEN_DIAGONAL_SIZE_IN_INCHES &&
           diagonal_in > MINIMUM_SUPPORTED_SCREEN_DIAGONAL_SIZE_IN_INCHES;
}

QRect ScreenManager::_get_intersection_with_reference_screen_without_scaling_and_dpi_involved(
    const ScreenView& qt_screen, const ScreenView& reference_qt_screen)
{
    return _desktop_rect(qt_screen).marginsAdded(QMargins(1, 1, 1, 1)).intersected(_desktop_rect(reference_qt_screen));
}

bool ScreenManager::is_valid_secondary_screen(const ScreenView& secondary_screen,
                                              const QRectF& secondary_screen_physical_layout_mm,
                                              const ScreenView& reference_screen,
                                              const QRectF& reference_screen_physical_layout_mm)
{
    const QRect intersection =
        _get_intersection_with_reference_screen_without_scaling_and_dpi_involved(secondary_screen, reference_screen);
    const QRect reference_os = _desktop_rect(reference_screen);
    double overlap_ratio = 0.0;
    if (static_cast<double>(reference_os.height()) * reference_os.width() > 0.0 &&
        static_cast<double>(intersection.height()) * intersection.width() > 0.0) {
        overlap_ratio = intersection.height() > 1.0
                            ? static_cast<double>(intersection.height()) / reference_os.height()
                            : static_cast<double>(intersection.width()) / reference_os.width();
    }
    if (overlap_ratio > MINIMUM_SCREENS_SIDE_OVERLAP_RATIO_TO_BE_CONSIDERED_ADJACENT) {
        Logger::logd("ScreenManager.is_valid_secondary_screen: screen", secondary_screen.name,
                     "is secondary because of logical overlap.");
        return true;
    }

    const double physical_threshold_margin_mm =
        (PHYSICAL_MARGIN_BETWEEN_SCREENS_IN_METERS + VALID_SECONDARY_SCREEN_TOLERANCE_IN_METERS) * 1000.0;
    const QMarginsF margins(physical_threshold_margin_mm, physical_threshold_margin_mm, physical_threshold_margin_mm,
                            physical_threshold_margin_mm);
    const QRectF physical_intersection =
        secondary_screen_physical_layout_mm.marginsAdded(margins).intersected(reference_screen_physical_layout_mm);
    const bool valid = physical_intersection.height() > 0.0 && physical_intersection.width() > 0.0;
    Logger::logd("ScreenManager.is_valid_secondary_screen: screen", secondary_screen.name, "is", valid ? "" : "not",
                 "secondary because of physical overlap.");
    return valid;
}

std::vector<ScreenView> ScreenManager::_get_all_screen_list()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QList<QRect> os_geometries = get_screens_os_geometry(screens);
    std::vector<ScreenView> views;
    views.reserve(static_cast<std::size_t>(screens.size()));
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QScreen* screen = screens[i];
        views.push_back(ScreenView{screen, screen->name(), get_screen_uid(screen), screen->geometry(),
                                   screen_physical_size_mm(screen), screen->devicePixelRatio(),
                                   screen->physicalDotsPerInch(), os_geometries[i],
                                   self_scaled_screen_geometry(screen)});
    }
    return views;
}

std::optional<int> ScreenManager::_get_main_screen_index(const std::vector<ScreenView>& all_connected_qt_screens,
                                                         const QString& main_screen_uid)
{
    for (std::size_t i = 0; i < all_connected_qt_screens.size(); ++i) {
        if (all_connected_qt_screens[i].uid == main_screen_uid)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> ScreenManager::_get_qt_primary_tracking_screen_idx(
    const std::vector<OculithScreenConfig>& tracking_screens_list,
    const std::vector<ScreenView>& all_connected_qt_screens)
{
    for (std::size_t i = 0; i < tracking_screens_list.size(); ++i) {
        if (tracking_screens_list[i].description().uid() == all_connected_qt_screens.at(0).uid.toStdString())
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// ---- Reference screen geometry and camera pose ----------------------------------------------------------------

ScreenModel::Params ScreenManager::_screen_params(const QRect& qt_screen_os_geometry, const QSizeF& physical_size_mm,
                                                  double camera_tilt_deg, CameraPosition camera_position)
{
    const double width_meters = physical_size_mm.width() * METERS_PER_MILLIMETER;
    const double height_meters = physical_size_mm.height() * METERS_PER_MILLIMETER;
    const bool flipped = camera_position == CameraPosition::Bottom;
    const double pitch = flipped ? _radians(camera_tilt_deg) : -_radians(camera_tilt_deg);
    return ScreenModel::Params{
        {"width", std::int64_t{qt_screen_os_geometry.width()}},
        {"height", std::int64_t{qt_screen_os_geometry.height()}},
        {"width_meters", width_meters},
        {"height_meters", height_meters},
        {"side", std::string(toString(camera_position))},
        {"within_side_position", width_meters / 2.0},
        {"flipped", flipped},
        {"pitch", pitch},
        {"yaw", 0.0},
        {"margin_from_screen_border", 0.01},
        {"margin_above_screen", 0.02},
    };
}

std::pair<OculithScreenConfig, AffineTransform3D> ScreenManager::_compute_screen_physical_geometry(
    const ScreenView& qt_screen, double camera_tilt_deg, CameraPosition camera_position)
{
    const ScreenModel::Params screen_params =
        _screen_params(qt_screen.osGeometry, qt_screen.physicalSizeMm, camera_tilt_deg, camera_position);
    const std::string uid = qt_screen.uid.toStdString();
    ScreenModel screen_model(uid, uid);
    const AffineTransform3D provisional_camera_pose;
    screen_model.update_model_from_params_dictionary(screen_params, provisional_camera_pose);
    const AffineTransform3D camera_pose = _set_wcs_in_screen_center(screen_model, provisional_camera_pose);

    OculithScreenDescription description(uid, screen_model.name);
    ScreenConfig config;
    config.resolution = Resolution{screen_model.cpp.get_resolution().width, screen_model.cpp.get_resolution().height};
    config.top_left_on_unified_screen_x = qt_screen.osGeometry.topLeft().x();
    config.top_left_on_unified_screen_y = qt_screen.osGeometry.topLeft().y();
    config.width_in_meters = screen_model.cpp.get_dimensions().x;
    config.height_in_meters = screen_model.cpp.get_dimensions().y;
    config.transform_scs_to_wcs = screen_model.cpp.get_transform_scs_to_wcs();
    return {OculithScreenConfig(std::move(description), config),
            _compute_screen_tilted_camera_pose(camera_pose, camera_tilt_deg)};
}

AffineTransform3D ScreenManager::_compute_screen_tilted_camera_pose(const AffineTransform3D& screen_camera_pose,
                                                                    double camera_tilt_deg)
{
    return AffineTransform3D(get_rotation_matrix_in_x(_radians(camera_tilt_deg)), screen_camera_pose.translation);
}

// ---- Secondary screen placement -------------------------------------------------------------------------------

OculithScreenConfig ScreenManager::_compute_oc_screen_config_with_respect_to_another_screen(
    const ScreenView& secondary_qt_screen, const QRectF& secondary_physical_layout_mm,
    const QRect& reference_qt_screen_border_geometry, const QRectF& reference_physical_layout_mm,
    const AffineTransform3D& transform_reference_scs_to_wcs)
{
    const QRect& os = secondary_qt_screen.osGeometry;
    ScreenConfig config;
    config.resolution = Resolution{os.width(), os.height()};
    config.top_left_on_unified_screen_x = os.topLeft().x();
    config.top_left_on_unified_screen_y = os.topLeft().y();
    config.width_in_meters = secondary_qt_screen.physicalSizeMm.width() * METERS_PER_MILLIMETER;
    config.height_in_meters = secondary_qt_screen.physicalSizeMm.height() * METERS_PER_MILLIMETER;
    config.transform_scs_to_wcs =
        _get_transform_from_secondary_scs_to_wcs(reference_qt_screen_border_geometry, reference_physical_layout_mm,
                                                 _border_rect(secondary_qt_screen), secondary_physical_layout_mm,
                                                 transform_reference_scs_to_wcs);
    const std::string uid = secondary_qt_screen.uid.toStdString();
    return OculithScreenConfig(OculithScreenDescription(uid, uid), config);
}

AffineTransform3D ScreenManager::_get_transform_from_secondary_scs_to_wcs(
    const QRect& main_screen_os_geometry, const QRectF& reference_physical_layout_mm,
    const QRect& secondary_screen_os_geometry, const QRectF& secondary_physical_layout_mm,
    const AffineTransform3D& transform_reference_scs_to_wcs)
{
    const QRect& s = secondary_screen_os_geometry;
    const QRect& m = main_screen_os_geometry;
    const bool is_left_border_case = s.x() + s.width() == m.x();
    const bool is_top_border_case = s.y() + s.height() == m.y();
    const bool is_bottom_border_case = m.y() + m.height() == s.y();

    const QRectF reference_m = _in_meters(reference_physical_layout_mm);
    const QRectF secondary_m = _in_meters(secondary_physical_layout_mm);

    const Matrix3D inverse_rotation = corvane::oculith::transpose(transform_reference_scs_to_wcs.rotation);
    const Vector3D user = inverse_rotation * Vector3D{0.0, 0.0, USER_DISTANCE_FROM_REFERENCE_SCREEN_METERS} +
                          -(inverse_rotation * transform_reference_scs_to_wcs.translation);

    const AffineTransform3D secondary_in_reference =
        (is_top_border_case || is_bottom_border_case)
            ? _get_secondary_screen_transform_when_it_is_touching_the_reference_screen_top_or_bottom_border(
                  user, reference_m, secondary_m, is_top_border_case)
            : _get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
                  user, reference_m, secondary_m, is_left_border_case);
    return transform_reference_scs_to_wcs * secondary_in_reference;
}

AffineTransform3D
ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_left_or_right_border(
    const Vector3D& user_position_reference_scs_m, const QRectF& reference_physical_layout_m,
    const QRectF& secondary_physical_layout_m, bool is_left_border_case)
{
    const double half_gap = PHYSICAL_MARGIN_BETWEEN_SCREENS_IN_METERS / 2.0;
    const double rotation_axis_scs_x_m =
        is_left_border_case ? -half_gap : reference_physical_layout_m.width() + half_gap;
    const double ux = user_position_reference_scs_m.x - rotation_axis_scs_x_m;
    const double uz = user_position_reference_scs_m.z;
    const QPointF o = secondary_physical_layout_m.topLeft() - reference_physical_layout_m.topLeft();
    const double half_width = secondary_physical_layout_m.width() / 2.0;
    const double c = o.x() + half_width - rotation_axis_scs_x_m;
    const double rho = std::sqrt(ux * ux + uz * uz);
    const double alpha = std::atan2(ux, uz);

    double ratio = 2.0;
    if (rho > 0.0)
        ratio = c / rho;
    double theta = 0.0;
    if (std::abs(ratio) <= 1.0) {
        const double a = std::asin(ratio);
        const double phi_1 = PI / 2.0 - std::abs(PI / 2.0 - a);
        const double phi_2 = PI / 2.0 + std::abs(PI / 2.0 - a);
        const double theta_1 = alpha - phi_1;
        const double theta_2 = alpha - phi_2;
        const auto score = [&](double t) { return uz * std::cos(t) + ux * std::sin(t); };
        theta = score(theta_1) < score(theta_2) ? theta_1 : theta_2;
    }
    const Matrix3D rotation = get_rotation_matrix_in_y(theta);
    const Vector3D translation =
        rotation * Vector3D{c - half_width, 0.0, 0.0} + Vector3D{rotation_axis_scs_x_m, o.y(), 0.0};
    return AffineTransform3D(rotation, translation);
}

AffineTransform3D
ScreenManager::_get_secondary_screen_transform_when_it_is_touching_the_reference_screen_top_or_bottom_border(
    const Vector3D& user_position_reference_scs_m, const QRectF& reference_physical_layout_m,
    const QRectF& secondary_physical_layout_m, bool is_top_border_case)
{
    const double half_gap = PHYSICAL_MARGIN_BETWEEN_SCREENS_IN_METERS / 2.0;
    const double rotation_axis_scs_y_m =
        is_top_border_case ? -half_gap : reference_physical_layout_m.height() + half_gap;
    const double uy = user_position_reference_scs_m.y - rotation_axis_scs_y_m;
    const double uz = user_position_reference_scs_m.z;
    const QPointF o = secondary_physical_layout_m.topLeft() - reference_physical_layout_m.topLeft();
    const double half_height = secondary_physical_layout_m.height() / 2.0;
    const double c = o.y() + half_height - rotation_axis_scs_y_m;
    const double rho = std::sqrt(uy * uy + uz * uz);
    const double alpha = std::atan2(uz, uy);

    double ratio = 2.0;
    if (rho > 0.0)
        ratio = c / rho;
    double theta = 0.0;
    if (std::abs(ratio) <= 1.0) {
        const double b = std::acos(ratio);
        const double theta_1 = alpha + b;
        const double theta_2 = alpha - b;
        const auto score = [&](double t) { return uz * std::cos(t) - uy * std::sin(t); };
        theta = score(theta_1) < score(theta_2) ? theta_1 : theta_2;
    }
    const Matrix3D rotation = get_rotation_matrix_in_x(theta);
    const Vector3D translation =
        rotation * Vector3D{0.0, c - half_height, 0.0} + Vector3D{o.x(), rotation_axis_scs_y_m, 0.0};
    return AffineTransform3D(rotation, translation);
}

AffineTransform3D ScreenManager::_set_wcs_in_screen_center(ScreenModel& screen,
                                                           const AffineTransform3D& transform_from_texture_cam_cs_to_wcs)
{
    const AffineTransform3D screen_to_temporary_world = screen.cpp.get_transform_scs_to_wcs();
    const AffineTransform3D screen_to_camera =
        transform_from_texture_cam_cs_to_wcs.inverse() * screen_to_temporary_world;
    const Vector2D dimensions = screen.cpp.get_dimensions();
    AffineTransform3D new_pose;
    new_pose.rotation = get_rotation_matrix_in_y(PI);
    new_pose.translation = Vector3D{dimensions.x / 2.0, -dimensions.y / 2.0, 0.0};
    screen.cpp = corvane::oculith_utils::Screen(screen.cpp.get_resolution(), dimensions, new_pose);
    return new_pose * screen_to_camera.inverse();
}

// ---- Physical layout in millimetres ---------------------------------------------------------------------------

QRectF ScreenManager::_compute_screen_physical_layout_mm(const QPoint& logical_anchor_point, const ScreenView& screen,
                                                         const ScreenView& reference_screen,
                                                         const QRectF& reference_screen_physical_layout_mm)
{
    _require_area(reference_screen.osGeometry, "_compute_screen_physical_layout_mm");
    // The anchor lies on the reference's desktop rectangle; at a scale Qt's own right edge stands nearer the corner
    // than the device pixels' one.
    const QRect reference_desktop = _desktop_rect(reference_screen);
    const QPointF anchor_mm(
        (logical_anchor_point.x() - reference_desktop.x()) *
                (reference_screen_physical_layout_mm.width() / reference_desktop.width()) +
            reference_screen_physical_layout_mm.left(),
        (logical_anchor_point.y() - reference_desktop.y()) *
                (reference_screen_physical_layout_mm.height() / reference_desktop.height()) +
            reference_screen_physical_layout_mm.top());

    QPointF gap(0.0, GAP_MM);
    if (reference_desktop.left() == logical_anchor_point.x())
        gap = QPointF(-GAP_MM, 0.0);
    else if (reference_desktop.right() == logical_anchor_point.x())
        gap = QPointF(GAP_MM, 0.0);
    else if (reference_desktop.top() == logical_anchor_point.y())
        gap = QPointF(0.0, -GAP_MM);

    const QSizeF physical_size = screen.physicalSizeMm;
    _require_area(screen.osGeometry, "_compute_screen_physical_layout_mm");
    const QRect desktop = _desktop_rect(screen);
    const QPointF offset((desktop.x() - logical_anchor_point.x()) * (physical_size.width() / desktop.width()),
                         (desktop.y() - logical_anchor_point.y()) * (physical_size.height() / desktop.height()));
    return QRectF(anchor_mm + offset + gap, physical_size);
}

QRectF ScreenManager::_get_rect_without_overlap_to_other_rects(const QRectF& rect, const QList<QRectF>& /*rects*/)
{
    return rect;
}

// ---- The solver -----------------------------------------------------------------------------------------------

ScreenInfos ScreenManager::_compute_all_screens_infos(const std::vector<ScreenView>& all_connected_qt_screens,
                                                      int reference_qt_screen_index, bool is_main_qt_screen,
                                                      double camera_tilt_deg, CameraPosition camera_position,
                                                      const std::string& main_screen_uid,
                                                      std::vector<QRectF>* layouts_mm)
{
    const std::vector<ScreenView>& screens = all_connected_qt_screens;
    const std::size_t count = screens.size();
    if (reference_qt_screen_index < 0 || static_cast<std::size_t>(reference_qt_screen_index) >= count)
        throw std::out_of_range("ScreenManager._compute_all_screens_infos: reference index " +
                                std::to_string(reference_qt_screen_index) + " outside " + std::to_string(count) +
                                " screens");
    const std::size_t reference = static_cast<std::size_t>(reference_qt_screen_index);

    // Phase 1: the reference screen fixes the world and the camera pose.
    auto [reference_configuration, camera_pose] =
        _compute_screen_physical_geometry(screens[reference], camera_tilt_deg, camera_position);

    std::vector<OculithScreenConfig> tracking_screens;
    QList<QRect> tracking_screens_os_geometries;
    std::vector<int> secondary_tracking;
    std::vector<int> secondary_qt;
    std::vector<int> unsupported_tracking;
    std::vector<int> unsupported_qt;
    // Keyed by Qt index.
    std::vector<std::optional<AffineTransform3D>> poses(count);
    std::vector<std::optional<QRectF>> layouts(count);

    layouts[reference] = QRectF(QPointF(0.0, 0.0), screens[reference].physicalSizeMm);
    poses[reference] = reference_configuration.screen_config().transform_scs_to_wcs;
    tracking_screens.push_back(reference_configuration);
    tracking_screens_os_geometries.push_back(screens[reference].osGeometry);
    if (!is_main_qt_screen) {
        secondary_tracking.push_back(0);
        secondary_qt.push_back(static_cast<int>(reference));
    }

    const auto placed_layouts = [&layouts] {
        QList<QRectF> placed;
        for (const std::optional<QRectF>& layout : layouts) {
            if (layout.has_value())
                placed.push_back(*layout);
        }
        return placed;
    };
    const auto append_placed = [&](std::size_t q, const OculithScreenConfig& configuration) {
        const int t = static_cast<int>(tracking_screens.size());
        tracking_screens.push_back(configuration);
        tracking_screens_os_geometries.push_back(screens[q].osGeometry);
        if (is_valid_secondary_screen(screens[q], *layouts[q], screens[reference], *layouts[reference])) {
            secondary_tracking.push_back(t);
            secondary_qt.push_back(static_cast<int>(q));
        } else {
            unsupported_tracking.push_back(t);
            unsupported_qt.push_back(static_cast<int>(q));
        }
    };

    // Phase 2: greedy placement outwards from the reference screen.
    std::vector<std::size_t> solved_screens{reference};
    std::vector<std::size_t> pending_screens;
    for (std::size_t q = 0; q < count; ++q) {
        if (q != reference)
            pending_screens.push_back(q);
    }
    std::size_t pending_screens_number = pending_screens.size();
    while (pending_screens_number > 0) {
        bool at_least_one_pending_screen_was_resolved = false;
        for (std::size_t i = 0; i < pending_screens_number; ++i) {
            const std::size_t pending = pending_screens[i];
            std::optional<std::size_t> neighbour;
            QRect intersection;
            for (std::size_t solved : solved_screens) {
                intersection = _get_intersection_with_reference_screen_without_scaling_and_dpi_involved(
                    screens[pending], screens[solved]);
                if (!intersection.isNull()) {
                    neighbour = solved;
                    break;
                }
            }
            if (!neighbour.has_value())
                continue;

            const QRectF layout = _compute_screen_physical_layout_mm(intersection.center(), screens[pending],
                                                                     screens[*neighbour], *layouts[*neighbour]);
            layouts[pending] = _get_rect_without_overlap_to_other_rects(layout, placed_layouts());
            const OculithScreenConfig configuration = _compute_oc_screen_config_with_respect_to_another_screen(
                screens[pending], *layouts[pending], _border_rect(screens[*neighbour]), *layouts[*neighbour],
                *poses[*neighbour]);
            append_placed(pending, configuration);
            poses[pending] = configuration.screen_config().transform_scs_to_wcs;
            at_least_one_pending_screen_was_resolved = true;
            solved_screens.push_back(pending);
            // Swap-remove: the screen moved into slot i waits for the next pass.
            pending_screens[i] = pending_screens[pending_screens_number - 1];
            --pending_screens_number;
        }
        if (at_least_one_pending_screen_was_resolved)
            continue;

        // Nothing touches a placed screen: place the rest from their own desktop positions.
        for (std::size_t i = 0; i < pending_screens_number; ++i) {
            const std::size_t pending = pending_screens[i];
            const ScreenView& view = screens[pending];
            // The corner is scaled by the screen's size in the same space.
            _require_area(view.osGeometry, "_compute_all_screens_infos");
            const QSizeF physical = view.physicalSizeMm;
            const QRect desktop = _desktop_rect(view);
            const QRectF layout(desktop.x() * (physical.width() / desktop.width()),
                                desktop.y() * (physical.height() / desktop.height()), physical.width(),
                                physical.height());
            layouts[pending] = _get_rect_without_overlap_to_other_rects(layout, placed_layouts());
            const OculithScreenConfig configuration = _compute_oc_screen_config_with_respect_to_another_screen(
                view, *layouts[pending], _border_rect(screens[reference]), *layouts[reference], *poses[reference]);
            append_placed(pending, configuration);
        }
        break;
    }

    // Phase 3: the engine utilities' screens and the record.
    std::vector<corvane::oculith_utils::Screen> oc_utils_screens;
    oc_utils_screens.reserve(tracking_screens.size());
    for (const OculithScreenConfig& tracking_screen : tracking_screens) {
        const ScreenConfig& config = tracking_screen.screen_config();
        oc_utils_screens.emplace_back(Size2D{config.resolution.width, config.resolution.height},
                                      Vector2D{config.width_in_meters, config.height_in_meters},
                                      AffineTransform3D(config.transform_scs_to_wcs.rotation,
                                                        config.transform_scs_to_wcs.translation));
    }
    const std::optional<int> primary_tracking_screen_idx =
        _get_qt_primary_tracking_screen_idx(tracking_screens, screens);

    QList<QPointer<QScreen>> all_qt_screens;
    QList<QRect> qt_screens_os_geometries;
    ScreenLayoutsMm layout_map;
    for (std::size_t q = 0; q < count; ++q) {
        all_qt_screens.push_back(screens[q].screen);
        qt_screens_os_geometries.push_back(screens[q].osGeometry);
        layout_map.insert(screens[q].screen.data(), *layouts[q]);
    }
    if (layouts_mm != nullptr) {
        layouts_mm->clear();
        for (const std::optional<QRectF>& layout : layouts)
            layouts_mm->push_back(*layout);
    }

    return ScreenInfos(std::move(tracking_screens), std::move(oc_utils_screens), std::move(all_qt_screens),
                       is_main_qt_screen ? std::optional<std::string>(main_screen_uid) : std::nullopt,
                       is_main_qt_screen ? 0 : ScreenInfos::INVALID_SCREEN_IDX,
                       is_main_qt_screen ? reference_qt_screen_index : ScreenInfos::INVALID_SCREEN_IDX,
                       primary_tracking_screen_idx, 0, std::move(secondary_tracking), std::move(secondary_qt),
                       std::move(unsupported_tracking), std::move(unsupported_qt), camera_pose,
                       std::move(layout_map), std::move(tracking_screens_os_geometries),
                       std::move(qt_screens_os_geometries));
}
