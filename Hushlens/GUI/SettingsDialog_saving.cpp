// Unsaved changes, saving, discarding and the two prompts of the settings window.
#include "Hushlens/GUI/SettingsDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "Common/GUI/WaylandHideGate.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"
#include "Hushlens/GUI/SettingsParameterPanel.h"
#include "Hushlens/GUI/SettingsSaveBottomBar.h"
#include "Hushlens/GUI/SettingsTabSelectionWidget.h"
#include "Hushlens/GUI/SettingsTabUnsavedChangesDialog.h"
#include "Hushlens/UIStrings.h"

namespace {

// Removes the window's dimming however the question ends.
class GrayedOverlayScope
{
public:
    explicit GrayedOverlayScope(FramelessCustomWindow* window) : _window(window) { _window->setGrayedOverlayVisible(true); }
    ~GrayedOverlayScope() { _window->setGrayedOverlayVisible(false); }
    GrayedOverlayScope(const GrayedOverlayScope&) = delete;
    GrayedOverlayScope& operator=(const GrayedOverlayScope&) = delete;

private:
    FramelessCustomWindow* _window;
};

}   // namespace

SettingsConfig SettingsDialog::getModifiedUserSettingsConfig() const
{
    if (!_settings_config)
        return SettingsConfig(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
    // Built afresh for every question: the pages are the only place pending changes live.
    return settings_dialog_modified_config(*_settings_config, getUserSettingsConfig());
}

bool SettingsDialog::settingsChangedAndUnsaved() const
{
    return !getModifiedUserSettingsConfig().is_empty();
}

bool SettingsDialog::_tabHasSaveButton(SettingsContentTabEnum tab)
{
    return settingsTabDescription(tab).has_save_button();
}

bool SettingsDialog::_tabAutoSavesUserSettings(SettingsContentTabEnum tab)
{
    const SettingsTabDescription& description = settingsTabDescription(tab);
    return description.has_settings() && !description.has_save_button() && tab != SettingsContentTabEnum::InGameCamera;
}

bool SettingsDialog::_tabSettingsChangedAndUnsaved(SettingsContentTabEnum tab) const
{
    if (!settingsTabDescription(tab).has_settings())
        return false;
    return settingsTabGroupPresent(getModifiedUserSettingsConfig(), tab);
}

bool SettingsDialog::_saveButtonSettingsChangedAndUnsaved() const
{
    const SettingsConfig modified = getModifiedUserSettingsConfig();
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        if (description.has_save_button() && settingsTabGroupPresent(modified, description.id()))
            return true;
    }
    return false;
}

bool SettingsDialog::_autoSaveSettingsChangedAndUnsaved() const
{
    const SettingsConfig modified = getModifiedUserSettingsConfig();
    for (const SettingsTabDescription& description : ALL_SETTINGS_TABS_DESCRIPTIONS) {
        if (_tabAutoSavesUserSettings(description.id()) && settingsTabGroupPresent(modified, description.id()))
            return true;
    }
    return false;
}

void SettingsDialog::_onSettingsModified()
{
    const SettingsConfig modified = getModifiedUserSettingsConfig();
    _buttons->setModificationsState(_saveButtonSettingsChangedAndUnsaved());
    _tab_section->updateModifiedStatus(modified);
}

void SettingsDialog::_onAutoSaveSettingsModified()
{
    _onSettingsModified();
    _auto_save_settings_change_debounce_timer->start(AUTO_SAVE_SETTINGS_CHANGE_DEBOUNCE_MS);
}

void SettingsDialog::_saveAutoSaveSettingsChanges()
{
    if (_autoSaveSettingsChangedAndUnsaved())
        _saveChanges();
}

void SettingsDialog::flushPendingAutoSaveSettings()
{
    if (_auto_save_settings_change_debounce_timer->isActive())
        _auto_save_settings_change_debounce_timer->stop();
    // Also when the timer was idle: an auto-save group may still differ.
    if (_autoSaveSettingsChangedAndUnsaved())
        _saveChanges();
}

bool SettingsDialog::isAutoSavePending() const
{
    return _auto_save_settings_change_debounce_timer->isActive();
}

void SettingsDialog::_saveChanges()
{
    if (settingsChangedAndUnsaved())
        emit saveModifiedSettings();
}

void SettingsDialog::_onSaveChangesClicked()
{
    _saveChanges();
}

void SettingsDialog::_discardChanges()
{
    _applyAllCurrentSettingsConfigToUI();
}

void SettingsDialog::_onDiscardChangesClicked()
{
    _discardChanges();
}

void SettingsDialog::_onSelectedTabToggled(int tab_id)
{
    // A change asked for while the leave-tab question runs is taken up by the switch that asked.
    if (_asking_before_leaving_tab)
        return;
    std::optional<SettingsContentTabEnum> new_tab = fromInt<SettingsContentTabEnum>(tab_id);
    if (!new_tab)
        return;
    const std::optional<SettingsContentTabEnum> visible_tab = _parameter_section->getSelectedTab();
    if (new_tab == visible_tab)
        return;
    if (visible_tab) {
        if (_tabAutoSavesUserSettings(*visible_tab)) {
            flushPendingAutoSaveSettings();
        } else if (_tabHasSaveButton(*visible_tab) && _tabSettingsChangedAndUnsaved(*visible_tab)) {
            // The switch happens whatever the answer: the question only chooses between saving and discarding.
            const std::optional<bool> save = _askToApplyCurrentTabChangesBeforeLeaving();
            if (save == true)
                _saveChanges();
            else if (save == false)
                _discardChanges();
            // The column may have moved on while the question ran: the page follows its button.
            new_tab = fromInt<SettingsContentTabEnum>(_tab_section->_button_group->checkedId()).value_or(*new_tab);
        }
    }
    _buttons->setVisible(_tabHasSaveButton(*new_tab));
    _parameter_section->setTab(*new_tab);
    if (*new_tab == SettingsContentTabEnum::GameConnections)
        emit gameInstallScopesRefreshRequested();
}

std::optional<bool> SettingsDialog::_askToApplyCurrentTabChangesBeforeLeaving()
{
    SettingsTabUnsavedChangesDialog dialog(this);
    const GrayedOverlayScope dimmed(this);
    _asking_before_leaving_tab = true;
    _leave_tab_question = &dialog;
    _leave_tab_question_ended_by_hide = false;
    const int result = dialog.exec();
    _leave_tab_question = nullptr;
    _asking_before_leaving_tab = false;
    // An answer given after the hide ended the question is about changes the hide has dealt with.
    if (std::exchange(_leave_tab_question_ended_by_hide, false))
        return std::nullopt;
    return result == QDialog::Accepted;
}

void SettingsDialog::_endLeaveTabQuestionForHide()
{
    if (!_leave_tab_question)
        return;
    QDialog* question = _leave_tab_question;
    _leave_tab_question = nullptr;
    _leave_tab_question_ended_by_hide = true;
    // Its run returns once this handling is over; no second question is ever shown beside it.
    question->reject();
}

void SettingsDialog::_endOwnModalDialogsForHide()
{
    // Left running, a dialog stays over the hidden window and blocks every other window of the program; each
    // caller takes a rejected run as no answer. The leave-tab question ends its own way.
    std::vector<std::pair<int, QPointer<QDialog>>> running;
    for (QDialog* dialog : findChildren<QDialog*>()) {
        // One whose end waits for its hide (Wayland) is ended already.
        if (!WaylandHideGate::shows(dialog) || !dialog->isModal() || dialog == _leave_tab_question)
            continue;
        int depth = 0;
        for (const QObject* up = dialog; up != nullptr && up != this; up = up->parent())
            ++depth;
        running.emplace_back(depth, dialog);
    }
    // Innermost first: a file chooser ends before the dialog it was opened from.
    std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, dialog] : running) {
        if (dialog && WaylandHideGate::shows(dialog))
            dialog->reject();
    }
}

void SettingsDialog::setQuitting(bool quitting)
{
    _quitting = quitting;
}

void SettingsDialog::_onAboutToHideOrInterrupted()
{
    flushPendingAutoSaveSettings();
    _endOwnModalDialogsForHide();
    // The question below, or the quit, takes the place of a leave-tab question still running.
    _endLeaveTabQuestionForHide();
    // A modal question while the application quits would hold the quit until someone answers: save-button
    // changes stay unsaved, as if discarded. A termination signal's quit closes the window before the main window
    // hears of the quit.
    if (_quitting || QCoreApplication::closingDown() || TerminationRequest::noted_at())
        return;
    if (!settingsChangedAndUnsaved())
        return;
    QuestionPopupDialog popup(_tray_icon, tr_global(UIStrings::UNSAVED_CHANGES_DESCRIPTION()),
                              tr_global(UIStrings::UNSAVED_CHANGES_TITLE()), tr_global(UIStrings::SAVE_BUTTON_TEXT()),
                              tr_global(UIStrings::DISCARD_CHANGES_BUTTON_TEXT()));
    popup.setModal(true);
    popup.setBoundPositionToTaskbar(true);
    popup._reposition();
    // Queued to the window: the answer runs after the popup has closed, and still runs once it is gone.
    connect(&popup, &QuestionPopupDialog::leftButtonClicked, this, &SettingsDialog::_saveChanges,
            Qt::QueuedConnection);
    connect(&popup, &QuestionPopupDialog::rightButtonClicked, this, &SettingsDialog::_discardChanges,
            Qt::QueuedConnection);
    _unsaved_changes_question = &popup;
    popup.exec();
    _unsaved_changes_question = nullptr;
    emit unsavedChangesQuestionEnded();
}

void SettingsDialog::hideDiscardingChanges()
{
    flushPendingAutoSaveSettings();
    _endOwnModalDialogsForHide();
    _endLeaveTabQuestionForHide();
    if (settingsChangedAndUnsaved())
        _discardChanges();
    hide();
}
