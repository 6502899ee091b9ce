#include "Common/Backend/backend_api_definitions.h"

#include <gtest/gtest.h>

namespace {

const HotkeySpecification NONE = HOTKEY_INVALID_SPECIFICATION;
const HotkeySpecification ALT_C{GameInputDeviceKind::Keyboard, 54};
const HotkeySpecification ALT_T{GameInputDeviceKind::Keyboard, 28};
const HotkeySpecification MOUSE_0{GameInputDeviceKind::Mouse, 0};
const HotkeySpecification GAMEPAD_0{GameInputDeviceKind::Gamepad, 0};

struct SelectionCase
{
    const char* name;
    HotkeyActionHotkeys hotkeys;
    HotkeySpecification expected;
};

class OneValidHotkeyTest : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(OneValidHotkeyTest, PicksTheFirstBoundSlot)
{
    EXPECT_EQ(GetParam().hotkeys.get_one_valid_hotkey_specification(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneValidHotkeyTest, ::testing::Values(
    SelectionCase{"AllEmpty", HotkeyActionHotkeys(NONE, NONE, NONE), HOTKEY_INVALID_SPECIFICATION},
    SelectionCase{"OnlyThird", HotkeyActionHotkeys(NONE, NONE, ALT_T), ALT_T},
    SelectionCase{"SecondAndThird", HotkeyActionHotkeys(NONE, ALT_C, ALT_T), ALT_C},
    SelectionCase{"AllBound", HotkeyActionHotkeys(ALT_T, ALT_C, MOUSE_0), ALT_T},
    SelectionCase{"MouseCodeZeroIsBound", HotkeyActionHotkeys(MOUSE_0, ALT_C, NONE), MOUSE_0},
    SelectionCase{"GamepadCodeZeroIsBound", HotkeyActionHotkeys(NONE, GAMEPAD_0, ALT_C), GAMEPAD_0},
    SelectionCase{"KeyboardCodeZeroIsEmpty",
                  HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, 0}, NONE, ALT_C), ALT_C}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeySpecificationTest, EqualExactlyWhenKindAndCodeAreEqual)
{
    EXPECT_EQ(HOTKEY_INVALID_SPECIFICATION, (HotkeySpecification{GameInputDeviceKind::Keyboard, 0}));
    EXPECT_NE(MOUSE_0, HOTKEY_INVALID_SPECIFICATION);
    EXPECT_NE(GAMEPAD_0, MOUSE_0);
    EXPECT_NE(ALT_C, ALT_T);
}

TEST(HotkeyActionHotkeysTest, ComparesSlotBySlot)
{
    EXPECT_EQ(HotkeyActionHotkeys(ALT_C, NONE, NONE), HotkeyActionHotkeys(ALT_C, NONE, NONE));
    EXPECT_NE(HotkeyActionHotkeys(ALT_C, NONE, NONE), HotkeyActionHotkeys(NONE, ALT_C, NONE));
    EXPECT_NE(HotkeyActionHotkeys(ALT_C, ALT_T, NONE), HotkeyActionHotkeys(ALT_T, ALT_C, NONE));
    EXPECT_NE(HotkeyActionHotkeys(NONE, NONE, ALT_C), HotkeyActionHotkeys(NONE, NONE, MOUSE_0));
}

}   // namespace
