#include "Hushlens/GUI/GameCommunicationMethodWidget.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Hushlens/GUI/ToolTipCapableGameCommunicationOptionWidget.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class GameCommunicationMethodWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

struct IdCase {
    const char* name;
    GameCameraOutputMode mode;
    int option_id;
};

class OutputModeRowTest : public GameCommunicationMethodWidgetTest, public ::testing::WithParamInterface<IdCase> {};

// Row ids follow the screen, not the modes' values.
TEST_P(OutputModeRowTest, ModesAndRowIdsConvertBothWays)
{
    EXPECT_EQ(GAME_CAMERA_OUTPUT_MODE_TO_RADIO_ID().at(GetParam().mode), GetParam().option_id);
    EXPECT_EQ(RADIO_ID_TO_GAME_CAMERA_OUTPUT_MODE().at(GetParam().option_id), GetParam().mode);
    GameCommunicationMethodWidget selector;
    QSignalSpy changes(&selector, &GameCommunicationMethodWidget::gameCommunicationMethodChanged);
    selector.setGameCameraOutputMode(GetParam().mode);
    EXPECT_EQ(selector.selectedId(), GetParam().option_id);
    EXPECT_EQ(selector.gameCameraOutputMode(), GetParam().mode);
    // The top row is selected from the start: choosing it again reports nothing.
    const int expected = GetParam().option_id == 0 ? 0 : 1;
    ASSERT_EQ(changes.count(), expected);
    if (expected == 1) {
        EXPECT_EQ(changes[0][0].toInt(), GetParam().option_id);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputModeRowTest, ::testing::Values(
    IdCase{"DeviceInterfaceOnTop", GameCameraOutputMode::DEVICE_INTERFACE, 0},
    IdCase{"UdpInTheMiddle", GameCameraOutputMode::OPENTRACK_UDP, 1},
    IdCase{"OpentrackAppAtTheBottom", GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCommunicationMethodWidgetTest, ANewSelectorShowsDeviceEmulation)
{
    GameCommunicationMethodWidget selector;
    EXPECT_EQ(selector.selectedId(), 0);
    EXPECT_EQ(selector.gameCameraOutputMode(), GameCameraOutputMode::DEVICE_INTERFACE);
    EXPECT_EQ(selector.optionWidget(0)->objectName(), "TopGameCommunicationMethodRadioButton");
    EXPECT_NE(selector.findChild<QWidget*>("GameCommunicationMethodWidgetBottomSpace"), nullptr);
}

TEST_F(GameCommunicationMethodWidgetTest, AnUnknownModeSelectsTheBottomRow)
{
    GameCommunicationMethodWidget selector;
    QSignalSpy changes(&selector, &GameCommunicationMethodWidget::gameCommunicationMethodChanged);
    selector.setGameCameraOutputMode(static_cast<GameCameraOutputMode>(7));
    EXPECT_EQ(selector.selectedId(), 2);
    EXPECT_EQ(selector.gameCameraOutputMode(), GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 2);
}

TEST_F(GameCommunicationMethodWidgetTest, ClickingTheBottomRowReportsItsId)
{
    GameCommunicationMethodWidget selector;
    QSignalSpy changes(&selector, &GameCommunicationMethodWidget::gameCommunicationMethodChanged);
    selector.optionWidget(2)->radio_button->click();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_EQ(selector.gameCameraOutputMode(), GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION);
}

TEST_F(GameCommunicationMethodWidgetTest, TheTopRowJoinsTheCompatibilityTexts)
{
    GameCommunicationMethodWidget selector;
    const auto* name = selector.optionWidget(0)->findChild<QLabel*>("LabeledRadioOptionName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Head Tracking Device Emulation (Games using Wine, Proton, etc.)");
}

struct HoverCase {
    const char* name;
    int option_id;
    const char* title;
    const char* description_part;   // where the joined texts meet
    const char* description_end;
};

class OptionHoverTest : public GameCommunicationMethodWidgetTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(OptionHoverTest, EnteringARowTellsItsTextsAndLeavingClearsThem)
{
    GameCommunicationMethodWidget selector;
    QSignalSpy hover(&selector, &GameCommunicationMethodWidget::toolTipNeedsUpdate);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(selector.optionWidget(GetParam().option_id), &enter);
    QCoreApplication::sendEvent(selector.optionWidget(GetParam().option_id), &leave);
    ASSERT_EQ(hover.count(), 2);
    EXPECT_EQ(hover[0][0].toString(), GetParam().title);
    EXPECT_TRUE(hover[0][1].toString().contains(GetParam().description_part)) << hover[0][1].toString().toStdString();
    EXPECT_TRUE(hover[0][1].toString().endsWith(GetParam().description_end)) << hover[0][1].toString().toStdString();
    EXPECT_EQ(hover[1][0].toString(), "");
    EXPECT_EQ(hover[1][1].toString(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionHoverTest, ::testing::Values(
    // Description, a blank, the compatibility paragraph, then the disclaimer with nothing between.
    HoverCase{"DeviceEmulationAddOn", 0, "Head Tracking Device Emulation",
              "emulation interface.</p> <p>Orvel is recommended", "of NaturalPoint, Inc.</span></p>"},
    HoverCase{"DeviceEmulationDisclaimer", 0, "Head Tracking Device Emulation",
              "for the Driver to be installed.</p><p><span style=\"font-size: 11px; color: #9A9A9A;\">*", "</p>"},
    HoverCase{"Udp", 1, "UDP over Network", "<p>Use this route for games that read", "X4: Foundations.</p>"},
    HoverCase{"Opentrack", 2, "Through OpenTrack Application", "<p>Use this route when the external",
              "forwards the result to the game.</p>"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
