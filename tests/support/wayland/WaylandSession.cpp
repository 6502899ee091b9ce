#include "tests/support/wayland/WaylandSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "tests/support/DBusAddress.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ShellQuote.h"
#include "tests/support/UnixSocketAnswers.h"

namespace orvel_test::wayland {
namespace {

constexpr const char* WESTON_SOCKET = "orvel-weston";
constexpr const char* MUTTER_SOCKET = "orvel-mutter";
constexpr const char* KWIN_SOCKET = "orvel-kwin";
constexpr const char* MUTTER_AUTHORITY_PREFIX = ".mutter-Xwaylandauth.";
constexpr const char* COOKIE_NAME = "MIT-MAGIC-COOKIE-1";
// sway refuses to start as root: a test run as root runs it as nobody.
constexpr uid_t SWAY_ACCOUNT = 65534;
constexpr std::chrono::milliseconds START_IDLE_LIMIT { 20000 };
constexpr std::chrono::milliseconds STOP_IDLE_LIMIT { 10000 };
constexpr std::chrono::milliseconds POLL_INTERVAL { 50 };
constexpr std::size_t LOG_TAIL_CHARS = 2000;

const char* _program_name(Compositor compositor)
{
    switch (compositor) {
    case Compositor::Weston:
        return "weston";
    case Compositor::Sway:
        return "sway";
    case Compositor::Mutter:
        return "mutter";
    case Compositor::KWin:
        return "kwin_wayland";
    }
    return "";
}

const char* _program_path(Compositor compositor)
{
    switch (compositor) {
    case Compositor::Weston:
        return ORVEL_WESTON;
    case Compositor::Sway:
        return ORVEL_SWAY;
    case Compositor::Mutter:
        return ORVEL_MUTTER;
    case Compositor::KWin:
        return ORVEL_KWIN_WAYLAND;
    }
    return "";
}

// The Debian package a compositor comes in.
const char* _package(Compositor compositor)
{
    return compositor == Compositor::KWin ? "kwin-wayland" : _program_name(compositor);
}

bool _executable(const std::string& program)
{
    return !program.empty() && ::access(program.c_str(), X_OK) == 0;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The data of the first MIT-MAGIC-COOKIE-1 in an X authority file: entries of a 16-bit family and four fields
// (address, display number, name, data), each a big-endian 16-bit length and its bytes. Empty while the file does
// not hold a whole one.
std::string _cookie_of(const std::string& authority)
{
    const std::string file = ScratchFolder::read_file(authority);
    std::size_t at = 0;
    const auto field = [&](std::string& value) {
        if (at + 2 > file.size())
            return false;
        const std::size_t length
            = (static_cast<unsigned char>(file[at]) << 8) | static_cast<unsigned char>(file[at + 1]);
        if (at + 2 + length > file.size())
            return false;
        value = file.substr(at + 2, length);
        at += 2 + length;
        return true;
    };
    std::string address, number, name, data;
    while (at + 2 <= file.size()) {
        at += 2;   // the family
        if (!field(address) || !field(number) || !field(name) || !field(data))
            return {};
        if (name == COOKIE_NAME)
            return data;
    }
    return {};
}

// A connection to `display`, with the cookie in `authority` where it names one.
xcb_connection_t* _x_connect(const std::string& display, const std::string& authority)
{
    if (authority.empty())
        return xcb_connect(display.c_str(), nullptr);
    std::string cookie = _cookie_of(authority);
    std::string name = COOKIE_NAME;
    xcb_auth_info_t auth { static_cast<int>(name.size()), name.data(), static_cast<int>(cookie.size()), cookie.data() };
    return xcb_connect_to_display_with_auth_info(display.c_str(), &auth, nullptr);
}

// The name the X server's window manager gives itself; empty while the display does not answer or no window
// manager names itself there. A display whose server starts on demand takes the connection once it is up.
std::string _x_window_manager_of(const std::string& display, const std::string& authority)
{
    xcb_connection_t* connection = _x_connect(display, authority);
    std::string name;
    if (xcb_connection_has_error(connection) == 0) {
        const auto atom = [connection](const char* atom_name) {
            const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, std::strlen(atom_name), atom_name), nullptr));
            return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        };
        const auto property = [connection](xcb_window_t window, xcb_atom_t atom, xcb_atom_t type) {
            return std::unique_ptr<xcb_get_property_reply_t, FreeReply>(xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, atom, type, 0, 256), nullptr));
        };
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const auto check = property(root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
        if (check && xcb_get_property_value_length(check.get()) == 4) {
            const xcb_window_t window = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
            if (const auto named = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")))
                name.assign(static_cast<const char*>(xcb_get_property_value(named.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(named.get())));
        }
    }
    xcb_disconnect(connection);
    return name;
}

}   // namespace

const char* compositor_name(Compositor compositor)
{
    switch (compositor) {
    case Compositor::Weston:
        return "Weston";
    case Compositor::Sway:
        return "Sway";
    case Compositor::Mutter:
        return "Mutter";
    case Compositor::KWin:
        return "KWin";
    }
    return "";
}

void PrintTo(Compositor compositor, std::ostream* out)
{
    *out << compositor_name(compositor);
}

std::string WaylandSession::missing(Compositor compositor, bool xwayland)
{
    if (!_executable(_program_path(compositor)))
        return std::string(_program_name(compositor)) + " is not installed (Debian package " + _package(compositor)
            + ")";
    if (compositor == Compositor::Sway && ::geteuid() == 0 && !_executable(ORVEL_SETPRIV))
        return "setpriv is not installed (Debian package util-linux)";
    if ((compositor == Compositor::Mutter || compositor == Compositor::KWin) && !_executable(ORVEL_DBUS_DAEMON))
        return "dbus-daemon is not installed (Debian package dbus-daemon)";
    if (xwayland && !_executable(ORVEL_XWAYLAND))
        return "Xwayland is not installed (Debian package xwayland)";
    return {};
}

WaylandSession::WaylandSession(Compositor compositor, bool xwayland, std::string weston_transform)
    : _compositor(compositor)
    , _runtime(_scratch / "runtime")
    , _log((_scratch / "compositor.log").string())
{
    const std::string name = _program_name(compositor);
    if (const std::string absent = missing(compositor, xwayland); !absent.empty()) {
        _fail(absent);
        return;
    }
    std::filesystem::create_directories(_runtime);
    ::chmod(_runtime.c_str(), 0700);
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(START_IDLE_LIMIT);
    const auto wait_for = [&](pid_t pid, const std::string& who, const std::function<bool()>& sign,
                              const std::string& absent) {
        while (!sign()) {
            if (!still_running(pid) || std::chrono::steady_clock::now() > deadline) {
                _fail(who + " " + absent + (still_running(pid) ? "" : ": it ended"));
                return false;
            }
            std::this_thread::sleep_for(POLL_INTERVAL);   // polling the program, not synchronising
        }
        return true;
    };
    // A desktop session's compositors, which talk to its bus: one of the session's own, where no host's service
    // answers them.
    if (compositor == Compositor::Mutter || compositor == Compositor::KWin) {
        const std::string bus_socket = (_scratch / "bus").string();
        _bus_address = dbus_unix_path_address(bus_socket);
        _bus_pid = _spawn({ ORVEL_DBUS_DAEMON, "--session", "--nofork", "--nopidfile", "--address=" + _bus_address },
            _scratch.path(), {}, (_scratch / "bus.log").string());
        if (_bus_pid < 0) {
            _fail("dbus-daemon could not be started");
            return;
        }
        if (!wait_for(_bus_pid, "dbus-daemon", [&] { return unix_socket_answers(bus_socket); },
                "did not listen at " + bus_socket))
            return;
    }
    switch (compositor) {
    case Compositor::Weston:
        _pid = _start_weston(xwayland, weston_transform);
        break;
    case Compositor::Sway:
        _pid = _start_sway(xwayland);
        break;
    case Compositor::Mutter:
        _pid = _start_mutter(xwayland);
        break;
    case Compositor::KWin:
        _pid = _start_kwin(xwayland);
        break;
    }
    if (_pid < 0) {
        _fail(name + " could not be started");
        return;
    }
    const auto wait_for_compositor = [&](const std::function<bool()>& sign, const std::string& absent) {
        return wait_for(_pid, name, sign, absent);
    };
    const bool names_written = compositor == Compositor::Sway || (compositor == Compositor::KWin && xwayland);
    const std::filesystem::path names_home = compositor == Compositor::Sway ? _scratch / "sway" : _scratch.path();
    if (names_written
        && !wait_for_compositor([&] { return _read_started_names(names_home); }, "started no client with its names"))
        return;
    const std::string socket_path = (_runtime / _socket_name).string();
    if (!wait_for_compositor([&] { return unix_socket_answers(socket_path); }, "did not listen at " + socket_path)
        || !xwayland)
        return;
    // Each says the display as it sets XWayland's sockets up: "xserver listening on display :1", "Using public X11
    // display :0, (using :1 for managed services)".
    const char* display_said = nullptr;
    if (compositor == Compositor::Weston)
        display_said = "xserver listening on display ";
    if (compositor == Compositor::Mutter)
        display_said = "Using public X11 display ";
    if (display_said != nullptr
        && !wait_for_compositor([&] { return _read_x_display(display_said); }, "named no XWayland display"))
        return;
    if (_x_display.empty()) {
        _fail(name + " named no XWayland display");
        return;
    }
    // mutter's X server takes only clients with its cookie, written beside its socket as it starts the server.
    const auto authority_found = [this] {
        if (_compositor != Compositor::Mutter)
            return true;
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(_runtime, failed))
            if (entry.path().filename().string().rfind(MUTTER_AUTHORITY_PREFIX, 0) == 0)
                _x_authority = entry.path().string();
        return !_x_authority.empty();
    };
    wait_for_compositor(
        [&] {
            return authority_found() && !(_x_window_manager = _x_window_manager_of(_x_display, _x_authority)).empty();
        },
        "started no X window manager on " + _x_display);
}

pid_t WaylandSession::_start_weston(bool xwayland, const std::string& transform)
{
    _socket_name = WESTON_SOCKET;
    _output_name = "headless";
    std::vector<std::string> command { ORVEL_WESTON, "--backend=headless-backend.so", "--socket=" + _socket_name,
        "--width=1920", "--height=1080", "--idle-time=0" };
    if (xwayland)
        command.push_back("--xwayland");
    if (!transform.empty())
        command.push_back("--transform=" + transform);
    return _spawn(command, _scratch.path(), {}, _log);
}

pid_t WaylandSession::_start_sway(bool xwayland)
{
    _output_name = "HEADLESS-1";
    // Its own home, configuration and runtime folder, which the account it runs as may write.
    const std::filesystem::path home = _scratch / "sway";
    std::filesystem::create_directories(home / "runtime");
    ::chmod((home / "runtime").c_str(), 0700);
    // sway gives its children the socket's name and XWayland's display; written whole, so no half is read.
    const std::string names = (home / "names").string();
    const std::filesystem::path config = _scratch.write_file("sway/config",
        "output " + _output_name + " resolution 1920x1080\nxwayland " + (xwayland ? "enable" : "disable")
            + "\nexec echo \"$WAYLAND_DISPLAY $DISPLAY\" >" + names + ".part && mv " + names + ".part " + names + "\n");
    EnvironmentChanges environment { { "WLR_BACKENDS", "headless" }, { "WLR_LIBINPUT_NO_DEVICES", "1" },
        { "WLR_RENDERER", "pixman" },   // no GPU
        { "WLR_XWAYLAND", std::nullopt }, { "SWAYSOCK", std::nullopt }, { "I3SOCK", std::nullopt } };
    std::vector<std::string> command;
    if (::geteuid() == 0) {
        // XWayland takes the clients of its own account only; the tests' are root's.
        const std::filesystem::path server
            = _scratch.write_file("sway/Xwayland", std::string("#!/bin/sh\nexec ") + ORVEL_XWAYLAND + " \"$@\" -ac\n");
        ::chmod(server.c_str(), 0755);
        environment["WLR_XWAYLAND"] = server.string();
        ::chmod(_scratch.path().c_str(), 0711);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            (void)::chown(entry.path().c_str(), SWAY_ACCOUNT, SWAY_ACCOUNT);
        (void)::chown(home.c_str(), SWAY_ACCOUNT, SWAY_ACCOUNT);
        command = { ORVEL_SETPRIV, "--reuid=" + std::to_string(SWAY_ACCOUNT), "--regid=" + std::to_string(SWAY_ACCOUNT),
            "--clear-groups" };
    }
    command.insert(command.end(), { ORVEL_SWAY, "-c", config.string() });
    return _spawn(command, home, environment, _log);
}

pid_t WaylandSession::_start_mutter(bool xwayland)
{
    _socket_name = MUTTER_SOCKET;
    _output_name = "Meta-0";
    std::vector<std::string> command { ORVEL_MUTTER, "--wayland", "--headless", "--virtual-monitor", "1920x1080",
        "--wayland-display", _socket_name };
    if (!xwayland)
        command.push_back("--no-x11");
    // Settings in memory: no dconf service, none of the user's.
    return _spawn(command, _scratch.path(),
        { { "GSETTINGS_BACKEND", "memory" }, { "DBUS_SESSION_BUS_ADDRESS", _bus_address } }, _log);
}

pid_t WaylandSession::_start_kwin(bool xwayland)
{
    _socket_name = KWIN_SOCKET;
    _output_name = "Virtual-0";
    // The installed kwin_wayland carries a file capability (to raise its limits); where that lies outside the
    // capabilities a process may gain (a container's bounding set), the kernel refuses to run it. A copy has none.
    const std::filesystem::path program = _scratch / "kwin_wayland";
    std::error_code failed;
    std::filesystem::copy_file(ORVEL_KWIN_WAYLAND, program, failed);
    if (failed)
        return -1;
    std::vector<std::string> command { program.string(), "--virtual", "--width", "1920", "--height", "1080", "--socket",
        _socket_name };
    if (xwayland) {
        // kwin gives the programs it starts, once XWayland is up, the socket's name and XWayland's display; written
        // whole, so no half is read.
        const std::string names = (_scratch / "names").string();
        const std::filesystem::path script = _scratch.write_file("names.sh",
            "#!/bin/sh\necho \"$WAYLAND_DISPLAY $DISPLAY\" >" + shell_quoted(names + ".part") + " && mv "
                + shell_quoted(names + ".part") + " " + shell_quoted(names) + "\n");
        ::chmod(script.c_str(), 0755);
        command.insert(command.end(), { "--xwayland", shell_quoted(script.string()) });
    }
    // A Qt program: none of the test's own platform or plugins.
    return _spawn(command, _scratch.path(),
        { { "QT_QPA_PLATFORM", "offscreen" }, { "QT_PLUGIN_PATH", std::nullopt },
            { "QT_QPA_PLATFORM_PLUGIN_PATH", std::nullopt }, { "DBUS_SESSION_BUS_ADDRESS", _bus_address } },
        _log);
}

pid_t WaylandSession::_spawn(const std::vector<std::string>& command, const std::filesystem::path& home,
    EnvironmentChanges environment, const std::string& log)
{
    // A group of its own, so that its end takes what it started; not the group's leader, so setsid does not fork
    // and the pid stays the compositor's.
    std::vector<std::string> shell { "-c", "exec \"$0\" \"$@\" >\"$LOG\" 2>&1", ORVEL_SETSID };
    shell.insert(shell.end(), command.begin(), command.end());
    environment.insert({ { "HOME", home.string() }, { "XDG_RUNTIME_DIR", (home / "runtime").string() },
        { "XDG_CONFIG_HOME", (home / "config").string() }, { "WAYLAND_DISPLAY", std::nullopt },
        { "WAYLAND_DEBUG", std::nullopt }, { "DISPLAY", std::nullopt }, { "XAUTHORITY", std::nullopt },
        { "LOG", log } });
    return spawn_program("/bin/sh", shell, environment);
}

bool WaylandSession::_read_started_names(const std::filesystem::path& home)
{
    const std::string names = ScratchFolder::read_file(home / "names");
    const std::size_t space = names.find(' ');
    if (space == std::string::npos)
        return false;
    _socket_name = names.substr(0, space);
    _x_display = names.substr(space + 1, names.find_last_not_of("\n") - space);
    if (home / "runtime" == _runtime)
        return true;
    // The clients' runtime folder is their account's, as in a session of their own.
    std::error_code failed;
    std::filesystem::create_symlink(home / "runtime" / _socket_name, _runtime / _socket_name, failed);
    return !failed;
}

bool WaylandSession::_read_x_display(const std::string& said)
{
    const std::string log = ScratchFolder::read_file(_log);
    const std::size_t at = log.find(said);
    if (at == std::string::npos)
        return false;
    const std::size_t end = log.find_first_not_of(":0123456789", at + said.size());
    if (end == std::string::npos)
        return false;   // the line is not whole yet
    _x_display = log.substr(at + said.size(), end - at - said.size());
    return true;
}

void WaylandSession::_remove_x_locks_left() const
{
    // A compositor that ends before it removes its X server's locks (killed) leaves the display's number taken.
    // Its locks hold its pid; only those are removed, once it is gone.
    if (::kill(_pid, 0) == 0 || errno != ESRCH)
        return;
    std::error_code failed;
    for (std::filesystem::directory_iterator entry("/tmp", failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string file = entry->path().filename().string();
        const std::string number = file.size() >= 8 && file.rfind(".X", 0) == 0 && file.ends_with("-lock")
            ? file.substr(2, file.size() - 7)
            : std::string();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string lock = ScratchFolder::read_file(entry->path());
        if (std::strtol(lock.c_str(), nullptr, 10) != _pid)
            continue;
        std::error_code not_removed;
        std::filesystem::remove(entry->path(), not_removed);
        std::filesystem::remove("/tmp/.X11-unix/X" + number, not_removed);
    }
}

WaylandSession::~WaylandSession()
{
    if (_pid >= 0) {
        // The compositor alone first: it ends XWayland and then removes the X server's locks, which an end of its
        // whole group at once may not leave it the time to do.
        ::kill(_pid, SIGTERM);
        wait_for_exit(_pid, STOP_IDLE_LIMIT);
        ::kill(-_pid, SIGKILL);   // whatever of its group outlived it
        _remove_x_locks_left();
    }
    if (_bus_pid >= 0) {
        ::kill(-_bus_pid, SIGTERM);
        wait_for_exit(_bus_pid, STOP_IDLE_LIMIT);
        ::kill(-_bus_pid, SIGKILL);   // a service it started
    }
}

xcb_connection_t* WaylandSession::connect_to_x() const
{
    return _x_connect(_x_display, _x_authority);
}

EnvironmentChanges WaylandSession::environment() const
{
    return {
        { "WAYLAND_DISPLAY", _socket_name },
        { "XDG_RUNTIME_DIR", _runtime.string() },
        { "XDG_SESSION_TYPE", "wayland" },
        { "DISPLAY", _x_display.empty() ? std::nullopt : std::optional<std::string>(_x_display) },
        { "XAUTHORITY", _x_authority.empty() ? std::nullopt : std::optional<std::string>(_x_authority) },
        { "QT_QPA_PLATFORM", std::nullopt },
    };
}

void WaylandSession::_fail(const std::string& what)
{
    std::string log = ScratchFolder::read_file(_log);
    if (log.size() > LOG_TAIL_CHARS)
        log = "..." + log.substr(log.size() - LOG_TAIL_CHARS);
    _failure
        = what + (log.empty() ? "" : "\n--- " + std::string(_program_name(_compositor)) + " (" + _log + ")\n" + log);
}

}   // namespace orvel_test::wayland
