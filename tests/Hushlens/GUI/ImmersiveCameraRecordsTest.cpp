#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Hushlens/GUI/APIDefinitions.h"

namespace {

InGameCameraAdvancedDoFSettingsConfig _axis(double abs_max_input = 30.0, double deadzone = 0.0, double max_output = 90.0)
{
    return InGameCameraAdvancedDoFSettingsConfig(abs_max_input, true, deadzone, max_output, 58, 50);
}

InGameCameraBasicSettingsConfig _basic()
{
    return InGameCameraBasicSettingsConfig(50, 50, 100, 50, 100, 30, true, true, true);
}

InGameCameraAdvancedSettingsConfig _advanced()
{
    return InGameCameraAdvancedSettingsConfig(_axis(), _axis(), _axis(), _axis(), _axis(), _axis(), _axis(), _axis());
}

struct NumberCase {
    const char* name;
    double a;
    double b;
    bool close;
};

class PracticallyEqualNumberTest : public ::testing::TestWithParam<NumberCase> {};

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

}   // namespace

TEST_P(PracticallyEqualNumberTest, RelativeToleranceOnly)
{
    EXPECT_EQ(practically_equal_numbers(GetParam().a, GetParam().b), GetParam().close);
    EXPECT_EQ(practically_equal_numbers(GetParam().b, GetParam().a), GetParam().close);
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticallyEqualNumberTest, ::testing::Values(
    NumberCase{"WithinTolerance", 30.0, 30.0002, true},
    NumberCase{"BeyondTolerance", 30.0, 30.001, false},
    NumberCase{"NoAbsoluteTolerance", 0.0, 1e-09, false},
    NumberCase{"SignedZeros", -0.0, 0.0, true},
    NumberCase{"NaN", NaN, NaN, false},
    NumberCase{"EqualInfinities", INF, INF, true},
    NumberCase{"InfinityAgainstLarge", INF, 1e308, false},
    NumberCase{"IntegersInRange", 199, 200, false},
    NumberCase{"LargeIntegers", 99999, 100000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImmersiveCameraRecordsTest, AxisComparison)
{
    EXPECT_TRUE(_axis().practically_equal(_axis()));
    EXPECT_TRUE(_axis(30.0).practically_equal(_axis(30.0002)));
    EXPECT_FALSE(_axis(30.0).practically_equal(_axis(30.001)));
    EXPECT_FALSE(_axis(30.0, 0.0).practically_equal(_axis(30.0, 1e-09)));
    EXPECT_FALSE(_axis(30.0, 0.0, 90.0).practically_equal(_axis(30.0, 0.0, -90.0)));
    EXPECT_FALSE(_axis(NaN).practically_equal(_axis(NaN)));
    EXPECT_FALSE(_axis().practically_equal(_axis().with_enabled(false)));
    EXPECT_FALSE(_axis().practically_equal(_axis().with_exponent(57)));
}

TEST(ImmersiveCameraRecordsTest, BasicComparison)
{
    EXPECT_TRUE(_basic().practically_equal(_basic()));
    EXPECT_FALSE(_basic().practically_equal(_basic().with_head_tracking_sensitivity(199)));
    EXPECT_FALSE(_basic().practically_equal(_basic().with_position_linked_to_view(false)));
    // The master switch silences output; the values stay and still count.
    const auto silenced = _basic().with_enable_response_to_head_tracking(false);
    EXPECT_EQ(silenced.head_tracking_sensitivity(), 100);
    EXPECT_FALSE(silenced.with_head_tracking_stability(20).practically_equal(silenced));
}

TEST(ImmersiveCameraRecordsTest, AdvancedComparisonReachesTheLastAxis)
{
    const auto other = _advanced().with_eyes_pitch(_axis().with_max_output(35.0));
    EXPECT_FALSE(_advanced().practically_equal(other));
    EXPECT_TRUE(_advanced().practically_equal(_advanced().with_eyes_pitch(_axis(30.0001))));
}

TEST(ImmersiveCameraRecordsTest, AxesByName)
{
    const auto advanced = _advanced().with_axis("head_roll", _axis(15.0));
    EXPECT_EQ(InGameCameraAdvancedSettingsConfig::FIELD_NAMES.size(), 8u);
    EXPECT_EQ(InGameCameraAdvancedSettingsConfig::FIELD_NAMES.front(), "head_yaw");
    EXPECT_EQ(InGameCameraAdvancedSettingsConfig::FIELD_NAMES.back(), "eyes_pitch");
    EXPECT_EQ(advanced.axis("head_roll").abs_max_input(), 15.0);
    EXPECT_EQ(advanced.head_roll(), advanced.axis("head_roll"));
    EXPECT_THROW(advanced.axis("head_w"), std::out_of_range);
}

TEST(ImmersiveCameraRecordsTest, CopiesLeaveTheOriginal)
{
    const auto basic = _basic();
    const auto copy = basic.with_eye_tracking_responsiveness(100);
    EXPECT_EQ(basic.eye_tracking_responsiveness(), 30);
    EXPECT_EQ(copy.eye_tracking_responsiveness(), 100);
    EXPECT_NE(basic, copy);
    EXPECT_EQ(basic, _basic());
}

TEST(ProfileSettingsRecordTest, ComparesTheCameraSettingsOnly)
{
    const InGameCameraProfileSettingsConfig profile(InGameCameraProfileMetadata(QStringLiteral("a")), _basic(),
                                                    _advanced());
    EXPECT_FALSE(profile.steam_workshop_info().has_value());
    const auto other_meta = profile.with_metadata(InGameCameraProfileMetadata(QStringLiteral("b"), QStringLiteral("me")))
                                .with_steam_workshop_info(InGameCameraProfileSteamWorkshopInfo(7));
    EXPECT_TRUE(profile.practically_equal(other_meta));
    EXPECT_NE(profile, other_meta);
    EXPECT_FALSE(profile.practically_equal(profile.with_basic_settings(_basic().with_eye_tracking_stability(51))));
}

TEST(ProfileMetadataRecordTest, DescriptionAlone)
{
    const InGameCameraProfileMetadata metadata(QStringLiteral("only"));
    EXPECT_EQ(metadata.author(), "");
    EXPECT_TRUE(metadata.games().isEmpty());
    EXPECT_TRUE(metadata.genres().isEmpty());
}
