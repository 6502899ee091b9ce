#include <corvane/input/hotkeys.h>

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <QCoreApplication>
#include <QObject>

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

namespace {

using corvane::input::CapturedInput;
using corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE;

TEST(HotkeySpecificationValueTest, EqualSpecificationsHashAlikeAndKeyAMap)
{
    const HotkeySpecification a = HotkeySpecification::from_numbers(2, 0, 13, 1, 0x054c, 0x0ce6);
    const HotkeySpecification b = HotkeySpecification::from_numbers(2, 0, 13, 1, 0x054c, 0x0ce6);
    const HotkeySpecification c = HotkeySpecification::from_numbers(2, 0, 13, 2, 0x054c, 0x0ce6);
    const std::hash<HotkeySpecification> hash;
    EXPECT_EQ(hash(a), hash(b));
    EXPECT_NE(hash(a), hash(c));
    std::unordered_map<HotkeySpecification, int> ids{{a, 7}};
    EXPECT_EQ(ids.at(b), 7);
    EXPECT_EQ(ids.count(c), 0u);
}

TEST(HotkeySpecificationValueTest, TextFormNamesEveryField)
{
    EXPECT_EQ(corvane::input::to_string(HotkeySpecification{GameInputDeviceKind::Keyboard, (45 << 16) | 4}),
              "HotkeySpecification(kind=Keyboard, native_code=2949124, label=GameInputLabelUnknown, buttonMask=0, "
              "vendorId=0, productId=0)");
    EXPECT_EQ(corvane::input::to_string(corvane::input::KeyboardBackendKind::LinuxXRecord), "LinuxXRecord");
    EXPECT_EQ(corvane::input::to_string(corvane::input::GamepadRuntimeStatus::AccessMissing), "AccessMissing");
}

TEST(HotkeySpecificationValueTest, EscapeIsEvdevOneAloneAndCaptureWrapsASpecification)
{
    EXPECT_EQ(KEYBOARD_ESCAPE_NATIVE_CODE, 1 << 16);
    const HotkeySpecification escape{GameInputDeviceKind::Keyboard, KEYBOARD_ESCAPE_NATIVE_CODE};
    EXPECT_EQ(CapturedInput{escape}.spec, escape);
}

class HotkeyCarrier : public QObject
{
    Q_OBJECT
signals:
    void carried(const corvane::input::HotkeySpecification& spec, const corvane::input::CapturedInput& capture);
};

TEST(HotkeySpecificationValueTest, TravelsThroughAQueuedConnection)
{
    corvane::input::register_input_meta_types();
    HotkeyCarrier carrier;
    std::optional<HotkeySpecification> received;
    std::optional<CapturedInput> received_capture;
    QObject::connect(&carrier, &HotkeyCarrier::carried, &carrier,
                     [&](const HotkeySpecification& spec, const CapturedInput& capture) {
                         received = spec;
                         received_capture = capture;
                     }, Qt::QueuedConnection);
    const HotkeySpecification sent = HotkeySpecification::from_numbers(1, 0, 1, 8, 0, 0);
    emit carrier.carried(sent, CapturedInput{sent});
    EXPECT_FALSE(received.has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(received, sent);
    EXPECT_EQ(received_capture->spec, sent);
}

struct FormCase { const char* name; HotkeySpecification spec; bool well_formed; };
class HotkeyWellFormedTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(HotkeyWellFormedTest, JudgesEveryKind)
{
    EXPECT_EQ(corvane::input::hotkey_specification_is_well_formed(GetParam().spec), GetParam().well_formed);
}

HotkeySpecification _raw(int kind, std::int32_t code, int label, std::uint32_t mask)
{
    HotkeySpecification spec;
    spec.kind = static_cast<GameInputDeviceKind>(kind);
    spec.native_code = code;
    spec.label = static_cast<KzGameInputLabel>(label);
    spec.buttonMask = mask;
    return spec;
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyWellFormedTest, ::testing::Values(
    FormCase{"KeyboardWithFlags", _raw(0, (45 << 16) | 0xF, 0, 0), true},
    FormCase{"KeyboardHighestKey", _raw(0, static_cast<std::int32_t>(0xFFFF0000u), 0, 0), true},
    FormCase{"KeyboardNoKey", _raw(0, 4, 0, 0), false},
    FormCase{"KeyboardStrayLowBit", _raw(0, (45 << 16) | 0x10, 0, 0), false},
    FormCase{"MouseOneBit", _raw(1, 0, 1, 8), true},
    FormCase{"MouseNoBit", _raw(1, 0, 1, 0), false},
    FormCase{"MouseTwoBits", _raw(1, 0, 1, 3), false},
    FormCase{"GamepadOneBit", _raw(2, 0, 13, 1u << 20), true},
    FormCase{"GamepadTwoBits", _raw(2, 0, 13, 5), false},
    FormCase{"ArcadeStickOneBit", _raw(3, 0, 1, 2), true},
    FormCase{"FlightStickOneBit", _raw(4, 0, 1, 2), true},
    FormCase{"RacingWheelNoBit", _raw(5, 0, 1, 0), false},
    FormCase{"UnknownKind", _raw(9, 45 << 16, 0, 0), false},
    FormCase{"UnknownLabel", _raw(2, 0, 99, 1), false},
    FormCase{"NegativeLabel", _raw(1, 0, -1, 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelCase { const char* name; KzGameInputLabel label; const char* text; };
class GameInputLabelTextTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GameInputLabelTextTest, ShowsThePrintedName)
{
    EXPECT_EQ(corvane::input::kzGameInputLabelToUIString(GetParam().label), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameInputLabelTextTest, ::testing::Values(
    LabelCase{"Unknown", KzGameInputLabel::GameInputLabelUnknown, ""},
    LabelCase{"None", KzGameInputLabel::GameInputLabelNone, ""},
    LabelCase{"XboxA", KzGameInputLabel::GameInputLabelXboxA, "A"},
    LabelCase{"LeftShoulder", KzGameInputLabel::GameInputLabelXboxLeftShoulder, "LB"},
    LabelCase{"RightTrigger", KzGameInputLabel::GameInputLabelXboxRightTrigger, "RT"},
    LabelCase{"Menu", KzGameInputLabel::GameInputLabelXboxMenu, "Menu"},
    LabelCase{"View", KzGameInputLabel::GameInputLabelXboxView, "View"},
    LabelCase{"Guide", KzGameInputLabel::GameInputLabelXboxGuide, "Guide"},
    LabelCase{"Cross", KzGameInputLabel::GameInputLabelCross, "Cross"},
    LabelCase{"Triangle", KzGameInputLabel::GameInputLabelTriangle, "Triangle"},
    LabelCase{"LetterY", KzGameInputLabel::GameInputLabelLetterY, "Y"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace

#include "HotkeySpecificationTest.moc"
