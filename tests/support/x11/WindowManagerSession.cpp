#include "tests/support/x11/WindowManagerSession.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/UnixSocketAnswers.h"

namespace orvel_test::x11 {
namespace {

// Long enough for KWin to bring up OpenGL compositing on llvmpipe beside a build.
constexpr std::chrono::milliseconds START_IDLE_LIMIT{30000};
constexpr std::chrono::milliseconds STOP_IDLE_LIMIT{10000};
constexpr std::chrono::milliseconds POLL_INTERVAL{50};
constexpr std::size_t LOG_TAIL_CHARS = 2000;

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct ConnectionDeleter
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

// A connection of its own: the helper serves tests with or without a Qt application.
struct Display
{
    Connection connection;
    xcb_window_t root = XCB_NONE;
    int screen = 0;
};

Display _open_display()
{
    Display display;
    display.connection.reset(xcb_connect(nullptr, &display.screen));
    if (xcb_connection_has_error(display.connection.get()) != 0) {
        display.connection.reset();
        return display;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection.get()));
    for (int i = 0; i < display.screen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    return display;
}

xcb_atom_t _atom(xcb_connection_t* connection, const std::string& name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t _window_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// EWMH: the root names a check window that names itself; a window manager sets both once it manages the screen.
bool _window_manager_runs(const Display& display)
{
    xcb_connection_t* connection = display.connection.get();
    const xcb_atom_t check = _atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t child = _window_property(connection, display.root, check);
    return child != XCB_NONE && _window_property(connection, child, check) == child;
}

bool _compositor_runs(const Display& display)
{
    xcb_connection_t* connection = display.connection.get();
    const xcb_atom_t selection = _atom(connection, "_NET_WM_CM_S" + std::to_string(display.screen));
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

// Polls until `holds` or the load-scaled limit; a started program that ends meanwhile ends the wait.
bool _wait_until(const std::function<bool()>& holds, pid_t started)
{
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(START_IDLE_LIMIT);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline || (started > 0 && !still_running(started)))
            return holds();
        std::this_thread::sleep_for(POLL_INTERVAL);   // polling the server, not synchronising
    }
    return true;
}

// The processes whose home is `home`: what the session's programs started, also outside their process groups (lxpanel's
// menu-cached daemon, which writes its cache there after the session ends).
std::vector<pid_t> _processes_with_home(const std::filesystem::path& home)
{
    std::vector<pid_t> found;
    const std::string wanted = "HOME=" + home.string();
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string environment = ScratchFolder::read_file(entry.path() / "environ");
        for (std::size_t at = 0; at < environment.size();) {
            const std::size_t end = std::min(environment.find('\0', at), environment.size());
            if (environment.compare(at, end - at, wanted) == 0) {
                found.push_back(static_cast<pid_t>(std::stol(name)));
                break;
            }
            at = end + 1;
        }
    }
    return found;
}

// Gone, or a zombie that is not this process's to reap.
bool _ended(pid_t pid)
{
    const std::string stat = ScratchFolder::read_file("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t name_end = stat.rfind(')');
    return stat.empty() || name_end == std::string::npos || stat.compare(name_end + 1, 3, " Z ") == 0;
}

std::string _tail(const std::string& text)
{
    return text.size() <= LOG_TAIL_CHARS ? text : "..." + text.substr(text.size() - LOG_TAIL_CHARS);
}

struct Needed
{
    const char* name;
    const char* path;   // empty where the build found no such program
};

std::vector<Needed> _needed(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Bare:
        return {};
    case Desktop::OpenboxPicom:
        return {{"openbox", ORVEL_OPENBOX}, {"picom", ORVEL_PICOM}};
    case Desktop::Xfwm4:
        return {{"xfwm4", ORVEL_XFWM4}};
    case Desktop::KWin:
        return {{"kwin_x11", ORVEL_KWIN_X11}};
    case Desktop::Icewm:
    case Desktop::IcewmTop:
        return {{"icewm", ORVEL_ICEWM}};
    case Desktop::I3:
    case Desktop::I3Top:
        return {{"i3", ORVEL_I3}, {"i3bar", ORVEL_I3BAR}};
    case Desktop::LxqtPanel:
        return {{"openbox", ORVEL_OPENBOX}, {"lxqt-panel", ORVEL_LXQT_PANEL}};
    case Desktop::Fluxbox:
        return { { "fluxbox", ORVEL_FLUXBOX } };
    case Desktop::Lxpanel:
    case Desktop::LxpanelLeft:
    case Desktop::LxpanelRight:
        return {{"openbox", ORVEL_OPENBOX}, {"lxpanel", ORVEL_LXPANEL}};
    case Desktop::I3Polybar:
        return {{"i3", ORVEL_I3}, {"polybar", ORVEL_POLYBAR}};
    case Desktop::Jwm:
        return {{"jwm", ORVEL_JWM}};
    case Desktop::Awesome:
        return {{"awesome", ORVEL_AWESOME}};
    case Desktop::OpenboxTint2:
        return {{"openbox", ORVEL_OPENBOX}, {"tint2", ORVEL_TINT2}};
    case Desktop::Mutter:
        return {{"mutter", ORVEL_MUTTER}};
    case Desktop::Metacity:
        return {{"metacity", ORVEL_METACITY}};
    case Desktop::Marco:
        return {{"marco", ORVEL_MARCO}};
    case Desktop::Muffin:
        return {{"muffin", ORVEL_MUFFIN}};
    }
    return {};
}

}   // namespace

std::string missing_programs(Desktop desktop)
{
    std::vector<Needed> programs{{"dbus-daemon", ORVEL_DBUS_DAEMON}};   // every desktop runs under a session bus
    for (const Needed& needed : _needed(desktop))
        programs.push_back(needed);
    std::string missing;
    for (const Needed& needed : programs)
        if (needed.path[0] == '\0' || ::access(needed.path, X_OK) != 0)
            missing += (missing.empty() ? "" : ", ") + std::string(needed.name);
    return missing;
}

const char* desktop_name(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Bare:
        return "bare";
    case Desktop::OpenboxPicom:
        return "openbox_picom";
    case Desktop::Xfwm4:
        return "xfwm4";
    case Desktop::KWin:
        return "kwin";
    case Desktop::Icewm:
        return "icewm";
    case Desktop::I3:
        return "i3";
    case Desktop::LxqtPanel:
        return "lxqt_panel";
    case Desktop::IcewmTop:
        return "icewm_top";
    case Desktop::I3Top:
        return "i3_top";
    case Desktop::Fluxbox:
        return "fluxbox";
    case Desktop::Lxpanel:
        return "lxpanel";
    case Desktop::I3Polybar:
        return "i3_polybar";
    case Desktop::Jwm:
        return "jwm";
    case Desktop::LxpanelLeft:
        return "lxpanel_left";
    case Desktop::LxpanelRight:
        return "lxpanel_right";
    case Desktop::Awesome:
        return "awesome";
    case Desktop::OpenboxTint2:
        return "openbox_tint2";
    case Desktop::Mutter:
        return "mutter";
    case Desktop::Metacity:
        return "metacity";
    case Desktop::Marco:
        return "marco";
    case Desktop::Muffin:
        return "muffin";
    }
    return "unknown";
}

bool tray_along_the_top(Desktop desktop)
{
    return desktop == Desktop::IcewmTop || desktop == Desktop::I3Top || desktop == Desktop::Awesome;
}

bool tray_down_the_left(Desktop desktop)
{
    return desktop == Desktop::LxpanelLeft;
}

WindowManagerSession::WindowManagerSession(Desktop desktop) : _desktop(desktop), _missing(missing_programs(desktop))
{
    if (!_missing.empty()) {
        _fail("not installed: " + _missing);
        return;
    }
    const Display display = _open_display();
    if (!display.connection) {
        _fail("no X server at DISPLAY");
        return;
    }
    if (_window_manager_runs(display) || _compositor_runs(display)) {
        _fail("the X server already has a window manager or a compositor");
        return;
    }
    for (const char* folder : {"config", "cache", "data", "runtime"})
        std::filesystem::create_directories(_scratch / folder);
    ::chmod((_scratch / "runtime").c_str(), 0700);
    if (!_start_bus())
        return;
    switch (desktop) {
    case Desktop::Bare:
        return;
    case Desktop::OpenboxPicom:
        // The compositor comes second, as a session's autostart brings it, over a managed screen.
        if (_start("openbox", ORVEL_OPENBOX, {}) && _wait_for_window_manager("openbox"))
            _start("picom", ORVEL_PICOM, {}) && _wait_for_compositor("picom");
        return;
    case Desktop::Xfwm4:
        if (_start("xfwm4", ORVEL_XFWM4, {"--compositor=on"}) && _wait_for_window_manager("xfwm4"))
            _wait_for_compositor("xfwm4");
        return;
    case Desktop::KWin:
        if (_start("kwin_x11", ORVEL_KWIN_X11, {}, {{"KWIN_COMPOSE", "O"}}) && _wait_for_window_manager("kwin_x11"))
            _wait_for_compositor("kwin_x11");
        return;
    case Desktop::Icewm:
    case Desktop::IcewmTop:
        _start_icewm(desktop == Desktop::IcewmTop);
        return;
    case Desktop::I3:
    case Desktop::I3Top:
        _start_i3(desktop == Desktop::I3Top);
        return;
    case Desktop::LxqtPanel:
        _start_lxqt_panel();
        return;
    case Desktop::Fluxbox:
        _start_fluxbox();
        return;
    case Desktop::Lxpanel:
        _start_lxpanel("bottom");
        return;
    case Desktop::LxpanelLeft:
        _start_lxpanel("left");
        return;
    case Desktop::LxpanelRight:
        _start_lxpanel("right");
        return;
    case Desktop::I3Polybar:
        _start_i3_polybar();
        return;
    case Desktop::Jwm:
        _start_jwm();
        return;
    case Desktop::Awesome:
        _start_awesome();
        return;
    case Desktop::OpenboxTint2:
        _start_tint2();
        return;
    case Desktop::Mutter:
        _start_gnome_family("mutter", ORVEL_MUTTER, {"--x11", "--replace"});
        return;
    case Desktop::Metacity:
        _start_gnome_family("metacity", ORVEL_METACITY, {"--replace"});
        return;
    case Desktop::Marco:
        _start_gnome_family("marco", ORVEL_MARCO, {"--replace"});
        return;
    case Desktop::Muffin:
        _start_gnome_family("muffin", ORVEL_MUFFIN, {"--replace"});
        return;
    }
}

WindowManagerSession::~WindowManagerSession()
{
    for (auto started = _started.rbegin(); started != _started.rend(); ++started) {
        ::kill(-started->pid, SIGTERM);
        wait_for_exit(started->pid, STOP_IDLE_LIMIT);
        // Whatever of its group outlived it (a service the bus activated) goes too.
        ::kill(-started->pid, SIGKILL);
    }
    const std::vector<pid_t> left = _processes_with_home(_scratch.path());
    for (const pid_t pid : left)
        ::kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(STOP_IDLE_LIMIT);
    while (!std::all_of(left.begin(), left.end(), _ended) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(POLL_INTERVAL);   // not our children: nothing to wait on but their end
    for (const pid_t pid : left)
        if (!_ended(pid))
            ::kill(pid, SIGKILL);
}

EnvironmentChanges WindowManagerSession::environment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", _bus_address}};
}

EnvironmentChanges WindowManagerSession::_own_environment() const
{
    return {
        {"HOME", _scratch.path().string()},
        {"XDG_CONFIG_HOME", (_scratch / "config").string()},
        {"XDG_CACHE_HOME", (_scratch / "cache").string()},
        {"XDG_DATA_HOME", (_scratch / "data").string()},
        {"XDG_RUNTIME_DIR", (_scratch / "runtime").string()},
        {"DBUS_SESSION_BUS_ADDRESS", _bus_address},
        {"SESSION_MANAGER", std::nullopt},
        // KWin is a Qt program: it runs on the X server whatever platform the test's own Qt uses.
        {"QT_QPA_PLATFORM", "xcb"},
    };
}

bool WindowManagerSession::_start_bus()
{
    const std::string socket_path = (_scratch / "bus").string();
    _bus_address = dbus_unix_path_address(socket_path);
    if (!_start("dbus-daemon", ORVEL_DBUS_DAEMON, {"--session", "--nofork", "--nopidfile", "--address=" + _bus_address}))
        return false;
    if (_wait_until([&] { return unix_socket_answers(socket_path); }, _started.back().pid))
        return true;
    _fail("the session bus did not answer at " + socket_path);
    return false;
}

bool WindowManagerSession::_start(const std::string& name, const std::string& program,
                                  const std::vector<std::string>& arguments, const EnvironmentChanges& extra)
{
    Started started{name, -1, (_scratch / (name + ".log")).string()};
    // A group of its own, so that its end takes what it started; not the session's leader, so setsid does not fork
    // and the pid stays the program's.
    std::vector<std::string> shell{"-c", "exec \"$0\" \"$@\" >\"$LOG\" 2>&1", ORVEL_SETSID, program};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    EnvironmentChanges environment = _own_environment();
    environment["LOG"] = started.log;
    for (const auto& [variable, value] : extra)
        environment[variable] = value;
    started.pid = spawn_program("/bin/sh", shell, environment);
    if (started.pid < 0) {
        _fail(name + " could not be started from " + program);
        return false;
    }
    _started.push_back(started);
    return true;
}

bool WindowManagerSession::_wait_for_window_manager(const std::string& name)
{
    const Display display = _open_display();
    if (display.connection && _wait_until([&] { return _window_manager_runs(display); }, _started.back().pid))
        return true;
    _fail(name + " did not take the screen (no _NET_SUPPORTING_WM_CHECK)");
    return false;
}

bool WindowManagerSession::_wait_for_compositor(const std::string& name)
{
    const Display display = _open_display();
    if (display.connection && _wait_until([&] { return _compositor_runs(display); }, _started.back().pid))
        return true;
    _fail(name + " did not start compositing (no owner of _NET_WM_CM_S" + std::to_string(display.screen) + ")");
    return false;
}

void WindowManagerSession::_start_icewm(bool taskbar_at_top)
{
    // Its defaults put the taskbar, with a tray, along the bottom. Its own folder of settings is named, so no
    // user's reaches it.
    const std::filesystem::path settings = _scratch / "config/icewm";
    _scratch.write_file("config/icewm/preferences", taskbar_at_top ? "TaskBarAtTop=1\n" : "");
    if (_start("icewm", ORVEL_ICEWM, {}, { { "ICEWM_PRIVCFG", settings.string() } })
        && _wait_for_window_manager("icewm"))
        _wait_for_tray("icewm");
}

void WindowManagerSession::_start_i3(bool bar_at_top)
{
    // i3 starts i3bar itself, from the PATH; without its version line it reads the file as an old one to migrate.
    const std::filesystem::path config = _scratch.write_file("config/i3.conf",
        std::string("# i3 config file (v4)\nfont pango:monospace 8\nbar {\n    position ")
            + (bar_at_top ? "top" : "bottom") + "\n}\n");
    if (_start("i3", ORVEL_I3, {"-c", config.string()}) && _wait_for_window_manager("i3"))
        _wait_for_tray("i3bar");
}

void WindowManagerSession::_start_lxqt_panel()
{
    // The panel's default has no tray: one task bar and one tray, along the bottom, as LXQt's own default.
    _scratch.write_file("config/lxqt/panel.conf",
                        "[General]\n__userfile__=true\n\n[panel1]\nplugins=taskbar, tray\nposition=Bottom\n"
                        "panelSize=32\n\n[taskbar]\ntype=taskbar\n\n[tray]\ntype=tray\n");
    if (!_start("openbox", ORVEL_OPENBOX, {}) || !_wait_for_window_manager("openbox"))
        return;
    if (_start("lxqt-panel", ORVEL_LXQT_PANEL, {}))
        _wait_for_tray("lxqt-panel");
}

void WindowManagerSession::_start_fluxbox()
{
    // Its default style sets a wallpaper through fbsetbg, which without a wallpaper program shows a message window
    // on the desktop: the overlay of the user's own settings takes the background away.
    _scratch.write_file(".fluxbox/init", "session.styleOverlay: " + (_scratch / ".fluxbox/overlay").string() + "\n");
    _scratch.write_file(".fluxbox/overlay", "background: none\n");
    if (_start("fluxbox", ORVEL_FLUXBOX, {}))
        _wait_for_window_manager("fluxbox");
}

void WindowManagerSession::_start_lxpanel(const char* edge)
{
    // With no panel of the user's it reads the system's default profile: a task bar and a tray along the bottom.
    // Another edge is the user's copy of it with that edge.
    if (std::strcmp(edge, "bottom") != 0) {
        std::string panel = ScratchFolder::read_file("/etc/xdg/lxpanel/default/panels/panel");
        const std::string::size_type at = panel.find("edge=bottom");
        if (at == std::string::npos) {
            _fail("lxpanel's default panel names no edge");
            return;
        }
        panel.replace(at, std::strlen("edge=bottom"), std::string("edge=") + edge);
        _scratch.write_file("config/lxpanel/default/panels/panel", panel);
    }
    if (!_start("openbox", ORVEL_OPENBOX, {}) || !_wait_for_window_manager("openbox"))
        return;
    if (_start("lxpanel", ORVEL_LXPANEL, {}))
        _wait_for_tray("lxpanel");
}

void WindowManagerSession::_start_i3_polybar()
{
    // A bar of polybar's is a dock window with a strut; i3 keeps its tiles off it and, as always, sets no work area.
    const std::filesystem::path i3_config
        = _scratch.write_file("config/i3.conf", "# i3 config file (v4)\nfont pango:monospace 8\n");
    const std::filesystem::path bar_config = _scratch.write_file("config/polybar.ini",
        "[bar/main]\nbottom = true\nheight = 24\nfont-0 = monospace:size=9\nmodules-right = clock\n"
        "tray-position = right\n\n[module/clock]\ntype = internal/date\ndate = %H:%M\n");
    if (!_start("i3", ORVEL_I3, {"-c", i3_config.string()}) || !_wait_for_window_manager("i3"))
        return;
    if (_start("polybar", ORVEL_POLYBAR, {"--config=" + bar_config.string(), "main"}))
        _wait_for_tray("polybar");
}

void WindowManagerSession::_start_jwm()
{
    // With no file of the user's it reads the system's, whose tray along the bottom holds a dock for the icons.
    if (_start("jwm", ORVEL_JWM, {}) && _wait_for_window_manager("jwm"))
        _wait_for_tray("jwm");
}

void WindowManagerSession::_start_awesome()
{
    // With no rc.lua of the user's it reads the system's: floating windows, and a wibar along the top whose tray is
    // at its right end.
    if (_start("awesome", ORVEL_AWESOME, {}) && _wait_for_window_manager("awesome"))
        _wait_for_tray("awesome");
}

void WindowManagerSession::_start_tint2()
{
    // With no tint2rc of the user's it copies the system's into the user's folder and reads it: a launcher, a task
    // bar, a tray and a clock along the bottom.
    if (!_start("openbox", ORVEL_OPENBOX, {}) || !_wait_for_window_manager("openbox"))
        return;
    if (_start("tint2", ORVEL_TINT2, {}))
        _wait_for_tray("tint2");
}

void WindowManagerSession::_start_gnome_family(const std::string& name, const std::string& program,
                                               const std::vector<std::string>& arguments)
{
    // Their settings come from GSettings: the defaults, held in memory, so no settings service is started.
    if (_start(name, program, arguments, {{"GSETTINGS_BACKEND", "memory"}}))
        _wait_for_window_manager(name);
}

bool WindowManagerSession::_wait_for_tray(const std::string& name)
{
    const Display display = _open_display();
    const std::string selection_name = "_NET_SYSTEM_TRAY_S" + std::to_string(display.screen);
    const auto tray_taken = [&] {
        xcb_connection_t* connection = display.connection.get();
        Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, _atom(connection, selection_name)), nullptr));
        return owner && owner->owner != XCB_NONE;
    };
    if (display.connection && _wait_until(tray_taken, _started.back().pid))
        return true;
    _fail(name + " shows no tray (no owner of " + selection_name + ")");
    return false;
}

void WindowManagerSession::_fail(const std::string& what)
{
    _failure = std::string(desktop_name(_desktop)) + ": " + what;
    for (const Started& started : _started)
        _failure += "\n--- " + started.name + " (" + started.log + ")\n" + _tail(ScratchFolder::read_file(started.log));
}

}   // namespace orvel_test::x11
