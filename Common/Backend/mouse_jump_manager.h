#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include <QRect>

#include "Common/Backend/backend_api_definitions.h"

// Moves the pointer to a newly looked-at screen and, on request, to the gaze point. The callbacks run from
// update(), on the caller's thread, while the manager holds its lock.
class MouseJumpManager
{
public:
    using AboutToJumpCallback = std::function<bool()>;   // whether the system pointer was visible before the jump
    using JumpedCallback = std::function<void()>;

    explicit MouseJumpManager(double minimum_elapsed_to_trigger_mouse_jump_event_sec = 0.1,
                              AboutToJumpCallback multiscreen_mouse_is_about_to_jump_cb = {},
                              JumpedCallback multiscreen_mouse_jumped_cb = {},
                              JumpedCallback mouse_warping_jumped_cb = {});

    void update(const TrackingInfo& tracking_info, int touchpad_contact_points_count);
    void reinitialize(const ScreenInfos& screen_infos);
    // Armed only while jumps to the gaze are enabled.
    void jump_to_gaze_on_next_update();
    void set_mouse_jump_destination_mode(MouseJumpDestinationMode mode);
    void start_multiscreen_jumps();
    void stop_multiscreen_jumps();
    // Also clears a jump armed for the next update.
    void set_mouse_jump_to_gaze_enabled(bool enabled, bool warp_on_touchpad);

    double minimum_elapsed_to_trigger_mouse_jump_event_sec() const { return _minimum_elapsed_sec; }
    MouseJumpDestinationMode mouse_jump_destination_mode() const;
    bool multiscreen_jumps_started() const;
    bool mouse_jump_to_gaze_enabled() const;
    bool warp_on_touchpad() const;
    bool jump_to_gaze_armed() const;
    int update_count() const;
    int last_touchpad_contact_points_count() const;
    int screen_count() const;

private:
    const double _minimum_elapsed_sec;
    const AboutToJumpCallback _multiscreen_mouse_is_about_to_jump_cb;
    const JumpedCallback _multiscreen_mouse_jumped_cb;
    const JumpedCallback _mouse_warping_jumped_cb;

    mutable std::mutex _lock;   // guards everything below
    MouseJumpDestinationMode _destination_mode = MouseJumpDestinationMode::NewScreenCenter;
    bool _multiscreen_jumps_started = false;
    bool _jump_to_gaze_enabled = false;
    bool _warp_on_touchpad = false;
    bool _jump_to_gaze_armed = false;
    int _update_count = 0;
    int _last_touchpad_contact_points_count = 0;
    std::vector<QRect> _screen_geometries;
};
