#include <corvane/input/hotkeys.h>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KzGameInputLabel;

TEST(HotkeySpecificationTest, KindAndCodeAloneGiveUnknownLabelAndZeros)
{
    const HotkeySpecification spec{GameInputDeviceKind::Keyboard, 7};
    EXPECT_EQ(spec.label, KzGameInputLabel::GameInputLabelUnknown);
    EXPECT_EQ(spec.buttonMask, 0u);
    EXPECT_EQ(spec.vendorId, 0u);
    EXPECT_EQ(spec.productId, 0u);
    EXPECT_EQ(spec, HotkeySpecification::from_numbers(0, 7, 0, 0, 0, 0));
}

struct FieldCase { const char* name; HotkeySpecification other; };
class HotkeyEqualityTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(HotkeyEqualityTest, EveryFieldTakesPart)
{
    EXPECT_NE(HotkeySpecification::from_numbers(2, 1, 2, 1, 1118, 654), GetParam().other);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyEqualityTest, ::testing::Values(
    FieldCase{"Kind", HotkeySpecification::from_numbers(1, 1, 2, 1, 1118, 654)},
    FieldCase{"NativeCode", HotkeySpecification::from_numbers(2, 2, 2, 1, 1118, 654)},
    FieldCase{"Label", HotkeySpecification::from_numbers(2, 1, 3, 1, 1118, 654)},
    FieldCase{"ButtonMask", HotkeySpecification::from_numbers(2, 1, 2, 2, 1118, 654)},
    FieldCase{"VendorId", HotkeySpecification::from_numbers(2, 1, 2, 1, 1119, 654)},
    FieldCase{"ProductId", HotkeySpecification::from_numbers(2, 1, 2, 1, 1118, 655)}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers are part of the settings file: these must never change.
TEST(HotkeyNumbersTest, StoredNumbersStayFixed)
{
    EXPECT_EQ(corvane::input::to_int(GameInputDeviceKind::Keyboard), 0);
    EXPECT_EQ(corvane::input::to_int(GameInputDeviceKind::RacingWheel), 5);
    EXPECT_EQ(corvane::input::to_int(KzGameInputLabel::GameInputLabelUnknown), 0);
    EXPECT_EQ(corvane::input::to_int(KzGameInputLabel::GameInputLabelLetterY), 20);
    EXPECT_EQ(corvane::input::game_input_device_kind_from_int(2), GameInputDeviceKind::Gamepad);
    EXPECT_EQ(corvane::input::game_input_label_from_int(13), KzGameInputLabel::GameInputLabelCross);
}

struct RefusedCase { const char* name; std::int64_t kind, code, label, mask, vendor, product; };
class HotkeyRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(HotkeyRefusalTest, RefusesNumbersItHasNoRoomOrMemberFor)
{
    const RefusedCase& row = GetParam();
    EXPECT_THROW(HotkeySpecification::from_numbers(row.kind, row.code, row.label, row.mask, row.vendor, row.product),
                 std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyRefusalTest, ::testing::Values(
    RefusedCase{"UnknownKind", 6, 0, 0, 0, 0, 0},
    RefusedCase{"NegativeKind", -1, 0, 0, 0, 0, 0},
    RefusedCase{"UnknownLabel", 0, 0, 21, 0, 0, 0},
    RefusedCase{"NativeCodeBeyond32Bits", 0, 2147483648LL, 0, 0, 0, 0},
    RefusedCase{"NegativeButtonMask", 2, 0, 0, -1, 0, 0},
    RefusedCase{"VendorIdBeyond16Bits", 2, 0, 0, 0, 65536, 0},
    RefusedCase{"NegativeProductId", 2, 0, 0, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotkeyConversionTest, UnknownNumbersHaveNoMember)
{
    EXPECT_EQ(corvane::input::game_input_device_kind_from_int(6), std::nullopt);
    EXPECT_EQ(corvane::input::game_input_label_from_int(-1), std::nullopt);
}

}   // namespace
