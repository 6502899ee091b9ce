// Client soak (developer tool, not shipped): the tracking result server publishing tracking at 60 Hz with a HOME
// in a scratch folder (for its endpoints and the contract file) and N client processes, each loading
// liborvel_eye_tracker_client_runtime through KZ_ORV_Runtime_GetExports and reading head pose for T seconds, while
// the server is restarted and sends malformed and truncated frames. Asserts on correctness only (no client crashes
// or reads a bad state, each receives again within the limit after every restart) and prints the timing figures.
//
//   client_soak --library LIB --server PROGRAM [--clients N] [--seconds T] [--restarts R] [--rate HZ]
//               [--limit-seconds L] [--idle-seconds I] [--spread-seconds S]
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"
#include "tools/tool_args/EndOnSignal.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

namespace fs = std::filesystem;

std::int64_t _now_ns()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);   // shared by every process of the soak
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void _sleep_until_ns(std::int64_t ns)
{
    const timespec t{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

// ---- client process ----

constexpr std::int64_t GAP_NS = 250'000'000;   // pauses longer than this are reported with their ends

// Children report on their own descriptor: standard output carries logs (the library logs every refused frame).
constexpr int REPORT_FD = 3;
// A day: far more than a soak runs, and its nanoseconds still fit the clock's count.
constexpr double MAX_SECONDS = 86400.0;

int run_client(const std::string& library, double seconds)
{
    void* module = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "client_soak: dlopen: %s\n", ::dlerror());
        return 1;
    }
    const auto get_exports =
        reinterpret_cast<KZ_ORV_Runtime_GetExports_Fn>(::dlsym(module, "KZ_ORV_Runtime_GetExports"));
    KZ_ORV_RuntimeExports table{};
    if (get_exports == nullptr || get_exports(KZ_ORV_EXPORTS_API_VERSION, sizeof table, &table) != 0) {
        std::fprintf(stderr, "client_soak: no exports table\n");
        return 1;
    }
    void* handle = nullptr;
    if (table.runtime_api_create("client soak", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079}, &handle) != 0) {
        std::fprintf(stderr, "client_soak: runtime_api_create failed\n");
        return 1;
    }

    long frames = 0;
    long bad_states = 0;
    long reconnects = 0;   // data back after a pause of more than GAP_NS
    float last_number = 0.0f;
    std::int64_t last_frame_ns = 0;
    std::int64_t max_gap_ns = 0;
    std::string gaps;
    double timestamp = -1.0;
    const std::int64_t end = _now_ns() + static_cast<std::int64_t>(seconds * 1e9);
    while (_now_ns() < end) {
        if (!table.runtime_api_wait_for_new_tracking_state_set(handle, &timestamp, 50))
            continue;
        void* block = nullptr;
        KZ_ORV_UserState user{};
        if (table.runtime_api_create_and_fill_latest_tracking_state_set(handle, &block) != 0)
            continue;
        table.runtime_tracking_state_set_copy_user_state(block, &user);
        table.runtime_tracking_state_set_destroy(block);
        const float number = user.head_pose.translation[0];
        // A good state is one the server published: a whole frame number with its fixed y and z.
        if (!std::isfinite(number) || number != std::floor(number) || user.head_pose.translation[1] != 0.25f
            || user.head_pose.translation[2] != 0.6f || user.head_pose.rotation[0] != 1.0f) {
            ++bad_states;
            continue;
        }
        if (number == last_number)
            continue;
        const std::int64_t now = _now_ns();
        if (last_frame_ns != 0) {
            max_gap_ns = std::max(max_gap_ns, now - last_frame_ns);
            if (now - last_frame_ns > GAP_NS) {
                gaps += " " + std::to_string(last_frame_ns) + ":" + std::to_string(now);
                ++reconnects;
            }
        }
        last_frame_ns = now;
        last_number = number;
        ++frames;
    }
    table.runtime_api_destroy(handle);
    std::FILE* report = ::fdopen(REPORT_FD, "w");
    if (report == nullptr)
        return 1;
    std::fprintf(report, "frames %ld reconnects %ld bad_states %ld max_gap_ms %.1f last_frame_ns %lld gaps%s\n", frames,
                reconnects, bad_states, static_cast<double>(max_gap_ns) / 1e6,
                static_cast<long long>(last_frame_ns), gaps.c_str());
    std::fclose(report);
    return 0;
}

// ---- driver ----

struct Options {
    std::string library;
    std::string server;
    int clients = 50;
    double seconds = 60.0;
    int restarts = 2;
    double rate = 60.0;
    // A restart is seen at the next heartbeat (about every 5 s) or, when a request was lost with the old server,
    // after the 10 s the request waits for its reply; then a new handshake follows at once.
    double limit_seconds = 12.0;
    double idle_seconds = 2.0;
    // Clients start spread over one heartbeat period, so a restart meets every phase of their heartbeats rather
    // than one phase for all.
    double spread_seconds = 5.0;
};

struct Process {
    pid_t pid = -1;
    int out = -1;   // the read end of its standard output
};

// The pipe is the child's descriptor `report_fd`; its standard output goes to our standard error when
// `keep_output`, otherwise nowhere.
Process _spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int report_fd,
               bool keep_output)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = end_on_signal::Cleanup::instance().fork_child();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Started with a standard descriptor closed, the pipe's end may have the number already; dup2 onto itself
        // would leave it closed on exec.
        if (fds[1] == report_fd)
            ::fcntl(report_fd, F_SETFD, 0);
        else
            ::dup2(fds[1], report_fd);
        const int output = keep_output ? STDERR_FILENO : ::open("/dev/null", O_WRONLY);
        ::dup2(output, STDOUT_FILENO);
        for (const auto& entry : environment)
            ::putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// One line of a child's output; empty on end of file or after `timeout_ms`.
std::string _read_line(int fd, std::string& buffer, int timeout_ms)
{
    const std::int64_t end = _now_ns() + static_cast<std::int64_t>(timeout_ms) * 1000000;
    for (;;) {
        const auto newline = buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffer.substr(0, newline);
            buffer.erase(0, newline + 1);
            return line;
        }
        const int left_ms = static_cast<int>((end - _now_ns()) / 1000000);
        pollfd wanted{fd, POLLIN, 0};
        if (left_ms <= 0 || ::poll(&wanted, 1, left_ms) <= 0)
            return {};
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return {};
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

int _wait(pid_t pid, int& signal_number)
{
    const int status = end_on_signal::Cleanup::instance().wait_child(pid);
    signal_number = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Server
{
public:
    Server(const Options& options, const fs::path& folder) : _options(options), _folder(folder) {}

    // Starts a server and answers when it has put its contract in place (monotonic time), or fails.
    std::int64_t start()
    {
        _stopped_ns = _now_ns();
        _process = _spawn({_options.server, "--rate", std::to_string(_options.rate)},
                          {"HOME=" + (_folder / "home").string()}, REPORT_FD, true);
        _buffer.clear();
        if (_read_line(_process.out, _buffer, 10000) != "ready")
            throw std::runtime_error("the server did not start");
        return _now_ns();
    }
    std::string figures_so_far()
    {
        ::kill(_process.pid, SIGUSR1);
        return _read_line(_process.out, _buffer, 5000);
    }
    // Ends the server; answers its last figures line.
    std::string stop()
    {
        _stop_ns = _now_ns();
        ::kill(_process.pid, SIGTERM);
        const std::string line = _read_line(_process.out, _buffer, 10000);
        int signal_number = 0;
        _wait(_process.pid, signal_number);
        ::close(_process.out);
        return line;
    }
    // From the SIGTERM sent by stop() to the process's end, and from there to the next server's "ready".
    double stopping_ms() const { return static_cast<double>(_stopped_ns - _stop_ns) / 1e6; }
    double starting_ms(std::int64_t ready_ns) const { return static_cast<double>(ready_ns - _stopped_ns) / 1e6; }

private:
    const Options& _options;
    fs::path _folder;
    Process _process;
    std::string _buffer;
    std::int64_t _stop_ns = 0;
    std::int64_t _stopped_ns = 0;
};

struct ClientReport {
    bool ok = false;
    std::string line;
    long frames = 0;
    long reconnects = 0;
    long bad_states = 0;
    double max_gap_ms = 0.0;
    std::int64_t last_frame_ns = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> gaps;
};

ClientReport _parse_report(const std::string& line)
{
    ClientReport report;
    report.line = line;
    std::istringstream in(line);
    std::string word;
    long long last = 0;
    if (!(in >> word) || word != "frames")
        return report;
    if (!(in >> report.frames >> word >> report.reconnects >> word >> report.bad_states >> word >> report.max_gap_ms
          >> word >> last >> word))
        return report;
    report.last_frame_ns = last;
    while (in >> word) {
        const auto colon = word.find(':');
        report.gaps.emplace_back(std::stoll(word.substr(0, colon)), std::stoll(word.substr(colon + 1)));
    }
    report.ok = true;
    return report;
}

// How many waits fall in each half second, the empty bins left out.
std::string _wait_histogram(const std::vector<double>& waits)
{
    std::map<int, int> bins;
    for (double wait : waits)
        ++bins[static_cast<int>(wait * 2.0)];
    std::string text = "waits after restarts (s: count):";
    for (const auto& [bin, count] : bins) {
        char entry[48];
        std::snprintf(entry, sizeof entry, " %.1f-%.1f: %d", bin / 2.0, (bin + 1) / 2.0, count);
        text += entry;
    }
    return text;
}

// The client's wait for data after a restart: from the moment the new server was ready to its first frame.
std::optional<double> _wait_after_restart(const ClientReport& report, std::int64_t ready_ns)
{
    if (report.last_frame_ns < ready_ns)
        return std::nullopt;   // nothing after the restart
    for (const auto& [from, to] : report.gaps) {
        if (from <= ready_ns && ready_ns <= to)
            return static_cast<double>(to - ready_ns) / 1e9;
    }
    return 0.0;   // frames on both sides with no long pause around the restart
}

int run_soak(const Options& options)
{
    std::string pattern = (fs::temp_directory_path() / "orvsoak-XXXXXX").string();   // short: ipc paths are limited
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    const fs::path folder = pattern;
    end_on_signal::Cleanup::instance().add_scratch(folder);
    fs::create_directories(folder / "home");

    Server server(options, folder);
    server.start();
    std::this_thread::sleep_for(std::chrono::duration<double>(options.idle_seconds));
    const std::string idle_figures = server.figures_so_far();

    // Every client ends a second after the last server run.
    const double client_seconds = options.spread_seconds + options.seconds + 1.0;
    std::vector<Process> clients;
    const std::int64_t first_start_ns = _now_ns();
    for (int i = 0; i < options.clients; ++i) {
        const double offset = options.spread_seconds * i / options.clients;
        _sleep_until_ns(first_start_ns + static_cast<std::int64_t>(offset * 1e9));
        const std::string seconds = std::to_string(client_seconds - offset);
        clients.push_back(_spawn({"/proc/self/exe", "--client", options.library, seconds},
                                 {"HOME=" + (folder / "home").string()},   // the contract's per-user folder
                                 REPORT_FD, false));
    }
    _sleep_until_ns(first_start_ns + static_cast<std::int64_t>(options.spread_seconds * 1e9));
    std::vector<std::string> loaded_figures;
    std::vector<std::int64_t> restarts_ready_ns;
    std::vector<std::string> restart_times;
    const double slice = options.seconds / (options.restarts + 1);
    for (int r = 0; r < options.restarts; ++r) {
        std::this_thread::sleep_for(std::chrono::duration<double>(slice));
        loaded_figures.push_back(server.stop());
        restarts_ready_ns.push_back(server.start());
        char text[96];
        std::snprintf(text, sizeof text, "restart %d: stopping %.0f ms, starting %.0f ms", r + 1, server.stopping_ms(),
                      server.starting_ms(restarts_ready_ns.back()));
        restart_times.push_back(text);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(slice));
    loaded_figures.push_back(server.stop());   // clients read on for a second without a server: no crash either

    std::vector<std::string> failures;
    std::printf("client soak: %d clients, %.0f s, %d restarts, %.0f Hz\n", options.clients, options.seconds,
                options.restarts, options.rate);
    double worst_wait = 0.0;
    std::vector<double> all_waits;
    for (int i = 0; i < options.clients; ++i) {
        std::string buffer;
        const std::string line = _read_line(clients[i].out, buffer, static_cast<int>(client_seconds * 1000) + 20000);
        int signal_number = 0;
        const int code = _wait(clients[i].pid, signal_number);
        ::close(clients[i].out);
        const ClientReport report = _parse_report(line);
        std::string waits;
        if (code != 0 || signal_number != 0 || !report.ok) {
            failures.push_back("client " + std::to_string(i) + " ended with code " + std::to_string(code) + " signal "
                               + std::to_string(signal_number) + ": " + line);
        } else {
            if (report.frames == 0)
                failures.push_back("client " + std::to_string(i) + " received nothing");
            if (report.bad_states != 0)
                failures.push_back("client " + std::to_string(i) + " read " + std::to_string(report.bad_states)
                                   + " states no server sent");
            for (std::size_t r = 0; r < restarts_ready_ns.size(); ++r) {
                const auto wait = _wait_after_restart(report, restarts_ready_ns[r]);
                char text[32];
                std::snprintf(text, sizeof text, " %.2f", wait.value_or(-1.0));
                waits += text;
                if (!wait || *wait > options.limit_seconds)
                    failures.push_back("client " + std::to_string(i) + " did not receive within "
                                       + std::to_string(options.limit_seconds) + " s of restart "
                                       + std::to_string(r + 1));
                else
                    worst_wait = std::max(worst_wait, *wait);
                if (wait)
                    all_waits.push_back(*wait);
            }
        }
        std::printf("  client %2d: frames %ld, reconnects %ld, max gap %.0f ms, back after restarts (s):%s\n", i,
                    report.frames, report.reconnects, report.max_gap_ms, waits.empty() ? " -" : waits.c_str());
    }
    std::printf("server, 0 clients: %s\n", idle_figures.c_str());
    for (std::size_t i = 0; i < loaded_figures.size(); ++i)
        std::printf("server run %zu, %d clients: %s\n", i + 1, options.clients, loaded_figures[i].c_str());
    for (const auto& line : restart_times)
        std::printf("%s\n", line.c_str());
    std::printf("%s\n", _wait_histogram(all_waits).c_str());
    std::printf("longest wait for data after a restart: %.2f s\n", worst_wait);
    fs::remove_all(folder);
    end_on_signal::Cleanup::instance().forget_scratch(folder);
    for (const auto& failure : failures)
        std::printf("FAILED: %s\n", failure.c_str());
    if (failures.empty())
        std::printf("every client ran to the end, read only good states and received again after each restart\n");
    return failures.empty() ? 0 : 1;
}

int _usage()
{
    std::fprintf(stderr, "usage: client_soak --library LIB --server PROGRAM [--clients N] [--seconds T] "
                         "[--restarts R] [--rate HZ] [--limit-seconds L] [--idle-seconds I] [--spread-seconds S]\n");
    return 2;
}

int _run_tool(int argc, char** argv)
{
    try {
        if (argc == 4 && std::strcmp(argv[1], "--client") == 0) {
            const auto seconds = tool_args::number(argv[3], 0.0, MAX_SECONDS);
            return seconds ? run_client(argv[2], *seconds) : _usage();
        }
        Options options;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            if (i + 1 >= argc)
                return _usage();
            const std::string value = argv[++i];
            std::optional<double> number;
            if (argument == "--library") {
                options.library = value;
                continue;
            }
            if (argument == "--server") {
                options.server = value;
                continue;
            }
            if (argument == "--clients" || argument == "--restarts") {
                number = tool_args::whole(value, argument == "--clients" ? 1 : 0, 10000);
            } else if (argument == "--seconds" || argument == "--rate") {
                number = tool_args::number(value, 1e-3, argument == "--rate" ? 10000.0 : MAX_SECONDS);
            } else if (argument == "--limit-seconds" || argument == "--idle-seconds"
                       || argument == "--spread-seconds") {
                number = tool_args::number(value, 0.0, MAX_SECONDS);
            } else {
                return _usage();
            }
            if (!number)
                return _usage();
            if (argument == "--clients")
                options.clients = static_cast<int>(*number);
            else if (argument == "--seconds")
                options.seconds = *number;
            else if (argument == "--restarts")
                options.restarts = static_cast<int>(*number);
            else if (argument == "--rate")
                options.rate = *number;
            else if (argument == "--limit-seconds")
                options.limit_seconds = *number;
            else if (argument == "--idle-seconds")
                options.idle_seconds = *number;
            else
                options.spread_seconds = *number;
        }
        if (options.library.empty() || options.server.empty())
            return _usage();
        ::signal(SIGPIPE, SIG_IGN);
        end_on_signal::Cleanup::instance().install("client_soak");
        return run_soak(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client_soak: %s\n", error.what());
        return 2;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("client_soak", _run_tool(argc, argv));
}
