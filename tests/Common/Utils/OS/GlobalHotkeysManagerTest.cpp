#include <stdexcept>

#include <Qt>
#include <gtest/gtest.h>

#include <corvane/input/hotkeys.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"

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

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;

const HotkeySpecification KEY_A{GameInputDeviceKind::Keyboard, 0x00410000};
const HotkeySpecification KEY_B{GameInputDeviceKind::Keyboard, 0x00420000};
const HotkeySpecification UNBOUND{GameInputDeviceKind::Keyboard, 0};

// A manager with action 7 bound to A (slot 0) and B (slot 2), counting its notifications.
class GlobalHotkeysManagerDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.register_hotkeys_for_hotkey_action(
            7, {KEY_A, UNBOUND, KEY_B}, [this] { ++pressed; }, [this] { ++released; });
    }

    GlobalHotkeysManager manager{GlobalHotkeysManagerUIStrings{}};
    int pressed = 0;
    int released = 0;
};

TEST_F(GlobalHotkeysManagerDispatchTest, OnePressAndOneReleasePerActionWhateverBindingsGoDown)
{
    manager._on_hotkey_detector_event(21, true);   // action 7, slot 0
    manager._on_hotkey_detector_event(23, true);   // action 7, slot 2
    EXPECT_EQ(pressed, 1);
    manager._on_hotkey_detector_event(21, false);
    EXPECT_EQ(released, 0);
    manager._on_hotkey_detector_event(23, false);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
}

TEST_F(GlobalHotkeysManagerDispatchTest, UnboundSlotsAndUnknownActionsNotifyNothing)
{
    manager._on_hotkey_detector_event(22, true);   // action 7, unbound slot 1
    manager._on_hotkey_detector_event(3, true);    // action 1, not registered
    EXPECT_EQ(pressed, 0);
}

TEST_F(GlobalHotkeysManagerDispatchTest, BlockedOrStoppedManagerNotifiesNothing)
{
    manager.block_all_hotkeys_callbacks(true);
    EXPECT_TRUE(manager.callbacks_blocked());
    manager._on_hotkey_detector_event(21, true);
    EXPECT_EQ(pressed, 0);
    manager.block_all_hotkeys_callbacks(false);
    manager.stop();
    EXPECT_TRUE(manager.is_stopped());
    manager._on_hotkey_detector_event(21, true);
    EXPECT_EQ(pressed, 0);
}

TEST_F(GlobalHotkeysManagerDispatchTest, RegisteringAgainReplacesBindingsAndClearRemovesAll)
{
    manager.register_hotkeys_for_hotkey_action(7, {KEY_B}, [this] { pressed += 10; });
    EXPECT_EQ(manager.hotkey_specifications_of_action(7), std::vector<HotkeySpecification>{KEY_B});
    manager._on_hotkey_detector_event(21, true);
    EXPECT_EQ(pressed, 10);
    manager.register_hotkeys_for_hotkey_action(2, {KEY_A}, [] {});
    EXPECT_EQ(manager.registered_action_ids(), (std::vector<int>{2, 7}));
    manager.clear();
    EXPECT_TRUE(manager.registered_action_ids().empty());
}

TEST(GlobalHotkeysManagerRegistrationTest, KeepsAtMostThreeBindings)
{
    GlobalHotkeysManager manager{GlobalHotkeysManagerUIStrings{}};
    manager.register_hotkeys_for_hotkey_action(0, {KEY_A, KEY_B, KEY_A, KEY_B}, [] {});
    EXPECT_EQ(manager.hotkey_specifications_of_action(0).size(), 3u);
}

}   // namespace
