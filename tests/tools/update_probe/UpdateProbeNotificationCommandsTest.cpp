#include <algorithm>
#include <sys/stat.h>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

using orvel_test::ScratchFolder;

namespace {

orvel_test::ChildResult _notification_probe(const std::vector<std::string>& arguments, const ScratchFolder& home,
                                            const std::string& path = {})
{
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    if (!path.empty())
        options.environment["PATH"] = path;
    return orvel_test::run_child(UPDATE_PROBE, arguments, options);
}

struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
};

void PrintTo(const TextCase& text_case, std::ostream* os)
{
    *os << text_case.name;
}

class UpdateProbeTextCommandsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(UpdateProbeTextCommandsTest, Answers)
{
    ScratchFolder home;
    const auto run = _notification_probe(GetParam().arguments, home);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UpdateProbeTextCommandsTest,
    ::testing::Values(
        TextCase{"PrettyVersion", {"pretty-version", "2.06.0003"}, "2.6.3\n"},
        TextCase{"PrettyVersionNotNumeric", {"pretty-version", "2.x"}, "2.x\n"},
        TextCase{"LinuxActions", {"action-texts", "Linux"}, "Update Now\nRelaunch Now\n"},
        TextCase{"OtherActions", {"action-texts", "Windows"}, "Prepare Update\nInstall\n"},
        TextCase{"UriBuildEncodes",
                 {"uri", "build", "install", "a/b&c=d"},
                 "orvel-eye-tracker-update://action?action=install&build=a%2Fb%26c%3Dd\n"},
        TextCase{"UriParse",
                 {"uri", "parse", "orvel-eye-tracker-update://action?action=later&build=53200"},
                 "[\"later\",\"53200\"]\n"},
        TextCase{"UriParseForeign", {"uri", "parse", "https://orvel.example/?action=later&build=1"}, "null\n"},
        TextCase{"UriFindSkipsProgram",
                 {"uri", "find", "orvel-eye-tracker-update://self", "--flag",
                  "Orvel-Eye-Tracker-Update://action?action=prepare&build=7"},
                 "Orvel-Eye-Tracker-Update://action?action=prepare&build=7\n"},
        TextCase{"UriFindNone", {"uri", "find", "/opt/app", "--minimized"}, "\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(UpdateProbeNotificationCommandsTest, InvalidActionFailsWithItsMessage)
{
    ScratchFolder home;
    const auto run = _notification_probe({"uri", "build", "delete", "1"}, home);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Invalid Windows update notification action"), std::string::npos) << run.err;
}

struct AnswerCase {
    const char* name;
    const char* before_answer;   // what the notification service does before the user's click comes back
};

void PrintTo(const AnswerCase& answer_case, std::ostream* os)
{
    *os << answer_case.name;
}

class UpdateProbeNotifyAnswerTest : public ::testing::TestWithParam<AnswerCase>
{
};

// The run waits for the click however late it comes, and ends with it.
TEST_P(UpdateProbeNotifyAnswerTest, NotifyShowsOncePerBuildAndPrintsTheClick)
{
    ScratchFolder home;
    const auto tool = home.write_file("bin/notify-send", std::string("#!/bin/sh\necho \"$@\" >> \"$HOME/calls\"\n")
                                                             + GetParam().before_answer + "echo primary\n");
    ASSERT_EQ(::chmod(tool.c_str(), 0755), 0);
    // A limit the run never meets: it ends with the click, long before the test's own limit for the child.
    const auto run = _notification_probe({"notify", "ready", "--version", "2.7.1", "--build", "53200", "--primary",
                                          "Relaunch Now", "--body", "Ready.", "--twice", "--seconds", "600"},
                                         home, (home.path() / "bin").string() + ":/usr/bin:/bin");
    ASSERT_FALSE(run.timed_out) << run.err;
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"signal", "primaryActionRequested"}, {"kind", "ready"}, {"build_id", "53200"}}));
    const std::string calls = ScratchFolder::read_file(home.path() / "calls");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 1) << calls;
    EXPECT_NE(calls.find("--action=primary=Relaunch Now --action=later=Later -- "), std::string::npos) << calls;
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateProbeNotifyAnswerTest,
                         ::testing::Values(AnswerCase{"AtOnce", ""}, AnswerCase{"TwoSecondsLate", "sleep 2\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateProbeNotificationCommandsTest, NotifyEndsAnUnansweredNotification)
{
    ScratchFolder home;
    const auto tool = home.write_file("bin/notify-send", "#!/bin/sh\nexec sleep 600\n");
    ASSERT_EQ(::chmod(tool.c_str(), 0755), 0);
    const auto run = _notification_probe(
        {"notify", "available", "--version", "2.7.1", "--build", "9", "--primary", "Update Now", "--seconds", "0"},
        home, (home.path() / "bin").string() + ":/usr/bin:/bin");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(UpdateProbeNotificationCommandsTest, ReleaseNotesDialogOpensOnlySafeLinksAndLoadsNothing)
{
    ScratchFolder home;
    const auto secret = home.write_file("secret.css", "p { color: red; }");
    const auto notes = home.write_file(
        "notes.html", "<link rel=\"stylesheet\" href=\"" + secret.string() + "\"><p>New <a href=\"https://orvel.example/"
                          "n\">notes</a> <a href=\"http://orvel.example/p\">plain</a> <img src=\"" + secret.string()
                          + "\"></p>");
    const auto run = _notification_probe({"release-notes-dialog", "--html", notes.string(), "--version", "2.7.1",
                                          "--installed", "--click", "https://orvel.example/n", "--click",
                                          "http://orvel.example/p", "--click", "mailto:help@orvel.example"},
                                         home);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    EXPECT_EQ(out["title"], "Release Notes");
    EXPECT_EQ(out["context"], "Version 2.7.1 installed successfully.");
    EXPECT_EQ(out["opened"], (nlohmann::json{"https://orvel.example/n", "mailto:help@orvel.example"}));
}

// Notes naming a FIFO as a picture: showing and painting them must not wait for a writer that never comes.
TEST(UpdateProbeNotificationCommandsTest, ReleaseNotesNamingAFifoDoNotFreezeTheDialog)
{
    ScratchFolder home;
    const auto fifo = home.path() / "picture.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto notes = home.write_file("notes.html", "<p>New</p><img src=\"" + fifo.string() + "\"><img src=\"file://"
                                                         + fifo.string() + "\">");
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(20);
    const auto run = orvel_test::run_child(UPDATE_PROBE, {"release-notes-dialog", "--html", notes.string()}, options);
    EXPECT_FALSE(run.timed_out);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["title"], "Release Notes");
}

TEST(UpdateProbeNotificationCommandsTest, ReleaseNotesDialogWithoutInstallHasNoContextAndMissingFileFails)
{
    ScratchFolder home;
    const auto notes = home.write_file("notes.html", "<p>x</p>");
    const auto run = _notification_probe({"release-notes-dialog", "--html", notes.string()}, home);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(nlohmann::json::parse(run.out)["context"].is_null());
    EXPECT_EQ(_notification_probe({"release-notes-dialog", "--html", (home.path() / "none").string()}, home).exit_code,
              1);
    EXPECT_EQ(_notification_probe({"release-notes-dialog"}, home).exit_code, 2);
}

}   // namespace
