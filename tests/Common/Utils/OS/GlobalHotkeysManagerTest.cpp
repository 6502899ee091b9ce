#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>
#include <Qt>
#include <gtest/gtest.h>

#include <corvane/input/hotkeys.h>
#include <corvane/input/scripted_detector.h>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/KeyCodes.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/Common/Utils/OS/SetupContextValues.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

using corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT;

namespace {

struct CodeCase {
    const char* name;
    const char* platform;
    std::vector<int> keys;
    int expected;
};

class DefaultHotkeyCodeTest : public ::testing::TestWithParam<CodeCase> {};

}   // namespace

TEST_P(DefaultHotkeyCodeTest, GivesTheNativeCode)
{
    EXPECT_EQ(keyboard_hotkey_native_code_from_qt_keys_if_valid(GetParam().keys, GetParam().platform),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultHotkeyCodeTest, ::testing::Values(
    CodeCase{"OptionXOnMac", "darwin", {Qt::Key_Option, Qt::Key_X}, (7 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    CodeCase{"ModifierAfterKey", "darwin", {Qt::Key_X, Qt::Key_Option}, (7 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    CodeCase{"RepeatedModifier", "darwin", {Qt::Key_Option, Qt::Key_Option, Qt::Key_T},
             (17 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    CodeCase{"ShiftControl", "darwin", {Qt::Key_Shift, Qt::Key_Control, Qt::Key_M},
             (46 << 16) | KEYBOARD_NATIVE_MODIFIER_SHIFT | KEYBOARD_NATIVE_MODIFIER_CONTROL},
    CodeCase{"MetaOnMac", "darwin", {Qt::Key_Meta, Qt::Key_P}, (35 << 16) | KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META},
    CodeCase{"AltOnLinux", "linux", {Qt::Key_Alt, Qt::Key_C}, (46 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    CodeCase{"AltOnWindows", "win32", {Qt::Key_Alt, Qt::Key_P}, (80 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    CodeCase{"TwoKeys", "darwin", {Qt::Key_X, Qt::Key_C}, 0},
    CodeCase{"SecondKeyBeforeItsLookup", "linux", {Qt::Key_X, Qt::Key_A}, 0},
    CodeCase{"ModifierOnly", "darwin", {Qt::Key_Option}, 0},
    CodeCase{"Empty", "linux", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultHotkeyTableTest, KeysOutsideTheTableRaiseTheTableError)
{
    const char* const expected =
        "Default keyboard hotkey key Key_A is missing from _DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE. Add win32, "
        "linux, and darwin mappings.";
    try {
        keyboard_hotkey_native_code_from_qt_keys_if_valid({Qt::Key_A, Qt::Key_X}, "linux");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), expected);
    }
    // Off macOS, Meta and Option are plain keys without a row.
    EXPECT_THROW(keyboard_hotkey_native_code_from_qt_keys_if_valid({Qt::Key_Meta, Qt::Key_P}, "linux"),
                 std::invalid_argument);
    EXPECT_THROW(keyboard_hotkey_native_code_from_qt_keys_if_valid({Qt::Key_Option, Qt::Key_P}, "win32"),
                 std::invalid_argument);
}

TEST(DefaultHotkeyTableTest, RowLackingAPlatformIsRefused)
{
    const DefaultHotkeyTable table = {{Qt::Key_X, {{"linux", 45}}}};
    try {
        _validate_default_hotkey_table(table);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Default keyboard hotkey key Key_X is missing mappings for: win32, darwin");
    }
    EXPECT_NO_THROW(_validate_default_hotkey_table());
}

TEST(DefaultHotkeyTableTest, NamesAndPlatform)
{
    EXPECT_EQ(_qt_key_name(Qt::Key_X), "Key_X");
    EXPECT_EQ(_qt_key_name(0x7ffffff0), std::to_string(0x7ffffff0));
    EXPECT_EQ(_default_hotkey_platform_key(), "linux");
    EXPECT_EQ(MAX_BINDINGS_PER_ACTION, 3);
    EXPECT_EQ(_DEFAULT_HOTKEY_QT_KEY_TO_NATIVE_KEY_CODE().size(), 5u);
}

// Stored in settings files: the flags are distinct bits below bit 16 and never change.
static_assert(KEYBOARD_NATIVE_MODIFIER_SHIFT == 0x1 && KEYBOARD_NATIVE_MODIFIER_CONTROL == 0x2
              && KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION == 0x4 && KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META == 0x8);

namespace {

struct VkCase {
    const char* name;
    std::vector<int> vk_codes;
    int expected;
};

class WinVkCodesTest : public ::testing::TestWithParam<VkCase> {};

}   // namespace

TEST_P(WinVkCodesTest, GivesTheNativeCode)
{
    EXPECT_EQ(win_vkcodes_as_hotkey_native_code_if_valid(GetParam().vk_codes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinVkCodesTest, ::testing::Values(
    VkCase{"AltX", {0x12, 88}, (88 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    VkCase{"KeyBeforeModifiers", {88, 0x10, 0x11},
           (88 << 16) | KEYBOARD_NATIVE_MODIFIER_SHIFT | KEYBOARD_NATIVE_MODIFIER_CONTROL},
    VkCase{"LeftAndRightModifiers", {0xA1, 0xA2, 0xA5, 0x70},
           (0x70 << 16) | KEYBOARD_NATIVE_MODIFIER_SHIFT | KEYBOARD_NATIVE_MODIFIER_CONTROL
               | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    VkCase{"KeyAlone", {65}, 65 << 16},
    VkCase{"ModifiersOnly", {0x10, 0x12}, 0},
    VkCase{"TwoKeys", {65, 66}, 0},
    VkCase{"Empty", {}, 0},
    VkCase{"CodeOutsideAByte", {0x12, 300}, 0},
    VkCase{"ZeroCode", {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyCodesTest, AlphanumericRangesAreInclusive)
{
    for (const int outside : {47, 58, 64, 91})
        EXPECT_FALSE(KeyCodes::is_valid_alphanumeric_win32_vk_code(outside)) << outside;
    for (const int inside : {48, 57, 65, 90})
        EXPECT_EQ(KeyCodes::is_valid_alphanumeric_win32_vk_code(inside), inside);
}

TEST(KeyCodesTest, VirtualKeysBecomeQtKeys)
{
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(65), Qt::Key_A);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(48), Qt::Key_0);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(112), Qt::Key_F1);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x87), Qt::Key_F24);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x2E), Qt::Key_Delete);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x24), Qt::Key_Home);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x07), Qt::Key_unknown);
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x10), Qt::Key_unknown);   // Shift is a modifier, not a key
    EXPECT_EQ(KeyCodes::vkCodeToQtKey(0x170), Qt::Key_unknown);
    EXPECT_EQ(WIN32_VK_CODE_TO_QT_KEY_MODIFIER().at(0x12), Qt::AltModifier);
    EXPECT_EQ(WIN32_VK_CODE_TO_QT_KEY_MODIFIER().at(0xA3), Qt::ControlModifier);
    EXPECT_EQ(MAPVK_VK_TO_VSC, 0u);
    EXPECT_EQ(MAPVK_VK_TO_VSC_EX, 4u);
}

// ---- The manager over the scripted detector -------------------------------------------------------------------


namespace {

namespace script = corvane::input::testing;
using corvane::input::CapturedInput;
using corvane::input::GameInputDeviceKind;
using corvane::input::GamepadRuntimeStatus;
using corvane::input::HotkeySpecification;
using corvane::input::KeyboardBackendKind;
using corvane::input::KzGameInputLabel;

const HotkeySpecification KEY_A{GameInputDeviceKind::Keyboard, 30 << 16};
const HotkeySpecification KEY_B{GameInputDeviceKind::Keyboard, 48 << 16};
const HotkeySpecification KEY_C{GameInputDeviceKind::Keyboard, 46 << 16};
const HotkeySpecification ALT_X{GameInputDeviceKind::Keyboard, (45 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION};
const HotkeySpecification UNBOUND{GameInputDeviceKind::Keyboard, 0};
const HotkeySpecification GAMEPAD_A{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelXboxA, 1, 0x045E, 0x02EA};
const HotkeySpecification ESCAPE{GameInputDeviceKind::Keyboard, corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE};

GlobalHotkeysManagerUIStrings manager_texts()
{
    return GlobalHotkeysManagerUIStrings{
        "inapp text", "portal text", "xrecord text", "gamescope text", "macos text", "gamepad required text",
        "gamepad optional text", "reboot tip text", "inapp and gamepad text", "portal and gamepad text"};
}

// Counts one action's notifications and the threads they ran on.
struct ActionProbe {
    std::atomic<int> pressed{0};
    std::atomic<int> released{0};
    std::thread::id pressed_thread;
    std::thread::id released_thread;

    GlobalHotkeysManager::Callback on_pressed()
    {
        return [this] {
            pressed_thread = std::this_thread::get_id();
            ++pressed;
        };
    }
    GlobalHotkeysManager::Callback on_released()
    {
        return [this] {
            released_thread = std::this_thread::get_id();
            ++released;
        };
    }
};

std::vector<script::DetectorCall> calls_of(const std::string& op)
{
    std::vector<script::DetectorCall> found;
    for (const script::DetectorCall& call : script::calls())
        if (call.op == op)
            found.push_back(call);
    return found;
}

// A scratch HOME, the scripted detector and no install package, so no test touches the user's folders.
class HotkeysManagerFixture : public orvel_test::ScratchHomeTest
{
protected:
    HotkeysManagerFixture()
    {
        script::reset();
        script::use_scripted_backend(true);
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(_scratch / "no-package");
    }
    ~HotkeysManagerFixture() override
    {
        script::wait_idle();
        _manager.reset();
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::nullopt);
        script::reset();
    }

    GlobalHotkeysManager& manager()
    {
        if (!_manager)
            _manager = std::make_unique<GlobalHotkeysManager>(manager_texts());
        return *_manager;
    }

    // Every scripted step delivered, then the queued hand-overs run.
    static void settle()
    {
        script::wait_idle();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<GlobalHotkeysManager> _manager;
};

using GlobalHotkeysManagerDispatchTest = HotkeysManagerFixture;

TEST_F(GlobalHotkeysManagerDispatchTest, TwoBindingsGiveOnePressAndOneDebouncedRelease)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A, KEY_B}, probe.on_pressed(), probe.on_released());
    script::press(KEY_A);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_NE(probe.pressed_thread, std::this_thread::get_id());   // the detector's thread
    script::press(KEY_B);
    script::release(KEY_A);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_FALSE(manager()._is_release_armed(7));
    script::release(KEY_B);
    settle();
    EXPECT_TRUE(manager()._is_release_armed(7));
    EXPECT_TRUE(manager()._is_release_timer_active(7));
    EXPECT_EQ(probe.released, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(probe.released_thread, std::this_thread::get_id());   // the GUI thread
    EXPECT_EQ(probe.pressed, 1);
}

TEST_F(GlobalHotkeysManagerDispatchTest, RePressWithinTheDebounceGivesNoSecondNotification)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    script::press(KEY_A);
    script::release(KEY_A);
    script::press(KEY_A);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_FALSE(manager()._is_release_armed(7));
    EXPECT_FALSE(manager()._is_release_timer_active(7));
    script::release(KEY_A);
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(probe.pressed, 1);
}

TEST_F(GlobalHotkeysManagerDispatchTest, RepeatsAndReleasesOfBindingsNotDownChangeNothing)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A, KEY_B}, probe.on_pressed(), probe.on_released());
    manager()._on_hotkey_detector_event(22, false);   // slot 1 is not down
    EXPECT_FALSE(manager()._is_release_armed(7));
    manager()._on_hotkey_detector_event(21, true);
    manager()._on_hotkey_detector_event(21, true);   // key repeat
    manager()._on_hotkey_detector_event(21, true);
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_EQ(manager()._pressed_detection_ids(7), std::set<int>{21});
    manager()._on_hotkey_detector_event(5, true);   // action 1, never registered
    EXPECT_EQ(probe.pressed, 1);
}

TEST_F(GlobalHotkeysManagerDispatchTest, ActionWithoutReleasedCallbackStillArmsAndDisarms)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(4, {KEY_A}, probe.on_pressed());
    manager()._on_hotkey_detector_event(12, true);
    manager()._on_hotkey_detector_event(12, false);
    EXPECT_TRUE(manager()._is_release_armed(4));
    manager()._call_debounced_action_release_event_cb(4);   // the timer firing
    EXPECT_FALSE(manager()._is_release_armed(4));
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_EQ(probe.released, 0);
}

TEST_F(GlobalHotkeysManagerDispatchTest, EventsWhileBlockedChangeNothing)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    manager()._on_hotkey_detector_event(21, true);
    EXPECT_EQ(probe.pressed, 1);
    manager().block_all_hotkeys_callbacks(true);
    EXPECT_TRUE(manager().callbacks_blocked());
    manager()._on_hotkey_detector_event(21, false);   // ignored: the binding still counts as down
    manager()._on_hotkey_detector_event(24, true);
    manager().block_all_hotkeys_callbacks(false);
    EXPECT_EQ(manager()._pressed_detection_ids(7), std::set<int>{21});
    EXPECT_FALSE(manager()._is_release_armed(7));
    manager()._on_hotkey_detector_event(21, true);   // a repeat of a held binding
    EXPECT_EQ(probe.pressed, 1);
    manager()._on_hotkey_detector_event(21, false);
    EXPECT_TRUE(manager()._is_release_armed(7));
}

// The quick setup's block and the session lock's block are two reasons: each is lifted on its own.
enum class BlockChange { SessionLocked, SessionUnlocked, QuickSetupBlocks, QuickSetupUnblocks };

struct TwoBlocksCase {
    const char* name;
    std::vector<BlockChange> changes;
    bool quick_setup_blocked;
    bool session_lock_blocked;
    int pressed;
};
void PrintTo(const TwoBlocksCase& row, std::ostream* out)
{
    *out << row.name;
}
class GlobalHotkeysManagerTwoBlocksTest : public HotkeysManagerFixture,
                                          public ::testing::WithParamInterface<TwoBlocksCase> {};

TEST_P(GlobalHotkeysManagerTwoBlocksTest, AHotkeyFiresOnlyWithBothBlocksLifted)
{
    const TwoBlocksCase& row = GetParam();
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    for (const BlockChange change : row.changes) {
        switch (change) {
        case BlockChange::SessionLocked: manager().block_hotkeys_callbacks_while_session_locked(true); break;
        case BlockChange::SessionUnlocked: manager().block_hotkeys_callbacks_while_session_locked(false); break;
        case BlockChange::QuickSetupBlocks: manager().block_all_hotkeys_callbacks(true); break;
        case BlockChange::QuickSetupUnblocks: manager().block_all_hotkeys_callbacks(false); break;
        }
    }
    EXPECT_EQ(manager().callbacks_blocked(), row.quick_setup_blocked);
    EXPECT_EQ(manager().callbacks_blocked_by_session_lock(), row.session_lock_blocked);
    manager()._on_hotkey_detector_event(21, true);
    EXPECT_EQ(probe.pressed, row.pressed);
}

using B = BlockChange;
INSTANTIATE_TEST_SUITE_P(Cases, GlobalHotkeysManagerTwoBlocksTest, ::testing::Values(
    TwoBlocksCase{"Locked", {B::SessionLocked}, false, true, 0},
    TwoBlocksCase{"LockedThenTheQuickSetupUnblocks", {B::SessionLocked, B::QuickSetupBlocks, B::QuickSetupUnblocks},
                  false, true, 0},
    TwoBlocksCase{"UnlockedWhileTheQuickSetupBlocks", {B::QuickSetupBlocks, B::SessionLocked, B::SessionUnlocked},
                  true, false, 0},
    TwoBlocksCase{"BothLifted", {B::SessionLocked, B::QuickSetupBlocks, B::SessionUnlocked, B::QuickSetupUnblocks},
                  false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeysManagerFixture, ABindingHeldWhenTheSessionLocksEndsItsHoldBehindTheLock)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    manager()._on_hotkey_detector_event(21, true);
    manager().block_hotkeys_callbacks_while_session_locked(true);
    manager()._on_hotkey_detector_event(21, true);   // a repeat behind the lock starts nothing
    manager()._on_hotkey_detector_event(21, false);
    EXPECT_TRUE(manager()._pressed_detection_ids(7).empty());
    EXPECT_TRUE(manager()._is_release_armed(7));
    manager()._on_hotkey_detector_event(21, true);   // a new press behind the lock is ignored
    EXPECT_EQ(probe.pressed, 1);
    EXPECT_TRUE(manager()._pressed_detection_ids(7).empty());
}

TEST_F(GlobalHotkeysManagerDispatchTest, ReleaseArmedBeforeBlockingStillCompletes)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(0, {ALT_X}, probe.on_pressed(), probe.on_released());
    manager()._on_hotkey_detector_event(0, true);
    manager()._on_hotkey_detector_event(0, false);
    manager().block_all_hotkeys_callbacks(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
}

TEST_F(GlobalHotkeysManagerDispatchTest, ReRegisteringWhileAReleaseIsPendingCallsTheNewReleasedCallback)
{
    ActionProbe old_probe;
    ActionProbe new_probe;
    manager().register_hotkeys_for_hotkey_action(3, {KEY_A}, old_probe.on_pressed(), old_probe.on_released());
    manager()._on_hotkey_detector_event(9, true);
    manager()._on_hotkey_detector_event(9, false);
    manager().register_hotkeys_for_hotkey_action(3, {KEY_B}, new_probe.on_pressed(), new_probe.on_released());
    EXPECT_TRUE(manager()._is_release_armed(3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return new_probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(old_probe.released, 0);
}

TEST_F(GlobalHotkeysManagerDispatchTest, UnregisteringWhileAReleaseIsPendingStillCallsItsReleasedCallback)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(3, {KEY_A}, probe.on_pressed(), probe.on_released());
    manager()._on_hotkey_detector_event(9, true);
    manager()._on_hotkey_detector_event(9, false);
    EXPECT_TRUE(manager().unregister_hotkey_bindings(3));
    QCoreApplication::processEvents();
    manager()._call_debounced_action_release_event_cb(3);
    EXPECT_EQ(probe.released, 1);   // a hold action is never left on
    EXPECT_FALSE(manager()._is_release_armed(3));
    manager()._call_debounced_action_release_event_cb(3);
    EXPECT_EQ(probe.released, 1);
    manager()._on_hotkey_detector_event(9, true);
    EXPECT_EQ(probe.pressed, 1);
}

// A binding down while its action is unregistered (a settings change registers every action again) gets no release
// from the detector: the hold ends at the unregistration, once, and a press after it is a new one.
struct HeldAtUnregistrationCase {
    const char* name;
    std::function<void(GlobalHotkeysManager& manager, ActionProbe& probe)> change;
    int pressed_at_the_next_press;
};
void PrintTo(const HeldAtUnregistrationCase& row, std::ostream* out)
{
    *out << row.name;
}
class GlobalHotkeysManagerHeldAtUnregistrationTest : public HotkeysManagerFixture,
                                                      public ::testing::WithParamInterface<HeldAtUnregistrationCase> {};

TEST_P(GlobalHotkeysManagerHeldAtUnregistrationTest, TheHoldEndsOnce)
{
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    script::press(KEY_A);
    settle();
    ASSERT_EQ(probe.pressed, 1);
    GetParam().change(manager(), probe);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    script::release(KEY_A);
    script::press(KEY_A);
    settle();
    EXPECT_EQ(probe.pressed, GetParam().pressed_at_the_next_press);
    EXPECT_FALSE(manager()._is_release_armed(7));
    EXPECT_EQ(probe.released, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalHotkeysManagerHeldAtUnregistrationTest, ::testing::Values(
    HeldAtUnregistrationCase{"RegisteredAgain", [](GlobalHotkeysManager& manager, ActionProbe& probe) {
        manager.clear();
        manager.register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    }, 2},
    HeldAtUnregistrationCase{"RegisteredWithAnotherKey", [](GlobalHotkeysManager& manager, ActionProbe& probe) {
        manager.register_hotkeys_for_hotkey_action(7, {KEY_B}, probe.on_pressed(), probe.on_released());
    }, 1},
    HeldAtUnregistrationCase{"Unregistered", [](GlobalHotkeysManager& manager, ActionProbe&) {
        manager.unregister_hotkey_bindings(7);
    }, 1},
    HeldAtUnregistrationCase{"ReleasedWhileBlockedThenRegisteredAgain", [](GlobalHotkeysManager& manager,
                                                                           ActionProbe& probe) {
        manager.block_all_hotkeys_callbacks(true);
        script::release(KEY_A);   // ignored: the binding still counts as down
        script::wait_idle();
        manager.clear();
        manager.register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
        manager.block_all_hotkeys_callbacks(false);
    }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalHotkeysManagerDispatchTest, ClearUnregistersEveryActionAndStopMayComeTwice)
{
    manager().clear();   // nothing registered: nothing happens
    EXPECT_TRUE(calls_of("unregister").empty());
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(2, {KEY_A}, probe.on_pressed());
    manager().register_hotkeys_for_hotkey_action(9, {KEY_B}, probe.on_pressed());
    EXPECT_EQ(manager().registered_action_ids(), (std::vector<int>{2, 9}));
    script::clear_calls();
    manager().clear();
    EXPECT_TRUE(manager().registered_action_ids().empty());
    EXPECT_EQ(calls_of("unregister").size(), 6u);
    manager()._on_hotkey_detector_event(6, true);
    EXPECT_EQ(probe.pressed, 0);
    manager().stop();
    manager().stop();
    EXPECT_TRUE(manager().is_stopped());
    EXPECT_EQ(calls_of("stop").size(), 1u);   // the detector ignores a second stop
}

TEST_F(GlobalHotkeysManagerDispatchTest, RegistrationWritesItsDebugLines)
{
    KeymapTestLog log;
    Logger::ENABLE_DEBUG_LOG = true;
    manager().register_hotkeys_for_hotkey_action(7, {UNBOUND, KEY_A, KEY_A}, [] {});
    Logger::ENABLE_DEBUG_LOG = false;
    EXPECT_EQ(log.count("register_hotkeys_for_hotkey_action: action_id=7"), 1);
    EXPECT_EQ(log.count("- register_hotkeys_for_hotkey_action: skipping invalid hotkey_specification"), 1);
    EXPECT_EQ(log.count("- register_hotkeys_for_hotkey_action: skipping duplicate hotkey_specification"), 1);
    EXPECT_EQ(log.count("- register_hotkeys_for_hotkey_action: registering hotkey_specification="
                        + corvane::input::to_string(KEY_A)),
              1);
}

TEST_F(GlobalHotkeysManagerDispatchTest, DetectorFailureReachesTheCallerAndKeepsWhatWasDone)
{
    ActionProbe probe;
    script::set_register_throws(true);
    EXPECT_THROW(manager().register_hotkeys_for_hotkey_action(7, {KEY_A, KEY_B}, probe.on_pressed()), std::runtime_error);
    script::set_register_throws(false);
    EXPECT_EQ(manager().registered_action_ids(), std::vector<int>{7});   // the callbacks were stored
    manager().register_hotkeys_for_hotkey_action(2, {KEY_C}, [] {});     // the lock was released
    EXPECT_TRUE(manager().global_hotkeys_supported());                    // LinuxXRecord
}

struct RegistrationCase {
    const char* name;
    std::vector<HotkeySpecification> held_by_action_2;   // registered first, for action 2
    std::vector<HotkeySpecification> given;               // then registered for action 7
    std::vector<std::pair<int, HotkeySpecification>> registered;   // the detector's register calls for action 7
};

class GlobalHotkeysManagerRegistrationTest : public HotkeysManagerFixture,
                                             public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(GlobalHotkeysManagerRegistrationTest, RegistersEachSlotUnderItsDetectionId)
{
    manager().register_hotkeys_for_hotkey_action(2, GetParam().held_by_action_2, [] {});
    script::clear_calls();
    EXPECT_TRUE(manager().register_hotkeys_for_hotkey_action(7, GetParam().given, [] {}));
    std::vector<std::pair<int, HotkeySpecification>> registered;
    for (const script::DetectorCall& call : calls_of("register"))
        registered.emplace_back(call.id, call.spec);
    EXPECT_EQ(registered, GetParam().registered);
    EXPECT_EQ(calls_of("unregister").size(), 3u);   // the action's earlier ids, registered or not
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalHotkeysManagerRegistrationTest, ::testing::Values(
    RegistrationCase{"ThreeSlots", {}, {KEY_A, KEY_B, KEY_C}, {{21, KEY_A}, {22, KEY_B}, {23, KEY_C}}},
    RegistrationCase{"InvalidSlotZeroKeepsSlotOnePosition", {}, {UNBOUND, KEY_A}, {{22, KEY_A}}},
    RegistrationCase{"FourthSpecificationIgnored", {}, {KEY_A, KEY_B, UNBOUND, KEY_C}, {{21, KEY_A}, {22, KEY_B}}},
    RegistrationCase{"DuplicateWithinTheCall", {}, {KEY_A, KEY_A, KEY_B}, {{21, KEY_A}, {23, KEY_B}}},
    RegistrationCase{"HeldByAnotherActionStaysThere", {KEY_A}, {KEY_A, KEY_B}, {{22, KEY_B}}},
    RegistrationCase{"GamepadBinding", {}, {GAMEPAD_A}, {{21, GAMEPAD_A}}},
    RegistrationCase{"NothingBound", {}, {UNBOUND, UNBOUND, UNBOUND}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalHotkeysManagerDispatchTest, ReRegisteringRemovesTheActionsOwnSpecificationsFirst)
{
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A, KEY_B}, [] {});
    script::clear_calls();
    manager().register_hotkeys_for_hotkey_action(7, {KEY_B, KEY_A}, [] {});
    ASSERT_EQ(calls_of("register").size(), 2u);
    EXPECT_EQ(manager().hotkey_specifications_of_action(7), (std::vector<HotkeySpecification>{KEY_B, KEY_A}));
    manager().register_hotkeys_for_hotkey_action(2, {KEY_A}, [] {});
    EXPECT_TRUE(manager().hotkey_specifications_of_action(2).empty());
}

TEST_F(GlobalHotkeysManagerDispatchTest, FirstConstructionIsTheInstance)
{
    EXPECT_THROW(GlobalHotkeysManager::instance(), std::logic_error);
    EXPECT_FALSE(GlobalHotkeysManager::instance_exists());
    GlobalHotkeysManager& first = manager();
    EXPECT_EQ(&GlobalHotkeysManager::instance(), &first);
    {
        const GlobalHotkeysManager second(manager_texts());
        EXPECT_EQ(&GlobalHotkeysManager::instance(), &first);
    }
    EXPECT_EQ(&GlobalHotkeysManager::instance(), &first);
    _manager.reset();
    EXPECT_THROW(GlobalHotkeysManager::instance(), std::logic_error);
}

TEST_F(GlobalHotkeysManagerDispatchTest, DetectionIdsAreActionTimesThreePlusSlot)
{
    EXPECT_EQ(GlobalHotkeysManager::_hotkey_detection_id_for_action(7, 2), 23);
    EXPECT_EQ(GlobalHotkeysManager::_action_id_from_hotkey_detection_id(23), 7);
    EXPECT_EQ(GlobalHotkeysManager::_action_id_from_hotkey_detection_id(21), 7);
    EXPECT_EQ(GlobalHotkeysManager::_hotkey_detection_ids_for_action(9), (std::vector<int>{27, 28, 29}));
    EXPECT_FALSE(manager().is_hotkey_specification_registered_by_an_external_application(ALT_X));
}

// ---- Capture ------------------------------------------------------------------------------------------------

// A requester's receiver: records what it got, on which thread, and how many detector calls had been made.
struct CaptureProbe {
    QObject requester;
    std::vector<CapturedInput> received;
    std::vector<std::size_t> calls_when_received;
    std::thread::id thread;

    HotkeyCaptureCallback callback(const std::string& operation = "onCapture")
    {
        return HotkeyCaptureCallback(&requester, operation, [this](const CapturedInput& capture) {
            received.push_back(capture);
            calls_when_received.push_back(script::calls().size());
            thread = std::this_thread::get_id();
        });
    }
};

using GlobalHotkeysManagerCaptureTest = HotkeysManagerFixture;

TEST_F(GlobalHotkeysManagerCaptureTest, CallbacksCompareByRequesterAndOperation)
{
    CaptureProbe one;
    CaptureProbe two;
    EXPECT_TRUE(one.callback() == one.callback());
    EXPECT_FALSE(one.callback() == one.callback("other"));
    EXPECT_FALSE(one.callback() == two.callback());
    EXPECT_FALSE(one.callback() == HotkeyCaptureCallback());
    EXPECT_TRUE(HotkeyCaptureCallback() == HotkeyCaptureCallback());
}

TEST_F(GlobalHotkeysManagerCaptureTest, ResultReachesTheCallbackOnceOnTheGuiThread)
{
    CaptureProbe probe;
    manager().start_capture(probe.callback());
    EXPECT_EQ(calls_of("begin_capture").size(), 1u);
    script::capture(KEY_B);
    script::capture(KEY_C);   // a second report for the same start reaches no one
    settle();
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_EQ(probe.received[0].spec, KEY_B);
    EXPECT_EQ(probe.thread, std::this_thread::get_id());
    EXPECT_FALSE(manager()._is_keyboard_capture_active_now());
}

TEST_F(GlobalHotkeysManagerCaptureTest, EqualCallbackSendsNoEscapeAndBeginsAgain)
{
    CaptureProbe probe;
    manager().start_capture(probe.callback());
    manager().start_capture(probe.callback());
    EXPECT_TRUE(probe.received.empty());
    EXPECT_EQ(calls_of("begin_capture").size(), 2u);
}

TEST_F(GlobalHotkeysManagerCaptureTest, NewRequesterEndsTheOldOneWithEscapeBeforeTheDetectorIsAsked)
{
    CaptureProbe old_probe;
    CaptureProbe new_probe;
    manager().start_capture(old_probe.callback());
    const std::size_t calls_before = script::calls().size();
    manager().start_capture(new_probe.callback());
    ASSERT_EQ(old_probe.received.size(), 1u);
    EXPECT_EQ(old_probe.received[0].spec, ESCAPE);
    EXPECT_EQ(old_probe.thread, std::this_thread::get_id());
    EXPECT_EQ(old_probe.calls_when_received[0], calls_before);   // before the second begin_capture
    EXPECT_EQ(calls_of("begin_capture").size(), 2u);
    script::capture(KEY_A);
    settle();
    ASSERT_EQ(new_probe.received.size(), 1u);
    EXPECT_EQ(new_probe.received[0].spec, KEY_A);
    EXPECT_EQ(old_probe.received.size(), 1u);
}

TEST_F(GlobalHotkeysManagerCaptureTest, EscapeFromTheUserIsPassedOnUnchanged)
{
    CaptureProbe probe;
    manager().start_capture(probe.callback());
    manager()._finish_capture(CapturedInput{ESCAPE});
    ASSERT_EQ(probe.received.size(), 1u);
    EXPECT_EQ(probe.received[0].spec, ESCAPE);
}

TEST_F(GlobalHotkeysManagerCaptureTest, DeliveryWithNothingPendingIsDroppedAndClearsTheCapture)
{
    CaptureProbe probe;
    manager().start_capture(probe.callback());
    EXPECT_TRUE(manager()._is_keyboard_capture_active_now());
    EXPECT_TRUE(manager()._is_qt_key_event_forwarder_installed());
    manager().cancel_capture();
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
    manager()._finish_capture(CapturedInput{KEY_A});
    EXPECT_TRUE(probe.received.empty());
    EXPECT_FALSE(manager()._is_keyboard_capture_active_now());
}

TEST_F(GlobalHotkeysManagerCaptureTest, CancelWithNothingPendingStillCancelsTheDetector)
{
    manager().cancel_capture();
    EXPECT_EQ(calls_of("cancel_capture").size(), 1u);
    EXPECT_FALSE(manager()._is_keyboard_capture_active_now());
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
}

// ---- The in-window key forwarder ------------------------------------------------------------------------

// Counts the key events that reach it.
class KeyTargetForForwarderTest : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++keys;
        return QObject::event(event);
    }
    int keys = 0;
};

void send_key(QObject& target, QEvent::Type type, quint32 scan_code, bool auto_repeat = false, quint32 x11_state = 0x08)
{
    QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, scan_code, 97, x11_state, "a", auto_repeat);
    QCoreApplication::sendEvent(&target, &event);
}

using GlobalHotkeysManagerForwarderTest = HotkeysManagerFixture;

TEST_F(GlobalHotkeysManagerForwarderTest, InstalledForACaptureAndRemovedWhenItFinishes)
{
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());   // LinuxXRecord
    CaptureProbe probe;
    manager().start_capture(probe.callback());
    EXPECT_TRUE(manager()._is_qt_key_event_forwarder_installed());
    manager().start_capture(probe.callback());   // a second refresh that wants it: nothing changes
    KeyTargetForForwarderTest target;
    send_key(target, QEvent::KeyPress, 38);
    EXPECT_EQ(calls_of("inject").size(), 1u);
    manager()._finish_capture(CapturedInput{KEY_A});
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
    send_key(target, QEvent::KeyRelease, 38);
    EXPECT_EQ(calls_of("inject").size(), 1u);   // passes straight on after removal
    EXPECT_EQ(target.keys, 2);
}

TEST_F(GlobalHotkeysManagerForwarderTest, InAppBackendForwardsEveryKeyWithItsArguments)
{
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::wait_idle();
    EXPECT_TRUE(manager()._is_qt_key_event_forwarder_installed());
    EXPECT_FALSE(manager().global_hotkeys_supported());
    KeyTargetForForwarderTest target;
    send_key(target, QEvent::KeyPress, 40);
    send_key(target, QEvent::KeyPress, 40, true);
    send_key(target, QEvent::KeyRelease, 40);
    const std::vector<script::DetectorCall> injected = calls_of("inject");
    ASSERT_EQ(injected.size(), 3u);
    EXPECT_EQ(injected[0].scan_code, 40u);
    EXPECT_EQ(injected[0].virtual_key, 97u);
    EXPECT_EQ(injected[0].modifiers, 0x08u);
    EXPECT_TRUE(injected[0].press);
    EXPECT_FALSE(injected[0].auto_repeat);
    EXPECT_TRUE(injected[1].auto_repeat);
    EXPECT_FALSE(injected[2].press);
    EXPECT_EQ(target.keys, 3);   // nothing bound: nothing consumed
}

TEST_F(GlobalHotkeysManagerForwarderTest, ConsumedKeysNeverReachTheWidgetAndDriveTheBinding)
{
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::wait_idle();
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    KeyTargetForForwarderTest target;
    send_key(target, QEvent::KeyPress, 30 + 8, false, 0);
    EXPECT_EQ(target.keys, 0);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    send_key(target, QEvent::KeyPress, 48 + 8, false, 0);   // not bound: goes on
    EXPECT_EQ(target.keys, 1);
}

TEST_F(GlobalHotkeysManagerForwarderTest, KeyHeldWhenTheApplicationIsDeactivatedIsReleased)
{
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::wait_idle();
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    KeyTargetForForwarderTest target;
    send_key(target, QEvent::KeyPress, 30 + 8, false, 0);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);   // the release goes to another window
    QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    send_key(target, QEvent::KeyPress, 30 + 8, false, 0);   // back in the window: a new press, not a repeat
    settle();
    EXPECT_EQ(probe.pressed, 2);
}

TEST_F(GlobalHotkeysManagerForwarderTest, KeyHeldWhenTheForwarderGoesIsReleased)
{
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::wait_idle();
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed(), probe.on_released());
    KeyTargetForForwarderTest target;
    send_key(target, QEvent::KeyPress, 30 + 8, false, 0);
    settle();
    EXPECT_EQ(probe.pressed, 1);
    script::set_keyboard_backend(KeyboardBackendKind::LinuxEvdev);   // a keyboard became readable
    script::wait_idle();
    manager().cancel_capture();   // a refresh point: the release will not come through the window any more
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.released == 1; }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(probe.pressed, 1);
}

TEST_F(GlobalHotkeysManagerForwarderTest, FailingInjectionLetsTheKeyThrough)
{
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::set_inject_throws(true);
    script::wait_idle();
    KeyTargetForForwarderTest target;
    manager();
    send_key(target, QEvent::KeyPress, 38);
    EXPECT_EQ(target.keys, 1);
}

TEST_F(GlobalHotkeysManagerForwarderTest, BackendChangesTakeEffectAtTheNextRefreshPoint)
{
    manager();
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::wait_idle();
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
    manager().cancel_capture();
    EXPECT_TRUE(manager()._is_qt_key_event_forwarder_installed());
    manager().stop();
    EXPECT_FALSE(manager()._is_qt_key_event_forwarder_installed());
}

// ---- The Linux set-up context --------------------------------------------------------------------------------

struct ContextCase {
    const char* name;
    std::optional<std::string> gamescope;
    KeyboardBackendKind backend;
    GamepadRuntimeStatus gamepad;
    bool gamepad_binding;
    const char* slug;   // nullptr: no file
    const char* keyboard_default;
    const char* keyboard_reason;
    const char* keyboard_message;
    const char* gamepad_default;
    const char* gamepad_reason;
    const char* gamepad_message;
};

class GlobalHotkeysManagerContextTest : public HotkeysManagerFixture,
                                        public ::testing::WithParamInterface<ContextCase> {};

TEST_P(GlobalHotkeysManagerContextTest, WritesTheScenarioOfTheBackendAndGamepad)
{
    const ContextCase& row = GetParam();
    const orvel_test::ScopedEnv gamescope("GAMESCOPE_WAYLAND_DISPLAY", row.gamescope);
    script::set_gamepad_status(row.gamepad);
    script::wait_idle();
    if (row.gamepad_binding)
        manager().register_hotkeys_for_hotkey_action(4, {KEY_A, GAMEPAD_A}, [] {});
    KeymapTestLog log;
    Logger::ENABLE_DEBUG_LOG = true;
    const std::filesystem::path install_dir = _scratch / "install";
    std::filesystem::create_directories(install_dir);
    manager()._write_linux_setup_context(install_dir, row.backend, manager_texts());
    Logger::ENABLE_DEBUG_LOG = false;
    const std::filesystem::path file = install_dir / "setup-context.env";
    if (row.slug == nullptr) {
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(log.count("Keyboard backend slug: "), 0);
        return;
    }
    EXPECT_EQ(log.count(std::string("Keyboard backend slug: ") + row.slug), 1);
    const auto values = setup_context_values(file);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_BACKEND"), row.slug);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_DEFAULT"), row.keyboard_default);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_REASON"), row.keyboard_reason);
    EXPECT_EQ(values.at("ORVEL_SETUP_KEYBOARD_MESSAGE"), row.keyboard_message);
    EXPECT_EQ(values.at("ORVEL_SETUP_GAMEPAD_DEFAULT"), row.gamepad_default);
    EXPECT_EQ(values.at("ORVEL_SETUP_GAMEPAD_REASON"), row.gamepad_reason);
    EXPECT_EQ(values.at("ORVEL_SETUP_GAMEPAD_MESSAGE"), row.gamepad_message);
    EXPECT_EQ(values.at("ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP"), "reboot tip text");
    EXPECT_EQ(values.at("ORVEL_SETUP_LOCALE"), QLocale::system().name().toStdString());
    EXPECT_EQ(values.at("ORVEL_SETUP_SOURCE"), "orvel-startup");
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalHotkeysManagerContextTest, ::testing::Values(
    ContextCase{"GamescopeOverXRecord", "gamescope-0", KeyboardBackendKind::LinuxXRecord, GamepadRuntimeStatus::Available,
                false, "gamescope", "yes", "gamescope", "gamescope text", "no", "already_installed", ""},
    ContextCase{"GamescopeOverEvdev", "1", KeyboardBackendKind::LinuxEvdev, GamepadRuntimeStatus::Available, false,
                "gamescope", "yes", "gamescope", "gamescope text", "no", "already_installed", ""},
    ContextCase{"EmptyGamescopeIsNoGamescope", "", KeyboardBackendKind::LinuxXRecord, GamepadRuntimeStatus::Available,
                false, "xrecord", "no", "xrecord_active", "xrecord text", "no", "already_installed", ""},
    ContextCase{"Portal", std::nullopt, KeyboardBackendKind::LinuxPortal, GamepadRuntimeStatus::Available, false,
                "portal", "no", "wayland_portal", "portal text", "no", "already_installed", ""},
    ContextCase{"InApp", std::nullopt, KeyboardBackendKind::InApp, GamepadRuntimeStatus::Available, false, "inapp",
                "yes", "wayland_inapp", "inapp text", "no", "already_installed", ""},
    ContextCase{"GamepadAvailableWhateverIsBound", std::nullopt, KeyboardBackendKind::InApp,
                GamepadRuntimeStatus::Available, true, "inapp", "yes", "wayland_inapp", "inapp text", "no",
                "already_installed", ""},
    ContextCase{"GamepadMissingWithABinding", std::nullopt, KeyboardBackendKind::LinuxXRecord,
                GamepadRuntimeStatus::AccessMissing, true, "xrecord", "no", "xrecord_active", "xrecord text", "yes",
                "access_missing_user_uses_gamepad", "gamepad required text"},
    ContextCase{"GamepadMissingWithoutBindings", std::nullopt, KeyboardBackendKind::LinuxXRecord,
                GamepadRuntimeStatus::AccessMissing, false, "xrecord", "no", "xrecord_active", "xrecord text", "no",
                "access_missing_user_no_gamepad", "gamepad optional text"},
    ContextCase{"NoSupportCountsAsMissing", std::nullopt, KeyboardBackendKind::InApp, GamepadRuntimeStatus::NoSupport,
                false, "inapp", "yes", "wayland_inapp", "inapp text", "no", "access_missing_user_no_gamepad",
                "gamepad optional text"},
    ContextCase{"OtherBackendWritesNothing", std::nullopt, KeyboardBackendKind::LinuxEvdev,
                GamepadRuntimeStatus::Available, false, nullptr, "", "", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlobalHotkeysManagerDispatchTest, KeyboardBindingsAloneAreNoNonKeyboardBinding)
{
    EXPECT_FALSE(manager()._has_non_keyboard_hotkey_registered());
    manager().register_hotkeys_for_hotkey_action(1, {KEY_A}, [] {});
    EXPECT_FALSE(manager()._has_non_keyboard_hotkey_registered());
    manager().register_hotkeys_for_hotkey_action(2, {GAMEPAD_A}, [] {});
    EXPECT_TRUE(manager()._has_non_keyboard_hotkey_registered());
}

TEST_F(GlobalHotkeysManagerDispatchTest, HostileTextsReachTheScriptAsPlainWords)
{
    GlobalHotkeysManagerUIStrings texts = manager_texts();
    const std::filesystem::path marker = _scratch / "ran";
    texts.linux_backend_info_xrecord = QString::fromStdString("a \"quote\" $(touch " + marker.string() + ") `touch "
                                                              + marker.string() + "` back\\slash\nnext $HOME");
    const std::filesystem::path install_dir = _scratch / "install";
    std::filesystem::create_directories(install_dir);
    manager()._write_linux_setup_context(install_dir, KeyboardBackendKind::LinuxXRecord, texts);
    const std::filesystem::path out = _scratch / "out.txt";
    const std::string command = "sh -c '. \"" + (install_dir / "setup-context.env").string()
        + "\"; printf %s \"$ORVEL_SETUP_KEYBOARD_MESSAGE\"' > \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(out),
              "a \"quote\" $(touch " + marker.string() + ") `touch " + marker.string() + "` back\\slash next $HOME");
}

// A named user folder below the scratch HOME.
class GlobalHotkeysManagerStartupTest : public HotkeysManagerFixture
{
protected:
    GlobalHotkeysManagerStartupTest() { UserFolderManager::setName("Orvel Eye Zevarez"); }
    ~GlobalHotkeysManagerStartupTest() override { UserFolderManager::reset_for_testing(); }

    static std::filesystem::path install_dir()
    {
        return std::filesystem::path(UserFolderManager::userFolderPath()) / "install";
    }
};

TEST_F(GlobalHotkeysManagerStartupTest, ConstructionRefreshesTheInstallPackageAndWritesTheContext)
{
    const std::filesystem::path package = _scratch.write_file("package/setup.sh", "#!/bin/sh\n").parent_path();
    GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(package);
    manager();
    EXPECT_TRUE(std::filesystem::exists(install_dir() / "setup.sh"));
    EXPECT_EQ(setup_context_values(install_dir() / "setup-context.env").at("ORVEL_SETUP_KEYBOARD_BACKEND"), "xrecord");
}

TEST_F(GlobalHotkeysManagerStartupTest, MissingPackageWarnsAndTheManagerGoesOn)
{
    KeymapTestLog log;
    ActionProbe probe;
    manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, probe.on_pressed());
    EXPECT_EQ(log.count("GlobalHotkeysManager._prepare_linux_install_package_for_startup: no input install package"), 1);
    EXPECT_FALSE(std::filesystem::exists(install_dir()));
    manager()._on_hotkey_detector_event(21, true);
    EXPECT_EQ(probe.pressed, 1);
}

TEST_F(GlobalHotkeysManagerStartupTest, UnwritableUserFolderWarnsAndTheManagerGoesOn)
{
    const std::filesystem::path package = _scratch.write_file("package/setup.sh", "#!/bin/sh\n").parent_path();
    GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(package);
    // A file where the user folder's parents should be: no folder can be made below it, not even by root.
    _scratch.write_file(".local", "not a folder");
    KeymapTestLog log;
    manager();
    EXPECT_EQ(log.count("GlobalHotkeysManager._prepare_linux_install_package_for_startup: the set-up context is not "
                        "written:"),
              1);
    EXPECT_EQ(log.count("no user folder set"), 0);   // it failed for the folder, not for a missing name
    EXPECT_TRUE(manager().register_hotkeys_for_hotkey_action(7, {KEY_A}, [] {}));
}

// ---- Sanitising and display texts ------------------------------------------------------------------------------

using GlobalHotkeysManagerDisplayTest = HotkeysManagerFixture;

TEST_F(GlobalHotkeysManagerDisplayTest, SanitisingKeepsSlotPositionsAndDuplicates)
{
    const HotkeySpecification ill_formed{GameInputDeviceKind::Keyboard, (30 << 16) | 0x40};
    EXPECT_EQ(manager().sanitize_hotkey_specification(UNBOUND), UNBOUND);
    EXPECT_EQ(manager().sanitize_hotkey_specification(ill_formed), UNBOUND);
    EXPECT_EQ(manager().sanitize_hotkey_specification(GAMEPAD_A), GAMEPAD_A);
    EXPECT_EQ(manager().sanitize_hotkey_action_hotkeys(HotkeyActionHotkeys(KEY_A, ill_formed, KEY_B)),
              HotkeyActionHotkeys(KEY_A, UNBOUND, KEY_B));
    EXPECT_EQ(manager().sanitize_hotkey_action_hotkeys(HotkeyActionHotkeys(KEY_A, KEY_A, KEY_A)),
              HotkeyActionHotkeys(KEY_A, KEY_A, KEY_A));
}

// Labels from a fixed table, counting refreshes.
class LabelsForDisplayTest : public _KeymapProvider
{
public:
    LabelsForDisplayTest() { _ready.store(true); }
    void refresh() override { ++refreshes; }
    std::string key_label(int code) override
    {
        static const std::map<int, std::string> labels = {{45, "x"}, {18, "é"}, {12, "ß"}};
        const auto found = labels.find(code);
        return found != labels.end() ? found->second : "";
    }
    int refreshes = 0;
};

TEST_F(GlobalHotkeysManagerDisplayTest, DisplayTextIsTheKeymapTextUpperCased)
{
    keyboard_display_keymap_testing::reset();
    const auto provider = std::make_shared<LabelsForDisplayTest>();
    _set_provider_if_unset(provider);
    EXPECT_EQ(manager().keyboard_hotkey_native_code_to_display_string(ALT_X.native_code), QString("⌥X"));
    EXPECT_EQ(manager().keyboard_hotkey_native_code_to_display_string((18 << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL),
              QString("⌃É"));
    EXPECT_EQ(manager().keyboard_hotkey_native_code_to_display_string(12 << 16), QString("SS"));
    EXPECT_EQ(manager().keyboard_hotkey_native_code_to_display_string(0), QString());
    EXPECT_EQ(manager().keyboard_hotkey_native_code_to_display_string(99 << 16), QString());
    manager().refresh_keyboard_display_keymap();
    EXPECT_EQ(provider->refreshes, 1);
    keyboard_display_keymap_testing::reset();
}

// A layout whose right Alt is AltGr.
class AltGrLayoutForDetectorTest : public _KeymapProvider
{
public:
    AltGrLayoutForDetectorTest() { _ready.store(true); }
    std::optional<bool> key_is_level3_shift(int code) override { return code == 100; }
};

TEST(GlobalHotkeysManagerLayoutTest, DetectorAsksTheDisplayKeymapWhetherAKeyIsAltGr)
{
    keyboard_display_keymap_testing::reset();
    const auto query = GlobalHotkeysManager::_hotkeys_detector_options().key_is_level3_shift;
    ASSERT_TRUE(query);
    EXPECT_EQ(query(100), std::nullopt);   // no keymap yet: the key keeps its flag
    EXPECT_EQ(keyboard_display_keymap_testing::prewarm_calls(), 0);   // and none is made on the input thread
    _set_provider_if_unset(std::make_shared<AltGrLayoutForDetectorTest>());
    EXPECT_EQ(query(100), std::optional(true));
    EXPECT_EQ(query(56), std::optional(false));
    keyboard_display_keymap_testing::reset();
}

// A layout whose Caps Lock is Control.
class CapsLockControlLayoutForDetectorTest : public _KeymapProvider
{
public:
    CapsLockControlLayoutForDetectorTest() { _ready.store(true); }
    std::optional<std::uint32_t> key_modifier_state(int code) override { return code == 58 ? 0x04u : 0u; }
};

TEST(GlobalHotkeysManagerLayoutTest, DetectorAsksTheDisplayKeymapWhichModifiersAKeySets)
{
    keyboard_display_keymap_testing::reset();
    const auto query = GlobalHotkeysManager::_hotkeys_detector_options().key_modifier_state;
    ASSERT_TRUE(query);
    EXPECT_EQ(query(58), std::nullopt);   // no keymap yet: only the fixed modifier keys count
    EXPECT_EQ(keyboard_display_keymap_testing::prewarm_calls(), 0);
    _set_provider_if_unset(std::make_shared<CapsLockControlLayoutForDetectorTest>());
    EXPECT_EQ(query(58), std::optional(0x04u));
    EXPECT_EQ(query(16), std::optional(0u));
    keyboard_display_keymap_testing::reset();
}

// The characters a fake Windows layout gives: 'a' for VK_A only.
class CharactersForDisplayTest : public KeyCharacterLookup
{
public:
    std::optional<QString> character(int vk_code) const override
    {
        return vk_code == 0x41 ? std::optional<QString>("a") : std::nullopt;
    }
};

struct WindowsTextCase {
    const char* name;
    std::int64_t native_code;
    const char* text;
};

class WindowsTextBuilderTest : public ::testing::TestWithParam<WindowsTextCase> {};

TEST_P(WindowsTextBuilderTest, BuildsTheWindowsText)
{
    EXPECT_EQ(GlobalHotkeysManager::_windows_keyboard_hotkey_native_code_to_display_string(GetParam().native_code,
                                                                                          CharactersForDisplayTest()),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowsTextBuilderTest, ::testing::Values(
    WindowsTextCase{"CtrlAltA", (0x41 << 16) | WIN32_MOD_ALT | WIN32_MOD_CONTROL, "Ctrl+Alt+a"},
    WindowsTextCase{"AllThreeInFixedOrder", (0x41 << 16) | WIN32_MOD_ALT | WIN32_MOD_SHIFT | WIN32_MOD_CONTROL,
                    "Ctrl+Shift+Alt+a"},
    WindowsTextCase{"CharacterAlone", 0x41 << 16, "a"},
    WindowsTextCase{"FunctionKeyThroughTheKeySequence", (0x70 << 16) | WIN32_MOD_SHIFT, "Shift+F1"},
    WindowsTextCase{"WindowsKeyAloneAddsNothing", (0x70 << 16) | WIN32_MOD_WIN, "F1"},
    WindowsTextCase{"LetterWithoutCharacterFromItsCode", (0x42 << 16) | WIN32_MOD_CONTROL, "Ctrl+B"},
    WindowsTextCase{"NoCharacterNoKey", 0x07 << 16, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsTextBuilderTest, NoLayoutHereGivesNoCharacter)
{
    EXPECT_EQ(GlobalHotkeysManager::_key_native_code_to_unicode_character(0x41, KeyCharacterLookup()), std::nullopt);
    EXPECT_EQ(GlobalHotkeysManager::_windows_keyboard_hotkey_native_code_to_q_key_sequence(0x41 << 16,
                                                                                          CharactersForDisplayTest()),
              QKeySequence(Qt::Key_A));
}

}   // namespace
