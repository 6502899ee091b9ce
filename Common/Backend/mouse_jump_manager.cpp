#include "Common/Backend/mouse_jump_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "Common/Utils/OS/Logger.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr const char* MAP = "MouseJumpManager._map_tracking_info_into_gaze_point_on_aois: ";
constexpr const char* WARP = "MouseJumpManager._update_mouse_jump_to_gaze_no_lock: ";

std::string _point_text(const MouseCursorPoint& point)
{
    return std::string("(").append(std::to_string(point.x)) + ", " + std::to_string(point.y) + ")";
}

}   // namespace

MouseJumpManager::MouseJumpManager(double minimum_elapsed_to_trigger_mouse_jump_event_sec,
                                   AboutToJumpCallback multiscreen_mouse_is_about_to_jump_cb,
                                   JumpedCallback multiscreen_mouse_jumped_cb, JumpedCallback mouse_warping_jumped_cb)
    : GazeActivatedAOIs(minimum_elapsed_to_trigger_mouse_jump_event_sec,
                        CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_TO_ALLOW_MOUSE_JUMPING_TO_ADJANCENT_SCREEN_IN_METERS,
                        CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_SO_THAT_AT_LEAST_ONE_SCREEN_IS_DETECTED_AS_LOOKED_AT)
    , _minimum_elapsed_sec(minimum_elapsed_to_trigger_mouse_jump_event_sec)
    , _multiscreen_mouse_is_about_to_jump_cb(std::move(multiscreen_mouse_is_about_to_jump_cb))
    , _multiscreen_mouse_jumped_cb(std::move(multiscreen_mouse_jumped_cb))
    , _mouse_warping_jumped_cb(std::move(mouse_warping_jumped_cb))
    , _start_time_for_only_one_contact_point_on_touchpad(GazeClock::now_sec())
{
}

void MouseJumpManager::start_multiscreen_jumps()
{
    _start();
    std::lock_guard held(_lock);
    _multiscreen_jumps_started = true;
}

void MouseJumpManager::stop_multiscreen_jumps()
{
    _stop();
    std::lock_guard held(_lock);
    _multiscreen_jumps_started = false;
}

void MouseJumpManager::set_mouse_jump_destination_mode(MouseJumpDestinationMode mode)
{
    std::lock_guard held(_lock);
    _reset_state_nolock();
    _mouse_jump_destination_mode = mode;
}

void MouseJumpManager::reinitialize(const ScreenInfos& screen_infos)
{
    std::lock_guard held(_lock);
    _screen_infos = screen_infos;
    _tracking_screens_of_interest_indexes.clear();
    _os_geometries_on_screens_of_interest.clear();
    _previous_mouse_cursor_position_per_tracking_screen_of_interest.clear();
    _mouse_os_cursor_was_visible_before_jumping.clear();
    _mouse_position_on_previous_update.reset();
    std::vector<AreaOfInterest> areas;

    const auto& secondary_tracking = screen_infos.secondary_tracking_screen_indexes();
    if (!secondary_tracking.empty() && screen_infos.main_tracking_screen_idx() && screen_infos.main_qt_screen_idx()) {
        std::vector<int> qt_indexes{*screen_infos.main_qt_screen_idx()};
        qt_indexes.insert(qt_indexes.end(), screen_infos.secondary_qt_screen_indexes().begin(),
                          screen_infos.secondary_qt_screen_indexes().end());
        std::vector<int> tracking_indexes{*screen_infos.main_tracking_screen_idx()};
        tracking_indexes.insert(tracking_indexes.end(), secondary_tracking.begin(), secondary_tracking.end());

        // A configuration whose indexes do not meet its lists gives no screens of interest rather than a crash.
        bool consistent = qt_indexes.size() == tracking_indexes.size();
        std::vector<QRect> geometries;
        for (std::size_t i = 0; consistent && i < qt_indexes.size(); ++i) {
            const int qt = qt_indexes[i];
            const int tracking = tracking_indexes[i];
            if (qt < 0 || qt >= screen_infos.all_qt_screens().size() || tracking < 0
                || tracking >= screen_infos.tracking_screens_os_geometries().size()) {
                consistent = false;
                break;
            }
            const std::optional<QRectF> layout =
                screen_infos.all_qt_screens_physical_2d_layouts_mm().value(screen_infos.all_qt_screens()[qt].data());
            if (!layout) {
                consistent = false;
                break;
            }
            areas.push_back(AreaOfInterest{layout->x() / 1000.0, layout->y() / 1000.0, layout->width() / 1000.0,
                                           layout->height() / 1000.0});
            geometries.push_back(screen_infos.tracking_screens_os_geometries()[tracking]);
        }
        if (consistent) {
            _tracking_screens_of_interest_indexes = tracking_indexes;
            _os_geometries_on_screens_of_interest = geometries;
            for (const QRect& geometry : geometries) {
                _previous_mouse_cursor_position_per_tracking_screen_of_interest.emplace_back(geometry.center().x(),
                                                                                          geometry.center().y());
                _mouse_os_cursor_was_visible_before_jumping.push_back(true);
            }
        } else {
            // Before a main screen is stored its indexes are INVALID_SCREEN_IDX: the ordinary first start.
            const bool main_screen_unset = *screen_infos.main_tracking_screen_idx() == ScreenInfos::INVALID_SCREEN_IDX
                                           || *screen_infos.main_qt_screen_idx() == ScreenInfos::INVALID_SCREEN_IDX;
            constexpr const char* MISMATCH
                = "MouseJumpManager.reinitialize: the screen configuration's indexes do not match its lists";
            if (main_screen_unset)
                Logger::logd(MISMATCH);
            else
                Logger::logw(MISMATCH);
            areas.clear();
        }
    }
    _reinitialize_nolock(std::move(areas));
}

void MouseJumpManager::update(const TrackingInfo& tracking_info, int touchpad_contact_points_count)
{
    std::lock_guard held(_lock);
    _update_nolock(&tracking_info, touchpad_contact_points_count);
}

void MouseJumpManager::update(const std::optional<TrackingInfo>& tracking_info, int touchpad_contact_points_count)
{
    std::lock_guard held(_lock);
    _update_nolock(tracking_info ? &*tracking_info : nullptr, touchpad_contact_points_count);
}

void MouseJumpManager::_update_nolock(const TrackingInfo* tracking_info, int touchpad_contact_points_count)
{
    ++_update_count;
    _last_touchpad_contact_points_count = touchpad_contact_points_count;
    const MouseCursorPoint mouse_cursor_point = MouseCursorUtils::get_cursor_pos();
    const bool mouse_cursor_is_moving = !_mouse_position_on_previous_update
                                        || _mouse_position_on_previous_update->x != mouse_cursor_point.x
                                        || _mouse_position_on_previous_update->y != mouse_cursor_point.y;
    _mouse_position_on_previous_update = mouse_cursor_point;
    _update_multi_screen_jumping(tracking_info, mouse_cursor_point, mouse_cursor_is_moving);
    if (_mouse_jumps_to_gaze_enabled) {
        const bool try_jumping_based_on_touchpad_input =
            _mouse_jumps_to_gaze_based_on_touchpad
            && _should_mouse_jump_to_gaze_based_on_touchpad(touchpad_contact_points_count, mouse_cursor_point);
        _update_mouse_jump_to_gaze_no_lock(tracking_info, mouse_cursor_point, try_jumping_based_on_touchpad_input,
                                           _jump_to_gaze_on_next_update);
    }
    _jump_to_gaze_on_next_update = false;
}

void MouseJumpManager::_update_multi_screen_jumping(const TrackingInfo* tracking_info,
                                                    const MouseCursorPoint& mouse_cursor_point,
                                                    bool mouse_cursor_is_moving)
{
    const std::optional<std::vector<GazePoint2D>> gaze_point_on_aois =
        _map_tracking_info_into_gaze_point_on_aois(tracking_info);
    const int currently_active_aoi_index = _get_screen_of_interest_index_containing_the_mouse_cursor(mouse_cursor_point);
    const AOIGazeActivationResult result =
        _compute_aoi_that_should_become_active_nolock(currently_active_aoi_index, gaze_point_on_aois);

    if (result.currently_watched_aoi_index_on_user_override != -1) {
        const int watched = result.currently_watched_aoi_index_on_user_override;
        if (watched < static_cast<int>(_previous_mouse_cursor_position_per_tracking_screen_of_interest.size()))
            _previous_mouse_cursor_position_per_tracking_screen_of_interest[watched] =
                _get_screen_os_geometry_center_for_aoi_index(watched);
    }
    const int target = result.aoi_to_activate_index;
    if (target == -1)
        return;
    if (MouseCursorUtils::is_mouse_left_button_pressed())
        return;

    const GazePoint2D cursor_on_target =
        _convert_cursor_point_as_gaze_point_on_screen_of_interest_nolock(mouse_cursor_point, target);
    const GazePoint2D& gaze_on_target = (*gaze_point_on_aois)[target];
    const double gaze_to_cursor_distance_meters =
        std::sqrt(std::pow(gaze_on_target.x - cursor_on_target.x, 2) + std::pow(gaze_on_target.y - cursor_on_target.y, 2));
    if (gaze_to_cursor_distance_meters < CONST_GAZE_TO_MOUSE_MINIMUM_DISTANCE_TO_ENABLE_JUMPS_IN_METERS
        && cursor_on_target.valid) {
        _suppress_gaze_aoi_activation_nolock(result, currently_active_aoi_index);
        return;
    }
    if (!mouse_cursor_is_moving && !_mouse_os_cursor_was_visible_before_jumping[target]) {
        _suppress_gaze_aoi_activation_nolock(result, currently_active_aoi_index);
        return;
    }
    const MouseCursorPoint destination = _mouse_jump_destination_mode == MouseJumpDestinationMode::PreviousLocationInScreen
                                             ? _get_mouse_jump_previous_for_aoi(target)
                                             : _get_mouse_jump_center_for_aoi(target);
    Logger::logdf("MouseJumpManager._update_multi_screen_jumping: would be emitting", _point_text(destination));
    if (_multiscreen_mouse_is_about_to_jump_cb)
        _mouse_os_cursor_was_visible_before_jumping[currently_active_aoi_index] = _multiscreen_mouse_is_about_to_jump_cb();
    MouseCursorUtils::set_cursor_pos(destination);
    if (_multiscreen_mouse_jumped_cb)
        _multiscreen_mouse_jumped_cb();
}

std::optional<std::vector<GazePoint2D>> MouseJumpManager::_map_tracking_info_into_gaze_point_on_aois(
    const TrackingInfo* tracking_info)
{
    if (!_screen_infos) {
        Logger::logdf(std::string(MAP) + "invalid because of empty screen infos");
        return std::nullopt;
    }
    if (tracking_info == nullptr) {
        Logger::logdf(std::string(MAP) + "invalid because of empty tracking info");
        return std::nullopt;
    }
    const auto& people = tracking_info->tracking_event().people;
    if (people.empty()) {
        Logger::logdf(std::string(MAP) + "invalid because of empty people list");
        return std::nullopt;
    }
    const auto& all_screens_gazes = people[0].tracking_info.screen_gaze;
    if (all_screens_gazes.size() <= 1) {
        Logger::logdf(std::string(MAP) + "invalid because there is only one tracked screen");
        return std::nullopt;
    }
    const std::vector<AreaOfInterest>& areas = areas_of_interest();
    if (_tracking_screens_of_interest_indexes.size() != areas.size()) {
        Logger::logdf(std::string(MAP) + "invalid because there is mismatch on aois and screns of interest.");
        return std::nullopt;
    }
    std::vector<GazePoint2D> points;
    const auto& tracking_screens = _screen_infos->tracking_screens();
    for (std::size_t i = 0; i < _tracking_screens_of_interest_indexes.size(); ++i) {
        const auto t = static_cast<std::size_t>(_tracking_screens_of_interest_indexes[i]);
        if (t >= all_screens_gazes.size() || t >= tracking_screens.size()) {
            Logger::logdf(std::string(MAP) + "invalid because there is a mismatch between tracking screens and aois");
            return std::nullopt;
        }
        const auto& g = all_screens_gazes[t];
        const auto& c = tracking_screens[t].screen_config();
        const AreaOfInterest& a = areas[i];
        points.push_back(GazePoint2D{g.x_unclipped * c.width_in_meters / (c.resolution.width - 1) + a.top_left_x,
                                     g.y_unclipped * c.height_in_meters / (c.resolution.height - 1) + a.top_left_y,
                                     !g.is_lost});
    }
    return points;
}

GazePoint2D MouseJumpManager::_convert_cursor_point_as_gaze_point_on_screen_of_interest_nolock(
    const MouseCursorPoint& mouse_cursor_point, int screen_of_interest_index)
{
    const std::vector<AreaOfInterest>& areas = areas_of_interest();
    if (screen_of_interest_index < 0
        || screen_of_interest_index >= static_cast<int>(_os_geometries_on_screens_of_interest.size())
        || screen_of_interest_index >= static_cast<int>(areas.size()))
        return GazePoint2D{0, 0, false};
    const QRect& g = _os_geometries_on_screens_of_interest[screen_of_interest_index];
    const AreaOfInterest& a = areas[screen_of_interest_index];
    return GazePoint2D{(mouse_cursor_point.x - g.left()) * a.width / g.width() + a.top_left_x,
                       (mouse_cursor_point.y - g.top()) * a.height / g.height() + a.top_left_y, true};
}

int MouseJumpManager::_get_screen_of_interest_index_containing_the_mouse_cursor(
    const MouseCursorPoint& mouse_cursor_point)
{
    for (std::size_t i = 0; i < _os_geometries_on_screens_of_interest.size(); ++i)
        if (_is_cursor_within_geometry(mouse_cursor_point, _os_geometries_on_screens_of_interest[i]))
            return static_cast<int>(i);
    return -1;
}

bool MouseJumpManager::_is_cursor_within_geometry(const MouseCursorPoint& mouse_cursor_point, const QRect& geometry)
{
    return geometry.contains(QPoint(mouse_cursor_point.x, mouse_cursor_point.y));
}

MouseCursorPoint MouseJumpManager::_get_screen_os_geometry_center_for_aoi_index(int aoi_index)
{
    if (aoi_index < 0 || aoi_index >= static_cast<int>(_os_geometries_on_screens_of_interest.size()))
        return MouseCursorPoint(0, 0);
    const QPoint center = _os_geometries_on_screens_of_interest[aoi_index].center();
    return MouseCursorPoint(center.x(), center.y());
}

MouseCursorPoint MouseJumpManager::_get_mouse_jump_center_for_aoi(int aoi_to_mouse_jump_index)
{
    const MouseCursorPoint point = _get_screen_os_geometry_center_for_aoi_index(aoi_to_mouse_jump_index);
    Logger::logdf("MouseJumpManager._get_mouse_jump_center_for_aoi: returning", _point_text(point));
    return point;
}

MouseCursorPoint MouseJumpManager::_get_mouse_jump_previous_for_aoi(int aoi_to_mouse_jump_index)
{
    const MouseCursorPoint destination =
        _previous_mouse_cursor_position_per_tracking_screen_of_interest.at(aoi_to_mouse_jump_index);
    const MouseCursorPoint now = MouseCursorUtils::get_cursor_pos();
    for (std::size_t i = 0; i < _os_geometries_on_screens_of_interest.size(); ++i) {
        if (_is_cursor_within_geometry(now, _os_geometries_on_screens_of_interest[i])) {
            _previous_mouse_cursor_position_per_tracking_screen_of_interest[i] = now;
            break;
        }
    }
    Logger::logdf("MouseJumpManager._get_mouse_jump_previous_for_aoi: returning", _point_text(destination));
    return destination;
}

void MouseJumpManager::set_mouse_jump_to_gaze_enabled(bool enabled, bool warp_on_touchpad)
{
    std::lock_guard held(_lock);
    _mouse_jumps_to_gaze_enabled = enabled;
    _mouse_jumps_to_gaze_based_on_touchpad = warp_on_touchpad;
    _jump_to_gaze_on_next_update = false;
}

bool MouseJumpManager::is_mouse_jumps_to_gaze_enabled() const
{
    std::lock_guard held(_lock);
    return _mouse_jumps_to_gaze_enabled;
}

void MouseJumpManager::jump_to_gaze_on_next_update()
{
    std::lock_guard held(_lock);
    _jump_to_gaze_on_next_update = _mouse_jumps_to_gaze_enabled;
}

bool MouseJumpManager::_should_mouse_jump_to_gaze_based_on_touchpad(int touchpad_contact_points_count,
                                                                   const MouseCursorPoint& mouse_cursor_point)
{
    const double now = GazeClock::now_sec();
    double elapsed = -1.0;
    if (touchpad_contact_points_count == 1) {
        if (_previous_touchpad_contact_count == 0) {
            _start_time_for_only_one_contact_point_on_touchpad = now;
            _mouse_cursor_position_when_started_one_contact_point_on_touchpad = mouse_cursor_point;
        }
        elapsed = now - _start_time_for_only_one_contact_point_on_touchpad;
    } else {
        _start_time_for_only_one_contact_point_on_touchpad = INF;
    }
    _previous_touchpad_contact_count = touchpad_contact_points_count;
    const MouseCursorPoint& start = _mouse_cursor_position_when_started_one_contact_point_on_touchpad;
    const bool user_is_slightly_moving_the_cursor =
        std::abs(mouse_cursor_point.x - start.x) + std::abs(mouse_cursor_point.y - start.y)
        > CONST_MINIMUM_MOUSE_CURSOR_MOVEMENT_TO_ALLOW_WARPING_IN_PIXELS;
    const bool sufficient_time_elapsed =
        elapsed > CONST_MINIMUM_TIME_FOR_TOUCHPAD_TO_BE_ACTIVE_TO_TRIGGER_WARPING_IF_CURSOR_MOVING_IN_SECONDS;
    // The buttons cost a round trip to the X server at each tracking result; only an armed touch can use them.
    const bool armed = _start_time_for_only_one_contact_point_on_touchpad != INF;
    const bool is_any_mouse_button_pressed = armed && MouseCursorUtils::is_any_mouse_button_pressed();
    const bool mouse_should_jump_to_gaze =
        !is_any_mouse_button_pressed && sufficient_time_elapsed && user_is_slightly_moving_the_cursor;
    if (mouse_should_jump_to_gaze || is_any_mouse_button_pressed)
        _start_time_for_only_one_contact_point_on_touchpad = INF;
    return mouse_should_jump_to_gaze;
}

void MouseJumpManager::_update_mouse_jump_to_gaze_no_lock(const TrackingInfo* tracking_info,
                                                          const MouseCursorPoint& mouse_cursor_point,
                                                          bool try_jumping_based_on_touchpad_input,
                                                          bool try_jumping_based_on_user_explicit_request)
{
    if (!_screen_infos) {
        Logger::logdf(std::string(WARP) + "invalid because of empty screen infos");
        return;
    }
    if (tracking_info == nullptr) {
        Logger::logdf(std::string(WARP) + "invalid because of empty tracking info");
        return;
    }
    const auto& people = tracking_info->tracking_event().people;
    if (people.empty()) {
        Logger::logdf(std::string(WARP) + "invalid because of empty people list");
        return;
    }
    const auto& all_screens_gazes = people[0].tracking_info.screen_gaze;
    const int i = tracking_info->main_screen_idx();
    const std::optional<int> main_tracking = _screen_infos->main_tracking_screen_idx();
    if (i < 0 || i >= static_cast<int>(all_screens_gazes.size()) || !main_tracking || i != *main_tracking
        || i >= _screen_infos->tracking_screens_os_geometries().size()) {
        Logger::logdf(std::string(WARP) + "invalid because of no gaze to main screen");
        return;
    }
    const auto& screen_gaze_on_main_screen = all_screens_gazes[i];
    const QRect os_geometry_on_main_screen = _screen_infos->tracking_screens_os_geometries()[*main_tracking];
    const bool screen_gaze_lost = screen_gaze_on_main_screen.is_lost;
    const double x = screen_gaze_on_main_screen.x_unclipped;
    const double y = screen_gaze_on_main_screen.y_unclipped;
    const double width = os_geometry_on_main_screen.width();
    const double height = os_geometry_on_main_screen.height();

    if (!screen_gaze_lost) {
        const double dist = std::sqrt(std::pow(x - _gaze_on_last_mouse_jump.first, 2)
                                      + std::pow(y - _gaze_on_last_mouse_jump.second, 2));
        if (dist > CONST_THRESHOLD_TO_CONSIDER_GAZE_STILL_FIXATING_ON_LAST_MOUSE_JUMP_AS_SCREEN_HEIGHT_RATIO * height)
            _gaze_still_fixated_on_last_mouse_jump = false;
    }
    if (screen_gaze_lost || (!try_jumping_based_on_touchpad_input && !try_jumping_based_on_user_explicit_request))
        return;

    const double clip_margin_in_pixels =
        std::trunc(CONST_MOUSE_JUMP_TO_GAZE_CLIPPING_TO_BORDER_AS_RATIO_OF_SCREEN_WIDTH * width);
    const double mouse_x = std::min(width - clip_margin_in_pixels, std::max(clip_margin_in_pixels, x))
                           + os_geometry_on_main_screen.left();
    const double mouse_y = std::min(height - clip_margin_in_pixels, std::max(clip_margin_in_pixels, y))
                           + os_geometry_on_main_screen.top();
    if (try_jumping_based_on_touchpad_input) {
        const double dist = std::sqrt(std::pow(mouse_cursor_point.x - mouse_x, 2) + std::pow(mouse_cursor_point.y - mouse_y, 2));
        if (dist < CONST_MINIMUM_GAZE_TO_MOUSE_DISTANCE_TO_ALLOW_TOUCHPAD_WARP_AS_SCREEN_HEIGHT_RATIO * height)
            return;
        if (_gaze_still_fixated_on_last_mouse_jump)
            return;
        if (MouseCursorUtils::is_mouse_left_button_pressed())
            return;
    }
    MouseCursorUtils::set_cursor_pos_unrounded(mouse_x, mouse_y);
    if (_mouse_warping_jumped_cb)
        _mouse_warping_jumped_cb();
    _gaze_on_last_mouse_jump = {x, y};
    _gaze_still_fixated_on_last_mouse_jump = true;
}

MouseJumpDestinationMode MouseJumpManager::mouse_jump_destination_mode() const
{
    std::lock_guard held(_lock);
    return _mouse_jump_destination_mode;
}

bool MouseJumpManager::multiscreen_jumps_started() const
{
    std::lock_guard held(_lock);
    return _multiscreen_jumps_started;
}

bool MouseJumpManager::mouse_jump_to_gaze_enabled() const
{
    std::lock_guard held(_lock);
    return _mouse_jumps_to_gaze_enabled;
}

bool MouseJumpManager::warp_on_touchpad() const
{
    std::lock_guard held(_lock);
    return _mouse_jumps_to_gaze_based_on_touchpad;
}

bool MouseJumpManager::jump_to_gaze_armed() const
{
    std::lock_guard held(_lock);
    return _jump_to_gaze_on_next_update;
}

int MouseJumpManager::update_count() const
{
    std::lock_guard held(_lock);
    return _update_count;
}

int MouseJumpManager::last_touchpad_contact_points_count() const
{
    std::lock_guard held(_lock);
    return _last_touchpad_contact_points_count;
}

int MouseJumpManager::screen_count() const
{
    std::lock_guard held(_lock);
    return static_cast<int>(_os_geometries_on_screens_of_interest.size());
}
