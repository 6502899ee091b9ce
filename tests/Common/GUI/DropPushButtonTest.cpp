#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Common/GUI/DropPushButton.h"

namespace {

QSvgWidget* downOf(QWidget& button) { return button.findChild<QSvgWidget*>("DownIcon"); }
QSvgWidget* upOf(QWidget& button) { return button.findChild<QSvgWidget*>("UpIcon"); }

struct DropStateCase { const char* name; bool checked; bool down_shown; bool up_shown; };
class DropPushButtonStateTest : public ::testing::TestWithParam<DropStateCase> {};

TEST_P(DropPushButtonStateTest, ShowsTheArrowOfItsState)
{
    DropPushButton button("Advanced");
    button.setArrowSize(16);
    upOf(button)->setFixedSize(12, 12);   // tells the two widths apart
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.setChecked(GetParam().checked);
    EXPECT_EQ(button.isChecked(), GetParam().checked);
    EXPECT_EQ(downOf(button)->isVisible(), GetParam().down_shown);
    EXPECT_EQ(upOf(button)->isVisible(), GetParam().up_shown);
    EXPECT_EQ(button.iconWidth(), GetParam().checked ? 12 : 16);
}

INSTANTIATE_TEST_SUITE_P(States, DropPushButtonStateTest, ::testing::Values(
    DropStateCase{"Closed", false, true, false},
    DropStateCase{"Open", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropPushButtonTest, ANewButtonIsCheckableAndClosed)
{
    DropPushButton button;
    EXPECT_TRUE(button.isCheckable());
    EXPECT_FALSE(button.isChecked());
    EXPECT_FALSE(downOf(button)->isHidden());
    EXPECT_TRUE(upOf(button)->isHidden());
    EXPECT_EQ(downOf(button)->parent(), &button);
    EXPECT_EQ(button.iconWidth(), downOf(button)->width());
}

TEST(DropPushButtonTest, ClicksOpenAndCloseAndTheSameStateEmitsNothing)
{
    DropPushButton button("Advanced");
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(button.isChecked());
    EXPECT_TRUE(upOf(button)->isVisible());
    button.setChecked(true);
    EXPECT_EQ(toggled.count(), 1);
    button.toggle();
    EXPECT_TRUE(downOf(button)->isVisible());
    EXPECT_FALSE(upOf(button)->isVisible());
}

TEST(DropPushButtonTest, ArrowSizeMovesTheArrowsOnlyAtTheNextResize)
{
    DropPushButton button("Advanced");
    button.setArrowSize(16);
    button.resize(200, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    EXPECT_EQ(downOf(button)->geometry(), QRect(184, 7, 16, 16));
    button.setArrowSize(14);
    EXPECT_EQ(button.arrowSize(), 14);
    EXPECT_EQ(downOf(button)->size(), QSize(14, 14));
    EXPECT_EQ(upOf(button)->size(), QSize(14, 14));
    EXPECT_EQ(downOf(button)->pos(), QPoint(184, 7));
    button.resize(200, 31);
    EXPECT_EQ(downOf(button)->geometry(), QRect(186, 8, 14, 14));
    EXPECT_EQ(upOf(button)->geometry(), QRect(186, 8, 14, 14));
}

TEST(DropPushButtonTest, TheSheetSetsTheArrowSizeThroughTheProperty)
{
    QWidget page;
    // A page's own rule, as the in-game camera page has; set here for the test only.
    page.setStyleSheet("DropPushButton { qproperty-arrowSize: 14; }");
    auto* layout = new QVBoxLayout(&page);
    auto* button = new DropPushButton("Advanced");
    layout->addWidget(button);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(button->arrowSize(), 14);
    EXPECT_EQ(downOf(*button)->size(), QSize(14, 14));
    EXPECT_EQ(upOf(*button)->size(), QSize(14, 14));
    EXPECT_EQ(downOf(*button)->geometry().right(), button->width() - 1);
}

TEST(DropPushButtonTest, TheArrowsShowTheSheetsChevrons)
{
    DropPushButton button("Advanced");
    button.setArrowSize(16);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.setChecked(true);
    for (QSvgWidget* arrow : {downOf(button), upOf(button)}) {
        const QImage image = arrow->grab().toImage();
        int accent = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                accent += image.pixelColor(x, y) == QColor("#7B61FF") ? 1 : 0;
        EXPECT_GT(accent, 5) << arrow->objectName().toStdString();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    }
}

TEST(DropPushButtonTest, ALowButtonPlacesTheArrowAboveItsTop)
{
    DropPushButton button("Advanced");
    button.setArrowSize(13);
    button.setFixedSize(100, 10);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    EXPECT_EQ(downOf(button)->pos(), QPoint(87, -1));
    EXPECT_EQ(upOf(button)->pos(), QPoint(87, -1));
}

TEST(DropPushButtonTest, TheTextIsNeverElided)
{
    const QString text("A rather long profile name that runs under the arrow");
    DropPushButton button(text);
    button.setFixedSize(60, 28);
    button.show();
    EXPECT_EQ(button.text(), text);
}

TEST(TooltipCapableDropPushButtonTest, ReportsItsTextsOnHoverAndKeepsTheDropBehaviour)
{
    TooltipCapableDropPushButton button("Profile", "Title", "Description");
    EXPECT_STREQ(button.metaObject()->className(), "TooltipCapableDropPushButton");
    EXPECT_TRUE(button.inherits("DropPushButton"));
    EXPECT_TRUE(button.isCheckable());
    QSignalSpy updates(&button, &TooltipCapableDropPushButton::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&button, &enter);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0), (QList<QVariant>{"Title", "Description"}));
    button.setChecked(true);
    EXPECT_TRUE(downOf(button)->isHidden());
}

TEST(TooltipCapableDropPushButtonTest, AllArgumentsHaveDefaults)
{
    TooltipCapableDropPushButton button;
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.parent(), nullptr);
}

}  // namespace
