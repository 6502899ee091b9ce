// The ten hotkey actions bound to their stored triggers in the table's order, the tracker toggle last.
#include <QSignalSpy>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/GUI/TrayMenu.h"
#include "tests/Hushlens/GUI/MainWindowAppliers/AppliersFixture.h"
#include "tests/support/LoadScaledWait.h"

namespace orvel_test {
namespace {

using corvane::input::HotkeySpecification;

constexpr std::int32_t KEY_A = 65 << 16;
constexpr std::int32_t KEY_B = 66 << 16;

orvel_json::Value _bindings(std::vector<std::int32_t> codes)
{
    orvel_json::Value list = orvel_json::Value::array();
    for (const std::int32_t code : codes)
        list.push_back(orvel_json::Value { { "kind", 0 }, { "native_code", code }, { "label", 0 }, { "button_mask", 0 },
            { "vendor_id", 0 }, { "product_id", 0 } });
    return list;
}

std::vector<HotkeySpecification> _keyboard(std::vector<std::int32_t> codes)
{
    std::vector<HotkeySpecification> specs;
    for (const std::int32_t code : codes)
        specs.push_back(HotkeySpecification { GameInputDeviceKind::Keyboard, code });
    return specs;
}

class HotkeyRegistrationTest : public AppliersTest
{
protected:
    void SetUp() override
    {
        AppliersTest::SetUp();
        make_appliers_window(false);
    }
    GlobalHotkeysManager& hotkeys() { return *window->_hotkeys_manager; }
    std::vector<HotkeySpecification> bound(HotkeyActionId action) { return hotkeys().hotkey_specifications_of_action(toInt(action)); }
    void press(HotkeyActionId action, int slot, bool pressed = true)
    {
        hotkeys()._on_hotkey_detector_event(GlobalHotkeysManager::_hotkey_detection_id_for_action(toInt(action), slot), pressed);
    }
};

TEST_F(HotkeyRegistrationTest, ABindingSharedWithTheTrayOpensTheTrayBecauseTheTrackerToggleComesLast)
{
    store_value(UserSettingsManager::HotkeyOpenTrayActionHotkeys, _bindings({ KEY_A }));
    store_value(UserSettingsManager::HotkeyToggleTrackerActionHotkeys, _bindings({ KEY_A, KEY_B }));
    window->_updateHotkeys();
    EXPECT_EQ(bound(HotkeyActionId::OPEN_TRAY), _keyboard({ KEY_A }));
    EXPECT_EQ(bound(HotkeyActionId::TOGGLE_TRACKER), _keyboard({ KEY_B }));
    EXPECT_EQ(lines_since_mark("skipping duplicate hotkey_specification").size(), 1u);

    const bool shown_before = window->_trayMenu()->isVisible();   // the tray window toggles
    QSignalSpy tray_requests(window.get(), &MainWindow::_openTrayHotkeyPressed);
    QSignalSpy tracker_requests(window.get(), &MainWindow::_toggleTrackerHotkeyPressed);
    press(HotkeyActionId::OPEN_TRAY, 0);
    press(HotkeyActionId::OPEN_TRAY, 0, false);
    ASSERT_TRUE(process_until([&] { return window->_trayMenu()->isVisible() != shown_before; }));
    EXPECT_EQ(tray_requests.count(), 1);
    EXPECT_EQ(tracker_requests.count(), 0);
}

TEST_F(HotkeyRegistrationTest, EveryActionIsRegisteredAndAnEmptyOneHasNoTrigger)
{
    for (const char* property : { UserSettingsManager::HotkeyQuickRecalibrationActionHotkeys,
             UserSettingsManager::HotkeyOpenTrayActionHotkeys, UserSettingsManager::HotkeyMouseWarpingActionHotkeys,
             UserSettingsManager::HotkeyToggleInGameCameraActiveActionHotkeys,
             UserSettingsManager::HotkeyToggleTrackerActionHotkeys })
        store_value(property, _bindings({}));
    window->_updateHotkeys();
    EXPECT_EQ(hotkeys().registered_action_ids(), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    for (int action = 0; action < 10; ++action)
        EXPECT_TRUE(hotkeys().hotkey_specifications_of_action(action).empty()) << action;
    EXPECT_EQ(lines_since_mark("MainWindow._updateHotkeys"),
        (std::vector<std::string> { "MainWindow._updateHotkeys: start", "MainWindow._updateHotkeys: done" }));
}

TEST_F(HotkeyRegistrationTest, ABindingTwiceInOneActionIsBoundOnceAndARemovedOneIsGoneAfterTheNextRun)
{
    store_value(UserSettingsManager::HotkeyMouseWarpingActionHotkeys, _bindings({ KEY_A, KEY_A }));
    window->_updateHotkeys();
    EXPECT_EQ(bound(HotkeyActionId::MOUSE_WARPING), _keyboard({ KEY_A }));
    store_value(UserSettingsManager::HotkeyMouseWarpingActionHotkeys, _bindings({ KEY_B }));
    window->_updateHotkeys();
    EXPECT_EQ(bound(HotkeyActionId::MOUSE_WARPING), _keyboard({ KEY_B }));
}

TEST_F(HotkeyRegistrationTest, QuickRecalibrationActsOnPressAndOnTheDebouncedRelease)
{
    QSignalSpy pressed(window.get(), &MainWindow::_quickRecalibrationHotkeyPressed);
    QSignalSpy released(window.get(), &MainWindow::_quickRecalibrationHotkeyRelease);
    press(HotkeyActionId::QUICK_RECALIBRATION, 0);
    EXPECT_EQ(pressed.count(), 1);
    press(HotkeyActionId::QUICK_RECALIBRATION, 0, false);
    EXPECT_EQ(released.count(), 0);   // only after the debounce, on the GUI thread
    EXPECT_TRUE(released.wait(orvel_test::load_scaled_ms(1000)));
    EXPECT_EQ(released.count(), 1);

    // The other actions act on the press alone.
    QSignalSpy warp(window.get(), &MainWindow::_mouseWarpHotkeyPressed);
    press(HotkeyActionId::MOUSE_WARPING, 0);
    press(HotkeyActionId::MOUSE_WARPING, 0, false);
    EXPECT_EQ(warp.count(), 1);
}

TEST_F(HotkeyRegistrationTest, ASecondPrivacyViewPressWhileTheFirstIsUnderWayIsDropped)
{
    store_value(UserSettingsManager::HotkeyTogglePrivacyViewActionHotkeys, _bindings({ KEY_A }));
    window->_updateHotkeys();
    QSignalSpy toggles(window.get(), &MainWindow::_privacyViewHotkeyPressed);
    press(HotkeyActionId::TOGGLE_PRIVACY_VIEW, 0);
    press(HotkeyActionId::TOGGLE_PRIVACY_VIEW, 0, false);
    press(HotkeyActionId::TOGGLE_PRIVACY_VIEW, 0);
    press(HotkeyActionId::TOGGLE_PRIVACY_VIEW, 0, false);
    EXPECT_EQ(toggles.count(), 1);
    process_posted();
    EXPECT_TRUE(main_window_store::stored_bool(store(), UserSettingsManager::PrivacyViewEnabled));
}

}   // namespace
}   // namespace orvel_test
