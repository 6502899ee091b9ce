#include "Hushlens/GUI/HotkeyActionEditorWidget.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/Common/GUI/HotkeyWidgetsFixture.h"

namespace {

using corvane::input::GameInputDeviceKind;
using corvane::input::HotkeySpecification;
using corvane::input::KzGameInputLabel;

const HotkeySpecification NONE = HOTKEY_INVALID_SPECIFICATION;
const HotkeySpecification A{GameInputDeviceKind::Keyboard, 37 << 16};
const HotkeySpecification B{GameInputDeviceKind::Keyboard, 45 << 16};
const HotkeySpecification C{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 2};

class HotkeyActionEditorWidgetTest : public HotkeyWidgetsFixture
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        editor = new HotkeyActionEditorWidget(4, 0, "NONE", label_texts(), editor_texts(), window.get());
        window->show();
    }

    std::vector<bool> visible() const
    {
        std::vector<bool> out;
        for (const ModifiableHotkeyWidget* widget : editor->allHotkeyWidgets())
            out.push_back(widget->isVisible());
        return out;
    }

    // The add button shows with the others while the pointer is over a binding, when the editor allows it.
    static bool add_allowed(ModifiableHotkeyWidget* widget)
    {
        widget->setButtonsVisibility(true);
        const bool shown = widget->_add_button->isVisibleTo(widget);
        widget->setButtonsVisibility(false);
        return shown;
    }

    std::unique_ptr<QWidget> window;
    HotkeyActionEditorWidget* editor = nullptr;
};

TEST_F(HotkeyActionEditorWidgetTest, SlotsCarryTheActionsBindingIdsAndStartUnassigned)
{
    const auto widgets = editor->allHotkeyWidgets();
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[0]->hotkeyId(), 12);
    EXPECT_EQ(widgets[1]->hotkeyId(), 13);
    EXPECT_EQ(widgets[2]->hotkeyId(), 14);
    EXPECT_EQ(editor->hotkeys(), HotkeyActionHotkeys(NONE, NONE, NONE));
    auto copy = editor->allHotkeyWidgets();
    copy.clear();   // the list is the caller's
    EXPECT_EQ(editor->allHotkeyWidgets().size(), 3u);
}

struct LoadCase {
    const char* name;
    HotkeyActionHotkeys stored;
    HotkeyActionHotkeys read_back;
    std::vector<bool> visible;
    bool add_allowed;
};

class HotkeyActionEditorLoadTest : public HotkeyActionEditorWidgetTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(HotkeyActionEditorLoadTest, PacksToTheFrontSilently)
{
    QSignalSpy changes(editor, &HotkeyActionEditorWidget::hotkeyChanged);
    editor->setHotkeys(GetParam().stored);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(editor->hotkeys(), GetParam().read_back);
    EXPECT_EQ(visible(), GetParam().visible);
    for (ModifiableHotkeyWidget* widget : editor->allHotkeyWidgets())
        EXPECT_EQ(add_allowed(widget), GetParam().add_allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotkeyActionEditorLoadTest, ::testing::Values(
    LoadCase{"NoneShowsThePlaceholder", {NONE, NONE, NONE}, {NONE, NONE, NONE}, {true, false, false}, true},
    LoadCase{"GapIsClosed", {NONE, A, NONE}, {A, NONE, NONE}, {true, false, false}, true},
    LoadCase{"ThreeBindingsFillEverySlot", {A, B, C}, {A, B, C}, {true, true, true}, false},
    LoadCase{"DuplicatesAreKept", {A, NONE, A}, {A, A, NONE}, {true, true, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotkeyActionEditorWidgetTest, AddOnThePlaceholderCapturesIntoSlotOneWithoutCountChange)
{
    editor->setHotkeys({NONE, NONE, NONE});
    QSignalSpy counts(editor, &HotkeyActionEditorWidget::visibleHotkeysChanged);
    editor->_add_hotkey_and_capture();
    EXPECT_TRUE(editor->allHotkeyWidgets()[1]->inCaptureMode());
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(counts.count(), 0);
}

TEST_F(HotkeyActionEditorWidgetTest, AddAfterOneBindingShowsASecondRow)
{
    editor->setHotkeys({A, NONE, NONE});
    QSignalSpy counts(editor, &HotkeyActionEditorWidget::visibleHotkeysChanged);
    editor->_add_hotkey_and_capture();
    EXPECT_TRUE(editor->allHotkeyWidgets()[1]->inCaptureMode());
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts[0][0].toInt(), 2);
}

TEST_F(HotkeyActionEditorWidgetTest, AddWithEverySlotShownCapturesNothing)
{
    editor->setHotkeys({A, B, C});
    editor->_add_hotkey_and_capture();
    for (const ModifiableHotkeyWidget* widget : editor->allHotkeyWidgets())
        EXPECT_FALSE(widget->inCaptureMode());
}

TEST_F(HotkeyActionEditorWidgetTest, UnassigningTheMiddleBindingHidesOnlyItsRow)
{
    editor->setHotkeys({A, B, C});
    QSignalSpy counts(editor, &HotkeyActionEditorWidget::visibleHotkeysChanged);
    QSignalSpy changes(editor, &HotkeyActionEditorWidget::hotkeyChanged);
    editor->allHotkeyWidgets()[1]->setHotkeySpecification(NONE);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(editor->hotkeys(), HotkeyActionHotkeys(A, NONE, C));
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts[0][0].toInt(), 2);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 4);
    EXPECT_EQ(changes[0][1].toInt(), 13);
    EXPECT_EQ(changes[0][2].value<HotkeySpecification>(), NONE);
    for (ModifiableHotkeyWidget* widget : editor->allHotkeyWidgets())
        EXPECT_TRUE(add_allowed(widget));
    editor->_add_hotkey_and_capture();
    EXPECT_TRUE(editor->allHotkeyWidgets()[1]->inCaptureMode());
}

TEST_F(HotkeyActionEditorWidgetTest, HiddenEditorCountsZeroAndReportsEveryRun)
{
    editor->setHotkeys({A, NONE, NONE});
    window->hide();
    EXPECT_EQ(editor->visibleHotkeysCount(), 0);
    QSignalSpy counts(editor, &HotkeyActionEditorWidget::visibleHotkeysChanged);
    editor->_updateVisibleHotkeys();
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts[0][0].toInt(), 1);
}

TEST(HotkeyActionEditorWithoutManagerTest, KeepsWhatItIsGiven)
{
    HotkeyActionEditorWidget editor(2, 0, "NONE", {}, {});
    EXPECT_TRUE(editor.allHotkeyWidgets().empty());
    editor.setHotkeys({NONE, A, B});
    EXPECT_EQ(editor.hotkeys(), HotkeyActionHotkeys(NONE, A, B));
}

}   // namespace
