// How fast the application opens and how little it costs while it waits, measured from outside as a user meets it:
// the real program on an X server of the benchmark's own (Xvfb), a scratch user folder with analytics off and one
// synthetic webcam. Each start is timed from just before exec to the first map of a top-level window of the
// program's own that a user can see (the X server's MapNotify), for a first start (fresh user folder: the quick
// setup) and a second start (camera and main screen stored: the quick-access window), against a bare Qt program
// showing one QWidget under the same style sheet, started before each start of the program. Budgets: first window
// median at most 400 ms; the processor time (all threads) until then at most 2.5 times the bare program's, a figure
// that holds still from run to run where the clock moves with the load and with the bare program's own spread;
// resident memory 5 s after start at most 120 MB;
// started with --minimized and the tracker off, under 0.2 % of one core and at most 10 wake-ups a second over 60 s.
// The first start with the webcam that plays the sample clip (what a machine without a webcam gets) is timed beside
// the first start with the synthetic webcam, each round one of each: its median at most 1.2 times the synthetic's.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/BenchTiming.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int STARTS = 10;
constexpr int SMOKE_STARTS = 2;
constexpr int RSS_SAMPLES = 3;   // of each kind of start: each waits the full 5 s
constexpr int SMOKE_RSS_SAMPLES = 1;
constexpr double RSS_AFTER_SEC = 5.0;
constexpr double MAP_TIMEOUT_SEC = 30.0;
constexpr double QUIT_TIMEOUT_SEC = 20.0;
constexpr double IDLE_SETTLE_SEC = 10.0;
constexpr double IDLE_WINDOW_SEC = 60.0;
constexpr double SMOKE_IDLE_WINDOW_SEC = 1.0;
// Smaller windows are helpers (a hidden receiver, a 1 x 1 owner window), not something a user meets. Windows that
// bypass the window manager count: the quick-access window is one.
constexpr int VISIBLE_MIN_WIDTH = 200;
constexpr int VISIBLE_MIN_HEIGHT = 100;

constexpr double BUDGET_FIRST_WINDOW_MS = 400.0;
constexpr double BUDGET_CPU_RATIO_TO_BARE = 2.5;
constexpr double BUDGET_RSS_MB = 120.0;
constexpr double BUDGET_IDLE_CPU_PERCENT = 0.2;
constexpr double BUDGET_IDLE_WAKEUPS_PER_SEC = 10.0;
constexpr double BUDGET_VIDEO_FILE_RATIO = 1.2;

constexpr const char* SAMPLE_CLIP = "/usr/share/doc/opencv-doc/examples/data/Megamind.avi";

constexpr const char* USER_FOLDER_NAME = "Orvel Eye Zevarez";

bool g_within_budget = true;

bool _smoke()
{
    return std::getenv("ORVEL_BENCH_SMOKE") != nullptr;
}

double _seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void _write_file(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A child process started with its own environment additions; killed and reaped when the object goes.
class Child
{
public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
          int display_fd_target = -1, int display_fd = -1)
    {
        _pid = ::fork();
        if (_pid != 0)
            return;
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        if (display_fd >= 0)
            ::dup2(display_fd, display_fd_target);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    pid_t pid() const { return _pid; }
    bool started() const { return _pid > 0; }

    // True once the process has ended; its exit status is then what stop() returns.
    bool ended()
    {
        int status = 0;
        if (_pid <= 0 || ::waitpid(_pid, &status, WNOHANG) != _pid)
            return _pid <= 0;
        _pid = -1;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

    // SIGTERM (the program's own quit order), then SIGKILL after the time limit; the exit status or -1.
    int stop()
    {
        if (_pid <= 0)
            return _status;
        ::kill(_pid, SIGTERM);
        const Clock::time_point asked = Clock::now();
        int status = 0;
        while (::waitpid(_pid, &status, WNOHANG) == 0) {
            if (_seconds_since(asked) > QUIT_TIMEOUT_SEC) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        _pid = -1;
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return _status;
    }

private:
    pid_t _pid = -1;
    int _status = -1;
};

// Xvfb on a display number it picks itself, so the benchmark never meets another program's server.
class XServer
{
public:
    XServer()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        const int target = 3;
        _server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(target),
                                              "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"},
                                          std::map<std::string, std::string>{}, target, fds[1]);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            display = ":" + number;
    }

    std::string display;

private:
    std::unique_ptr<Child> _server;
};

// CPU seconds (user and system, all threads, ended ones too) of a child process, to the nanosecond: the tick count
// of /proc/PID/stat is in steps of 10 ms, a third of the bare program's figure.
double _cpu_seconds(pid_t pid)
{
    clockid_t clock = 0;
    timespec spent{};
    if (::clock_getcpuclockid(pid, &clock) == 0 && ::clock_gettime(clock, &spent) == 0)
        return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
    const std::size_t after_name = text.rfind(')');
    if (after_name == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(after_name + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; fields >> field; ++i) {   // field 3 is the state
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Watches the X server for the first map of a top-level window of one process.
class MapWatcher
{
public:
    explicit MapWatcher(const std::string& display)
    {
        _connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(_connection) != 0)
            return;
        _root = xcb_setup_roots_iterator(xcb_get_setup(_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(_connection, _root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom
            = xcb_intern_atom_reply(_connection, xcb_intern_atom(_connection, 0, sizeof name - 1, name), nullptr);
        if (atom != nullptr) {
            _pid_atom = atom->atom;
            std::free(atom);
        }
        _ready = true;
    }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;
    ~MapWatcher() { xcb_disconnect(_connection); }

    bool ready() const { return _ready; }

    // Events of earlier starts are not this start's.
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(_connection))
            std::free(event);
    }

    struct Mapped {
        double seconds = 0.0;       // from the start
        double cpu_seconds = 0.0;   // the child's, read as the map was seen, before the checks of whose it is
    };

    // The first map of a window of the child at least the visible size; empty on time-out or when the child ends
    // first. The processor time is read at once: what the child does once its window is up is not counted.
    std::optional<Mapped> wait_for_visible_window(Child& child, Clock::time_point start)
    {
        const pid_t pid = child.pid();
        const int fd = xcb_get_file_descriptor(_connection);
        while (_seconds_since(start) < MAP_TIMEOUT_SEC && !child.ended()) {
            xcb_generic_event_t* event = xcb_poll_for_event(_connection);
            if (event == nullptr) {
                if (xcb_connection_has_error(_connection) != 0)
                    return std::nullopt;
                pollfd readable{fd, POLLIN, 0};
                ::poll(&readable, 1, 50);
                continue;
            }
            const Clock::time_point seen = Clock::now();
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const double cpu_seconds = mapped ? _cpu_seconds(pid) : 0.0;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            const bool ours = mapped && map->event == _root && _is_visible_window_of(map->window, pid);
            std::free(event);
            if (ours)
                return Mapped{std::chrono::duration<double>(seen - start).count(), cpu_seconds};
        }
        return std::nullopt;
    }

private:
    bool _is_visible_window_of(xcb_window_t window, pid_t pid)
    {
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            _connection, xcb_get_property(_connection, 0, window, _pid_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool same_pid = false;
        if (property != nullptr) {
            if (xcb_get_property_value_length(property) == 4)
                same_pid = *static_cast<const uint32_t*>(xcb_get_property_value(property))
                           == static_cast<uint32_t>(pid);
            std::free(property);
        }
        if (!same_pid)
            return false;
        xcb_get_geometry_reply_t* geometry
            = xcb_get_geometry_reply(_connection, xcb_get_geometry(_connection, window), nullptr);
        if (geometry == nullptr)
            return false;
        const bool large = geometry->width >= VISIBLE_MIN_WIDTH && geometry->height >= VISIBLE_MIN_HEIGHT;
        std::free(geometry);
        return large;
    }

    xcb_connection_t* _connection = nullptr;
    xcb_window_t _root = 0;
    xcb_atom_t _pid_atom = XCB_ATOM_NONE;
    bool _ready = false;
};

// Resident memory of a process in megabytes (1024 x 1024 bytes); empty when it is gone.
std::optional<double> _rss_mb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return std::nullopt;
}

std::string _thread_name(const fs::path& task)
{
    std::string name;
    std::getline(std::ifstream(task / "comm"), name);
    return name;
}

// Context switches of each live thread: every switch is the thread going to sleep or being woken.
std::map<std::string, unsigned long long> _switches_by_thread(pid_t pid)
{
    std::map<std::string, unsigned long long> switches;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        unsigned long long total = 0;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stoull(line.substr(line.find(':') + 1));
        }
        switches[task.path().filename().string() + " " + _thread_name(task.path())] = total;
    }
    return switches;
}

struct Program {
    std::vector<std::string> argv;
    std::map<std::string, std::string> environment;
};

struct StartFigures {
    std::vector<double> first_window_ms;
    std::vector<double> cpu_ms;   // the program's own CPU time until then: steadier than the clock on a busy machine
    std::vector<double> rss_mb;
    int failed = 0;
};

// One start: the time to its first visible window, its processor time then and, for the first few, its resident
// memory 5 s after the start. The program is stopped before the call returns.
void _time_one_start(MapWatcher& watcher, const XServer& server, Program run, int index, StartFigures& figures)
{
    run.environment["DISPLAY"] = server.display;
    watcher.drain();
    const Clock::time_point start = Clock::now();
    Child child(run.argv, run.environment);
    const std::optional<MapWatcher::Mapped> mapped = child.started() ? watcher.wait_for_visible_window(child, start)
                                                                     : std::nullopt;
    if (!mapped) {
        ++figures.failed;
        std::fprintf(stderr, "start %d of %s: no window; exit status %d\n", index + 1, run.argv[0].c_str(), child.stop());
        return;
    }
    figures.first_window_ms.push_back(mapped->seconds * 1000.0);
    figures.cpu_ms.push_back(mapped->cpu_seconds * 1000.0);
    if (index < (_smoke() ? SMOKE_RSS_SAMPLES : RSS_SAMPLES)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(RSS_AFTER_SEC - _seconds_since(start)));
        if (const auto rss = _rss_mb(child.pid()))
            figures.rss_mb.push_back(*rss);
    }
}

struct PairedFigures {
    StartFigures program;
    StartFigures bare;
};

// `starts` starts of the program, each as `prepare` sets it up and right after a start of the bare window: a
// machine that slows down or speeds up during the run moves both alike, so the ratio compares like with like.
template <typename Prepare>
PairedFigures _time_starts(const XServer& server, const Program& program, const Program& bare, int starts,
                           Prepare&& prepare)
{
    PairedFigures figures;
    MapWatcher watcher(server.display);
    if (!watcher.ready()) {
        std::fprintf(stderr, "no connection to the X server %s\n", server.display.c_str());
        figures.program.failed = starts;
        figures.bare.failed = starts;
        return figures;
    }
    for (int i = 0; i < starts; ++i) {
        _time_one_start(watcher, server, bare, i, figures.bare);
        Program run = program;
        prepare(run);
        _time_one_start(watcher, server, run, i, figures.program);
    }
    return figures;
}

class Scratch
{
public:
    Scratch()
    {
        char pattern[] = "/tmp/orvel-startup-bench-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            path = made;
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// A home whose user folder turns analytics off; the application makes the rest.
fs::path _fresh_home(const fs::path& under, const std::string& name)
{
    const fs::path home = under / name;
    fs::remove_all(home);
    _write_file(home / ".local/share" / USER_FOLDER_NAME / "config.ini", "[General]\nAnonymousAppUsageForAnalytics=false\n");
    return home;
}

Program _application(const fs::path& home, const fs::path& scratch)
{
    Program program;
    program.argv = {ORVEL_STARTUP_PROGRAM};
    program.environment = {
        {"HOME", home.string()},
        {"QT_QPA_PLATFORM", "xcb"},
        {"OCULITH_SDK_ROOT", ORVEL_OCULITH_SDK_ROOT},
        // One synthetic webcam: a machine without one waits for the webcam driver's first listing first.
        {"CORVANE_STREAMING_SCENARIO", (scratch / "one_webcam.json").string()},
        {"XDG_RUNTIME_DIR", (scratch / "runtime").string()},
    };
    return program;
}

// A home that has been started once and has a camera and a main screen stored: the quick setup is done.
bool _configure_home(const XServer& server, const fs::path& home, const fs::path& scratch)
{
    {
        Program first = _application(home, scratch);
        first.environment["DISPLAY"] = server.display;
        MapWatcher watcher(server.display);
        const Clock::time_point start = Clock::now();
        Child child(first.argv, first.environment);
        if (!watcher.ready() || !watcher.wait_for_visible_window(child, start))
            return false;
    }
    Program probe;
    probe.argv = {ORVEL_PROBE, "user-settings", "--user-folder", (home / ".local/share" / USER_FOLDER_NAME).string(),
                  "--analytics-id", "startup-bench", "--set", "CameraUid", "\"SYN-WEBCAM-0001\"", "--set",
                  "MainScreenUid", "\"configured-screen\""};
    probe.environment = {{"HOME", home.string()}};
    Child setter(probe.argv, probe.environment);
    int status = 0;
    ::waitpid(setter.pid(), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct World {
    Scratch scratch;
    XServer server;
    fs::path configured_home;
    bool ready = false;
};

World& _world()
{
    static World world = [] {
        World made;
        if (made.server.display.empty() || made.scratch.path.empty())
            return made;
        _write_file(made.scratch.path / "one_webcam.json", "{}\n");
        _write_file(made.scratch.path / "video_file_webcam.json",
                    std::string("{\"devices\": [{\"guid\": \"FILE-WEBCAM-MEGAMIND\", \"friendly_name\": \"Video File "
                                "Webcam\", \"source\": {\"file\": \"") + SAMPLE_CLIP + "\", \"loop\": true, \"fps\": 30}}]}\n");
        fs::create_directories(made.scratch.path / "runtime");
        fs::permissions(made.scratch.path / "runtime", fs::perms::owner_all);
        made.configured_home = _fresh_home(made.scratch.path, "configured");
        made.ready = _configure_home(made.server, made.configured_home, made.scratch.path);
        return made;
    }();
    return world;
}

int _starts()
{
    return _smoke() ? SMOKE_STARTS : STARTS;
}

Program _bare_program(const World& world)
{
    Program bare;
    bare.argv = {ORVEL_BARE_STYLED_WINDOW};
    bare.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"HOME", world.scratch.path.string()},
                        {"XDG_RUNTIME_DIR", (world.scratch.path / "runtime").string()}};
    return bare;
}

// The bare window with one line of text: no budget, it shows how much of a start the font machinery alone costs.
Program _bare_text_program(const World& world)
{
    Program bare = _bare_program(world);
    bare.argv.push_back("--text");
    return bare;
}

bool _ready_or_skip(const World& world, benchmark::State& state)
{
    if (!world.ready) {
        g_within_budget = false;
        state.SkipWithError("no X server or no configured user folder");
    }
    return world.ready;
}

void _report_starts(benchmark::State& state, const char* kind, const PairedFigures& paired)
{
    const StartFigures& figures = paired.program;
    const StartFigures& bare = paired.bare;
    if (figures.first_window_ms.empty() || bare.first_window_ms.empty()) {
        g_within_budget = false;
        state.SkipWithError("no window was mapped");
        return;
    }
    const double median_ms = orvel_bench::percentile(figures.first_window_ms, 0.5);
    const double bare_ms = orvel_bench::percentile(bare.first_window_ms, 0.5);
    const double ratio = median_ms / bare_ms;
    const double cpu_ms = orvel_bench::percentile(figures.cpu_ms, 0.5);
    const double bare_cpu_ms = orvel_bench::percentile(bare.cpu_ms, 0.5);
    const double cpu_ratio = cpu_ms / bare_cpu_ms;
    const double rss = figures.rss_mb.empty() ? 0.0 : orvel_bench::percentile(figures.rss_mb, 0.5);
    const double bare_rss = bare.rss_mb.empty() ? 0.0 : orvel_bench::percentile(bare.rss_mb, 0.5);
    std::printf("%s: first window median %.0f ms of %zu starts (budget %.0f ms; fastest %.0f, slowest %.0f); bare Qt "
                "window %.0f ms: ratio %.2f; processor time until then %.1f ms (fastest %.1f, slowest %.1f), bare "
                "%.1f ms (fastest %.1f, slowest %.1f): ratio %.2f (budget %.1f); resident memory %.0f s after start "
                "%.0f MB (budget %.0f MB), bare %.0f MB%s\n",
                kind, median_ms, figures.first_window_ms.size(), BUDGET_FIRST_WINDOW_MS,
                orvel_bench::percentile(figures.first_window_ms, 0.0),
                orvel_bench::percentile(figures.first_window_ms, 1.0), bare_ms, ratio, cpu_ms,
                orvel_bench::percentile(figures.cpu_ms, 0.0), orvel_bench::percentile(figures.cpu_ms, 1.0),
                bare_cpu_ms, orvel_bench::percentile(bare.cpu_ms, 0.0), orvel_bench::percentile(bare.cpu_ms, 1.0),
                cpu_ratio, BUDGET_CPU_RATIO_TO_BARE, RSS_AFTER_SEC, rss, BUDGET_RSS_MB, bare_rss,
                figures.failed > 0 ? (", " + std::to_string(figures.failed) + " starts without a window").c_str() : "");
    std::fflush(stdout);
    state.counters["first_window_ms"] = median_ms;
    state.counters["bare_ms"] = bare_ms;
    state.counters["ratio"] = ratio;
    state.counters["cpu_ms"] = cpu_ms;
    state.counters["bare_cpu_ms"] = bare_cpu_ms;
    state.counters["cpu_ratio"] = cpu_ratio;
    state.counters["rss_mb"] = rss;
    if (median_ms > BUDGET_FIRST_WINDOW_MS || cpu_ratio > BUDGET_CPU_RATIO_TO_BARE || rss > BUDGET_RSS_MB
        || figures.failed > 0) {
        g_within_budget = false;
        state.SkipWithError("start-up over budget");
    }
}

void BM_FirstStartQuickSetup(benchmark::State& state)
{
    World& world = _world();
    for (auto _ : state) {
        if (!_ready_or_skip(world, state))
            return;
        int n = 0;
        const PairedFigures figures = _time_starts(world.server, _application({}, world.scratch.path),
            _bare_program(world), _starts(), [&](Program& run) {
                const fs::path home = _fresh_home(world.scratch.path, "fresh-" + std::to_string(n++));
                run.environment["HOME"] = home.string();
            });
        _report_starts(state, "first start (quick setup)", figures);
    }
}
BENCHMARK(BM_FirstStartQuickSetup)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SecondStartQuickAccess(benchmark::State& state)
{
    World& world = _world();
    for (auto _ : state) {
        if (!_ready_or_skip(world, state))
            return;
        const PairedFigures figures = _time_starts(world.server,
            _application(world.configured_home, world.scratch.path), _bare_program(world), _starts(), [](Program&) {});
        _report_starts(state, "second start (quick access)", figures);
    }
}
BENCHMARK(BM_SecondStartQuickAccess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Not judged: the floor under the budgets above, which compare with a window that draws no text.
void BM_BareWindowWithText(benchmark::State& state)
{
    World& world = _world();
    for (auto _ : state) {
        if (!_ready_or_skip(world, state))
            return;
        const PairedFigures figures = _time_starts(world.server, _bare_text_program(world), _bare_program(world),
                                                   _starts(), [](Program&) {});
        if (figures.program.cpu_ms.empty() || figures.bare.cpu_ms.empty()) {
            state.SkipWithError("no window was mapped");
            return;
        }
        const double text_cpu_ms = orvel_bench::percentile(figures.program.cpu_ms, 0.5);
        const double bare_cpu_ms = orvel_bench::percentile(figures.bare.cpu_ms, 0.5);
        std::printf("bare Qt window with one line of text: processor time until its window %.1f ms (fastest %.1f, "
                    "slowest %.1f), without the text %.1f ms: ratio %.2f (the font machinery's share, not judged)\n",
                    text_cpu_ms, orvel_bench::percentile(figures.program.cpu_ms, 0.0),
                    orvel_bench::percentile(figures.program.cpu_ms, 1.0), bare_cpu_ms, text_cpu_ms / bare_cpu_ms);
        std::fflush(stdout);
        state.counters["text_cpu_ms"] = text_cpu_ms;
        state.counters["bare_cpu_ms"] = bare_cpu_ms;
        state.counters["cpu_ratio"] = text_cpu_ms / bare_cpu_ms;
    }
}
BENCHMARK(BM_BareWindowWithText)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstStartVideoFileWebcam(benchmark::State& state)
{
    World& world = _world();
    for (auto _ : state) {
        if (!_ready_or_skip(world, state))
            return;
        if (!fs::exists(SAMPLE_CLIP)) {
            g_within_budget = false;
            state.SkipWithError("no sample clip (opencv-doc)");
            return;
        }
        MapWatcher watcher(world.server.display);
        if (!watcher.ready()) {
            g_within_budget = false;
            state.SkipWithError("no connection to the X server");
            return;
        }
        // One start of each a round, fresh user folders both: a machine that slows down moves both alike.
        StartFigures synthetic;
        StartFigures video_file;
        for (int i = 0; i < _starts(); ++i) {
            Program run = _application(_fresh_home(world.scratch.path, "synthetic-" + std::to_string(i)),
                                       world.scratch.path);
            _time_one_start(watcher, world.server, run, i, synthetic);
            run = _application(_fresh_home(world.scratch.path, "video-file-" + std::to_string(i)), world.scratch.path);
            run.environment["CORVANE_STREAMING_SCENARIO"] = (world.scratch.path / "video_file_webcam.json").string();
            _time_one_start(watcher, world.server, run, i, video_file);
        }
        if (synthetic.first_window_ms.empty() || video_file.first_window_ms.empty()) {
            g_within_budget = false;
            state.SkipWithError("no window was mapped");
            return;
        }
        const double synthetic_ms = orvel_bench::percentile(synthetic.first_window_ms, 0.5);
        const double video_file_ms = orvel_bench::percentile(video_file.first_window_ms, 0.5);
        const double ratio = video_file_ms / synthetic_ms;
        std::printf("first start (quick setup) with the video-file webcam: first window median %.0f ms of %zu starts "
                    "(fastest %.0f, slowest %.0f; CPU until then %.0f ms); with the synthetic webcam %.0f ms (fastest "
                    "%.0f, slowest %.0f; CPU %.0f ms): ratio %.2f (budget %.1f)%s\n",
                    video_file_ms, video_file.first_window_ms.size(), orvel_bench::percentile(video_file.first_window_ms, 0.0),
                    orvel_bench::percentile(video_file.first_window_ms, 1.0), orvel_bench::percentile(video_file.cpu_ms, 0.5),
                    synthetic_ms, orvel_bench::percentile(synthetic.first_window_ms, 0.0),
                    orvel_bench::percentile(synthetic.first_window_ms, 1.0), orvel_bench::percentile(synthetic.cpu_ms, 0.5),
                    ratio, BUDGET_VIDEO_FILE_RATIO,
                    video_file.failed + synthetic.failed > 0
                        ? (", " + std::to_string(video_file.failed + synthetic.failed) + " starts without a window").c_str()
                        : "");
        std::fflush(stdout);
        state.counters["video_file_ms"] = video_file_ms;
        state.counters["synthetic_ms"] = synthetic_ms;
        state.counters["ratio"] = ratio;
        if (ratio > BUDGET_VIDEO_FILE_RATIO || video_file.failed > 0 || synthetic.failed > 0) {
            g_within_budget = false;
            state.SkipWithError("the video-file webcam's first window over budget");
        }
    }
}
BENCHMARK(BM_FirstStartVideoFileWebcam)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleMinimizedTrackerOff(benchmark::State& state)
{
    World& world = _world();
    for (auto _ : state) {
        if (!_ready_or_skip(world, state))
            return;
        Program program = _application(world.configured_home, world.scratch.path);
        program.argv.push_back("--minimized");
        program.environment["DISPLAY"] = world.server.display;
        const double window_sec = _smoke() ? SMOKE_IDLE_WINDOW_SEC : IDLE_WINDOW_SEC;
        Child child(program.argv, program.environment);
        std::this_thread::sleep_for(std::chrono::duration<double>(_smoke() ? 2.0 : IDLE_SETTLE_SEC));
        const double cpu_before = _cpu_seconds(child.pid());
        const auto switches_before = _switches_by_thread(child.pid());
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(window_sec));
        const double cpu_after = _cpu_seconds(child.pid());
        const auto switches_after = _switches_by_thread(child.pid());
        const double elapsed = _seconds_since(from);
        unsigned long long wakeups = 0;
        std::string busiest;
        unsigned long long busiest_count = 0;
        for (const auto& [thread, count] : switches_after) {
            const auto before = switches_before.find(thread);
            const unsigned long long delta = count - (before != switches_before.end() ? before->second : 0);
            wakeups += delta;
            if (delta > busiest_count) {
                busiest_count = delta;
                busiest = thread;
            }
        }
        const double cpu_percent = (cpu_after - cpu_before) / elapsed * 100.0;
        const double wakeups_per_sec = static_cast<double>(wakeups) / elapsed;
        const bool alive = ::kill(child.pid(), 0) == 0;
        std::printf("idle (--minimized, tracker off, %.0f s): %.2f %% of one core (budget %.1f %%), %.1f wake-ups/s "
                    "(budget %.0f) in %zu threads, most in thread %s (%.1f/s)%s\n",
                    elapsed, cpu_percent, BUDGET_IDLE_CPU_PERCENT, wakeups_per_sec, BUDGET_IDLE_WAKEUPS_PER_SEC,
                    switches_after.size(), busiest.c_str(), static_cast<double>(busiest_count) / elapsed,
                    alive ? "" : "; the program had ended");
        std::fflush(stdout);
        state.counters["idle_cpu_percent"] = cpu_percent;
        state.counters["idle_wakeups_per_sec"] = wakeups_per_sec;
        if (!alive || cpu_percent >= BUDGET_IDLE_CPU_PERCENT || wakeups_per_sec > BUDGET_IDLE_WAKEUPS_PER_SEC) {
            g_within_budget = false;
            state.SkipWithError("idle over budget");
        }
    }
}
BENCHMARK(BM_IdleMinimizedTrackerOff)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return orvel_bench::budget_exit_status(g_within_budget);
}
