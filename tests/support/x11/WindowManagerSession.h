#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

// A desktop session on the X server of this process's DISPLAY (an Xvfb of the test's own): a D-Bus session bus,
// then a window manager and its compositing manager as the desktops users have start them. The constructor waits
// until the window manager has taken the screen and the compositor blends it; the destructor ends all it started,
// last first, each with its own process group (what the bus activated goes with it). Its programs run with a
// scratch home, so no host configuration reaches them; their output is kept for the failure text.
namespace orvel_test::x11 {

enum class Desktop
{
    Bare,           // no window manager, no compositor: a bare X server, with the bus only
    OpenboxPicom,   // openbox, then picom (LXQt's and many light desktops' pair)
    Xfwm4,          // xfwm4 --compositor=on (Xfce's default)
    KWin,           // kwin_x11, compositing with OpenGL (KWIN_COMPOSE=O)
    Icewm,          // icewm with its taskbar along the bottom, a tray at its end; no compositor
    I3,             // i3 with i3bar along the bottom, a tray at its end; no work area, no compositor
    LxqtPanel,      // openbox with lxqt-panel along the bottom: a task bar and a tray (LXQt's desktop)
    IcewmTop,       // icewm with its taskbar, and so its tray, along the top
    I3Top,          // i3 with i3bar, and so its tray, along the top
    Fluxbox,        // fluxbox with its toolbar along the bottom; no compositor
    Lxpanel,        // openbox with lxpanel's default panel along the bottom: a task bar and a tray (LXDE's desktop)
    I3Polybar,      // i3 without its own bar, polybar along the bottom with a tray; no work area, no compositor
    Jwm,            // JWM with its default tray along the bottom: a task list and a dock for the icons
    LxpanelLeft,    // lxpanel's default panel down the left edge
    LxpanelRight,   // lxpanel's default panel down the right edge
    Awesome,        // awesome with its default wibar along the top, a tray in it; no work area, no compositor
    OpenboxTint2,   // openbox with tint2's default panel along the bottom: a task bar and a tray
    Mutter,         // mutter on X11 (GNOME's window manager and compositor), without GNOME Shell; no panel
    Metacity,       // metacity (GNOME Flashback's); no panel
    Marco,          // marco (MATE's); no panel
    Muffin,         // muffin (Cinnamon's); no panel
};

// "bare", "openbox_picom", "xfwm4", "kwin", "icewm", "i3", "lxqt_panel", "icewm_top", "i3_top", "fluxbox",
// "lxpanel", "i3_polybar", "jwm", "lxpanel_left", "lxpanel_right", "awesome", "openbox_tint2", "mutter", "metacity",
// "marco", "muffin": usable in a test's name.
const char* desktop_name(Desktop desktop);
// Whether the desktop's own panel, and the tray on it, runs along the top of the screen.
bool tray_along_the_top(Desktop desktop);
// Whether the desktop's own panel, and the tray at its bottom end, runs down the left edge of the screen.
bool tray_down_the_left(Desktop desktop);

// The programs the desktop needs that this machine lacks, by name ("xfwm4"), comma-separated; empty when all are
// installed. A test of such a desktop skips, naming them.
std::string missing_programs(Desktop desktop);

// The exit status of orvel_desktop_session when the desktop's programs are missing: the tests' skip code.
constexpr int DESKTOP_MISSING_EXIT_CODE = 77;

class WindowManagerSession
{
public:
    explicit WindowManagerSession(Desktop desktop);
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    // Empty once everything runs; otherwise what did not come up, with the output of what was started.
    const std::string& failure() const { return _failure; }
    bool ready() const { return _failure.empty(); }
    // Empty unless the desktop could not start for want of its programs (missing_programs()).
    const std::string& missing() const { return _missing; }
    Desktop desktop() const { return _desktop; }

    // What a program started inside the session needs in its environment: the bus's address.
    EnvironmentChanges environment() const;

private:
    struct Started
    {
        std::string name;
        pid_t pid = -1;
        std::string log;
    };

    bool _start_bus();
    bool _start(const std::string& name, const std::string& program, const std::vector<std::string>& arguments,
                const EnvironmentChanges& extra = {});
    bool _wait_for_window_manager(const std::string& name);
    bool _wait_for_compositor(const std::string& name);
    // The desktops whose panel holds a tray: each waits until the tray's selection is taken.
    void _start_icewm(bool taskbar_at_top);
    void _start_i3(bool bar_at_top);
    void _start_lxqt_panel();
    void _start_fluxbox();
    void _start_lxpanel(const char* edge);
    void _start_i3_polybar();
    void _start_jwm();
    void _start_awesome();
    void _start_tint2();
    // mutter and the window managers made from it or its forerunner, each with its own settings' defaults.
    void _start_gnome_family(const std::string& name, const std::string& program,
                             const std::vector<std::string>& arguments);
    bool _wait_for_tray(const std::string& name);
    void _fail(const std::string& what);
    EnvironmentChanges _own_environment() const;

    Desktop _desktop;
    ScratchFolder _scratch;   // home, runtime folder, bus socket and logs of the session's programs
    std::string _bus_address;
    std::vector<Started> _started;   // in start order
    std::string _failure;
    std::string _missing;
};

}   // namespace orvel_test::x11
