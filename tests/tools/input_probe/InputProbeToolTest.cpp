#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchLocale.h"

namespace {

// The listening time reads as written under the user's locale too, where a decimal comma is the rule.
class InputProbeLocaleTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(InputProbeLocaleTest, ListensForTheTimeAsWritten)
{
    std::optional<orvel_test::ScratchLocale> locale;
    orvel_test::ChildOptions options;
    if (const char* language = GetParam(); *language != '\0') {
        if (locale.emplace(language).failure())
            GTEST_SKIP() << *locale->failure();
        options.environment["LANG"] = std::string(language) + ".UTF-8";
    }
    const orvel_test::ScratchFolder home;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    const auto started = std::chrono::steady_clock::now();
    const auto result = orvel_test::run_child(INPUT_PROBE, { "listen", "--seconds", "0.6" }, options);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("\"event\":\"backend\""), std::string::npos) << result.out;
    EXPECT_GE(took, std::chrono::milliseconds(600));
}

INSTANTIATE_TEST_SUITE_P(Locales, InputProbeLocaleTest, ::testing::Values("", "de_DE"),
    [](const auto& info) { return *info.param == '\0' ? std::string("CLocale") : std::string(info.param); });

TEST(InputProbeToolTest, ATimeThatIsNoNumberIsRefused)
{
    const auto result = orvel_test::run_child(INPUT_PROBE, { "listen", "--seconds", "soon" }, {});
    EXPECT_EQ(result.exit_code, 2) << result.err;
    EXPECT_NE(result.err.find("usage: input_probe"), std::string::npos) << result.err;
}

}   // namespace
