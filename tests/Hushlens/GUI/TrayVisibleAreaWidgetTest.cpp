#include "Hushlens/GUI/TrayVisibleAreaWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/GUI/ComposedCombo.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class TrayVisibleAreaWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    QString shown() const { return row._visible_area_mode_combo_box->label_choice->text(); }

    void click_arrow(int which)   // 0 left, 1 right
    {
        const QList<ClickableQSvgWidget*> arrows =
            row._visible_area_mode_combo_box->findChildren<ClickableQSvgWidget*>();
        ASSERT_EQ(arrows.size(), 2);
        // The selector creates its right arrow first.
        ClickableQSvgWidget* arrow = arrows.at(which == 1 ? 0 : 1);
        QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(2, 2));
    }

    std::vector<VisibleAreaMode> emitted() const
    {
        std::vector<VisibleAreaMode> out;
        for (const QList<QVariant>& args : toggled)
            out.push_back(args.at(0).value<VisibleAreaMode>());
        return out;
    }

    TrayVisibleAreaWidget row;
    QSignalSpy toggled{&row, &TrayVisibleAreaWidget::VisibleAreaToggled};
};

TEST_F(TrayVisibleAreaWidgetTest, ANewRowShowsWindowAndEmittedNothing)
{
    EXPECT_EQ(shown(), "Window");
    EXPECT_EQ(toggled.count(), 0);
    QComboBox* combo = row._visible_area_mode_combo_box->combo;
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Window");
    EXPECT_EQ(combo->itemText(1), "Rectangle");
    EXPECT_EQ(combo->itemText(2), "Circle");
    EXPECT_EQ(row._visible_area_mode_combo_box->parent(), &row);
    EXPECT_TRUE(row.objectName().isEmpty());
}

TEST_F(TrayVisibleAreaWidgetTest, SetModeReportsOnlyAChange)
{
    row.setMode(VisibleAreaMode::Window);
    EXPECT_EQ(toggled.count(), 0);
    row.setMode(VisibleAreaMode::Circular);
    EXPECT_EQ(shown(), "Circle");
    EXPECT_EQ(emitted(), std::vector<VisibleAreaMode>{VisibleAreaMode::Circular});
    row.setMode(VisibleAreaMode::Circular);
    EXPECT_EQ(toggled.count(), 1);
}

struct ArrowCase {
    const char* name;
    int arrow;
    std::vector<VisibleAreaMode> emitted;
    const char* shown;
};

class TrayVisibleAreaArrowTest : public TrayVisibleAreaWidgetTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(TrayVisibleAreaArrowTest, EachArrowClickStepsAndWrapsAndReportsOnce)
{
    for (std::size_t i = 0; i < GetParam().emitted.size(); ++i)
        click_arrow(GetParam().arrow);
    EXPECT_EQ(emitted(), GetParam().emitted);
    EXPECT_EQ(shown(), GetParam().shown);
}

using V = VisibleAreaMode;
INSTANTIATE_TEST_SUITE_P(Cases, TrayVisibleAreaArrowTest, ::testing::Values(
    ArrowCase{"RightOnce", 1, {V::Rectangular}, "Rectangle"},
    ArrowCase{"LeftOnce", 0, {V::Circular}, "Circle"},
    ArrowCase{"RightThriceWraps", 1, {V::Rectangular, V::Circular, V::Window}, "Window"},
    ArrowCase{"LeftThriceWraps", 0, {V::Circular, V::Rectangular, V::Window}, "Window"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AreaTableCase {
    const char* name;
    int index;
    VisibleAreaMode mode;
};

class TrayVisibleAreaTableTest : public ::testing::TestWithParam<AreaTableCase> {};

TEST_P(TrayVisibleAreaTableTest, TableGivesBothDirections)
{
    orvel_test::ensure_thin_windows_info();
    TrayVisibleAreaWidget row;
    EXPECT_EQ(row.modeForIndex(GetParam().index), GetParam().mode);
    EXPECT_EQ(row.indexForMode(GetParam().mode), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayVisibleAreaTableTest, ::testing::Values(
    AreaTableCase{"Window", 0, VisibleAreaMode::Window},
    AreaTableCase{"Rectangular", 1, VisibleAreaMode::Rectangular},
    AreaTableCase{"Circular", 2, VisibleAreaMode::Circular}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
