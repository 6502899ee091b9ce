#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "Hushlens/GUI/GameCommunicationMethodWidget.h"
#include "Hushlens/GUI/GameConnectionSetupWidget.h"
#include "Hushlens/GUI/SettingsTabHeader.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

GameInstallScopeConfig scope(const char* id, NPClientInterfaceMode mode,
                             GameInstallScopeSource source = GameInstallScopeSource::WINE)
{
    return GameInstallScopeConfig(id, source, GameInstallScopeTargetType::SHARED, id, "impact",
                                  {}, {}, {}, {}, mode);
}

GameConnectionsSettingsConfig settings(GameCameraOutputMode mode, std::int64_t port,
                                       NPClientInterfaceMode host_mode = NPClientInterfaceMode::OPTIMIZED)
{
    return GameConnectionsSettingsConfig(mode, port, host_mode);
}

// The page shows table texts, which need the product facts.
class GameConnectionsSettingsWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    std::unique_ptr<GameConnectionsSettingsWidget> _page{makeSettingsPage<GameConnectionsSettingsWidget>()};
    GameConnectionsSettingsWidget& page = *_page;
};

TEST_F(GameConnectionsSettingsWidgetTest, ReplacesAScopeByItsStableIdOrAddsIt)
{
    page.updateGameConnectionMethods({scope("a", NPClientInterfaceMode::NOT_INSTALLED), scope("b", NPClientInterfaceMode::OPTIMIZED)});
    page.updateGameConnectionMethodScope(scope("a", NPClientInterfaceMode::COMPATIBILITY));
    page.updateGameConnectionMethodScope(scope("c", NPClientInterfaceMode::OPTIMIZED));
    const std::vector<GameInstallScopeConfig> expected = {scope("a", NPClientInterfaceMode::COMPATIBILITY),
                                                          scope("b", NPClientInterfaceMode::OPTIMIZED),
                                                          scope("c", NPClientInterfaceMode::OPTIMIZED)};
    EXPECT_EQ(page.gameConnectionMethods(), expected);
}

TEST_F(GameConnectionsSettingsWidgetTest, KeepsTheRefreshState)
{
    EXPECT_FALSE(page.isGameConnectionMethodsRefreshInProgress());
    page.setGameConnectionMethodsRefreshInProgress(true);
    EXPECT_TRUE(page.isGameConnectionMethodsRefreshInProgress());
}

TEST_F(GameConnectionsSettingsWidgetTest, ANewPageShowsDeviceEmulationWithTheDefaultPort)
{
    EXPECT_FALSE(page._device_emulation_section_header->isHidden());
    EXPECT_FALSE(page._device_emulation_setup_widget->isHidden());
    EXPECT_TRUE(page._udp_port_row_widget->isHidden());
    EXPECT_TRUE(page._opentrack_application_row_widget->isHidden());
    EXPECT_EQ(page.getUserSettingsConfig(),
              settings(GameCameraOutputMode::DEVICE_INTERFACE, 4242, NPClientInterfaceMode::OPTIMIZED));
    EXPECT_EQ(page._udp_port_line_edit->objectName(), "GameConnectionsUdpPortLineEdit");
}

struct RowsCase {
    const char* name;
    GameCameraOutputMode mode;
    bool port_row;
    bool opentrack_row;
    bool device_section;
};

class PageRowsTest : public GameConnectionsSettingsWidgetTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(PageRowsTest, ShowOnlyTheRowsOfTheOutputMethod)
{
    QSignalSpy page_changes(&page, &GameConnectionsSettingsWidget::settingsChanged);
    QSignalSpy selector_changes(page._communication_method_widget,
                                &GameCommunicationMethodWidget::gameCommunicationMethodChanged);
    page.updateWithUserSettings(settings(GetParam().mode, 5000));
    EXPECT_EQ(!page._udp_port_row_widget->isHidden(), GetParam().port_row);
    EXPECT_EQ(!page._opentrack_application_row_widget->isHidden(), GetParam().opentrack_row);
    EXPECT_EQ(!page._device_emulation_section_header->isHidden(), GetParam().device_section);
    EXPECT_EQ(!page._device_emulation_setup_widget->isHidden(), GetParam().device_section);
    EXPECT_EQ(page._udp_port_line_edit->text(), "5000");
    EXPECT_EQ(page.getUserSettingsConfig(), settings(GetParam().mode, 5000));
    EXPECT_EQ(page_changes.count(), 0);
    EXPECT_EQ(selector_changes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageRowsTest, ::testing::Values(
    RowsCase{"DeviceInterface", GameCameraOutputMode::DEVICE_INTERFACE, false, false, true},
    RowsCase{"OpentrackUdp", GameCameraOutputMode::OPENTRACK_UDP, true, false, false},
    RowsCase{"OpentrackApplication", GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameConnectionsSettingsWidgetTest, AnUnknownStoredMethodShowsTheOpentrackApplicationRow)
{
    page.updateWithUserSettings(settings(static_cast<GameCameraOutputMode>(9), 4242));
    EXPECT_FALSE(page._opentrack_application_row_widget->isHidden());
    EXPECT_EQ(page.getUserSettingsConfig().game_camera_output_mode(), GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION);
}

TEST_F(GameConnectionsSettingsWidgetTest, ClickingAnotherMethodSwitchesRowsAndReportsOnce)
{
    QSignalSpy changes(&page, &GameConnectionsSettingsWidget::settingsChanged);
    page._communication_method_widget->optionWidget(2)->radio_button->click();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(page._opentrack_application_row_widget->isHidden());
    EXPECT_TRUE(page._device_emulation_setup_widget->isHidden());
}

struct PortCase {
    const char* name;
    const char* text;   // set as the field's text; null: loaded as the stored number below
    std::int64_t stored;
    int read;
};

class PortReadingTest : public GameConnectionsSettingsWidgetTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortReadingTest, ReadsAWholePortInRange)
{
    if (GetParam().text == nullptr) {
        page.updateWithUserSettings(settings(GameCameraOutputMode::OPENTRACK_UDP, GetParam().stored));
        EXPECT_EQ(page._udp_port_line_edit->text(), QString::number(GetParam().stored));   // shown as stored
    } else {
        page._udp_port_line_edit->setText(GetParam().text);
    }
    EXPECT_EQ(page._udpPort(), GetParam().read);
    EXPECT_EQ(page.getUserSettingsConfig().opentrack_udp_port(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortReadingTest, ::testing::Values(
    PortCase{"Empty", "", 0, 4242},
    PortCase{"Blanks", "   ", 0, 4242},
    PortCase{"NumberInBlanks", " 5000 ", 0, 5000},
    PortCase{"Zero", "0", 0, 1},
    PortCase{"Highest", "65535", 0, 65535},
    PortCase{"StoredTooHigh", nullptr, 70000, 65535},
    PortCase{"StoredNegative", nullptr, -3, 1},
    PortCase{"LonePlus", "+", 0, 4242},
    PortCase{"SignedNumber", "+80", 0, 80}),
    [](const auto& info) { return std::string(info.param.name); });

struct PortLocaleCase {
    const char* name;
    QLocale locale;
    const char* typed;   // one key per character
    const char* shown;   // what the field kept of the keys
    int read;
};

// The user's locale is Qt's default before any page is built, as at every start.
class PortUnderLocaleTest : public ::testing::TestWithParam<PortLocaleCase>
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }

    PortUnderLocaleTest() { QLocale::setDefault(GetParam().locale); }
    ~PortUnderLocaleTest() override { QLocale::setDefault(_previous); }

private:
    const QLocale _previous;
};

TEST_P(PortUnderLocaleTest, ReadsWhatTheFieldAccepts)
{
    const std::unique_ptr<GameConnectionsSettingsWidget> page{makeSettingsPage<GameConnectionsSettingsWidget>()};
    page->_udp_port_line_edit->clear();
    for (QChar c : QString::fromUtf8(GetParam().typed)) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(page->_udp_port_line_edit, &press);
    }
    EXPECT_EQ(page->_udp_port_line_edit->text(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(page->getUserSettingsConfig().opentrack_udp_port(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortUnderLocaleTest, ::testing::Values(
    PortLocaleCase{"C", QLocale::c(), "5000", "5000", 5000},
    PortLocaleCase{"GermanGroupSeparator", QLocale(QLocale::German, QLocale::Germany), "5.000", "5000", 5000},
    PortLocaleCase{"PersianDigits", QLocale(QLocale::Persian, QLocale::Iran), "\u06F5\u06F0\u06F0\u06F0", "", 4242},
    PortLocaleCase{"ArabicDigits", QLocale(QLocale::Arabic, QLocale::Egypt), "\u0665\u0660\u0660\u0660", "", 4242}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameConnectionsSettingsWidgetTest, EachPortEditIsReportedAndALoadIsNot)
{
    QSignalSpy changes(&page, &GameConnectionsSettingsWidget::settingsChanged);
    page._udp_port_line_edit->setText("42");
    page._udp_port_line_edit->setText("424");
    EXPECT_EQ(changes.count(), 2);
    page.updateWithUserSettings(settings(GameCameraOutputMode::OPENTRACK_UDP, 5000));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(GameConnectionsSettingsWidgetTest, AnEarlierBlockOfThePagesSignalsStays)
{
    page.blockSignals(true);
    page.updateWithUserSettings(settings(GameCameraOutputMode::OPENTRACK_UDP, 5000));
    EXPECT_TRUE(page.signalsBlocked());
    page.blockSignals(false);
    page.updateWithUserSettings(settings(GameCameraOutputMode::OPENTRACK_UDP, 5001));
    EXPECT_FALSE(page.signalsBlocked());
}

TEST_F(GameConnectionsSettingsWidgetTest, TheHostModeIsASettingAndEnvironmentModesAreRequests)
{
    page.updateGameConnectionMethods({scope("host", NPClientInterfaceMode::OPTIMIZED, GameInstallScopeSource::WINDOWS),
                                      scope("env", NPClientInterfaceMode::OPTIMIZED)});
    QSignalSpy changes(&page, &GameConnectionsSettingsWidget::settingsChanged);
    QSignalSpy modes(&page, &GameConnectionsSettingsWidget::installScopeModeChanged);
    page._device_emulation_setup_widget->_npclient_mode_switch->select(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(modes.count(), 0);
    EXPECT_EQ(page.getUserSettingsConfig().windows_npclient_interface_mode(), NPClientInterfaceMode::COMPATIBILITY);

    page._device_emulation_setup_widget->_rowOf("env")->parts().mode_switch->select(0);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes[0][0].toString(), "env");
    EXPECT_EQ(modes[0][1].value<NPClientInterfaceMode>(), NPClientInterfaceMode::NOT_INSTALLED);

    // An id the panel does not know goes on like any environment's.
    emit page._device_emulation_setup_widget->installScopeModeChanged("ghost", NPClientInterfaceMode::OPTIMIZED);
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes[1][0].toString(), "ghost");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(GameConnectionsSettingsWidgetTest, TheSetupGuideButtonAsksOnce)
{
    QSignalSpy guide(&page, &GameConnectionsSettingsWidget::setupOpentrackGuideButtonClicked);
    page._opentrack_setup_button->click();
    EXPECT_EQ(guide.count(), 1);
}

TEST_F(GameConnectionsSettingsWidgetTest, TheSetupGuideButtonHoldsItsLinkIcon)
{
    page.updateWithUserSettings(settings(GameCameraOutputMode::THROUGH_OPENTRACK_APPLICATION, 4242));
    page.show();
    PushButtonWithHyperlinkIcon* button = page._opentrack_setup_button;
    ASSERT_TRUE(button->isVisible());
    const QWidget* icon = button->findChild<QWidget*>("LinkIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(button->size(), QSize(240, 28));
    EXPECT_EQ(icon->geometry(), QRect(208, 2, 32, 24));
    EXPECT_TRUE(button->rect().contains(icon->geometry()));
}

TEST_F(GameConnectionsSettingsWidgetTest, ThePanelsRequestsLeaveUnderTheSameNames)
{
    GameConnectionSetupWidget* panel = page._device_emulation_setup_widget;
    QSignalSpy refreshes(&page, &GameConnectionsSettingsWidget::installScopesRefreshRequested);
    QSignalSpy installs(&page, &GameConnectionsSettingsWidget::installScopeInstallRequested);
    QSignalSpy runners(&page, &GameConnectionsSettingsWidget::installScopeRunnerChanged);
    QSignalSpy removes(&page, &GameConnectionsSettingsWidget::installScopeRemoveRequested);
    QSignalSpy adds(&page, &GameConnectionsSettingsWidget::compatibilityEnvironmentAddRequested);
    panel->_compatibility_environments_refresh_button->click();
    emit panel->installScopeInstallRequested("a");
    emit panel->installScopeRunnerChanged("a", "Name", "/r", NPClientInterfaceMode::COMPATIBILITY);
    emit panel->installScopeRemoveRequested("b");
    emit panel->compatibilityEnvironmentAddRequested("/p", "N", "", QVariant::fromValue(NPClientInterfaceMode::OPTIMIZED));
    EXPECT_EQ(refreshes.count(), 1);
    ASSERT_EQ(installs.count(), 1);
    EXPECT_EQ(installs[0][0].toString(), "a");
    ASSERT_EQ(runners.count(), 1);
    EXPECT_EQ(runners[0][2].toString(), "/r");
    ASSERT_EQ(removes.count(), 1);
    ASSERT_EQ(adds.count(), 1);
    EXPECT_EQ(adds[0][3].value<QVariant>().value<NPClientInterfaceMode>(), NPClientInterfaceMode::OPTIMIZED);
}

TEST_F(GameConnectionsSettingsWidgetTest, ScopesReachThePanelWhateverMethodIsShown)
{
    page.updateWithUserSettings(settings(GameCameraOutputMode::OPENTRACK_UDP, 4242));
    page.setGameConnectionMethodsRefreshInProgress(true);
    page.updateGameConnectionMethodScope(scope("a", NPClientInterfaceMode::OPTIMIZED));
    EXPECT_TRUE(page._device_emulation_setup_widget->refreshInProgress());
    EXPECT_NE(page._device_emulation_setup_widget->_rowOf("a"), nullptr);
}

}   // namespace
