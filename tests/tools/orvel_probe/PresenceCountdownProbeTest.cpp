#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

orvel_test::ChildResult _run(const std::vector<std::string>& values)
{
    std::vector<std::string> arguments { "presence-countdown" };
    arguments.insert(arguments.end(), values.begin(), values.end());
    orvel_test::ChildOptions options;
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.timeout = std::chrono::seconds(30);
    return orvel_test::run_child(ORVEL_PROBE_PATH, arguments, options);
}

TEST(PresenceCountdownProbeTest, PrintsTheToastAfterEachValue)
{
    const auto result = _run({ "5.5", "5.49", "4.5", "3.5", "6.0", "2.5", "R:2.0", "R:1.0", "3.0", "0.5", "0.09",
        "0.05" });
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
        "5.5 none -\n"
        "5.49 shown Session will lock in 5 seconds\n"
        "4.5 updated Session will lock in 4 seconds\n"
        "3.5 updated Session will lock in 4 seconds\n"
        "6.0 none Session will lock in 4 seconds\n"
        "2.5 updated Session will lock in 2 seconds\n"
        "R:2.0 closed -\n"
        "R:1.0 none -\n"
        "3.0 shown Session will lock in 3 seconds\n"
        "0.5 updated Session will now lock...\n"
        "0.09 closed -\n"
        "0.05 none -\n");
}

TEST(PresenceCountdownProbeTest, RefusesAListWithAWordThatIsNoNumberBeforeRunningAnything)
{
    for (const std::vector<std::string>& values :
        { std::vector<std::string> { "3.0", "soon" }, std::vector<std::string> { "R:" }, std::vector<std::string> {} }) {
        const auto result = _run(values);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: orvel_probe presence-countdown VALUE..."), std::string::npos);
    }
}

}   // namespace
