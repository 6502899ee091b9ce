#include "Hushlens/GUI/APIDefinitions.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace {

static_assert(!std::is_default_constructible_v<FeaturesEnabledConfig>);
static_assert(!std::is_constructible_v<FeaturesEnabledConfig, bool, bool, bool, bool, bool>);

TEST(FeaturesEnabledConfigTest, KeepsTheSixSwitchesInOrder)
{
    const FeaturesEnabledConfig features(true, false, true, false, false, true);
    EXPECT_TRUE(features.privacy_view_enabled());
    EXPECT_FALSE(features.presence_detection_enabled());
    EXPECT_TRUE(features.gaze_overlay_enabled());
    EXPECT_FALSE(features.window_switching_enabled());
    EXPECT_FALSE(features.mouse_jump_enabled());
    EXPECT_TRUE(features.mouse_warping_enabled());
    EXPECT_NE(features, FeaturesEnabledConfig(true, false, true, false, true, false));
}

}   // namespace
