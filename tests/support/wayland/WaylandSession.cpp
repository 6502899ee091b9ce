#include "tests/support/wayland/WaylandSession.h"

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

#include "tests/support/LoadScaledWait.h"
#include "tests/support/UnixSocketAnswers.h"

namespace orvel_test::wayland {
namespace {

constexpr const char* WESTON_SOCKET = "orvel-weston";
// sway refuses to start as root: a test run as root runs it as nobody.
constexpr uid_t SWAY_ACCOUNT = 65534;
constexpr std::chrono::milliseconds START_IDLE_LIMIT { 20000 };
constexpr std::chrono::milliseconds STOP_IDLE_LIMIT { 10000 };
constexpr std::chrono::milliseconds POLL_INTERVAL { 50 };
constexpr std::size_t LOG_TAIL_CHARS = 2000;

const char* _program_name(Compositor compositor)
{
    return compositor == Compositor::Weston ? "weston" : "sway";
}

bool _executable(const std::string& program)
{
    return !program.empty() && ::access(program.c_str(), X_OK) == 0;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The name the X server's window manager gives itself; empty while the display does not answer or no window
// manager names itself there. A display whose server starts on demand takes the connection once it is up.
std::string _x_window_manager_of(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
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
    return compositor == Compositor::Weston ? "Weston" : "Sway";
}

void PrintTo(Compositor compositor, std::ostream* out)
{
    *out << compositor_name(compositor);
}

std::string WaylandSession::missing(Compositor compositor, bool xwayland)
{
    if (compositor == Compositor::Weston && !_executable(ORVEL_WESTON))
        return "weston is not installed (Debian package weston)";
    if (compositor == Compositor::Sway && !_executable(ORVEL_SWAY))
        return "sway is not installed (Debian package sway)";
    if (compositor == Compositor::Sway && ::geteuid() == 0 && !_executable(ORVEL_SETPRIV))
        return "setpriv is not installed (Debian package util-linux)";
    if (xwayland && !_executable(ORVEL_XWAYLAND))
        return "Xwayland is not installed (Debian package xwayland)";
    return {};
}

WaylandSession::WaylandSession(Compositor compositor, bool xwayland)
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
    _pid = compositor == Compositor::Weston ? _start_weston(xwayland) : _start_sway(xwayland);
    if (_pid < 0) {
        _fail(name + " could not be started");
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(START_IDLE_LIMIT);
    const auto wait_for = [&](const std::function<bool()>& sign, const std::string& absent) {
        while (!sign()) {
            if (!still_running(_pid) || std::chrono::steady_clock::now() > deadline) {
                _fail(name + " " + absent + (still_running(_pid) ? "" : ": it ended"));
                return false;
            }
            std::this_thread::sleep_for(POLL_INTERVAL);   // polling the compositor, not synchronising
        }
        return true;
    };
    if (compositor == Compositor::Sway && !wait_for([this] { return _read_sway_names(); }, "named no socket"))
        return;
    const std::string socket_path = (_runtime / _socket_name).string();
    if (!wait_for([&] { return unix_socket_answers(socket_path); }, "did not listen at " + socket_path) || !xwayland)
        return;
    if (compositor == Compositor::Weston
        && !wait_for([this] { return _read_weston_display(); }, "named no XWayland display"))
        return;
    if (_x_display.empty()) {
        _fail(name + " named no XWayland display");
        return;
    }
    wait_for([this] { return !(_x_window_manager = _x_window_manager_of(_x_display)).empty(); },
        "started no X window manager on " + _x_display);
}

pid_t WaylandSession::_start_weston(bool xwayland)
{
    _socket_name = WESTON_SOCKET;
    _output_name = "headless";
    std::vector<std::string> command { ORVEL_WESTON, "--backend=headless-backend.so", "--socket=" + _socket_name,
        "--width=1920", "--height=1080", "--idle-time=0" };
    if (xwayland)
        command.push_back("--xwayland");
    return _spawn(command, _scratch.path(), {});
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
    return _spawn(command, home, environment);
}

pid_t WaylandSession::_spawn(
    const std::vector<std::string>& command, const std::filesystem::path& home, EnvironmentChanges environment)
{
    // A group of its own, so that its end takes what it started; not the group's leader, so setsid does not fork
    // and the pid stays the compositor's.
    std::vector<std::string> shell { "-c", "exec \"$0\" \"$@\" >\"$LOG\" 2>&1", ORVEL_SETSID };
    shell.insert(shell.end(), command.begin(), command.end());
    environment.insert({ { "HOME", home.string() }, { "XDG_RUNTIME_DIR", (home / "runtime").string() },
        { "XDG_CONFIG_HOME", (home / "config").string() }, { "WAYLAND_DISPLAY", std::nullopt },
        { "WAYLAND_DEBUG", std::nullopt }, { "DISPLAY", std::nullopt }, { "LOG", _log } });
    return spawn_program("/bin/sh", shell, environment);
}

bool WaylandSession::_read_sway_names()
{
    const std::filesystem::path home = _scratch / "sway";
    const std::string names = ScratchFolder::read_file(home / "names");
    const std::size_t space = names.find(' ');
    if (space == std::string::npos)
        return false;
    _socket_name = names.substr(0, space);
    _x_display = names.substr(space + 1, names.find_last_not_of("\n") - space);
    // The clients' runtime folder is their account's, as in a session of their own.
    std::error_code failed;
    std::filesystem::create_symlink(home / "runtime" / _socket_name, _runtime / _socket_name, failed);
    return !failed;
}

bool WaylandSession::_read_weston_display()
{
    // "xserver listening on display :1", written as weston sets XWayland's sockets up.
    const std::string log = ScratchFolder::read_file(_log);
    const std::string said = "xserver listening on display ";
    const std::size_t at = log.find(said);
    if (at == std::string::npos)
        return false;
    const std::size_t end = log.find_first_not_of(":0123456789", at + said.size());
    _x_display = log.substr(at + said.size(), end == std::string::npos ? std::string::npos : end - at - said.size());
    return true;
}

WaylandSession::~WaylandSession()
{
    if (_pid < 0)
        return;
    ::kill(-_pid, SIGTERM);
    wait_for_exit(_pid, STOP_IDLE_LIMIT);
    ::kill(-_pid, SIGKILL);   // whatever of its group outlived it
}

EnvironmentChanges WaylandSession::environment() const
{
    return {
        { "WAYLAND_DISPLAY", _socket_name },
        { "XDG_RUNTIME_DIR", _runtime.string() },
        { "XDG_SESSION_TYPE", "wayland" },
        { "DISPLAY", _x_display.empty() ? std::nullopt : std::optional<std::string>(_x_display) },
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
