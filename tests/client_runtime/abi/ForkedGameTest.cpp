#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr KZ_ORV_ViewportGeometry GEOMETRY { 0, 0, 1919, 1079 };

std::atomic<int> g_child_data_callbacks { 0 };

void count_data(const void*, double, void*)
{
    g_child_data_callbacks.fetch_add(1);
}

// A crash handler that forks from inside the game's data callback: the child starts with the runtime's listener
// registry locked by a thread it does not have. The child releases what it inherited and reports through the pipe.
struct ForkingListener {
    KZ_ORV_RuntimeExports* table = nullptr;
    void* handle = nullptr;
    std::atomic<void*> listener { nullptr };   // set once registered; no fork before
    int report_fd = -1;
    std::atomic<bool> forked { false };
    std::atomic<pid_t> child { 0 };
};

void fork_once_in_data_callback(const void*, double, void* user)
{
    auto& forking = *static_cast<ForkingListener*>(user);
    if (forking.listener.load() == nullptr || forking.forked.exchange(true))
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        forking.table->runtime_api_unregister_tracking_callbacks(forking.handle, forking.listener.load());
        forking.table->runtime_api_destroy(forking.handle);
        [[maybe_unused]] const auto written = ::write(forking.report_fd, "released", 8);
        _exit(0);
    }
    forking.child.store(child);
}

// A crash handler that forks from each data callback until it has forked `wanted` children; each looks the runtime
// up and ends.
struct RepeatedlyForkingListener {
    static constexpr int WANTED = 20;
    const KZ_ORV_RuntimeExports* table = nullptr;
    std::atomic<int> forked { 0 };
    std::atomic<pid_t> children[WANTED] {};
};

void fork_in_each_data_callback(const void*, double, void* user)
{
    auto& forking = *static_cast<RepeatedlyForkingListener*>(user);
    const int index = forking.forked.load();
    if (index >= RepeatedlyForkingListener::WANTED)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        const KZ_ORV_SimGameCameraState pose {};
        forking.table->runtime_api_compute_sim_game_camera_transform_parameters(&pose, 1.0f, 1.0f);
        _exit(0);
    }
    forking.children[index].store(child);
    forking.forked.store(index + 1);
}

// A game that forks with the client live (a crash handler, a launcher): the child's use of the library must
// neither hang it nor leave it with a runtime whose threads stayed in the parent.
class ForkedGameTest : public orvel_test::ScratchHomeTest
{
protected:
    ForkedGameTest()
        : _comms("ORV_COMMS_FILE", (home() / "app" / "orv_comms.json").string())
        , _library(dlopen(ORV_RUNTIME_LIBRARY, RTLD_NOW | RTLD_LOCAL))
    {
        auto get = _library
            ? reinterpret_cast<KZ_ORV_Runtime_GetExports_Fn>(dlsym(_library, "KZ_ORV_Runtime_GetExports"))
            : nullptr;
        _loaded = get != nullptr && get(1, sizeof _t, &_t) == 0;
    }
    ~ForkedGameTest() override
    {
        if (_serving.joinable()) {
            _scratch.write_file("done", "");
            _serving.join();
        }
        if (_library != nullptr)
            dlclose(_library);
    }

    // The application, serving beside the contract until the test ends.
    void serve()
    {
        _serving = std::thread([this] {
            orvel_test::ChildOptions options;
            options.environment
                = { { "HOME", home().string() }, { "ORV_COMMS_FILE", (home() / "app" / "orv_comms.json").string() } };
            _server = orvel_test::run_child(
                ORV_FAKE_APPLICATION_SERVER, { "--seconds", "120", "--end-file", (home() / "done").string() }, options);
        });
    }

    // A handle of this process receiving from the application, or nullptr (a failure is recorded).
    void* receiving_handle()
    {
        serve();
        void* handle = nullptr;
        if (_t.runtime_api_create("game", GEOMETRY, &handle) != 0) {
            ADD_FAILURE() << "no handle";
            return nullptr;
        }
        if (!wait_receiving(handle)) {
            ADD_FAILURE() << "the handle receives nothing";
            _t.runtime_api_destroy(handle);
            return nullptr;
        }
        return handle;
    }

    bool wait_receiving(void* handle)
    {
        const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
        while (std::chrono::steady_clock::now() < end) {
            if (_t.runtime_api_get_tracking_data_reception_status(handle) == KZ_ORV_RECEIVING_TRACKING_DATA)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // What `body` reports from a forked child ("" when all went as it should), or why the child gave no report.
    static std::string in_child(const std::function<std::string()>& body, std::chrono::milliseconds limit)
    {
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0)
            return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_ends[0]);
            const std::string report = body();
            [[maybe_unused]] const auto written = ::write(pipe_ends[1], report.data(), report.size());
            _exit(0);
        }
        ::close(pipe_ends[1]);
        const int status = child > 0 ? wait_child(child, limit) : -2;
        std::string report;
        char buffer[256];
        for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<size_t>(n));
        ::close(pipe_ends[0]);
        if (status != 0)
            report += " (child ended with " + std::to_string(status) + ", -1: still running at the limit)";
        return report;
    }

    // The child's exit status, or -1 when it was still running at the limit (it is then killed).
    static int wait_child(pid_t child, std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(limit);
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (::waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }

    // Forks `count` children one after another, each running `body` and ending: "" when every one ended well, or
    // which one hung (it is killed) or failed; the first that did ends the run.
    static std::string fork_children(int count, const std::function<void()>& body)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                body();
                _exit(0);
            }
            if (child < 0)
                return "no fork";
            const int status = orvel_test::wait_for_exit(child, std::chrono::seconds(10));
            if (status != 0)
                return "child " + std::to_string(i + 1) + " of " + std::to_string(count)
                    + (status == -1 ? " hung" : " ended with " + std::to_string(status));
        }
        return "";
    }

    // In a forked child: looks the runtime up, then makes and releases a handle of its own.
    static void use_the_library_in_child(const KZ_ORV_RuntimeExports& t)
    {
        const KZ_ORV_SimGameCameraState pose {};
        t.runtime_api_compute_sim_game_camera_transform_parameters(&pose, 1.0f, 1.0f);
#if !defined(__SANITIZE_THREAD__)   // the thread checker ends a child of a threaded process that starts threads
        void* own = nullptr;
        if (t.runtime_api_create("game child", GEOMETRY, &own) != 0)
            _exit(3);
        t.runtime_api_destroy(own);
#endif
    }

    orvel_test::ScopedEnv _comms;
    void* _library;
    bool _loaded = false;
    KZ_ORV_RuntimeExports _t {};
    std::thread _serving;
    orvel_test::ChildResult _server;
};

TEST_F(ForkedGameTest, ChildThatDestroysTheInheritedHandleEnds)
{
    ASSERT_TRUE(_loaded);
    void* handle = receiving_handle();
    ASSERT_NE(handle, nullptr);

    const KZ_ORV_RuntimeExports& t = _t;
    EXPECT_EQ(in_child(
                  [&t, handle] {
                      t.runtime_api_destroy(handle);   // as a game's exit handlers do in the child too
                      return std::string();
                  },
                  std::chrono::seconds(10)),
        "");
    double last = -1.0;
    EXPECT_TRUE(_t.runtime_api_wait_for_new_tracking_state_set(handle, &last, 2000)) << "the parent lost its stream";
    EXPECT_EQ(_t.runtime_api_get_tracking_data_reception_status(handle), KZ_ORV_RECEIVING_TRACKING_DATA);
    _t.runtime_api_destroy(handle);
}

TEST_F(ForkedGameTest, ChildsOwnHandleReceivesTheStream)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread checker ends a child of a threaded process that starts threads";
#endif
    ASSERT_TRUE(_loaded);
    void* handle = receiving_handle();
    ASSERT_NE(handle, nullptr);

    const KZ_ORV_RuntimeExports& t = _t;
    EXPECT_EQ(
        in_child(
            [&t] {
                void* own = nullptr;
                void* listener = nullptr;
                if (t.runtime_api_create("game child", GEOMETRY, &own) != 0
                    || t.runtime_api_register_tracking_callbacks(own, nullptr, count_data, nullptr, &listener) != 0)
                    return std::string("no handle of its own");
                const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
                while (g_child_data_callbacks.load() == 0 && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return std::string(g_child_data_callbacks.load() > 0 ? "" : "no tracking data");
            },
            std::chrono::seconds(30)),
        "");
    _t.runtime_api_destroy(handle);
}

TEST_F(ForkedGameTest, ChildForkedInsideADataCallbackReleasesWhatItInherited)
{
    ASSERT_TRUE(_loaded);
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    ForkingListener forking;
    forking.table = &_t;
    forking.report_fd = pipe_ends[1];
    forking.handle = receiving_handle();
    ASSERT_NE(forking.handle, nullptr);
    void* listener = nullptr;
    ASSERT_EQ(_t.runtime_api_register_tracking_callbacks(
                  forking.handle, nullptr, fork_once_in_data_callback, &forking, &listener),
        0);
    forking.listener.store(listener);

    const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
    while (forking.child.load() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const pid_t child = forking.child.load();
    EXPECT_GT(child, 0) << "no data callback forked";
    if (child > 0) {
        EXPECT_EQ(wait_child(child, std::chrono::seconds(10)), 0) << "the child's release did not return";
    }
    ::close(pipe_ends[1]);
    char report[16] = {};
    EXPECT_EQ(::read(pipe_ends[0], report, sizeof report - 1), 8);
    EXPECT_STREQ(report, "released");
    ::close(pipe_ends[0]);

    double last = -1.0;
    EXPECT_TRUE(_t.runtime_api_wait_for_new_tracking_state_set(forking.handle, &last, 2000));
    _t.runtime_api_unregister_tracking_callbacks(forking.handle, listener);   // before `forking` goes
    _t.runtime_api_destroy(forking.handle);
}

// In the child, a handle made by the parent answers every entry as a null handle does: it reports nothing received,
// hands out nothing and queues nothing, and no call waits on the parent's runtime (its destroy is tested above).
TEST_F(ForkedGameTest, InheritedHandleAnswersAsANullHandleInTheChild)
{
    ASSERT_TRUE(_loaded);
    void* handle = receiving_handle();
    ASSERT_NE(handle, nullptr);
    void* parents_listener = nullptr;
    ASSERT_EQ(_t.runtime_api_register_tracking_callbacks(handle, nullptr, count_data, nullptr, &parents_listener), 0);

    const KZ_ORV_RuntimeExports& t = _t;
    const std::string report = in_child(
        [&t, handle, parents_listener] {
            std::string wrong;
            auto expect = [&wrong](bool ok, const char* what) {
                if (!ok)
                    wrong += std::string(what) + "; ";
            };
            expect(t.runtime_api_get_tracking_data_reception_status(handle) == KZ_ORV_NOT_RECEIVING_TRACKING_DATA,
                "status is not 0");
            double last = -1.0;
            const auto started = std::chrono::steady_clock::now();
            expect(!t.runtime_api_wait_for_new_tracking_state_set(handle, &last, 3000), "wait found a new set");
            expect(std::chrono::steady_clock::now() - started < std::chrono::milliseconds(1500), "wait waited");
            expect(last == -1.0, "wait changed the timestamp");
            void* block = reinterpret_cast<void*>(1);
            expect(t.runtime_api_create_and_fill_latest_tracking_state_set(handle, &block) == 1, "state set not 1");
            expect(block == reinterpret_cast<void*>(1), "state set stored a block");
            void* listener = reinterpret_cast<void*>(1);
            expect(t.runtime_api_register_tracking_callbacks(handle, nullptr, count_data, nullptr, &listener) == 1,
                "register not 1");
            expect(listener == reinterpret_cast<void*>(1), "register stored a listener");
            KZ_ORV_SimGameCameraState sampled;
            std::memset(&sampled, 0x5a, sizeof sampled);
            expect(t.runtime_api_sample_and_fill_smooth_sim_game_camera_state(handle, &sampled) == 1, "sample not 1");
            KZ_ORV_SimGameCameraState pose {};
            pose.eye_tracking_pose_component = { 0.1f, 0.2f, 0.3f, 0.01f, 0.02f, 0.03f };
            pose.head_tracking_pose_component = pose.eye_tracking_pose_component;
            const KZ_ORV_SimCameraTransform3D zero {};
            const KZ_ORV_SimCameraTransform3D smooth
                = t.runtime_api_compute_smooth_sim_game_camera_transform_parameters(handle, &pose, 1.0f, 1.0f);
            expect(std::memcmp(&smooth, &zero, sizeof zero) == 0, "smooth transform not all zero");
            expect(!t.runtime_api_recenter_sim_game_camera_start(handle), "recentering started");
            t.runtime_api_recenter_sim_game_camera_end(handle);
            t.runtime_api_update_viewport_geometry(handle, KZ_ORV_ViewportGeometry { 0, 0, 799, 599 });
            t.runtime_api_attempt_starting_the_orvel_eye_tracker(handle);
            t.runtime_api_unregister_tracking_callbacks(handle, parents_listener);
            return wrong;
        },
        std::chrono::seconds(15));
    EXPECT_EQ(report, "");

    EXPECT_EQ(_t.runtime_api_get_tracking_data_reception_status(handle), KZ_ORV_RECEIVING_TRACKING_DATA);
    _t.runtime_api_unregister_tracking_callbacks(handle, parents_listener);
    _t.runtime_api_destroy(handle);
}

// A game thread makes and releases handles, each joining the game's runtime, while another thread forks: no child
// may start with the process-wide lock held by a thread that stayed in the parent.
TEST_F(ForkedGameTest, ChildForkedWhileAnotherThreadMakesAndReleasesHandlesEnds)
{
    ASSERT_TRUE(_loaded);
    void* kept = nullptr;
    ASSERT_EQ(_t.runtime_api_create("game", GEOMETRY, &kept), 0);
    std::atomic<bool> stop { false };
    std::atomic<int> cycles { 0 };
    std::thread churning([this, &stop, &cycles] {
        while (!stop.load()) {
            void* joined = nullptr;
            if (_t.runtime_api_create("game thread", GEOMETRY, &joined) == 0)
                _t.runtime_api_destroy(joined);
            cycles.fetch_add(1);
        }
    });
    while (cycles.load() == 0)
        std::this_thread::yield();

    const KZ_ORV_RuntimeExports& t = _t;
    const std::string report = fork_children(50, [&t] { use_the_library_in_child(t); });
    stop.store(true);
    churning.join();
    EXPECT_EQ(report, "");
    _t.runtime_api_destroy(kept);
}

// A data callback forks while a game thread lets listeners go through a null handle, which looks the runtime up
// under the process-wide lock: neither the parent's fork nor the child may wait for ever.
TEST_F(ForkedGameTest, ForksInsideDataCallbacksWhileAnotherThreadUnregistersEnd)
{
    ASSERT_TRUE(_loaded);
    void* handle = receiving_handle();
    ASSERT_NE(handle, nullptr);
    RepeatedlyForkingListener forking;
    forking.table = &_t;
    void* forking_listener = nullptr;
    ASSERT_EQ(_t.runtime_api_register_tracking_callbacks(
                  handle, nullptr, fork_in_each_data_callback, &forking, &forking_listener),
        0);
    std::atomic<bool> stop { false };
    std::thread unregistering([this, handle, &stop] {
        while (!stop.load()) {
            void* listener = nullptr;
            if (_t.runtime_api_register_tracking_callbacks(handle, nullptr, nullptr, nullptr, &listener) == 0)
                _t.runtime_api_unregister_tracking_callbacks(nullptr, listener);
        }
    });

    const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(20));
    while (forking.forked.load() < RepeatedlyForkingListener::WANTED && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int forked = forking.forked.load();
    stop.store(true);
    unregistering.join();
    EXPECT_EQ(forked, RepeatedlyForkingListener::WANTED) << "a fork in a data callback did not return";
    int hung = 0;   // after the first, the rest are only ended
    for (int i = 0; i < forked; ++i) {
        const auto limit = hung == 0 ? std::chrono::milliseconds(10000) : std::chrono::milliseconds(0);
        hung += orvel_test::wait_for_exit(forking.children[i].load(), limit) == -1 ? 1 : 0;
    }
    EXPECT_EQ(hung, 0) << "of " << forked << " children";
    _t.runtime_api_unregister_tracking_callbacks(handle, forking_listener);   // before `forking` goes
    _t.runtime_api_destroy(handle);
}

}   // namespace
