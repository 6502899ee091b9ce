#include "Common/GUI/OverlayPresentationPolicy.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Display = OverlayPresentationPolicy::Display;

struct DecisionCase
{
    std::string name;
    Display display;
    CompositorState compositor;
    OverlayPresentation expected;
    std::string hidden_reason;   // empty unless hidden
};

class OverlayPresentationDecisionTest : public ::testing::TestWithParam<DecisionCase>
{
};

TEST_P(OverlayPresentationDecisionTest, DecidesThePresentationAndSaysWhyItHides)
{
    const DecisionCase& item = GetParam();
    const OverlayPresentationPolicy policy(item.display, item.compositor);
    EXPECT_EQ(policy.presentation(), item.expected);
    EXPECT_EQ(policy.hiddenReason().toStdString(), item.hidden_reason);
}

const std::string NO_SHAPE = "no compositing manager runs and the X server has no shape extension";
const std::string UNKNOWN = "the X server could not tell whether a compositing manager runs";

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayPresentationDecisionTest,
    ::testing::Values(
        DecisionCase{"X11WithCompositorIsTranslucent", {true, true}, CompositorState::Present,
                     OverlayPresentation::Translucent, ""},
        DecisionCase{"X11WithCompositorWithoutShapeIsTranslucent", {true, false}, CompositorState::Present,
                     OverlayPresentation::Translucent, ""},
        DecisionCase{"X11WithoutCompositorIsShaped", {true, true}, CompositorState::Absent,
                     OverlayPresentation::Shaped, ""},
        DecisionCase{"X11WithoutCompositorOrShapeIsHidden", {true, false}, CompositorState::Absent,
                     OverlayPresentation::Hidden, NO_SHAPE},
        DecisionCase{"X11UnknownCompositorIsHidden", {true, true}, CompositorState::Unknown,
                     OverlayPresentation::Hidden, UNKNOWN},
        DecisionCase{"WaylandOrOffscreenStaysTranslucent", {false, false}, CompositorState::Unknown,
                     OverlayPresentation::Translucent, ""},
        DecisionCase{"NotX11IgnoresAnAbsentCompositor", {false, true}, CompositorState::Absent,
                     OverlayPresentation::Translucent, ""}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

struct FollowStep
{
    CompositorState compositor;
    bool changed;
    OverlayPresentation presentation;
};

struct FollowCase
{
    std::string name;
    Display display;
    CompositorState start;
    std::vector<FollowStep> steps;
};

class OverlayPresentationFollowTest : public ::testing::TestWithParam<FollowCase>
{
};

TEST_P(OverlayPresentationFollowTest, FollowsTheCompositorStartingAndStopping)
{
    const FollowCase& item = GetParam();
    OverlayPresentationPolicy policy(item.display, item.start);
    for (std::size_t i = 0; i < item.steps.size(); ++i) {
        const FollowStep& step = item.steps[i];
        EXPECT_EQ(policy.setCompositorState(step.compositor), step.changed) << "step " << i;
        EXPECT_EQ(policy.presentation(), step.presentation) << "step " << i;
        EXPECT_EQ(policy.compositorState(), step.compositor) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayPresentationFollowTest,
    ::testing::Values(
        FollowCase{"CompositorStartsAndStops", {true, true}, CompositorState::Absent,
                   {{CompositorState::Present, true, OverlayPresentation::Translucent},
                    {CompositorState::Present, false, OverlayPresentation::Translucent},
                    {CompositorState::Absent, true, OverlayPresentation::Shaped}}},
        FollowCase{"WithoutShapeAStartingCompositorShowsTheOverlay", {true, false}, CompositorState::Absent,
                   {{CompositorState::Present, true, OverlayPresentation::Translucent},
                    {CompositorState::Absent, true, OverlayPresentation::Hidden}}},
        FollowCase{"UnknownThenAbsentShapes", {true, true}, CompositorState::Unknown,
                   {{CompositorState::Absent, true, OverlayPresentation::Shaped},
                    {CompositorState::Unknown, true, OverlayPresentation::Hidden}}},
        FollowCase{"NotX11NeverChanges", {false, false}, CompositorState::Unknown,
                   {{CompositorState::Absent, false, OverlayPresentation::Translucent},
                    {CompositorState::Present, false, OverlayPresentation::Translucent}}}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

}   // namespace
