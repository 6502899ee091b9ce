// The helper's event lines: every field a text, keys sorted, and a line only for text that is UTF-8.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "update_helper/UpdateHelperEvents.h"

namespace {

TEST(UpdateHelperEventLineTest, WritesOneCompactObjectWithSortedKeysAndTheEventName)
{
    const auto line = update_helper_event_line("download_progress", {{"percent", "5"}, {"bytes", "caf\xc3\xa9 \xf0\x9f\x98\x80"}, {"event", "other"}});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "{\"bytes\":\"caf\xc3\xa9 \xf0\x9f\x98\x80\",\"event\":\"download_progress\",\"percent\":\"5\"}");
}

struct BadTextCase {
    const char* name;
    std::string text;
};

class UpdateHelperEventLineBadTextTest : public ::testing::TestWithParam<BadTextCase> {};

// The same refusal wherever the text stands: in the event name, a key or a value.
TEST_P(UpdateHelperEventLineBadTextTest, GivesNoLine)
{
    const std::string& text = GetParam().text;
    EXPECT_FALSE(update_helper_event_line(text, {}).has_value());
    EXPECT_FALSE(update_helper_event_line("failed", {{text, "x"}}).has_value());
    EXPECT_FALSE(update_helper_event_line("failed", {{"error", text}}).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateHelperEventLineBadTextTest, ::testing::Values(
    BadTextCase{"LoneContinuationByte", "a\x80"},
    BadTextCase{"TruncatedSequence", "ab\xe2\x82"},
    BadTextCase{"OverlongSlash", "\xc0\xaf"},
    BadTextCase{"OverlongThreeBytes", "\xe0\x80\xaf"},
    BadTextCase{"Surrogate", "\xed\xa0\x80"},
    BadTextCase{"BeyondTheLastCodePoint", "\xf4\x90\x80\x80"},
    BadTextCase{"InvalidLeadByte", "\xff"},
    BadTextCase{"AfterALongAsciiRun", std::string(40, 'a') + "\xc3"}),
    [](const ::testing::TestParamInfo<BadTextCase>& info) { return std::string(info.param.name); });

// The largest code point and the last ones before and after the surrogates are text.
TEST(UpdateHelperEventLineTest, WritesTheEdgesOfTheCodeSpace)
{
    for (const std::string text : {"\xf4\x8f\xbf\xbf", "\xed\x9f\xbf", "\xee\x80\x80", "\x7f", "\xc2\x80"}) {
        const auto line = update_helper_event_line("failed", {{"error", text}});
        ASSERT_TRUE(line.has_value()) << text;
        EXPECT_EQ(nlohmann::json::parse(*line).at("error"), text);
    }
}

}   // namespace
