#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QRect>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Backend/gaze_activated_aois.h"
#include "Common/Utils/OS/mouse_cursor_utils.h"

inline constexpr double CONST_GAZE_TO_SCREEN_DISTANCE_THRESHOLD_TO_ALLOW_MOUSE_JUMPING_TO_ADJANCENT_SCREEN_IN_METERS = 0.05;
inline constexpr double CONST_GAZE_TO_MOUSE_MINIMUM_DISTANCE_TO_ENABLE_JUMPS_IN_METERS = 0.1;
inline constexpr double CONST_MOUSE_JUMP_TO_GAZE_CLIPPING_TO_BORDER_AS_RATIO_OF_SCREEN_WIDTH = 0.01;
inline constexpr double CONST_THRESHOLD_TO_CONSIDER_GAZE_STILL_FIXATING_ON_LAST_MOUSE_JUMP_AS_SCREEN_HEIGHT_RATIO = 0.4;
inline constexpr double CONST_MINIMUM_GAZE_TO_MOUSE_DISTANCE_TO_ALLOW_TOUCHPAD_WARP_AS_SCREEN_HEIGHT_RATIO = 0.4;
inline constexpr double CONST_MINIMUM_TIME_FOR_TOUCHPAD_TO_BE_ACTIVE_TO_TRIGGER_WARPING_IF_CURSOR_MOVING_IN_SECONDS = 0.05;
inline constexpr int CONST_MINIMUM_MOUSE_CURSOR_MOVEMENT_TO_ALLOW_WARPING_IN_PIXELS = 5;

// Moves the pointer to a newly looked-at tracked screen and, on request or a touchpad touch, to the gaze point
// on the main screen. GUI thread: the callbacks run inside update() with the manager's lock held, so they must
// not call back into the manager.
class MouseJumpManager : public GazeActivatedAOIs
{
public:
    using AboutToJumpCallback = std::function<bool()>;   // whether the system pointer was visible before the jump
    using JumpedCallback = std::function<void()>;

    explicit MouseJumpManager(double minimum_elapsed_to_trigger_mouse_jump_event_sec = 0.1,
                              AboutToJumpCallback multiscreen_mouse_is_about_to_jump_cb = {},
                              JumpedCallback multiscreen_mouse_jumped_cb = {},
                              JumpedCallback mouse_warping_jumped_cb = {});

    void update(const TrackingInfo& tracking_info, int touchpad_contact_points_count);
    void update(const std::optional<TrackingInfo>& tracking_info, int touchpad_contact_points_count);
    void reinitialize(const ScreenInfos& screen_infos);
    // Armed only while jumps to the gaze are enabled.
    void jump_to_gaze_on_next_update();
    void set_mouse_jump_destination_mode(MouseJumpDestinationMode mode);
    void start_multiscreen_jumps();
    void stop_multiscreen_jumps();
    // Also clears a jump armed for the next update.
    void set_mouse_jump_to_gaze_enabled(bool enabled, bool warp_on_touchpad);
    bool is_mouse_jumps_to_gaze_enabled() const;

    double minimum_elapsed_to_trigger_mouse_jump_event_sec() const { return _minimum_elapsed_sec; }
    MouseJumpDestinationMode mouse_jump_destination_mode() const;
    bool multiscreen_jumps_started() const;
    bool mouse_jump_to_gaze_enabled() const;
    bool warp_on_touchpad() const;
    bool jump_to_gaze_armed() const;
    int update_count() const;
    int last_touchpad_contact_points_count() const;
    int screen_count() const;   // screens of interest

protected:
    void _update_nolock(const TrackingInfo* tracking_info, int touchpad_contact_points_count);
    void _update_multi_screen_jumping(const TrackingInfo* tracking_info, const MouseCursorPoint& mouse_cursor_point,
                                      bool mouse_cursor_is_moving);
    std::optional<std::vector<GazePoint2D>> _map_tracking_info_into_gaze_point_on_aois(
        const TrackingInfo* tracking_info);
    GazePoint2D _convert_cursor_point_as_gaze_point_on_screen_of_interest_nolock(
        const MouseCursorPoint& mouse_cursor_point, int screen_of_interest_index);
    int _get_screen_of_interest_index_containing_the_mouse_cursor(const MouseCursorPoint& mouse_cursor_point);
    MouseCursorPoint _get_mouse_jump_center_for_aoi(int aoi_to_mouse_jump_index);
    MouseCursorPoint _get_mouse_jump_previous_for_aoi(int aoi_to_mouse_jump_index);
    static bool _is_cursor_within_geometry(const MouseCursorPoint& mouse_cursor_point, const QRect& geometry);
    MouseCursorPoint _get_screen_os_geometry_center_for_aoi_index(int aoi_index);
    bool _should_mouse_jump_to_gaze_based_on_touchpad(int touchpad_contact_points_count,
                                                      const MouseCursorPoint& mouse_cursor_point);
    void _update_mouse_jump_to_gaze_no_lock(const TrackingInfo* tracking_info,
                                            const MouseCursorPoint& mouse_cursor_point,
                                            bool try_jumping_based_on_touchpad_input,
                                            bool try_jumping_based_on_user_explicit_request);

private:
    const double _minimum_elapsed_sec;
    const AboutToJumpCallback _multiscreen_mouse_is_about_to_jump_cb;
    const JumpedCallback _multiscreen_mouse_jumped_cb;
    const JumpedCallback _mouse_warping_jumped_cb;

    // Guarded by the base's _lock.
    MouseJumpDestinationMode _mouse_jump_destination_mode = MouseJumpDestinationMode::NewScreenCenter;
    std::optional<ScreenInfos> _screen_infos;
    std::vector<int> _tracking_screens_of_interest_indexes;
    std::vector<QRect> _os_geometries_on_screens_of_interest;
    std::vector<MouseCursorPoint> _previous_mouse_cursor_position_per_tracking_screen_of_interest;
    std::vector<bool> _mouse_os_cursor_was_visible_before_jumping;
    std::optional<MouseCursorPoint> _mouse_position_on_previous_update;
    bool _multiscreen_jumps_started = false;
    bool _mouse_jumps_to_gaze_enabled = false;
    bool _mouse_jumps_to_gaze_based_on_touchpad = false;
    bool _jump_to_gaze_on_next_update = false;
    double _start_time_for_only_one_contact_point_on_touchpad;
    MouseCursorPoint _mouse_cursor_position_when_started_one_contact_point_on_touchpad{0, 0};
    int _previous_touchpad_contact_count = 0;
    std::pair<double, double> _gaze_on_last_mouse_jump{-100000.0, -100000.0};
    bool _gaze_still_fixated_on_last_mouse_jump = false;
    int _update_count = 0;
    int _last_touchpad_contact_points_count = 0;
};
