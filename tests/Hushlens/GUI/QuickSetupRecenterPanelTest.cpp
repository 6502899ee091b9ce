#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "tests/Hushlens/GUI/QuickSetupFixture.h"

namespace {

class QuickSetupRecenterPanelTest : public QuickSetupTest
{
protected:
    QuickSetupRecenterPanelTest()
    {
        panel = std::make_unique<QuickSetupRecenterPanel>(*localized);
        panel->resize(700, 300);
        panel->show();
    }

    bool hint_shown() const { return panel->_try_it_label->isVisibleTo(panel.get()); }

    bool shows_text(const QString& text) const
    {
        for (const QLabel* label : panel->_hotkey_widget->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(panel.get()))
                return true;
        return false;
    }

    std::unique_ptr<QuickSetupRecenterPanel> panel;
};

TEST_F(QuickSetupRecenterPanelTest, ShowsTheRowTheHintAndOnlyTwoEditorButtons)
{
    auto* row = qobject_cast<RowBoxWidget*>(panel->_hotkey_widget->parentWidget());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel()->text(), "Recenter Tracking (while held)");
    EXPECT_EQ(panel->_try_it_label->text(), "Press and hold hotkey");
    EXPECT_EQ(panel->getQuickRecalibrationHotkey(), default_recentre_key());
    EXPECT_TRUE(hint_shown());
    EXPECT_TRUE(panel->_hotkey_widget->_set_default_button->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->_hotkey_widget->_unassign_shortcut_button->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->_hotkey_widget->_add_button->isVisibleTo(panel.get()));
    // Not on hover either.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(panel->_hotkey_widget, &enter);
    EXPECT_FALSE(panel->_hotkey_widget->_add_button->isVisibleTo(panel.get()));
}

TEST_F(QuickSetupRecenterPanelTest, AStoredEmptyBindingShowsTheInvitationWithoutASave)
{
    QSignalSpy saves(panel.get(), &QuickSetupRecenterPanel::requestSaveSettings);
    const int row_y = panel->_hotkey_widget->parentWidget()->y();
    panel->updateWithUserSettings(HOTKEY_INVALID_SPECIFICATION);
    EXPECT_EQ(saves.count(), 0);
    EXPECT_FALSE(hint_shown());
    QCoreApplication::processEvents();   // a label added to a shown widget shows from the event loop
    EXPECT_TRUE(shows_text("CLICK TO ASSIGN A HOTKEY"));
    EXPECT_EQ(panel->getQuickRecalibrationHotkey(), HOTKEY_INVALID_SPECIFICATION);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->_hotkey_widget->parentWidget()->y(), row_y);

    panel->updateWithUserSettings(HOTKEY_INVALID_SPECIFICATION);   // the same again
    EXPECT_EQ(saves.count(), 0);
}

enum class RecentreEdit { Capture20, CaptureEscape, Unassign, SetDefault, SetDefaultTwice };

struct RecentreEditCase
{
    const char* name;
    bool start_assigned;   // key 10, or no binding
    RecentreEdit edit;
    int saves;
    bool hint;
    std::optional<int> binding;   // native code; none: unassigned; -1: the default
};

class QuickSetupRecenterEditTest : public QuickSetupRecenterPanelTest,
                                   public ::testing::WithParamInterface<RecentreEditCase>
{
};

TEST_P(QuickSetupRecenterEditTest, AsksForASaveOncePerNotificationOfAnAssignedBinding)
{
    const RecentreEditCase& c = GetParam();
    panel->updateWithUserSettings(c.start_assigned ? key(10) : HOTKEY_INVALID_SPECIFICATION);
    QSignalSpy saves(panel.get(), &QuickSetupRecenterPanel::requestSaveSettings);
    ModifiableHotkeyWidget* editor = panel->_hotkey_widget;
    switch (c.edit) {
    case RecentreEdit::Capture20:
        editor->_onCapturedHotkeyReceived(corvane::input::CapturedInput{key(20)});
        break;
    case RecentreEdit::CaptureEscape:
        editor->_onCapturedHotkeyReceived(
            corvane::input::CapturedInput{key(corvane::input::KEYBOARD_ESCAPE_NATIVE_CODE)});
        break;
    case RecentreEdit::Unassign:
        QTest::mouseClick(editor->_unassign_shortcut_button, Qt::LeftButton);
        break;
    case RecentreEdit::SetDefault:
        QTest::mouseClick(editor->_set_default_button, Qt::LeftButton);
        break;
    case RecentreEdit::SetDefaultTwice:
        QTest::mouseClick(editor->_set_default_button, Qt::LeftButton);
        QTest::mouseClick(editor->_set_default_button, Qt::LeftButton);
        break;
    }
    EXPECT_EQ(saves.count(), c.saves);
    EXPECT_EQ(hint_shown(), c.hint);
    const HotkeySpecification expected = !c.binding ? HOTKEY_INVALID_SPECIFICATION
                                         : *c.binding == -1 ? default_recentre_key()
                                                            : key(*c.binding);
    EXPECT_EQ(panel->getQuickRecalibrationHotkey(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSetupRecenterEditTest, ::testing::Values(
    // The editor notifies twice for a new combination: once for the change, once at the capture's end.
    RecentreEditCase{"CaptureANewCombination", true, RecentreEdit::Capture20, 2, true, 20},
    RecentreEditCase{"CaptureIntoAnEmptyBinding", false, RecentreEdit::Capture20, 2, true, 20},
    RecentreEditCase{"EscapeKeepsTheBindingAndStillSaves", true, RecentreEdit::CaptureEscape, 1, true, 10},
    RecentreEditCase{"EscapeWithoutABindingSavesNothing", false, RecentreEdit::CaptureEscape, 0, false, std::nullopt},
    RecentreEditCase{"UnassignSavesNothing", true, RecentreEdit::Unassign, 0, false, std::nullopt},
    RecentreEditCase{"SetDefault", true, RecentreEdit::SetDefault, 1, true, -1},
    RecentreEditCase{"SetDefaultAgainChangesNothing", true, RecentreEdit::SetDefaultTwice, 1, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
