#pragma once
#include <functional>
#include <optional>
#include <string>

// Where Qt's ibus input context connects the daemon's bus, found as its plugin finds it: the plugin connects while
// the application is built, on the GUI thread and without a bound. No state; any thread.
namespace input_method_bus {

// Whether QT_IM_MODULE's value has Qt load the ibus input context: its name before any ':' parameters, in any case.
// Unset, Qt takes compose on X and the compositor's text input on Wayland, never ibus.
bool requested(const char* qt_im_module);

// The file in which the daemon names its bus: IBUS_ADDRESS_FILE where set (even empty), else
// <config folder>/ibus/bus/<machine id>-<host>-<display>, the display WAYLAND_DISPLAY where set (even empty), else
// DISPLAY's number with its host.
std::string address_file(const char* address_file, const char* wayland_display, const char* x_display,
    const std::string& config_folder, const std::string& machine_id);

// The address that a bus file's text names, where the plugin connects to it: the last IBUS_ADDRESS= and
// IBUS_DAEMON_PID= lines ('#' lines are comments), the address not empty and the pid's process there (`runs`). A
// pid the plugin cannot read as a number is 0, as it reads it.
std::optional<std::string> address_named(const std::string& text, const std::function<bool(int pid)>& runs);

}   // namespace input_method_bus
