#include "Common/GUI/ModifiableHotkeyWidget.h"

#include <functional>

#include <QEnterEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "Common/Backend/backend_api_definitions.h"
#include "tests/Common/GUI/HotkeyWidgetsFixture.h"


namespace {

namespace script = corvane::input::testing;
using corvane::input::CapturedInput;
using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
using corvane::input::KEYBOARD_NATIVE_MODIFIER_SHIFT;
using corvane::input::KzGameInputLabel;

const int ALT_X = (45 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
const HotkeySpecification ALT_X_SPEC{GameInputDeviceKind::Keyboard, ALT_X};
const HotkeySpecification KEY_K{GameInputDeviceKind::Keyboard, 37 << 16};
const HotkeySpecification ESCAPE{GameInputDeviceKind::Keyboard, KEYBOARD_ESCAPE_NATIVE_CODE};

// The editor's hotkeyChanged emissions as (id, binding) pairs.
class ChangesOfEditorTest
{
public:
    explicit ChangesOfEditorTest(ModifiableHotkeyWidget& editor)
    {
        QObject::connect(&editor, &ModifiableHotkeyWidget::hotkeyChanged, &editor,
                         [this](int id, const HotkeySpecification& spec) { seen.emplace_back(id, spec); });
    }
    std::vector<std::pair<int, HotkeySpecification>> seen;
};

class ModifiableHotkeyWidgetTest : public HotkeyWidgetsFixture
{
protected:
    std::unique_ptr<ModifiableHotkeyWidget> make(int id = 0, int default_native_code = ALT_X, bool hide_extra = false)
    {
        return std::make_unique<ModifiableHotkeyWidget>(id, default_native_code, "NONE", label_texts(), editor_texts(),
                                                        Qt::AlignHCenter, hide_extra);
    }
};

TEST_F(ModifiableHotkeyWidgetTest, FreshWidgetShowsItsDefaultSilently)
{
    const auto editor = make(21, ALT_X);
    EXPECT_EQ(editor->hotkeySpecification(), ALT_X_SPEC);
    EXPECT_EQ(editor->hotkeyId(), 21);
    EXPECT_FALSE(editor->inCaptureMode());
    EXPECT_EQ(editor->_stack_widget->currentWidget(), editor->_hotkey_view_widget);
    EXPECT_EQ(editor->_hotkey_view_widget->hotkeySpecification(), ALT_X_SPEC);
    EXPECT_TRUE(editor->_add_button->isHidden());
    EXPECT_TRUE(editor->_set_default_button->isHidden());
    EXPECT_TRUE(editor->_unassign_shortcut_button->isHidden());
    EXPECT_TRUE(editor->testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(editor->_hotkey_capture_widget->_label->text(), "PRESS A KEY OR SHORTCUT");
}

TEST_F(ModifiableHotkeyWidgetTest, ChildrenStandInTheirOrder)
{
    const auto editor = make();
    QLayout* layout = editor->layout();
    ASSERT_EQ(layout->count(), 5);
    QStringList names;
    for (int index = 0; index < 4; ++index)
        names << layout->itemAt(index)->widget()->objectName();
    EXPECT_EQ(names, (QStringList{"AddHotkeyButton", "DefaultHotkeyButton", "UnassignHotkeyButton", "GapWidget"}));
    EXPECT_EQ(layout->itemAt(4)->widget(), editor->_stack_widget);
    EXPECT_EQ(layout->itemAt(0)->alignment(), Qt::AlignVCenter);
    EXPECT_EQ(layout->itemAt(3)->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(editor->_add_button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(editor->_unassign_shortcut_button->sizePolicy().retainSizeWhenHidden());
    EXPECT_EQ(layout->itemAt(3)->widget()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST_F(ModifiableHotkeyWidgetTest, HiddenExtraButtonsStayOutOfTheLayout)
{
    const auto editor = make(0, ALT_X, true);
    ASSERT_EQ(editor->layout()->count(), 2);
    EXPECT_EQ(editor->layout()->itemAt(0)->widget()->objectName(), "GapWidget");
    editor->show();
    editor->setButtonsVisibility(true);
    EXPECT_FALSE(editor->_set_default_button->isVisible());
    EXPECT_FALSE(editor->_add_button->isVisible());
}

TEST_F(ModifiableHotkeyWidgetTest, SettingABindingEmitsOnlyOnChange)
{
    const auto editor = make(4);
    ChangesOfEditorTest changes(*editor);
    QWidget* chip = editor->_hotkey_view_widget->_lastButtonKeyWidget();
    editor->setHotkeySpecification(ALT_X_SPEC);
    EXPECT_TRUE(changes.seen.empty());
    EXPECT_NE(editor->_hotkey_view_widget->_lastButtonKeyWidget(), chip);   // the label was refreshed
    editor->setHotkeySpecification(KEY_K);
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, HotkeySpecification>>{{4, KEY_K}}));
    editor->blockSignals(true);
    editor->setHotkeySpecification(ALT_X_SPEC);   // loading stored settings
    editor->blockSignals(false);
    EXPECT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(editor->_hotkey_view_widget->hotkeySpecification(), ALT_X_SPEC);
}

TEST_F(ModifiableHotkeyWidgetTest, DefaultCodeZeroMakesSetDefaultAnUnassign)
{
    const auto editor = make(7, 0);
    ChangesOfEditorTest changes(*editor);
    editor->_set_default_button->click();
    EXPECT_TRUE(changes.seen.empty());
    editor->setHotkeySpecification(KEY_K);
    editor->_set_default_button->click();
    EXPECT_EQ(changes.seen.back(), std::make_pair(7, HOTKEY_INVALID_SPECIFICATION));
    editor->setHotkeySpecification(KEY_K);
    editor->_unassign_shortcut_button->click();
    EXPECT_EQ(changes.seen.back(), std::make_pair(7, HOTKEY_INVALID_SPECIFICATION));
    EXPECT_EQ(changes.seen.size(), 4u);
}

TEST_F(ModifiableHotkeyWidgetTest, AddButtonAndTooltipsAreRelayed)
{
    const auto editor = make();
    QSignalSpy added(editor.get(), &ModifiableHotkeyWidget::addHotkeyClicked);
    QSignalSpy tips(editor.get(), &ModifiableHotkeyWidget::toolTipNeedsUpdate);
    editor->_add_button->click();
    EXPECT_EQ(added.count(), 1);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(editor->_set_default_button, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(editor->_set_default_button, &leave);
    ASSERT_EQ(tips.count(), 2);
    EXPECT_EQ(tips[0], (QVariantList{"Set Default", "Default description"}));
    EXPECT_EQ(tips[1], (QVariantList{"", ""}));
}

// One step on a shown editor, and the visibility of (add, set-default, unassign) afterwards.
struct VisibilityCase {
    const char* name;
    std::vector<std::function<void(ModifiableHotkeyWidget&)>> steps;
    bool add;
    bool others;
};

void enter(ModifiableHotkeyWidget& editor)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&editor, &event);
}

void leave(ModifiableHotkeyWidget& editor)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&editor, &event);
}

class ModifiableHotkeyVisibilityTest : public ModifiableHotkeyWidgetTest,
                                       public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(ModifiableHotkeyVisibilityTest, ShowsTheButtonsAsTheStepsSay)
{
    const auto editor = make();
    editor->show();
    for (const auto& step : GetParam().steps)
        step(*editor);
    EXPECT_EQ(editor->_add_button->isVisible(), GetParam().add);
    EXPECT_EQ(editor->_set_default_button->isVisible(), GetParam().others);
    EXPECT_EQ(editor->_unassign_shortcut_button->isVisible(), GetParam().others);
}

using Editor = ModifiableHotkeyWidget;

INSTANTIATE_TEST_SUITE_P(Cases, ModifiableHotkeyVisibilityTest, ::testing::Values(
    VisibilityCase{"Construction", {}, false, false},
    VisibilityCase{"PointerEnters", {enter}, true, true},
    VisibilityCase{"PointerLeaves", {enter, leave}, false, false},
    VisibilityCase{"ShownWhenNotHoveringOnlyAfterLeaving",
                   {[](Editor& e) { e.setButtonsVisibilityWhenNotHovering(true); }}, false, false},
    VisibilityCase{"LeavingWithShownWhenNotHovering",
                   {[](Editor& e) { e.setButtonsVisibilityWhenNotHovering(true); }, enter, leave}, true, true},
    VisibilityCase{"AddForbidden",
                   {[](Editor& e) { e.setAddButtonVisibility(false); }, [](Editor& e) { e.setButtonsVisibility(true); }},
                   false, true},
    VisibilityCase{"AddAllowedWhilePointerOutside", {[](Editor& e) { e.setAddButtonVisibility(true); }}, false, false},
    VisibilityCase{"AddAllowedWhilePointerOver", {enter, [](Editor& e) { e.setAddButtonVisibility(false); },
                                                  [](Editor& e) { e.setAddButtonVisibility(true); }},
                   true, true},
    VisibilityCase{"QuickSetupSettings",
                   {[](Editor& e) { e.setButtonsVisibility(true); }, [](Editor& e) { e.setAddButtonVisibility(false); },
                    [](Editor& e) { e.setButtonsVisibilityWhenNotHovering(true); }, enter, leave, enter, leave},
                   false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifiableHotkeyWidgetTest, AddAllowedWhileTheWindowIsNotShownStaysHidden)
{
    const auto editor = make();
    editor->setButtonsVisibility(true);
    editor->setAddButtonVisibility(true);
    EXPECT_TRUE(editor->_add_button->isHidden());
}

TEST_F(ModifiableHotkeyWidgetTest, HiddenButtonsKeepTheirPlaces)
{
    const auto editor = make();
    editor->resize(400, 40);
    editor->show();
    const int stack_x = editor->_stack_widget->x();
    editor->setButtonsVisibility(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->_stack_widget->x(), stack_x);
    EXPECT_EQ(editor->_add_button->width(), 24);
}

// ---- Capture -------------------------------------------------------------------------------------------

TEST_F(ModifiableHotkeyWidgetTest, BeginningTwiceAsksTheManagerOnce)
{
    const auto editor = make();
    EXPECT_FALSE(editor->inCaptureMode());
    editor->beginCapture();
    editor->beginCapture();
    EXPECT_TRUE(editor->inCaptureMode());
    EXPECT_EQ(calls_of("begin_capture"), 1);
}

struct CaptureCase {
    const char* name;
    HotkeySpecification captured;
    HotkeySpecification binding_after;
    int emissions;
};

class ModifiableHotkeyCaptureTest : public ModifiableHotkeyWidgetTest,
                                    public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(ModifiableHotkeyCaptureTest, TakesTheCapturedInput)
{
    const auto editor = make(3, ALT_X);
    ChangesOfEditorTest changes(*editor);
    editor->_changeToInputMode();
    script::capture(GetParam().captured);
    settle();
    EXPECT_FALSE(editor->inCaptureMode());
    EXPECT_EQ(editor->hotkeySpecification(), GetParam().binding_after);
    ASSERT_EQ(static_cast<int>(changes.seen.size()), GetParam().emissions);
    for (const auto& [id, spec] : changes.seen)
        EXPECT_EQ(std::make_pair(id, spec), std::make_pair(3, GetParam().binding_after));
}

const HotkeySpecification SHIFT_ESCAPE{GameInputDeviceKind::Keyboard, KEYBOARD_ESCAPE_NATIVE_CODE | KEYBOARD_NATIVE_MODIFIER_SHIFT};
const HotkeySpecification MOUSE_WITH_ESCAPE_CODE{GameInputDeviceKind::Mouse, KEYBOARD_ESCAPE_NATIVE_CODE,
                                                 KzGameInputLabel::GameInputLabelNone, 2};

INSTANTIATE_TEST_SUITE_P(Cases, ModifiableHotkeyCaptureTest, ::testing::Values(
    CaptureCase{"NewBindingEmitsTwice", KEY_K, KEY_K, 2},
    CaptureCase{"SameBindingEmitsOnce", ALT_X_SPEC, ALT_X_SPEC, 1},
    CaptureCase{"EscapeKeepsTheBinding", ESCAPE, ALT_X_SPEC, 1},
    CaptureCase{"EscapeWithAModifierIsABinding", SHIFT_ESCAPE, SHIFT_ESCAPE, 2},
    CaptureCase{"OnlyTheKeyboardKindCancels", MOUSE_WITH_ESCAPE_CODE, MOUSE_WITH_ESCAPE_CODE, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifiableHotkeyWidgetTest, AnotherEditorsCaptureEndsThisOneAsEscape)
{
    const auto first = make(0);
    const auto second = make(3, 0);
    ChangesOfEditorTest first_changes(*first);
    ChangesOfEditorTest second_changes(*second);
    first->beginCapture();
    second->beginCapture();
    EXPECT_TRUE(first->inCaptureMode());   // the Escape answer is handled in a later turn
    QCoreApplication::processEvents();
    EXPECT_FALSE(first->inCaptureMode());
    EXPECT_EQ(first_changes.seen, (std::vector<std::pair<int, HotkeySpecification>>{{0, ALT_X_SPEC}}));
    EXPECT_TRUE(second->inCaptureMode());
    script::capture(KEY_K);
    settle();
    EXPECT_EQ(second->hotkeySpecification(), KEY_K);
    EXPECT_EQ(first->hotkeySpecification(), ALT_X_SPEC);
    EXPECT_EQ(second_changes.seen.size(), 2u);
}

TEST_F(ModifiableHotkeyWidgetTest, HidingCancelsTheCaptureSilently)
{
    QWidget window;
    auto* editor = new ModifiableHotkeyWidget(0, ALT_X, "NONE", label_texts(), editor_texts(), Qt::AlignHCenter, false,
                                              &window);
    window.show();
    ChangesOfEditorTest changes(*editor);
    window.hide();   // in view mode: nothing reaches the manager
    EXPECT_EQ(calls_of("cancel_capture"), 0);
    window.show();
    editor->beginCapture();
    window.hide();
    EXPECT_EQ(calls_of("cancel_capture"), 1);
    EXPECT_FALSE(editor->inCaptureMode());
    settle();
    EXPECT_TRUE(changes.seen.empty());
}

TEST_F(ModifiableHotkeyWidgetTest, ButtonsDuringACaptureCancelItFirst)
{
    const auto editor = make(5, ALT_X);
    ChangesOfEditorTest changes(*editor);
    editor->beginCapture();
    editor->_unassign_shortcut_button->click();
    EXPECT_EQ(calls_of("cancel_capture"), 1);
    EXPECT_FALSE(editor->inCaptureMode());
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, HotkeySpecification>>{{5, HOTKEY_INVALID_SPECIFICATION}}));
    editor->setHotkeySpecification(ALT_X_SPEC);
    editor->beginCapture();
    editor->_set_default_button->click();   // already the default: no signal
    EXPECT_EQ(calls_of("cancel_capture"), 2);
    EXPECT_FALSE(editor->inCaptureMode());
    EXPECT_EQ(changes.seen.size(), 2u);
}

TEST_F(ModifiableHotkeyWidgetTest, AResultPostedBeforeHidingIsStillApplied)
{
    QWidget window;
    auto* editor = new ModifiableHotkeyWidget(0, ALT_X, "NONE", label_texts(), editor_texts(), Qt::AlignHCenter, false,
                                              &window);
    window.show();
    ChangesOfEditorTest changes(*editor);
    editor->beginCapture();
    manager->_finish_capture(CapturedInput{KEY_K});   // the manager delivered; the editor's handler is queued
    window.hide();
    EXPECT_FALSE(editor->inCaptureMode());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->hotkeySpecification(), KEY_K);
    EXPECT_EQ(changes.seen.size(), 2u);
}

TEST_F(ModifiableHotkeyWidgetTest, ClickOnTheBindingStartsTheCaptureWithFocus)
{
    QWidget window;
    auto* editor = new ModifiableHotkeyWidget(0, ALT_X, "NONE", label_texts(), editor_texts(), Qt::AlignHCenter, false,
                                              &window);
    window.show();
    window.activateWindow();
    emit editor->_hotkey_view_widget->clicked();
    EXPECT_TRUE(editor->inCaptureMode());
    EXPECT_EQ(calls_of("begin_capture"), 1);
}

TEST_F(ModifiableHotkeyWidgetTest, ADeletedEditorIsNotReachedByItsCapture)
{
    auto editor = make();
    editor->beginCapture();
    editor.reset();
    manager->_finish_capture(CapturedInput{KEY_K});
    QCoreApplication::processEvents();
    SUCCEED();
}

}   // namespace

namespace {

TEST(ModifiableHotkeyWidgetWithoutManagerTest, BuildingBeforeTheManagerIsAProgrammingError)
{
    ASSERT_FALSE(GlobalHotkeysManager::instance_exists());
    EXPECT_THROW(ModifiableHotkeyWidget(0, 0, "NONE", HotkeyLabelWidgetUIStrings{}, ModifiableHotkeyWidgetUIStrings{}),
                 std::logic_error);
}

}   // namespace
