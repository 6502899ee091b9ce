#include <gtest/gtest.h>

#include "Common/Backend/camera_utils.h"
#include "tests/Common/Backend/LogCapture.h"

namespace {

struct FormatCase { const char* name; std::vector<std::string> formats; std::string preferred; };
class PreferredFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PreferredFormatTest, PicksRateThenHeight)
{
    EXPECT_EQ(get_preferred_camera_format(GetParam().formats), GetParam().preferred);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferredFormatTest, ::testing::Values(
    FormatCase{"HeightNearest720", {"1920x1080@60", "640x360@60", "1280x720@60"}, "1280x720@60"},
    FormatCase{"EarlierOfEqualDistance", {"640x480@60", "1280x960@60"}, "640x480@60"},
    FormatCase{"Lower240Beats360", {"640x480@60", "1920x1080@60"}, "640x480@60"},
    FormatCase{"RateBeforeHeight", {"1920x1080@30", "640x480@60"}, "640x480@60"},
    FormatCase{"SmallFormatsDoNotCount", {"320x240@60", "1280x720@30"}, "1280x720@30"},
    FormatCase{"NinetyBeforeThirty", {"1280x720@30", "1280x720@90"}, "1280x720@90"},
    FormatCase{"NoPreferredRate", {"640x480@25", "1280x720@25"}, "640x480@25"},
    FormatCase{"Height300DoesNotCount", {"400x300@60", "1280x720@30"}, "1280x720@30"},
    FormatCase{"Height301Counts", {"400x301@60", "1280x720@30"}, "400x301@60"},
    FormatCase{"FiftyFiveIsNotSixty", {"1280x720@55", "640x480@30"}, "640x480@30"},
    FormatCase{"FiftyFiveAndAHalfIs", {"1280x720@55.5", "640x480@30"}, "1280x720@55.5"},
    FormatCase{"NtscRate", {"640x480@29.97"}, "640x480@29.97"},
    FormatCase{"PythonFloatText", {" 1280 x 7_20 @ 6e1 "}, " 1280 x 7_20 @ 6e1 "},
    FormatCase{"Empty", {}, ""},
    FormatCase{"MalformedSkipped", {"garbage", "1280x720", "640xabc@60", "1280x720@60"}, "1280x720@60"},
    FormatCase{"OnlyMalformedGivesTheFirst", {"garbage", "x@"}, "garbage"},
    FormatCase{"NanRate", {"1280x720@nan", "640x480@30"}, "640x480@30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraUtilsTest, MalformedFormatsAreLoggedOnce)
{
    LogCapture log;
    get_preferred_camera_format({"garbage", "1280x720@60"});
    EXPECT_EQ(log.count_containing("camera_utils: skipping malformed camera format 'garbage'"), 1u);
    EXPECT_EQ(_extract_formats_at_framerate({"1280x720@59", "1280x720@65", "640x480@60"}, 60.0),
              (std::vector<std::string>{"1280x720@59", "640x480@60"}));
}

}   // namespace
