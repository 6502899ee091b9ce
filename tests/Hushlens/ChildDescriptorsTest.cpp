#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include "Common/Backend/system_power_probe.h"
#include "Common/Utils/OS/ChildProcess.h"
#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"
#include "Hushlens/Backend/screen_locker.h"
#include "tests/Hushlens/StartupHarness.h"
#include "tests/support/LoadScaledWait.h"

namespace fs = std::filesystem;

namespace {

// What the program holds while it starts a child: a network library's socket, say, which it opened without
// close-on-exec.
constexpr const char* HELD_NAME = "held-by-the-program";

class ChildDescriptorsTest;

struct StarterCase {
    const char* name;
    // Starts `reporter` as that way starts its children, while this process holds the held file (the link row's
    // program holds its own).
    void (*start)(ChildDescriptorsTest& test, const fs::path& reporter);
};

void PrintTo(const StarterCase& param, std::ostream* out)
{
    *out << param.name;
}

class ChildDescriptorsTest : public orvel_test::StartupHarnessTest, public ::testing::WithParamInterface<StarterCase>
{
public:
    fs::path held() const { return home() / HELD_NAME; }

    // The program as it opens a link of a window while its session bus is in use: the address it was given stays.
    void open_link(const fs::path& reporter)
    {
        write_config();
        const char* search_path = std::getenv("PATH");
        const Environment environment
            = { { "PATH",
                    reporter.parent_path().string() + ":" + (search_path != nullptr ? search_path : "/usr/bin:/bin") },
                  { "DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent" },
                  { "ORVEL_HARNESS_OPEN_LINK_HOLDING", held().string() } };
        ASSERT_EQ(start({}, environment).exit_code, 0) << log();
        EXPECT_NE(log().find("link opened=true"), std::string::npos) << log();
    }

    // The descriptors the reporter had, as `ls -l` lists them; empty when it did not run.
    std::string report(const fs::path& reporter) const
    {
        const fs::path seen = reporter.string() + ".seen";
        return orvel_test::ScratchFolder::file_shows(seen, "total", std::chrono::seconds(20))
            ? orvel_test::ScratchFolder::read_file(seen)
            : std::string();
    }
};

void start_child_process(ChildDescriptorsTest&, const fs::path& reporter)
{
    ChildProcessOptions options;
    options.argv = { reporter.string() };
    const ChildProcessResult result = run_child_process(options, orvel_test::load_scaled(std::chrono::seconds(30)));
    EXPECT_TRUE(result.success()) << result.start_error << result.err;
}

void lock_screen(ChildDescriptorsTest&, const fs::path& reporter)
{
    ProcessScreenLocker({ reporter.string() }).lock_screen();
}

void probe_power(ChildDescriptorsTest&, const fs::path& reporter)
{
    const std::unique_ptr<SystemPowerSources> sources = make_system_power_sources("/nonexistent", 30000);
    QEventLoop loop;
    std::optional<SystemPowerSources::RunResult> ran;
    sources->run(reporter.string(), {}, [&](const SystemPowerSources::RunResult& result) {
        ran = result;
        loop.quit();
    });
    QTimer::singleShot(orvel_test::load_scaled_ms(30000), &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(ran.has_value());
    EXPECT_TRUE(ran->finished);
}

void start_presence_process(ChildDescriptorsTest&, const fs::path& reporter)
{
    GameConnectionPresenceProcessManager manager(nullptr);
    manager._start_presence_process(reporter, {});
    ASSERT_EQ(manager.presence_processes().size(), 1u);
    manager.presence_processes().front()->waitForFinished(orvel_test::load_scaled_ms(30000));
    manager.stop();
}

void open_link(ChildDescriptorsTest& test, const fs::path& reporter)
{
    test.open_link(reporter);
}

// Every way the program starts a program: the child gets its standard streams and none of the descriptors the
// program holds, which it would otherwise keep (a connection, a camera, the single-instance lock) for as long as it
// runs, a browser past the program's own end.
TEST_P(ChildDescriptorsTest, TheChildHoldsNoneOfTheProgramsDescriptors)
{
    // Reports its descriptors; named as the opener the links go to, so one stand-in serves every row.
    const fs::path reporter = home() / "bin/xdg-open";
    fs::create_directories(reporter.parent_path());
    _scratch.write_file(
        "bin/xdg-open", "#!/bin/sh\nls -l /proc/$$/fd > \"$0.tmp\" 2>&1 && mv \"$0.tmp\" \"$0.seen\"\n");
    ::chmod(reporter.c_str(), 0755);

    const int fd = ::open(held().c_str(), O_RDWR | O_CREAT, 0600);   // no close-on-exec
    ASSERT_GE(fd, 0);
    GetParam().start(*this, reporter);
    ::close(fd);

    const std::string seen = report(reporter);
    ASSERT_FALSE(seen.empty()) << "the child did not run";
    EXPECT_EQ(seen.find(HELD_NAME), std::string::npos) << seen;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Starters, ChildDescriptorsTest, ::testing::Values(
    StarterCase{"ChildProcess", &start_child_process},
    StarterCase{"ScreenLocker", &lock_screen},
    StarterCase{"PowerProbe", &probe_power},
    StarterCase{"PresenceProcess", &start_presence_process},
    StarterCase{"WindowLink", &open_link}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}   // namespace
