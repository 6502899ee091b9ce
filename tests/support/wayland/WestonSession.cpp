#include "tests/support/wayland/WestonSession.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/UnixSocketAnswers.h"

namespace orvel_test::wayland {
namespace {

constexpr const char* SOCKET_NAME = "orvel-weston";
constexpr std::chrono::milliseconds START_IDLE_LIMIT{20000};
constexpr std::chrono::milliseconds STOP_IDLE_LIMIT{10000};
constexpr std::chrono::milliseconds POLL_INTERVAL{50};
constexpr std::size_t LOG_TAIL_CHARS = 2000;

}   // namespace

std::string WestonSession::missing(bool xwayland)
{
    const std::string weston = ORVEL_WESTON;
    if (weston.empty() || ::access(weston.c_str(), X_OK) != 0)
        return "weston is not installed (Debian package weston)";
    const std::string xwayland_server = ORVEL_XWAYLAND;
    if (xwayland && (xwayland_server.empty() || ::access(xwayland_server.c_str(), X_OK) != 0))
        return "Xwayland is not installed (Debian package xwayland)";
    return {};
}

WestonSession::WestonSession(bool xwayland)
    : _log((_scratch / "weston.log").string())
{
    if (const std::string absent = missing(xwayland); !absent.empty()) {
        _fail(absent);
        return;
    }
    const std::filesystem::path runtime = _scratch / "runtime";
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    // A group of its own, so that its end takes the shell's clients; not the group's leader, so setsid does not
    // fork and the pid stays weston's.
    std::vector<std::string> shell { "-c", "exec \"$0\" \"$@\" >\"$LOG\" 2>&1", ORVEL_SETSID, ORVEL_WESTON,
        "--backend=headless-backend.so", std::string("--socket=") + SOCKET_NAME, "--width=1920", "--height=1080",
        "--idle-time=0" };
    if (xwayland)
        shell.push_back("--xwayland");
    _pid = spawn_program("/bin/sh", shell,
                         {{"HOME", _scratch.path().string()},
                          {"XDG_RUNTIME_DIR", runtime.string()},
                          {"XDG_CONFIG_HOME", (_scratch / "config").string()},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          {"WAYLAND_DEBUG", std::nullopt},
                          {"DISPLAY", std::nullopt},
                          {"LOG", _log}});
    if (_pid < 0) {
        _fail("weston could not be started from " + std::string(ORVEL_WESTON));
        return;
    }
    const std::string socket_path = (runtime / SOCKET_NAME).string();
    const auto deadline = std::chrono::steady_clock::now() + load_scaled(START_IDLE_LIMIT);
    while (!unix_socket_answers(socket_path)) {
        if (!still_running(_pid)) {
            _fail("weston ended before it listened");
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            _fail("weston did not listen at " + socket_path);
            return;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);   // polling the socket, not synchronising
    }
    // "xserver listening on display :1", written as weston sets XWayland's sockets up.
    while (xwayland && _x_display.empty()) {
        const std::string log = ScratchFolder::read_file(_log);
        const std::string said = "xserver listening on display ";
        if (const std::size_t at = log.find(said); at != std::string::npos) {
            const std::size_t end = log.find_first_not_of(":0123456789", at + said.size());
            _x_display
                = log.substr(at + said.size(), end == std::string::npos ? std::string::npos : end - at - said.size());
            break;
        }
        if (!still_running(_pid) || std::chrono::steady_clock::now() > deadline) {
            _fail("weston named no XWayland display");
            return;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);   // polling the log, not synchronising
    }
}

WestonSession::~WestonSession()
{
    if (_pid < 0)
        return;
    ::kill(-_pid, SIGTERM);
    wait_for_exit(_pid, STOP_IDLE_LIMIT);
    ::kill(-_pid, SIGKILL);   // whatever of its group outlived it
}

EnvironmentChanges WestonSession::environment() const
{
    return {
        { "WAYLAND_DISPLAY", SOCKET_NAME },
        { "XDG_RUNTIME_DIR", (_scratch / "runtime").string() },
        { "XDG_SESSION_TYPE", "wayland" },
        { "DISPLAY", _x_display.empty() ? std::nullopt : std::optional<std::string>(_x_display) },
        { "QT_QPA_PLATFORM", std::nullopt },
    };
}

void WestonSession::_fail(const std::string& what)
{
    std::string log = ScratchFolder::read_file(_log);
    if (log.size() > LOG_TAIL_CHARS)
        log = "..." + log.substr(log.size() - LOG_TAIL_CHARS);
    _failure = what + (log.empty() ? "" : "\n--- weston (" + _log + ")\n" + log);
}

}   // namespace orvel_test::wayland
