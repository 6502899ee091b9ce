// One output line of an update helper as the application reads it: a JSON object with a truthy "event", else
// the text parser's event, tried only when the line is no JSON value (or null).
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Common/Updater/updater.h"

namespace {

struct LineCase {
    const char* name;
    std::string line;
    bool text_parser_asked;
    std::optional<std::string> event;   // the event name read, or none
};

class HelperLineEventTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(HelperLineEventTest, ReadsTheJsonEventOrAsksTheTextParser)
{
    bool asked = false;
    const updater::HelperTextEventParser parser = [&asked](std::string_view) {
        asked = true;
        UpdateJson event = UpdateJson::object();
        event["event"] = "from_text";
        return std::optional<UpdateJson>(event);
    };
    const auto event = updater::_helper_line_event(GetParam().line, parser);
    EXPECT_EQ(asked, GetParam().text_parser_asked);
    ASSERT_EQ(event.has_value(), GetParam().event.has_value());
    if (event) {
        EXPECT_EQ(event->at("event"), *GetParam().event);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HelperLineEventTest, ::testing::Values(
    LineCase{"JsonEvent", "{\"event\": \"staged\", \"path\": \"/x\"}\n", false, "staged"},
    LineCase{"JsonEventWithCarriageReturn", "{\"event\": \"staged\"}\r\n", false, "staged"},
    LineCase{"JsonWithoutEvent", "{\"path\": \"/x\"}", false, std::nullopt},
    LineCase{"JsonWithEmptyEvent", "{\"event\": \"\"}", false, std::nullopt},
    LineCase{"JsonNumber", "42", false, std::nullopt},
    LineCase{"JsonNull", "null", true, "from_text"},
    LineCase{"ProgressText", " 12% done (1.00 of 8.00 MiB)...", true, "from_text"},
    LineCase{"BrokenJson", "{\"event\": \"staged\"", true, "from_text"},
    LineCase{"Empty", "\n", true, "from_text"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(HelperLineEventTest, NoTextParserReadsOnlyJson)
{
    EXPECT_FALSE(updater::_helper_line_event("12% done", nullptr).has_value());
    EXPECT_EQ(updater::_helper_line_event("{\"event\":\"x\"}", nullptr)->at("event"), "x");
}

}   // namespace
