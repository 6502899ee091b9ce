// Starts of the program on one user folder, however it is named and whatever runtime folder each sees: exactly one
// runs, every other hands over to it and ends with status 0, or, where the running one takes nothing, says so and
// ends with another status; where the running one ends during the hand-over, the start runs in its place.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/MainWindowProcess/ProgramRuns.h"
#include "tests/support/OtherAccountSocket.h"

namespace orvel_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A start run to its end beside the instance.
ChildResult run_program(const EnvironmentChanges& changes)
{
    ChildOptions options;
    options.environment = changes;
    return run_child(ORVEL_PROGRAM, {}, options);
}

struct StartPairCase {
    const char* name;
    bool second_through_a_link;   // the second start names the home through a link to it
    std::chrono::milliseconds apart;
    // Private runtime folders under the home, by name; none: unset, and the channel is the abstract name.
    std::optional<std::string> first_runtime;
    std::optional<std::string> second_runtime;
    bool second_once_the_first_runs = false;   // as a later start beside a running one, rather than at once
};

class MainWindowStartPairTest : public ProgramRunsTest, public ::testing::WithParamInterface<StartPairCase>
{
protected:
    std::optional<fs::path> runtime_folder(const std::optional<std::string>& name) const
    {
        if (!name)
            return std::nullopt;
        const fs::path folder = home() / *name;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        return folder;
    }
};

TEST_P(MainWindowStartPairTest, LeavesOneInstanceAndTheOtherEndsWithStatusZero)
{
    const fs::path link = home() / "link";
    fs::create_directory_symlink(home(), link);
    const EnvironmentChanges first_environment = environment(home(), runtime_folder(GetParam().first_runtime));
    const EnvironmentChanges second_environment = environment(GetParam().second_through_a_link ? link : home(),
                                                              runtime_folder(GetParam().second_runtime));

    const pid_t first = start(first_environment);
    ASSERT_GT(first, 0);
    if (GetParam().second_once_the_first_runs) {
        ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", first))
            << log();
    }
    std::this_thread::sleep_for(GetParam().apart);   // the case's spacing of the starts, not a wait
    const pid_t second = start(second_environment);
    ASSERT_GT(second, 0);

    // One of them ends, having handed over, once the other listens; the other is the instance.
    const std::optional<Ended> ended = next_end(60s);
    ASSERT_TRUE(ended.has_value()) << "both still run\n" << log();
    EXPECT_EQ(ended->status, 0) << log();
    const pid_t instance = ended->pid == first ? second : first;
    ASSERT_TRUE(log_shows("UI watchdog started")) << log();
    EXPECT_FALSE(next_end(0ms).has_value()) << "the instance ended too\n" << log();
    EXPECT_EQ(occurrences(log(), "UI watchdog started"), 1u) << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();

    // The one that ended took nothing of the instance's with it: a start as either still reaches it.
    for (const EnvironmentChanges& later : {first_environment, second_environment}) {
        const ChildResult handed_over = run_program(later);
        EXPECT_EQ(handed_over.exit_code, 0) << handed_over.err << log();
    }
    EXPECT_FALSE(next_end(0ms).has_value()) << "the instance ended\n" << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();

    EXPECT_EQ(end_with(instance, SIGTERM), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowStartPairTest, ::testing::Values(
    StartPairCase{"AtOnce", false, 0ms, std::nullopt, std::nullopt},
    StartPairCase{"FiftyMillisecondsApart", false, 50ms, std::nullopt, std::nullopt},
    StartPairCase{"AtOnceThroughALinkToTheHome", true, 0ms, std::nullopt, std::nullopt},
    StartPairCase{"FiftyMillisecondsApartThroughALinkToTheHome", true, 50ms, std::nullopt, std::nullopt},
    StartPairCase{"AtOnceWithAPrivateRuntimeFolder", false, 0ms, "run", "run"},
    StartPairCase{"AtOnceTheFirstWithARuntimeFolderTheSecondWithout", false, 0ms, "run", std::nullopt},
    StartPairCase{"BesideARunningOneWithARuntimeFolderWithout", false, 0ms, "run", std::nullopt, true},
    StartPairCase{"BesideARunningOneWithoutARuntimeFolderWithOne", false, 0ms, std::nullopt, "run", true},
    StartPairCase{"AtOnceEachWithItsOwnRuntimeFolder", false, 0ms, "run", "run2"},
    StartPairCase{"BesideARunningOneEachWithItsOwnRuntimeFolder", false, 0ms, "run", "run2", true}),
    [](const auto& info) { return std::string(info.param.name); });

class MainWindowManyStartsTest : public ProgramRunsTest
{
protected:
    // Starts the program `starts` times at once: every start but one ends with status 0, the one left runs alone.
    pid_t starts_leave_one_instance(int starts)
    {
        for (int i = 0; i < starts; ++i)
            EXPECT_GT(start(environment(home())), 0);
        for (int i = 0; i < starts - 1; ++i) {
            const std::optional<Ended> ended = next_end(60s);
            EXPECT_TRUE(ended.has_value()) << starts - i << " still run\n" << log();
            if (!ended)
                return -1;
            EXPECT_EQ(ended->status, 0) << log();
        }
        EXPECT_EQ(_running.size(), 1u);
        EXPECT_TRUE(log_shows("UI watchdog started")) << log();
        EXPECT_EQ(occurrences(log(), "UI watchdog started"), 1u) << log();
        EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
        return _running.size() == 1 ? _running.front() : -1;
    }
};

TEST_F(MainWindowManyStartsTest, FiveStartsAtOnceLeaveOneInstance)
{
    const pid_t instance = starts_leave_one_instance(5);
    ASSERT_GT(instance, 0);
    EXPECT_EQ(end_with(instance, SIGTERM), 0) << log();
}

// A lock file that cannot be used (a folder in its place): the claim is still one step, and every start says so on
// its standard error.
TEST_F(MainWindowManyStartsTest, ThreeStartsAtOnceWithAnUnusableLockFileLeaveOneInstance)
{
    fs::create_directories(user_folder() / "Orvel Eye Zevarez.lock");
    constexpr int STARTS = 3;
    const pid_t instance = starts_leave_one_instance(STARTS);
    ASSERT_GT(instance, 0);
    const std::string said = "the single-instance lock cannot be used, the claim is the socket name @";
    EXPECT_EQ(occurrences(log(), said), static_cast<std::size_t>(STARTS)) << log();

    const ChildResult later = run_program(environment(home()));
    EXPECT_EQ(later.exit_code, 0) << later.err << log();
    EXPECT_EQ(occurrences(later.err, said), 1u) << later.err;
    EXPECT_NE(later.err.find("Orvel Eye Zevarez.lock: Is a directory"), std::string::npos) << later.err;
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
    EXPECT_EQ(end_with(instance, SIGTERM), 0) << log();
}

// A running one that takes nothing (stopped here; a hang that leaves its socket accepting is the same) is no
// hand-over: the second start says so, naming it, and ends with another status. Let go, the first quits as usual.
class MainWindowStoppedInstanceTest : public MainWindowStartPairTest {};

TEST_P(MainWindowStoppedInstanceTest, TheSecondStartSaysSoAndEndsWithAnotherStatus)
{
    const pid_t first = start(environment(home(), runtime_folder(GetParam().first_runtime)));
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", first)) << log();
    ASSERT_EQ(::kill(first, SIGSTOP), 0);

    const ChildResult second = run_program(environment(home(), runtime_folder(GetParam().second_runtime)));
    ::kill(first, SIGCONT);
    EXPECT_NE(second.exit_code, 0) << second.err;
    EXPECT_FALSE(second.timed_out);
    const std::string named = "(process " + std::to_string(first) + ")";
    EXPECT_NE(second.err.find("the hand-over failed"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(named), std::string::npos) << second.err;
    EXPECT_TRUE(log_shows("the hand-over failed, nothing was shown: the running instance " + named)) << log();

    EXPECT_EQ(end_with(first, SIGTERM), 0) << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowStoppedInstanceTest, ::testing::Values(
    StartPairCase{"WithoutARuntimeFolder", false, 0ms, std::nullopt, std::nullopt},
    StartPairCase{"TheFirstWithARuntimeFolderTheSecondWithout", false, 0ms, "run", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A running one that ends during the hand-over, stopped with the request untaken and then killed, or killed in its
// own start, took nothing: the second start claims again and runs as the instance, and a later start hands over
// to it.
struct EndedInstanceCase {
    const char* name;
    bool stopped_once_it_runs;   // else killed during its own start, once it holds the claim
    std::chrono::milliseconds killed_after;   // from the second start
};

class MainWindowEndedInstanceTest : public ProgramRunsTest, public ::testing::WithParamInterface<EndedInstanceCase>
{
};

TEST_P(MainWindowEndedInstanceTest, TheSecondStartRunsAsTheInstance)
{
    const fs::path log_file = user_folder() / "log.txt";
    const pid_t first = start(environment(home()));
    ASSERT_GT(first, 0);
    if (GetParam().stopped_once_it_runs) {
        ASSERT_TRUE(wait_for_text_of_program(log_file.string(), "UI watchdog started", first)) << log();
        ASSERT_EQ(::kill(first, SIGSTOP), 0);
    } else {
        ASSERT_TRUE(wait_for_text_of_program(log_file.string(), "App.run start", first)) << log();
    }
    // The second start's log on its own: the first's lines stay in the file it holds open.
    fs::rename(log_file, user_folder() / "first_run_log.txt");
    const pid_t second = start(environment(home()));
    ASSERT_GT(second, 0);
    std::this_thread::sleep_for(GetParam().killed_after);   // the case's moment, not a wait
    EXPECT_EQ(end_with(first, SIGKILL), 128 + SIGKILL);

    EXPECT_TRUE(wait_for_text_of_program(log_file.string(), "UI watchdog started", second)) << log();
    EXPECT_FALSE(next_end(0ms).has_value()) << "the second start ended\n" << log();
    EXPECT_EQ(occurrences(log(), "the hand-over failed"), 0u) << log();
    const ChildResult handed_over = run_program(environment(home()));
    EXPECT_EQ(handed_over.exit_code, 0) << handed_over.err << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
    EXPECT_EQ(end_with(second, SIGTERM), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowEndedInstanceTest, ::testing::Values(
    EndedInstanceCase{"StoppedThenKilledAFifthOfASecondLater", true, 200ms},
    EndedInstanceCase{"StoppedThenKilledASecondLater", true, 1000ms},
    EndedInstanceCase{"KilledDuringItsOwnStart", false, 200ms}),
    [](const auto& info) { return std::string(info.param.name); });

// Another account binds the abstract name this user's instance listens on first, with its backlog full: a start
// runs all the same, at the next name, and says whose the name is; a later start hands over to it.
class MainWindowSquattedNameTest : public ProgramRunsTest {};

TEST_F(MainWindowSquattedNameTest, TheStartRunsAtTheNextNameAndSaysWhoseTheNameIs)
{
    if (!OtherAccountSocket::can_be_made())
        GTEST_SKIP() << "needs root to bind the name as another account";
    // The name, as the instance records it where it listens.
    const fs::path record = user_folder() / "Orvel Eye Zevarez.instance";
    const pid_t first = start(environment(home()));
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_for_text_of_program(record.string(), "\nabstract ", first)) << log();
    const std::string recorded = ScratchFolder::read_file(record);
    const std::size_t begin = recorded.find("\nabstract ") + std::string("\nabstract ").size();
    const std::string name = recorded.substr(begin, recorded.find('\n', begin) - begin);
    EXPECT_EQ(end_with(first, SIGTERM), 0) << log();

    const OtherAccountSocket squatter(name, OtherAccountSocket::Mode::ListeningFull);
    ASSERT_TRUE(squatter.ready());
    fs::rename(user_folder() / "log.txt", user_folder() / "first_run_log.txt");
    const pid_t second = start(environment(home()));
    ASSERT_GT(second, 0);
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", second)) << log();
    const std::string said = "another account (uid " + std::to_string(OtherAccountSocket::ACCOUNT)
        + ") has bound the socket name @" + name + " ";
    EXPECT_TRUE(log_shows(said)) << log();
    EXPECT_TRUE(wait_for_text_of_program(record.string(), "\nabstract " + name + ".2\n", second))
        << ScratchFolder::read_file(record);

    const ChildResult handed_over = run_program(environment(home()));
    EXPECT_EQ(handed_over.exit_code, 0) << handed_over.err << log();
    EXPECT_EQ(occurrences(handed_over.err, said), 1u) << handed_over.err;
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
    EXPECT_EQ(end_with(second, SIGTERM), 0) << log();
}

// A second start inside a sandbox with a pid namespace of its own (as a game's runtime container starts one), the home
// and the runtime folder shared: it sees no pid of the instance outside, which is shown once all the same, and the
// start ends with status 0 at once, not after the wait for a holder that does not answer.
class MainWindowPidNamespaceTest : public MainWindowStartPairTest {};

TEST_P(MainWindowPidNamespaceTest, TheInstanceOutsideIsShownOnceAndTheStartEndsWithStatusZero)
{
    const std::vector<std::string> sandbox = {"--dev-bind", "/", "/", "--proc", "/proc", "--unshare-pid",
                                              "--die-with-parent"};
    std::vector<std::string> trial = sandbox;
    trial.push_back("true");
    if (!fs::exists("/usr/bin/bwrap") || run_child("/usr/bin/bwrap", trial).exit_code != 0)
        GTEST_SKIP() << "bwrap cannot give this account a pid namespace";
    const EnvironmentChanges changes = environment(home(), runtime_folder(GetParam().first_runtime));
    const pid_t first = start(changes);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(wait_for_text_of_program((user_folder() / "log.txt").string(), "UI watchdog started", first)) << log();
    const std::string shown = "showing active window";
    const std::size_t before = occurrences(log(), shown);

    std::vector<std::string> arguments = sandbox;
    arguments.push_back(ORVEL_PROGRAM);
    ChildOptions options;
    options.environment = changes;
    const auto started = std::chrono::steady_clock::now();
    const ChildResult second = run_child("/usr/bin/bwrap", arguments, options);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(second.exit_code, 0) << second.err << log();
    EXPECT_LT(took, 15s) << "the start waited as for a holder that does not answer";
    // The window comes up a moment after the request; a second request would come within as long again.
    const auto until = std::chrono::steady_clock::now() + load_scaled(10s);
    while (occurrences(log(), shown) == before && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);   // polling the log
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(occurrences(log(), shown), before + 1) << log();
    EXPECT_EQ(occurrences(log(), "App.run start"), 1u) << log();
    EXPECT_EQ(end_with(first, SIGTERM), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowPidNamespaceTest, ::testing::Values(
    StartPairCase{"WithARuntimeFolder", false, 0ms, "run", "run"},
    StartPairCase{"WithoutARuntimeFolder", false, 0ms, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
