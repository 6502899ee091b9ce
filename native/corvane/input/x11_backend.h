#pragma once
#include <functional>
#include <memory>
#include <string>

#include "detector_core.h"
#include "input_thread.h"

namespace corvane::input {

// The X11 session's global keys and buttons: an xcb connection of its own with XInput 2 raw events on the root
// window, read on thread "CorvaneInputX11", which also keeps track of the held modifier keys.
class X11Backend
{
public:
    using Sink = std::function<void(const InputEvent& event)>;

    explicit X11Backend(Sink sink);
    ~X11Backend();

    // Connects to `display` ("" : $DISPLAY) and selects the raw events; false (logged) when that fails or the
    // system refuses the thread.
    bool start(const std::string& display);
    void stop();
    bool healthy() const;   // running with a sound connection

    struct State;

private:
    std::shared_ptr<State> _state;
    InputThread _thread;
};

// X button number, after the mouse's own button map and the server's pointer map -> the mouse mask the evdev backend
// uses (left 1, right 2, middle 4, back 8, forward 16); 0 for the wheel and unknown buttons.
std::uint32_t mouse_mask_from_x11_button(int button);

}   // namespace corvane::input
