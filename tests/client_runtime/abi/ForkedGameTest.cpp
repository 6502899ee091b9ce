#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
    serve();
    void* handle = nullptr;
    ASSERT_EQ(_t.runtime_api_create("game", GEOMETRY, &handle), 0);
    ASSERT_TRUE(wait_receiving(handle));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _t.runtime_api_destroy(handle);   // as a game's exit handlers do in the child too
        _exit(0);
    }
    EXPECT_EQ(wait_child(child, std::chrono::seconds(10)), 0) << "the child's destroy did not return";
    double last = -1.0;
    EXPECT_TRUE(_t.runtime_api_wait_for_new_tracking_state_set(handle, &last, 2000)) << "the parent lost its stream";
    EXPECT_EQ(_t.runtime_api_get_tracking_data_reception_status(handle), KZ_ORV_RECEIVING_TRACKING_DATA);
    _t.runtime_api_destroy(handle);
}

TEST_F(ForkedGameTest, ChildsOwnHandleReceivesTheStream)
{
    ASSERT_TRUE(_loaded);
    serve();
    void* handle = nullptr;
    ASSERT_EQ(_t.runtime_api_create("game", GEOMETRY, &handle), 0);
    ASSERT_TRUE(wait_receiving(handle));

    const pid_t child = ::fork();
    if (child == 0) {
        void* own = nullptr;
        void* listener = nullptr;
        if (_t.runtime_api_create("game child", GEOMETRY, &own) != 0
            || _t.runtime_api_register_tracking_callbacks(own, nullptr, count_data, nullptr, &listener) != 0)
            _exit(2);
        const auto end = std::chrono::steady_clock::now() + orvel_test::load_scaled(std::chrono::seconds(10));
        while (g_child_data_callbacks.load() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        _exit(g_child_data_callbacks.load() > 0 ? 0 : 1);
    }
    const int child_status = child > 0 ? wait_child(child, std::chrono::seconds(30)) : -2;
    _t.runtime_api_destroy(handle);
    EXPECT_EQ(child_status, 0) << "the child's own handle got no tracking data";
}

}   // namespace
