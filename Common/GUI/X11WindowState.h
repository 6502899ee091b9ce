#pragma once
#include <QByteArrayList>
#include <QWindow>

// What a window asks a window manager for as it is mapped (_NET_WM_STATE), on Qt's connection. GUI thread.
namespace x11_window_state {

// Adds the named states (as "_NET_WM_STATE_SKIP_TASKBAR") to those the unmapped `window` asks for; Qt keeps them
// when it maps the window. A window manager drops them when the window is withdrawn, so this goes before each
// map. False without X11 or a native window.
bool add_before_map(QWindow* window, const QByteArrayList& states);
// Replaces the _NET_WM_WINDOW_TYPE Qt gave the unmapped `window` by `type` (as "_NET_WM_WINDOW_TYPE_DOCK"); Qt
// writes its own again at the next change of the window's flags. False without X11 or a native window.
bool set_type_before_map(QWindow* window, const QByteArray& type);

// Whether the window manager names another program's window active (_NET_ACTIVE_WINDOW): the user is working
// there. False without X11, without a window manager that names one, or while one of this program's windows or none
// is active.
bool another_program_is_active();
// Whether the X input focus is on no window: None, PointerRoot or the root, where XWayland's window manager (the
// compositor) puts it back when a client gives itself the focus. False without X11.
bool input_focus_on_no_window();

// The running window manager's name (_NET_WM_NAME of the window _NET_SUPPORTING_WM_CHECK names, as "i3"); empty
// without X11 or a window manager that says it.
QByteArray window_manager_name();
// Where the window manager of that name puts a window it manages that asks to stand off every screen.
enum class OffScreenWindow {
    // Where it asks: Openbox, Xfwm4, KWin, IceWM, Mutter (GNOME Shell's), Metacity, Marco (MATE's) and Muffin
    // (Cinnamon's), and a server without a window manager that names itself.
    LeftThere,
    // On a screen. i3 tiles or floats it on the workspace (a dock in its bar area), awesome and Fluxbox move it
    // into the screen and awesome gives it the focus. In a Wayland session the X server is XWayland and its window
    // manager the compositor, which puts every window it manages on an output (sway tiles it and gives it the
    // keyboard), whatever its name.
    PutOnAScreen,
    // Any other window manager: it may do either.
    Unknown,
};
OffScreenWindow managed_off_screen_window(const QByteArray& window_manager_name, bool wayland_session);

// Whether the session is a Wayland one: by its XDG_SESSION_TYPE where that says "wayland" or "x11" (in any case),
// else by a WAYLAND_DISPLAY set. Null arguments are unset variables. in_wayland_session() reads this process's
// environment.
bool is_wayland_session(const char* session_type, const char* wayland_display);
bool in_wayland_session();

}   // namespace x11_window_state
