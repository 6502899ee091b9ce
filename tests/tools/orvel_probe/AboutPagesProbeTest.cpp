#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/JsonLines.h"
#include "tests/support/ScratchFolder.h"

namespace {

orvel_test::ChildResult _run_about_probe(const std::vector<std::string>& arguments)
{
    return orvel_test::run_child(ORVEL_PROBE_PATH, arguments);
}

TEST(AboutPagesProbeTest, AboutVersionPrintsTheVersionLine)
{
    const auto result = _run_about_probe({"about-version", "1.02.0030", "0042"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "1.2.30 (build 0042)\n");
    EXPECT_EQ(_run_about_probe({"about-version", "1.2"}).exit_code, 2);
}

TEST(AboutPagesProbeTest, CreditsPrintsTheDialogsTitleAndTextOrTheFallbackWithTheErrorOnStandardError)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("credits.txt", "Qt <i>6</i>\r\n");
    auto result = _run_about_probe({"credits", "--file", file.string()});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const nlohmann::json shown = nlohmann::json::parse(result.out);
    EXPECT_EQ(shown["title"], "Third-Party Software Credits");
    EXPECT_EQ(shown["text"], "Qt <i>6</i>\n");

    result = _run_about_probe({"credits", "--file", (scratch / "missing.txt").string()});
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_EQ(nlohmann::json::parse(result.out)["text"], "Third-party credits are unavailable.");
    EXPECT_NE(result.err.find("Could not load third-party credits: "), std::string::npos) << result.err;
}

TEST(AboutPagesProbeTest, UserAuthPrintsEachStatusFromTheModulesThreadUntilTheOutcome)
{
    orvel_test::ScratchFolder scratch;
    const auto scenario = scratch.write_file(
        "scenario.json", R"({"accounts": [{"email": "a@b.ch", "password": "pw"}], "start_status": "NOT_SIGNED_IN"})");
    auto result = _run_about_probe({"user-auth", "--scenario", scenario.string(), "--email", "a@b.ch", "--password",
                                    "pw"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    auto lines = orvel_test::json_lines(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[0]["status"], "NOT_SIGNED_IN");
    EXPECT_EQ(lines[1]["status"], "AUTHORIZED");
    EXPECT_EQ(lines[1]["caller_thread"], false);

    result = _run_about_probe({"user-auth", "--scenario", scenario.string(), "--browser", "--cancel-after-ms", "10"});
    lines = orvel_test::json_lines(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[1]["status"], "CANCELLED");
    EXPECT_EQ(_run_about_probe({"user-auth", "--browser", "--email", "a@b.ch"}).exit_code, 2);
}

}   // namespace
