#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "Common/GUI/NextBackPushButton.h"
#include "tests/Common/GUI/LogCapture.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupButtonsTest : public QuickSetupTest
{
protected:
    QuickSetupButtonsTest()
    {
        bar.resize(1200, 120);
        bar.show();
    }

    QuickSetupIndex index;
    QuickSetupButtons bar{&index};
};

struct ButtonsCase
{
    const char* name;
    PanelIndex panel;
    const char* back;   // "" when hidden
    const char* next;
    bool done;
    const char* skip;
};

class QuickSetupButtonsStateTest : public QuickSetupButtonsTest, public ::testing::WithParamInterface<ButtonsCase>
{
};

TEST_P(QuickSetupButtonsStateTest, ShowsTheStepsButtonsAndTexts)
{
    const ButtonsCase& c = GetParam();
    bar.setNextButtonEnabled(false);
    for (int twice = 0; twice < 2; ++twice) {
        index.setPanelIndex(c.panel);
        const auto shown = [this](const QWidget* button) { return button->isVisibleTo(&bar); };
        EXPECT_EQ(shown(bar._previous_button), std::string(c.back) != "");
        if (std::string(c.back) != "") {
            EXPECT_EQ(bar._previous_button->text().toStdString(), c.back);
        }
        EXPECT_EQ(shown(bar._next_button), std::string(c.next) != "");
        if (std::string(c.next) != "") {
            EXPECT_EQ(bar._next_button->text().toStdString(), c.next);
        }
        EXPECT_EQ(shown(bar._done_button), c.done);
        EXPECT_EQ(bar._done_button->text(), "View Game Setup Guides");
        EXPECT_EQ(shown(bar._skip_this_button), std::string(c.skip) != "");
        if (std::string(c.skip) != "") {
            EXPECT_EQ(bar._skip_this_button->text().toStdString(), c.skip);
        }
        // The step change leaves the Next state alone.
        EXPECT_FALSE(bar._next_button->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupButtonsStateTest, ::testing::Values(
    ButtonsCase{"CameraSetup", PanelIndex::CAMERA_SETUP, "", "Next", false, ""},
    ButtonsCase{"CameraPlacement", PanelIndex::CAMERA_PLACEMENT, "Back", "Next", false, ""},
    ButtonsCase{"CameraTilt", PanelIndex::CAMERA_TILT, "Back", "Next", false, ""},
    ButtonsCase{"Calibration", PanelIndex::CALIBRATION_START, "Back", "Start", false, "Skip this"},
    ButtonsCase{"Recenter", PanelIndex::RECENTER, "Back", "Next", false, ""},
    ButtonsCase{"Done", PanelIndex::DONE, "", "", true, "Finish"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickSetupButtonsTest, TheNamesTheSheetSelects)
{
    EXPECT_EQ(bar._previous_button->objectName(), "PreviousButton");
    EXPECT_EQ(bar._next_button->objectName(), "NextButton");
    EXPECT_EQ(bar._done_button->objectName(), "DoneButton");
    EXPECT_EQ(bar._skip_this_button->objectName(), "SkipThisButton");
    EXPECT_FALSE(bar._previous_button->configuredAsANextButton());
    EXPECT_TRUE(bar._next_button->configuredAsANextButton());
}

TEST_F(QuickSetupButtonsTest, NextClicksAreRelayedAndOnlySetNextButtonEnabledChangesTheState)
{
    QSignalSpy clicks(&bar, &QuickSetupButtons::nextButtonClicked);
    bar.setNextButtonEnabled(true);
    QTest::mouseClick(bar._next_button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    bar.setNextButtonEnabled(false);
    QTest::mouseClick(bar._next_button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(QuickSetupButtonsTest, ADisabledNextIsGreyFromTheSheet)
{
    bar.setNextButtonEnabled(false);
    QImage image(bar._next_button->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar._next_button->render(&image);
    EXPECT_EQ(QColor(image.pixel(image.width() / 4, image.height() / 2)).name(), "#505050");
}

// The Back button as drawn: an enabled one in the look of a working button (violet frame, white text), a disabled
// one in the grey a disabled button has.
TEST_F(QuickSetupButtonsTest, AnEnabledBackButtonLooksActiveAndADisabledOneGrey)
{
    index.setPanelIndex(PanelIndex::CALIBRATION_START);
    QPushButton* back = bar._previous_button;
    ASSERT_FALSE(back->isHidden());
    const auto drawn = [back] {
        QImage image(back->size(), QImage::Format_ARGB32);
        image.fill(QColor("#15171D"));   // the wizard's dark background
        back->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
        return std::make_pair(QColor(image.pixel(0, image.height() / 2)).name(), white);
    };
    ASSERT_TRUE(back->isEnabled());
    const auto [enabled_frame, enabled_white] = drawn();
    EXPECT_EQ(enabled_frame, "#7b61ff");
    EXPECT_GT(enabled_white, 20) << "white text";
    back->setEnabled(false);
    const auto [disabled_frame, disabled_white] = drawn();
    EXPECT_EQ(disabled_frame, "#404040");
    EXPECT_EQ(disabled_white, 0);
}

TEST_F(QuickSetupButtonsTest, BackAndSkipDriveTheController)
{
    index.setPanelIndex(PanelIndex::CALIBRATION_START);
    QuickSetupIndexRecorder recorder(index);
    QTest::mouseClick(bar._skip_this_button, Qt::LeftButton);
    EXPECT_EQ(recorder.joined(), "panel 4, tracking 101, hotkeys 1");   // no calibration, no save
    recorder.lines.clear();
    QTest::mouseClick(bar._previous_button, Qt::LeftButton);
    EXPECT_EQ(recorder.joined(), "panel 3, tracking 100, hotkeys 0");
    EXPECT_TRUE(bar._previous_button->findChildren<QSvgWidget*>().size() >= 1);
}

TEST_F(QuickSetupButtonsTest, FinishEndsWithoutTheGamesListAndDoneAsksForItFirst)
{
    index.setPanelIndex(PanelIndex::DONE);
    QStringList order;
    QObject::connect(&bar, &QuickSetupButtons::requestOpenGamesList, [&] { order << "games"; });
    QObject::connect(&index, &QuickSetupIndex::finished, [&] { order << "finished"; });
    QTest::mouseClick(bar._skip_this_button, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"finished"}));
    order.clear();
    QTest::mouseClick(bar._done_button, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"games", "finished"}));
    EXPECT_EQ(index.panelIndex(), PanelIndex::DONE);
}

TEST_F(QuickSetupButtonsTest, TheBarKeepsItsHeightOnEveryStep)
{
    index.setPanelIndex(PanelIndex::CAMERA_SETUP);
    const int height = bar.sizeHint().height();
    for (const PanelIndex panel : {PanelIndex::CALIBRATION_START, PanelIndex::DONE, PanelIndex::RECENTER}) {
        index.setPanelIndex(panel);
        EXPECT_EQ(bar.sizeHint().height(), height);
    }
    EXPECT_GE(bar.layout()->itemAt(0)->layout()->sizeHint().height(), 52);
}

TEST_F(QuickSetupButtonsTest, EachStepChangeLogsThePanelIndex)
{
    LogCapture log;
    index.setPanelIndex(PanelIndex::CALIBRATION_START);
    EXPECT_TRUE(log.lines().contains("QuickSetupDialog: panel_index  3")) << log.text();
}

struct LinkIconCase
{
    const char* name;
    QSize button;
    QPoint icon;
};

class DoneButtonWithLinkTest : public QuickSetupTest, public ::testing::WithParamInterface<LinkIconCase>
{
};

TEST_P(DoneButtonWithLinkTest, KeepsTheIconAgainstTheRightEdgeVerticallyCentred)
{
    DoneButtonWithLink button("View Game Setup Guides");
    button.show();
    EXPECT_EQ(button.linkIcon()->objectName(), "LinkIcon");
    // The sheet's 24 px picture with its 8 px right margin.
    ASSERT_EQ(button.linkIcon()->size(), QSize(32, 24));
    EXPECT_EQ(button.iconWidth(), 32);
    button.setMinimumSize(GetParam().button);
    button.setMaximumSize(GetParam().button);
    button.resize(GetParam().button);
    EXPECT_EQ(button.linkIcon()->pos(), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoneButtonWithLinkTest, ::testing::Values(
    LinkIconCase{"EvenDifference", QSize(350, 34), QPoint(318, 5)},
    LinkIconCase{"OddDifferenceRoundsDown", QSize(300, 35), QPoint(268, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
