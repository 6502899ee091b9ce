#include "Common/GUI/HotkeyLabelWidget.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>
#include <gtest/gtest.h>

#include "Common/Backend/backend_api_definitions.h"
#include "tests/Common/GUI/HotkeyWidgetsFixture.h"
#include "tests/Common/GUI/WidgetEvents.h"
#include "tests/support/LoadScaledWait.h"

namespace {

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_CONTROL;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT;
using corvane::input::KzGameInputLabel;

const HotkeySpecification CTRL_SHIFT_K{GameInputDeviceKind::Keyboard,
                                       (37 << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL | KEYBOARD_NATIVE_MODIFIER_SHIFT};
const HotkeySpecification KEY_K{GameInputDeviceKind::Keyboard, 37 << 16};
const HotkeySpecification UNLABELLED_KEY{GameInputDeviceKind::Keyboard, 99 << 16};
const HotkeySpecification MOUSE_2{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 2};

// The chip row as (object name, text) pairs; frames give their name and an empty text.
std::vector<std::pair<QString, QString>> row_of(const HotkeyLabelWidget& widget)
{
    std::vector<std::pair<QString, QString>> row;
    for (int index = 0; index < widget._widgetsLayout()->count(); ++index) {
        QWidget* chip = widget._widgetsLayout()->itemAt(index)->widget();
        const auto* label = qobject_cast<QLabel*>(chip);
        row.emplace_back(chip->objectName(), label != nullptr ? label->text() : QString());
    }
    return row;
}

using HotkeyLabelWidgetTest = HotkeyWidgetsFixture;

TEST_F(HotkeyLabelWidgetTest, UnassignedBindingIsOnePlainText)
{
    HotkeyLabelWidget widget(HOTKEY_INVALID_SPECIFICATION, "NONE", label_texts(), Qt::AlignRight);
    ASSERT_EQ(row_of(widget), (std::vector<std::pair<QString, QString>>{{"NoneLabel", "NONE"}}));
    const auto* none = qobject_cast<QLabel*>(widget._widgetsLayout()->itemAt(0)->widget());
    EXPECT_EQ(none->alignment(), Qt::AlignRight);
    EXPECT_EQ(none->parent(), &widget);
    EXPECT_EQ(widget._lastButtonKeyWidget(), nullptr);
}

struct ChipCase {
    const char* name;
    HotkeySpecification spec;
    std::vector<std::pair<QString, QString>> row;
    const char* tooltip;   // of the info frame; nullptr: no frame
};

class HotkeyLabelChipRowTest : public HotkeyWidgetsFixture, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(HotkeyLabelChipRowTest, BuildsTheChipsInOrder)
{
    const HotkeyLabelWidget widget(GetParam().spec, "NONE", label_texts());
    EXPECT_EQ(row_of(widget), GetParam().row);
    const auto frames = widget.findChildren<QFrame*>("DeviceLockedInfoFrameWidget");
    if (GetParam().tooltip == nullptr) {
        EXPECT_TRUE(frames.isEmpty());
    } else {
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0]->toolTip(), QString(GetParam().tooltip));
        EXPECT_EQ(frames[0]->findChild<QWidget*>("DeviceLockedInfoSvgWidget")->parent(), frames[0]);
    }
    if (!GetParam().row.empty() && GetParam().row.back().first == "HotkeyKeyLabel") {
        EXPECT_EQ(widget._lastButtonKeyWidget()->text(), GetParam().row.back().second);
    }
}

const QString KEY = "HotkeyKeyLabel";
const QString SVG = "SvgMarginWidget";
const QString CATEGORY = "HotkeyCategoryLabel";
const QString INFO = "DeviceLockedInfoFrameWidget";

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyLabelChipRowTest, ::testing::Values(
    ChipCase{"KeyboardShortcut", CTRL_SHIFT_K, {{KEY, "Ctrl"}, {SVG, ""}, {KEY, "Shift"}, {SVG, ""}, {KEY, "K"}}, nullptr},
    ChipCase{"SingleKey", KEY_K, {{KEY, "K"}}, nullptr},
    ChipCase{"CommandAndFunctionKey",
             HotkeySpecification{GameInputDeviceKind::Keyboard, (88 << 16) | KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META},
             {{KEY, "Super"}, {SVG, ""}, {KEY, "F12"}}, nullptr},
    ChipCase{"AltAndLetter",
             HotkeySpecification{GameInputDeviceKind::Keyboard, (45 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
             {{KEY, "Alt"}, {SVG, ""}, {KEY, "X"}}, nullptr},
    ChipCase{"NamedGamepadButton",
             HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelXboxA, 1, 0x045E, 0x02EA},
             {{CATEGORY, "GAMEPAD"}, {SVG, ""}, {KEY, "A"}}, nullptr},
    ChipCase{"UnnamedGamepadButton",
             HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelNone, 8, 0x045E, 0x02EA},
             {{CATEGORY, "GAMEPAD"}, {INFO, ""}, {SVG, ""}, {KEY, "Button 4"}},
             "This binding is specific to the device with vendorID: VID_045E and productID: PID_02EA"},
    ChipCase{"UnknownLabelIsUnnamed",
             HotkeySpecification{GameInputDeviceKind::FlightStick, 0, KzGameInputLabel::GameInputLabelUnknown, 5, 0x12, 0x2345},
             {{CATEGORY, "FLIGHT STICK"}, {INFO, ""}, {SVG, ""}, {KEY, "Button 3"}},
             "This binding is specific to the device with vendorID: VID_0012 and productID: PID_2345"},
    ChipCase{"MouseHasNoInfoFrame", MOUSE_2, {{CATEGORY, "MOUSE"}, {SVG, ""}, {KEY, "Button 2"}}, nullptr},
    ChipCase{"EmptyMaskIsButtonZero",
             HotkeySpecification{GameInputDeviceKind::RacingWheel, 0, KzGameInputLabel::GameInputLabelNone, 0},
             {{CATEGORY, "RACING WHEEL"}, {INFO, ""}, {SVG, ""}, {KEY, "Button 0"}},
             "This binding is specific to the device with vendorID: VID_0000 and productID: PID_0000"},
    ChipCase{"OtherKindIsAController",
             HotkeySpecification{static_cast<GameInputDeviceKind>(9), 0, KzGameInputLabel::GameInputLabelCross, 1},
             {{CATEGORY, "CONTROLLER"}, {SVG, ""}, {KEY, "Cross"}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    const char* text;
    QStringList keys;
};

class KeyboardShortcutSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(KeyboardShortcutSplitTest, SplitsOnlyTheLeadingSymbols)
{
    EXPECT_EQ(_keyboard_shortcut_display_string_to_keys(QString::fromUtf8(GetParam().text)), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardShortcutSplitTest, ::testing::Values(
    SplitCase{"ControlShiftA", "⌃⇧A", {"⌃", "⇧", "A"}},
    SplitCase{"CommandF12", "⌘F12", {"⌘", "F12"}},
    SplitCase{"SymbolsOnly", "⌃⌘", {"⌃", "⌘"}},
    SplitCase{"SymbolAfterTextStays", "A⌘", {"A⌘"}},
    SplitCase{"RepeatedSymbol", "⌥⌥B", {"⌥", "⌥", "B"}},
    SplitCase{"Empty", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeysCase {
    const char* name;
    int key_code;
    const char* label;   // the keymap's label of key_code
    int modifiers;
    QStringList keys;
};

class HotkeyLabelKeysTest : public HotkeyWidgetsFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(HotkeyLabelKeysTest, SplitsTheDisplayText)
{
    keymap->set_label(GetParam().key_code, GetParam().label);
    const HotkeyLabelWidget widget(
        HotkeySpecification{GameInputDeviceKind::Keyboard, (GetParam().key_code << 16) | GetParam().modifiers}, "NONE",
        label_texts());
    const auto [category, keys] = widget._getCategoryAndKeysFromHotkeySpecification();
    EXPECT_FALSE(category.has_value());
    EXPECT_EQ(keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyLabelKeysTest, ::testing::Values(
    KeysCase{"PlusAlone", 13, "+", 0, {"+"}},
    KeysCase{"SymbolsThenPlus", 13, "+", KEYBOARD_NATIVE_MODIFIER_CONTROL | KEYBOARD_NATIVE_MODIFIER_SHIFT,
             {"Ctrl", "Shift", "+"}},
    KeysCase{"TextEndingInTwoPluses", 77, "a++", 0, {"A", "+"}},
    KeysCase{"ShortcutText", 30, "a", KEYBOARD_NATIVE_MODIFIER_CONTROL, {"Ctrl", "A"}},
    KeysCase{"NoLabel", 99, "", KEYBOARD_NATIVE_MODIFIER_CONTROL, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModifierNameCase {
    const char* name;
    const char* key;
    const char* on_linux;
    const char* on_macos;
};

class KeyboardModifierNameTest : public ::testing::TestWithParam<ModifierNameCase> {};

TEST_P(KeyboardModifierNameTest, LinuxNamesTheKeyAndMacOSKeepsItsSymbol)
{
    const QString key = QString::fromUtf8(GetParam().key);
    EXPECT_EQ(_keyboard_modifier_key_display_name(key, false), QString::fromUtf8(GetParam().on_linux));
    EXPECT_EQ(_keyboard_modifier_key_display_name(key, true), QString::fromUtf8(GetParam().on_macos));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardModifierNameTest, ::testing::Values(
    ModifierNameCase{"Control", "⌃", "Ctrl", "⌃"},
    ModifierNameCase{"Shift", "⇧", "Shift", "⇧"},
    ModifierNameCase{"AltOrOption", "⌥", "Alt", "⌥"},
    ModifierNameCase{"CommandOrMeta", "⌘", "Super", "⌘"},
    ModifierNameCase{"MainKeyUnchanged", "C", "C", "C"},
    ModifierNameCase{"TwoSymbolsAreNoModifier", "⌃⌘", "⌃⌘", "⌃⌘"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeyLabelWidgetTest, ChipsSitInTheMiddleOfATallerRow)
{
    HotkeyLabelWidget widget(
        HotkeySpecification{GameInputDeviceKind::Keyboard, (45 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION}, "NONE",
        label_texts(), Qt::AlignLeft);
    widget.setFixedSize(300, 40);
    widget.show();
    widget.layout()->activate();
    ASSERT_EQ(row_of(widget).size(), 3u);
    for (int index = 0; index < widget._widgetsLayout()->count(); ++index) {
        const QWidget* chip = widget._widgetsLayout()->itemAt(index)->widget();
        const QRect on_row(chip->mapTo(&widget, QPoint(0, 0)), chip->size());
        EXPECT_LT(chip->height(), widget.height()) << index;
        EXPECT_LE(std::abs(on_row.center().y() - widget.rect().center().y()), 1) << index << " top " << on_row.y();
    }
}

TEST_F(HotkeyLabelWidgetTest, UnassignedBindingHasNoKeys)
{
    const HotkeyLabelWidget widget(HOTKEY_INVALID_SPECIFICATION, "NONE", label_texts());
    const auto [category, keys] = widget._getCategoryAndKeysFromHotkeySpecification();
    EXPECT_FALSE(category.has_value());
    EXPECT_TRUE(keys.isEmpty());
}

struct AlignmentCase {
    const char* name;
    Qt::Alignment alignment;
    bool stretch_before;
    bool stretch_after;
};

class HotkeyLabelAlignmentTest : public HotkeyWidgetsFixture, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(HotkeyLabelAlignmentTest, PutsStretchesByTheSingleFlag)
{
    const HotkeyLabelWidget widget(KEY_K, "NONE", label_texts(), GetParam().alignment);
    QLayout* layout = widget.layout();
    const int expected = 1 + (GetParam().stretch_before ? 1 : 0) + (GetParam().stretch_after ? 1 : 0);
    ASSERT_EQ(layout->count(), expected);
    EXPECT_EQ(layout->itemAt(0)->spacerItem() != nullptr, GetParam().stretch_before);
    EXPECT_EQ(layout->itemAt(layout->count() - 1)->spacerItem() != nullptr, GetParam().stretch_after);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(widget._widgetsLayout()->spacing(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyLabelAlignmentTest, ::testing::Values(
    AlignmentCase{"Centre", Qt::AlignHCenter, true, true},
    AlignmentCase{"Right", Qt::AlignRight, true, false},
    AlignmentCase{"Left", Qt::AlignLeft, false, true},
    AlignmentCase{"CombinedFlagsPutNone", Qt::AlignRight | Qt::AlignVCenter, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeyLabelWidgetTest, LeftPressEmitsClickedOnce)
{
    HotkeyLabelWidget widget(KEY_K, "NONE", label_texts());
    QSignalSpy clicked(&widget, &HotkeyLabelWidget::clicked);
    widget_events::press(&widget, {2, 2});
    EXPECT_EQ(clicked.count(), 1);
    widget_events::press(&widget, {2, 2}, Qt::RightButton);
    widget_events::press(&widget, {2, 2}, Qt::MiddleButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(HotkeyLabelWidgetTest, SettingTheSameBindingRebuildsEveryChip)
{
    HotkeyLabelWidget widget(CTRL_SHIFT_K, "NONE", label_texts());
    QLabel* before = widget._lastButtonKeyWidget();
    widget.setHotkeySpecification(CTRL_SHIFT_K);
    EXPECT_NE(widget._lastButtonKeyWidget(), before);
    EXPECT_EQ(row_of(widget).size(), 5u);
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 0);
}

TEST_F(HotkeyLabelWidgetTest, ShowRereadsTheLayoutAndChangesOnlyTheLastChip)
{
    HotkeyLabelWidget widget(CTRL_SHIFT_K, "NONE", label_texts());
    QWidget* first_chip = widget._widgetsLayout()->itemAt(0)->widget();
    QLabel* last_chip = widget._lastButtonKeyWidget();
    const int refreshes = keymap->refreshes();
    keymap->set_label(37, "l");   // another layout: the same key carries another letter
    widget.show();
    EXPECT_EQ(keymap->refreshes(), refreshes + 1);
    EXPECT_EQ(widget._widgetsLayout()->itemAt(0)->widget(), first_chip);
    EXPECT_EQ(widget._lastButtonKeyWidget(), last_chip);
    EXPECT_EQ(last_chip->text(), "L");
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 0);
}

TEST_F(HotkeyLabelWidgetTest, ShowRebuildsTheUnassignedTextAndLeavesDeviceBindingsAlone)
{
    HotkeyLabelWidget unassigned(HOTKEY_INVALID_SPECIFICATION, "NONE", label_texts());
    QWidget* none = unassigned._widgetsLayout()->itemAt(0)->widget();
    unassigned.show();
    EXPECT_NE(unassigned._widgetsLayout()->itemAt(0)->widget(), none);
    EXPECT_EQ(row_of(unassigned), (std::vector<std::pair<QString, QString>>{{"NoneLabel", "NONE"}}));

    HotkeyLabelWidget mouse(MOUSE_2, "NONE", label_texts());
    QLabel* key = mouse._lastButtonKeyWidget();
    const int refreshes = keymap->refreshes();
    mouse.show();
    EXPECT_EQ(mouse._lastButtonKeyWidget(), key);
    EXPECT_EQ(keymap->refreshes(), refreshes);
}

TEST_F(HotkeyLabelWidgetTest, KeyWithoutLabelRetriesUntilTheLayoutGivesOne)
{
    HotkeyLabelWidget widget(UNLABELLED_KEY, "NONE", label_texts());
    EXPECT_TRUE(row_of(widget).empty());
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 1);
    const int refreshes = keymap->refreshes();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return keymap->refreshes() > refreshes; }, orvel_test::load_scaled_ms(2000)));   // the 100 ms single-shot
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 2);
    keymap->set_label(99, "q");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row_of(widget).empty(); }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(row_of(widget), (std::vector<std::pair<QString, QString>>{{"HotkeyKeyLabel", "Q"}}));
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 0);
}

TEST_F(HotkeyLabelWidgetTest, RetriesEndAtTheLimit)
{
    HotkeyLabelWidget widget(UNLABELLED_KEY, "NONE", label_texts());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return widget._keyboardLocalizationRetryCount() == HotkeyLabelWidget::_MAX_KEYBOARD_LOCALIZATION_RETRIES; },
        orvel_test::load_scaled_ms(5000)));
    const int refreshes = keymap->refreshes();
    QTest::qWait(3 * HotkeyLabelWidget::_KEYBOARD_LOCALIZATION_RETRY_INTERVAL_MS);
    EXPECT_LE(keymap->refreshes(), refreshes + 1);   // the last armed one, then none
    EXPECT_FALSE(widget._shouldRetryKeyboardLocalization({}));
    EXPECT_FALSE(HotkeyLabelWidget(HOTKEY_INVALID_SPECIFICATION, "NONE", label_texts())._shouldRetryKeyboardLocalization({}));
    EXPECT_FALSE(HotkeyLabelWidget(MOUSE_2, "NONE", label_texts())._shouldRetryKeyboardLocalization({}));
}

TEST_F(HotkeyLabelWidgetTest, EachScheduledRetryAddsOne)
{
    HotkeyLabelWidget widget(KEY_K, "NONE", label_texts());
    widget._scheduleKeyboardLocalizationRetry();
    widget._scheduleKeyboardLocalizationRetry();
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 2);
    const int refreshes = keymap->refreshes();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return keymap->refreshes() == refreshes + 2; }, orvel_test::load_scaled_ms(2000)));
    EXPECT_EQ(widget._keyboardLocalizationRetryCount(), 0);   // the refresh found keys
}

TEST_F(HotkeyLabelWidgetTest, TooltipVariantReportsItsTextsOnEnterAndLeave)
{
    QWidget parent;
    TooltipCapableHotkeyLabelWidget widget(KEY_K, "NONE", label_texts(), "Title", "Description", &parent);
    QSignalSpy tips(&widget, &TooltipCapableHotkeyLabelWidget::toolTipNeedsUpdate);
    QSignalSpy clicked(&widget, &HotkeyLabelWidget::clicked);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&widget, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
    ASSERT_EQ(tips.count(), 2);
    EXPECT_EQ(tips[0], (QVariantList{"Title", "Description"}));
    EXPECT_EQ(tips[1], (QVariantList{"", ""}));
    widget_events::press(&widget, {1, 1});
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(row_of(widget), (std::vector<std::pair<QString, QString>>{{"HotkeyKeyLabel", "K"}}));
    EXPECT_STREQ(widget.metaObject()->className(), "TooltipCapableHotkeyLabelWidget");
}

TEST(HotkeyTextFieldsTest, FillsTheFieldsInOrder)
{
    EXPECT_EQ(_format_hotkey_text_fields("VID_{:04X} PID_{:04X}", {0x45E, 0x2EA}), "VID_045E PID_02EA");
    EXPECT_EQ(_format_hotkey_text_fields("{:04X}", {0x12345}), "12345");
    EXPECT_EQ(_format_hotkey_text_fields("{} and {}", {7}), "7 and {}");
    EXPECT_EQ(_format_hotkey_text_fields("no fields", {1}), "no fields");
}

}   // namespace
