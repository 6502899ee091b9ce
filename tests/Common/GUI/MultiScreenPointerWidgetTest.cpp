#include "Common/GUI/MultiScreenPointerWidget.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* name;
    MouseJumpVisualizationMode mode;
    bool clones_on;
};

class MultiScreenPointerShowTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(MultiScreenPointerShowTest, TurnsTheClonesOnUnlessNoVisualization)
{
    QObject parent;
    auto* widget = new MultiScreenPointerWidget(&parent);
    widget->show(GetParam().mode);
    EXPECT_EQ(widget->visualizationMode(), GetParam().mode);
    EXPECT_EQ(widget->areClonesOn(), GetParam().clones_on);
    widget->hide();
    EXPECT_FALSE(widget->areClonesOn());
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiScreenPointerShowTest, ::testing::Values(
    ModeCase{"NoVisualization", MouseJumpVisualizationMode::NoVisualization, false},
    ModeCase{"PointerClone", MouseJumpVisualizationMode::PointerClone, true},
    ModeCase{"SemiTransparent", MouseJumpVisualizationMode::SemiTransparentPointerClone, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MultiScreenPointerWidgetTest, StartsWithoutClonesAndReportsAVisiblePointer)
{
    MultiScreenPointerWidget widget;
    EXPECT_FALSE(widget.areClonesOn());
    EXPECT_EQ(widget.screenCount(), 0);
    EXPECT_TRUE(widget.update_for_upcoming_mouse_position());
}

}   // namespace
