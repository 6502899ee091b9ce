// The whole tracking road as a user runs it: the program's backend with a video-file webcam at 640 x 480, 30 fps,
// through the real tracker and the tracking result server to one game client, for 60 s (a few seconds in a smoke
// run). The client is a process of its own that loads the client runtime library as a game does, so the process
// figures below are the program's alone. Printed: process CPU as a share of one core, resident memory at 10 s and
// at 60 s, frames the engine tracked and frames the client received, the engine's own time per frame (a frame's
// arrival from the camera to its result) and the latency from a frame's arrival to the client's callback.
// Budgets: CPU at most 25 % of one core, memory growth from 10 s to 60 s under 2 MB, every tracked frame delivered,
// median latency at most the engine's time plus 2 ms (each frame against its own engine time).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Common/Backend/screen_manager.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/backend_components.h"
#include "Hushlens/Backend/backend_manager.h"
#include "Hushlens/Backend/sdk_launch_methods.h"
#include "bench/support/BenchTiming.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;   // CLOCK_MONOTONIC: the same in the client's process

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int FPS = 30;
constexpr char WEBCAM_GUID[] = "FILE-WEBCAM-BENCH";
constexpr char WEBCAM_NAME[] = "Video File Webcam";

constexpr double BUDGET_CPU_SHARE = 0.25;
constexpr double BUDGET_RSS_GROWTH_MB = 2.0;
constexpr double BUDGET_LATENCY_OVER_ENGINE_MS = 2.0;

bool g_within_budget = true;

bool _smoke()
{
    return std::getenv("ORVEL_BENCH_SMOKE") != nullptr;
}

std::int64_t _now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// A frame of the file webcam by its timestamp (its index over the frame rate).
std::size_t _frame_slot(double timestamp)
{
    return static_cast<std::size_t>(std::llround(timestamp * FPS)) % (1u << 16);
}

// When each frame reached the backend and when the engine's result for it came back, by frame slot.
struct Timeline {
    std::array<std::atomic<std::int64_t>, (1u << 16)> arrival_ns{};
    std::array<std::atomic<std::int64_t>, (1u << 16)> result_ns{};
    std::atomic<long> results{0};
};

// The real components; the camera's frames and the engine's results are noted on their way through.
class NotingFactory : public BackendComponentFactory
{
public:
    explicit NotingFactory(Timeline& timeline)
        : _inner(make_default_backend_component_factory(0)), _timeline(timeline)
    {
    }

    std::unique_ptr<ConnectionManagerPort> make_connection_manager(ConnectionManagerPort::Callbacks callbacks) override
    {
        callbacks.new_frame_cb = [this, inner = std::move(callbacks.new_frame_cb)](const KzCameras& cameras,
                                                                                  const DeviceFrame& frame) {
            _timeline.arrival_ns[_frame_slot(frame.get_timestamp())].store(_now_ns());
            inner(cameras, frame);
        };
        return _inner->make_connection_manager(std::move(callbacks));
    }
    std::unique_ptr<TrackingManagerPort> make_tracking_manager(const std::string& calibration_file_abs_path,
                                                               const TrackingProfile& tracking_profile,
                                                               TrackingManagerPort::Callbacks callbacks) override
    {
        callbacks.result_cb = [this, inner = std::move(callbacks.result_cb)](const TrackingInfo& info) {
            _timeline.result_ns[_frame_slot(info.tracking_event().timestamp)].store(_now_ns());
            _timeline.results.fetch_add(1);
            inner(info);
        };
        return _inner->make_tracking_manager(calibration_file_abs_path, tracking_profile, std::move(callbacks));
    }
    std::unique_ptr<ScreenManagerPort> make_screen_manager(QObject* parent,
                                                           ScreenManagerPort::ScreensChangedCallback cb) override
    {
        return _inner->make_screen_manager(parent, std::move(cb));
    }
    std::unique_ptr<PresenceDetectorPort> make_presence_detector(
        SinglePersonPresenceDetector::RemainingTimeCallback cb) override
    {
        return _inner->make_presence_detector(std::move(cb));
    }
    std::unique_ptr<PowerModeManagerPort> make_power_mode_manager(
        PowerModeManager::TrackingPowerModeChangedCallback cb) override
    {
        return _inner->make_power_mode_manager(std::move(cb));
    }
    std::shared_ptr<VirtualCameraPort> make_virtual_camera() override { return _inner->make_virtual_camera(); }
    std::unique_ptr<OSNotificationsManagerPort> make_os_notifications_manager(std::int64_t win_id,
                                                                              OSNotificationsCallbacks cb) override
    {
        return _inner->make_os_notifications_manager(win_id, std::move(cb));
    }
    std::unique_ptr<ScreenLocker> make_screen_locker() override { return _inner->make_screen_locker(); }
    std::shared_ptr<TrackingResultServerPort> make_tracking_result_server(
        const ScreenInfosPtr& screen_infos, TrackingResultServerPort::FreetrackGameTableCallback table,
        const std::vector<corvane::network::SdkLaunchMethod>& launch_methods,
        const std::vector<corvane::network::SdkRuntimeVariant>& runtime_variants) override
    {
        return _inner->make_tracking_result_server(screen_infos, std::move(table), launch_methods, runtime_variants);
    }
    void sleep_for(std::chrono::duration<double> duration) override { _inner->sleep_for(duration); }
    Clock::time_point now() override { return _inner->now(); }

private:
    std::unique_ptr<BackendComponentFactory> _inner;
    Timeline& _timeline;
};

// ---- the game client, a process of its own (tracking_road_client) ----

struct Received {
    double timestamp;
    std::int64_t ns;
};

struct Client {
    pid_t pid = -1;
    int go = -1;       // write end: a byte connects, closing ends
    int report = -1;   // read end
};

Client g_client;

Client _start_client()
{
    int go[2];
    int report[2];
    if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The client's descriptors 3 and 4, open across exec (a descriptor already in place keeps its flag).
        auto place = [](int fd, int target) {
            return fd == target ? ::fcntl(fd, F_SETFD, 0) == 0 : ::dup2(fd, target) == target;
        };
        if (!place(go[0], 3) || !place(report[1], 4))
            ::_exit(127);
        ::execl(ORVEL_BENCH_CLIENT, ORVEL_BENCH_CLIENT, ORVEL_BENCH_CLIENT_RUNTIME, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(go[0]);
    ::close(report[1]);
    return {pid, go[1], report[0]};
}

// Waits for the client's byte while the GUI thread's events run; false on time-out.
bool _wait_for_client_frame(std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        pollfd wanted{g_client.report, POLLIN, 0};
        if (::poll(&wanted, 1, 10) > 0) {
            char byte = 0;
            return ::read(g_client.report, &byte, 1) == 1 && byte == 'r';
        }
        QCoreApplication::processEvents();
    }
    return false;
}

std::vector<Received> _finish_client()
{
    ::close(g_client.go);
    g_client.go = -1;
    std::string text;
    char chunk[65536];
    for (ssize_t n; (n = ::read(g_client.report, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    ::waitpid(g_client.pid, nullptr, 0);
    if (!text.empty() && text[0] == 'r')   // the first frame's note, when it came after the wait for it
        text.erase(0, 1);
    std::vector<Received> received;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        double timestamp = 0.0;
        long long ns = 0;
        if (std::sscanf(text.c_str() + start, "%lf %lld", &timestamp, &ns) == 2)
            received.push_back({timestamp, static_cast<std::int64_t>(ns)});
    }
    return received;
}

// ---- the program's side ----

double _resident_mb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double _process_cpu_seconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The GUI thread's events for a while, asleep between them as the program's loop is.
void _run_events_for(std::chrono::duration<double> duration)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    loop.exec();
}

// The clip as the webcam would give it: 640 x 480 at 30 fps, a motion-JPEG copy in `folder`.
std::optional<std::string> _clip_copy(const fs::path& folder)
{
    cv::VideoCapture source(ORVEL_BENCH_CLIP);
    if (!source.isOpened())
        return std::nullopt;
    const std::string copy = (folder / "clip-640x480.avi").string();
    cv::VideoWriter writer(copy, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), FPS, cv::Size(WIDTH, HEIGHT));
    if (!writer.isOpened())
        return std::nullopt;
    cv::Mat frame;
    cv::Mat scaled;
    int frames = 0;
    while (source.read(frame)) {
        cv::resize(frame, scaled, cv::Size(WIDTH, HEIGHT), 0, 0, cv::INTER_AREA);
        writer.write(scaled);
        ++frames;
    }
    return frames > 0 ? std::optional<std::string>(copy) : std::nullopt;
}

fs::path g_folder;

void BM_TrackingRoad(benchmark::State& state)
{
    const auto clip = _clip_copy(g_folder);
    if (!clip) {
        g_within_budget = false;
        state.SkipWithError("the clip cannot be read or copied: " ORVEL_BENCH_CLIP);
        return;
    }
    const fs::path scenario = g_folder / "scenario.json";
    std::ofstream(scenario) << R"({"devices": [{"guid": ")" << WEBCAM_GUID << R"(", "friendly_name": ")"
                            << WEBCAM_NAME << R"(", "source": {"file": ")" << *clip
                            << R"(", "loop": true, "fps": )" << FPS << "}}]}\n";
    ::setenv("CORVANE_STREAMING_SCENARIO", scenario.c_str(), 1);

    const bool smoke = _smoke();
    const auto window = std::chrono::seconds(smoke ? 3 : 60);
    const auto early_sample = std::chrono::seconds(smoke ? 1 : 10);

    auto timeline = std::make_unique<Timeline>();
    std::optional<double> early_rss;
    double late_rss = 0.0;
    double cpu_share = 0.0;
    long window_start_results = 0;
    long window_results = 0;
    std::int64_t window_start_ns = 0;
    std::int64_t window_end_ns = 0;
    bool client_ready = false;
    for (auto _ : state) {
        BackendManager manager(TrackingProfile::DESKTOP, UserFolderManager::calibrationBaseFilePath(), 0,
                               std::make_unique<NotingFactory>(*timeline));
        const std::string screen_uid = ScreenManager::get_screen_uid(QGuiApplication::primaryScreen()).toStdString();
        const DeviceConfig camera(WEBCAM_GUID, WEBCAM_NAME, false, "", false, NetworkConnectionMode::USB, "");
        const auto zero_table = [](int) { return std::string(8, '\0'); };
        manager.activate_drivers({Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM});
        QCoreApplication::processEvents();
        manager.set_webcam_screen_and_camera_pose_parameters(camera, screen_uid, 0, CameraPosition::Top);
        manager.init_tracking_result_server(zero_table, build_orvel_sdk_launch_methods());
        manager.start_tracking_result_server(zero_table);
        manager.start_listening_api_requests([](bool) { return true; });
        (void)!::write(g_client.go, "g", 1);
        manager.set_tracker_active_for_features_usage(true);
        // With the camera running its models are known; as the main window, the camera is set again.
        manager.set_webcam_screen_and_camera_pose_parameters(camera, screen_uid, 0, CameraPosition::Top);
        client_ready = _wait_for_client_frame(std::chrono::seconds(20));
        _run_events_for(std::chrono::seconds(1));   // the tracker's first frames and the client's handshake settle

        window_start_results = timeline->results.load();
        window_start_ns = _now_ns();
        const double cpu_start = _process_cpu_seconds();
        const auto start = Clock::now();
        _run_events_for(early_sample);
        early_rss = _resident_mb();
        _run_events_for(window - early_sample);
        late_rss = _resident_mb();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        cpu_share = (_process_cpu_seconds() - cpu_start) / wall;
        window_end_ns = _now_ns();
        window_results = timeline->results.load() - window_start_results;
        _run_events_for(std::chrono::milliseconds(500));   // the window's last frames reach the client
        manager.set_tracker_active_for_features_usage(false);
        manager.terminate();
    }
    const std::vector<Received> received = _finish_client();

    // Frames tracked inside the window, the engine's time for each, and the client's latency for each it received.
    std::set<std::size_t> tracked;
    std::vector<double> engine_ms;
    for (std::size_t slot = 0; slot < timeline->result_ns.size(); ++slot) {
        const std::int64_t result = timeline->result_ns[slot].load();
        const std::int64_t arrival = timeline->arrival_ns[slot].load();
        if (result >= window_start_ns && result <= window_end_ns && arrival > 0 && arrival <= result) {
            tracked.insert(slot);
            engine_ms.push_back(static_cast<double>(result - arrival) / 1e6);
        }
    }
    std::set<std::size_t> delivered;
    std::vector<double> latency_ms;
    std::vector<double> road_ms;   // each frame's latency beyond its own engine time
    for (const Received& r : received) {
        const std::size_t slot = _frame_slot(r.timestamp);
        if (tracked.count(slot) == 0 || !delivered.insert(slot).second)
            continue;
        latency_ms.push_back(static_cast<double>(r.ns - timeline->arrival_ns[slot].load()) / 1e6);
        road_ms.push_back(static_cast<double>(r.ns - timeline->result_ns[slot].load()) / 1e6);
    }
    if (engine_ms.empty() || latency_ms.empty()) {
        g_within_budget = false;
        state.SkipWithError(client_ready ? "no frame was tracked and delivered" : "the client never received a frame");
        return;
    }
    const double window_seconds = static_cast<double>(window_end_ns - window_start_ns) / 1e9;
    const double engine_p50 = orvel_bench::percentile(engine_ms, 0.5);
    // The engine's times are bimodal (its network runs on some frames only), so the two medians can fall in different
    // modes; the budget is judged frame by frame: each frame's latency against its own engine time.
    const double road_p50 = orvel_bench::percentile(road_ms, 0.5);
    const double latency_p50 = orvel_bench::percentile(latency_ms, 0.5);
    const double latency_p99 = orvel_bench::percentile(latency_ms, 0.99);
    const double growth = late_rss - early_rss.value_or(late_rss);
    state.counters["cpu_share"] = cpu_share;
    state.counters["rss_early_mb"] = early_rss.value_or(0.0);
    state.counters["rss_late_mb"] = late_rss;
    state.counters["tracked"] = static_cast<double>(tracked.size());
    state.counters["delivered"] = static_cast<double>(delivered.size());
    state.counters["latency_p50_ms"] = latency_p50;
    state.counters["road_p50_ms"] = road_p50;
    std::printf("tracking road over %.0f s: CPU %.1f %% of one core (budget %.0f %%); resident memory %.1f MB at "
                "%lld s, %.1f MB at %.0f s: growth %.2f MB (budget < %.0f MB)\n",
                window_seconds, 100.0 * cpu_share, 100.0 * BUDGET_CPU_SHARE, early_rss.value_or(0.0),
                static_cast<long long>(early_sample.count()), late_rss, window_seconds, growth, BUDGET_RSS_GROWTH_MB);
    std::printf("frames: %ld reported by the engine in the window, %zu tracked with their arrival known, %zu "
                "delivered to the client (%.1f per second)\n",
                window_results, tracked.size(), delivered.size(),
                static_cast<double>(delivered.size()) / window_seconds);
    std::printf("engine time per frame p50 %.2f ms; latency from a frame's arrival to the client's callback p50 "
                "%.2f ms, p99 %.2f ms; beyond the frame's own engine time p50 %.2f ms, p99 %.2f ms (budget p50 "
                "%.0f ms)\n",
                engine_p50, latency_p50, latency_p99, road_p50, orvel_bench::percentile(road_ms, 0.99),
                BUDGET_LATENCY_OVER_ENGINE_MS);
    if (cpu_share > BUDGET_CPU_SHARE || !(growth < BUDGET_RSS_GROWTH_MB) || delivered.size() != tracked.size()
        || road_p50 > BUDGET_LATENCY_OVER_ENGINE_MS) {
        g_within_budget = false;
        state.SkipWithError("tracking road over budget");
    }
}
BENCHMARK(BM_TrackingRoad)->Iterations(1)->Unit(benchmark::kSecond);

}   // namespace

int main(int argc, char** argv)
{
    // A scratch user folder with a short path (the endpoints' socket paths are limited), shared with the client.
    char folder_template[] = "/tmp/orvtrack-XXXXXX";
    if (::mkdtemp(folder_template) == nullptr)
        return 1;
    g_folder = folder_template;
    ::setenv("HOME", folder_template, 1);
    if (std::getenv("OCULITH_SDK_ROOT") == nullptr)
        ::setenv("OCULITH_SDK_ROOT", ORVEL_BENCH_SDK_ROOT, 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_client = _start_client();
    if (g_client.pid < 0)
        return 1;
    ::signal(SIGPIPE, SIG_IGN);
    Logger::set_output_fd_for_testing(STDERR_FILENO);   // the program's log lines would land between the report's
    int status = 0;
    {
        QGuiApplication application(argc, argv);
        if (UserFolderManager::setName("Orvel Eye Zevarez"))
            UserFolderManager::createUserFolderIfNonExisting();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            status = 2;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            status = orvel_bench::budget_exit_status(g_within_budget);
        }
    }
    if (g_client.go >= 0) {   // filtered out: the client still waits
        ::close(g_client.go);
        ::waitpid(g_client.pid, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(g_folder, ignored);
    return status;
}
