#include "Common/Backend/mouse_jump_manager.h"

#include <utility>

MouseJumpManager::MouseJumpManager(double minimum_elapsed_to_trigger_mouse_jump_event_sec,
                                   AboutToJumpCallback multiscreen_mouse_is_about_to_jump_cb,
                                   JumpedCallback multiscreen_mouse_jumped_cb, JumpedCallback mouse_warping_jumped_cb)
    : _minimum_elapsed_sec(minimum_elapsed_to_trigger_mouse_jump_event_sec)
    , _multiscreen_mouse_is_about_to_jump_cb(std::move(multiscreen_mouse_is_about_to_jump_cb))
    , _multiscreen_mouse_jumped_cb(std::move(multiscreen_mouse_jumped_cb))
    , _mouse_warping_jumped_cb(std::move(mouse_warping_jumped_cb))
{
}

void MouseJumpManager::update(const TrackingInfo&, int touchpad_contact_points_count)
{
    std::lock_guard held(_lock);
    ++_update_count;
    _last_touchpad_contact_points_count = touchpad_contact_points_count;
}

void MouseJumpManager::reinitialize(const ScreenInfos& screen_infos)
{
    std::lock_guard held(_lock);
    _screen_geometries.assign(screen_infos.qt_screens_os_geometries().begin(),
                              screen_infos.qt_screens_os_geometries().end());
}

void MouseJumpManager::jump_to_gaze_on_next_update()
{
    std::lock_guard held(_lock);
    _jump_to_gaze_armed = _jump_to_gaze_enabled;
}

void MouseJumpManager::set_mouse_jump_destination_mode(MouseJumpDestinationMode mode)
{
    std::lock_guard held(_lock);
    _destination_mode = mode;
}

void MouseJumpManager::start_multiscreen_jumps()
{
    std::lock_guard held(_lock);
    _multiscreen_jumps_started = true;
}

void MouseJumpManager::stop_multiscreen_jumps()
{
    std::lock_guard held(_lock);
    _multiscreen_jumps_started = false;
}

void MouseJumpManager::set_mouse_jump_to_gaze_enabled(bool enabled, bool warp_on_touchpad)
{
    std::lock_guard held(_lock);
    _jump_to_gaze_enabled = enabled;
    _warp_on_touchpad = warp_on_touchpad;
    _jump_to_gaze_armed = false;
}

MouseJumpDestinationMode MouseJumpManager::mouse_jump_destination_mode() const
{
    std::lock_guard held(_lock);
    return _destination_mode;
}

bool MouseJumpManager::multiscreen_jumps_started() const
{
    std::lock_guard held(_lock);
    return _multiscreen_jumps_started;
}

bool MouseJumpManager::mouse_jump_to_gaze_enabled() const
{
    std::lock_guard held(_lock);
    return _jump_to_gaze_enabled;
}

bool MouseJumpManager::warp_on_touchpad() const
{
    std::lock_guard held(_lock);
    return _warp_on_touchpad;
}

bool MouseJumpManager::jump_to_gaze_armed() const
{
    std::lock_guard held(_lock);
    return _jump_to_gaze_armed;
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
    return static_cast<int>(_screen_geometries.size());
}
