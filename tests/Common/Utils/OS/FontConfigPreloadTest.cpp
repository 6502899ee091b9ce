#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <locale.h>
#include <memory>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/FontConfigPreload.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"

using namespace std::chrono_literals;
using Outcome = FontConfigPreload::Outcome;

namespace {

// What the worker saw, and a gate that can hold it inside its load until released.
struct LoadProbe {
    std::atomic<int> calls{0};
    std::string thread_name;
    bool sigterm_blocked = false;
    bool sigsegv_blocked = true;
    EventFlag release;
    EventFlag ended;
};

// The load holds the probe, so a worker let go never outlives what it writes to.
FontConfigPreload::Load probe_load(const std::shared_ptr<LoadProbe>& probe, bool result, bool held = false)
{
    if (!held)
        probe->release.set();
    return [probe, result] {
        ++probe->calls;
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        probe->thread_name = name;
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        probe->sigterm_blocked = sigismember(&mask, SIGTERM) == 1;
        probe->sigsegv_blocked = sigismember(&mask, SIGSEGV) == 1;
        probe->release.wait_for(30s);
        probe->ended.set();
        return result;
    };
}

// Long enough for a loaded machine to run a worker that does not wait for anything.
constexpr auto AMPLE = 30s;

}   // namespace

// ---- main path ----

TEST(FontConfigPreloadTest, LoadsOnceOnANamedThreadThatTheFinishJoins)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    FontConfigPreload preload(probe_load(probe, true));

    sigset_t before;
    pthread_sigmask(SIG_BLOCK, nullptr, &before);
    EXPECT_TRUE(preload.start());
    sigset_t after;
    pthread_sigmask(SIG_BLOCK, nullptr, &after);
    EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));   // the caller's mask is kept
    EXPECT_FALSE(preload.start());   // once per preload
    EXPECT_EQ(preload.finish(AMPLE), Outcome::Loaded);

    EXPECT_TRUE(probe->ended.is_set());   // joined: the load is over when finish returns
    EXPECT_EQ(probe->calls.load(), 1);
    EXPECT_EQ(probe->thread_name, "FontConfigLoad");
    EXPECT_TRUE(probe->sigterm_blocked);   // termination signals stay with the GUI thread
    EXPECT_FALSE(probe->sigsegv_blocked);   // a fault reaches the crash handler
    EXPECT_FALSE(preload.start());   // not again after the finish either
    EXPECT_EQ(preload.finish(), Outcome::Loaded);
    EXPECT_EQ(probe->calls.load(), 1);
    EXPECT_EQ(log.text(), "");
}

TEST(FontConfigPreloadTest, DestroyingAStartedPreloadJoinsItsWorker)
{
    const auto probe = std::make_shared<LoadProbe>();
    {
        FontConfigPreload preload(probe_load(probe, true));
        ASSERT_TRUE(preload.start());
        ASSERT_TRUE(probe->ended.wait_for(AMPLE));
    }   // a worker neither joined nor let go would end the process here
    EXPECT_EQ(probe->calls.load(), 1);
}

TEST(FontConfigPreloadTest, RealLoadLeavesTheThreadsLocaleAsItWas)
{
    const locale_t before = ::uselocale(static_cast<locale_t>(nullptr));
    EXPECT_TRUE(FontConfigPreload::load_fontconfig());
    EXPECT_EQ(::uselocale(static_cast<locale_t>(nullptr)), before);
}

// ---- errors ----

struct FailureCase {
    const char* name;
    FontConfigPreload::Load load;
};

class FontConfigPreloadFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FontConfigPreloadFailureTest, FailureIsLoggedOnceAndTheStartGoesOn)
{
    KeymapTestLog log;
    FontConfigPreload preload(GetParam().load);
    ASSERT_TRUE(preload.start());

    EXPECT_EQ(preload.finish(AMPLE), Outcome::Failed);
    EXPECT_EQ(preload.finish(), Outcome::Failed);
    EXPECT_EQ(log.count("FontConfigPreload.finish: fontconfig could not load its configuration"), 1) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadFailureTest, ::testing::Values(
    FailureCase{"LoadReportsFailure", [] { return false; }},
    FailureCase{"LoadThrows", []() -> bool { throw std::runtime_error("no configuration"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- edge cases ----

TEST(FontConfigPreloadTest, SlowLoadIsLetGoAtTheLimitAndEndsOnItsOwn)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    std::optional<FontConfigPreload> preload(std::in_place, probe_load(probe, true, /*held=*/true));
    ASSERT_TRUE(preload->start());

    EXPECT_EQ(preload->finish(0ms), Outcome::TimedOut);
    EXPECT_EQ(preload->finish(), Outcome::TimedOut);   // at once: the first outcome stands
    EXPECT_EQ(log.count("FontConfigPreload.finish: fontconfig did not load within 0 ms"), 1) << log.text();
    preload.reset();   // the preload may go while its worker still loads

    probe->release.set();
    EXPECT_TRUE(probe->ended.wait_for(AMPLE));
    EXPECT_EQ(probe->calls.load(), 1);
}

struct UnstartedCase {
    const char* name;
    bool with_load;
};

class FontConfigPreloadUnstartedTest : public ::testing::TestWithParam<UnstartedCase> {};

TEST_P(FontConfigPreloadUnstartedTest, FinishReturnsAtOnceWithoutALine)
{
    KeymapTestLog log;
    const auto probe = std::make_shared<LoadProbe>();
    FontConfigPreload preload(GetParam().with_load ? probe_load(probe, true) : FontConfigPreload::Load());
    if (!GetParam().with_load) {
        EXPECT_FALSE(preload.start());
    }

    EXPECT_EQ(preload.finish(), Outcome::NotStarted);
    EXPECT_FALSE(preload.start());   // finished: the start has gone past the fonts
    EXPECT_EQ(probe->calls.load(), 0);
    EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadUnstartedTest, ::testing::Values(
    UnstartedCase{"NeverStarted", true},
    UnstartedCase{"NoLoad", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnvironmentCase {
    const char* name;
    const char* variable;   // nullptr: neither token is set
    const char* value;
    bool changes;
};

class FontConfigPreloadEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(FontConfigPreloadEnvironmentTest, LaunchTokensMeanTheApplicationChangesTheEnvironment)
{
    ::unsetenv("DESKTOP_STARTUP_ID");
    ::unsetenv("XDG_ACTIVATION_TOKEN");
    if (GetParam().variable != nullptr)
        ::setenv(GetParam().variable, GetParam().value, 1);

    EXPECT_EQ(FontConfigPreload::application_changes_environment(), GetParam().changes);

    ::unsetenv("DESKTOP_STARTUP_ID");
    ::unsetenv("XDG_ACTIVATION_TOKEN");
}

INSTANTIATE_TEST_SUITE_P(Cases, FontConfigPreloadEnvironmentTest, ::testing::Values(
    EnvironmentCase{"NoToken", nullptr, "", false},
    EnvironmentCase{"X11StartupId", "DESKTOP_STARTUP_ID", "launcher-1_TIME42", true},
    EnvironmentCase{"EmptyX11StartupId", "DESKTOP_STARTUP_ID", "", true},
    EnvironmentCase{"WaylandActivationToken", "XDG_ACTIVATION_TOKEN", "token-7", true}),
    [](const auto& info) { return std::string(info.param.name); });
