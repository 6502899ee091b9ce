#pragma once
#include <chrono>
#include <optional>

#include <QFrame>
#include <QStackedWidget>
#include <QString>

#include <corvane/input/hotkeys.h>

#include "Common/GUI/HotkeyCaptureWidget.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"

class GlobalHotkeysManager;

// The texts of a hotkey editor: the waiting text of capture mode and the tooltips of its three buttons.
struct ModifiableHotkeyWidgetUIStrings
{
    QString display_text_for_waiting_input;
    QString add_button_tooltip_title;
    QString add_button_tooltip_description;
    QString set_default_button_tooltip_title;
    QString set_default_button_tooltip_description;
    QString unassign_shortcut_button_tooltip_title;
    QString unassign_shortcut_button_tooltip_description;
};

// Shows one binding and edits it: a click on the binding captures the next input of any device through the
// hotkeys manager (Escape keeps the old binding); the buttons on the left add a binding, restore the default or
// unassign. Needs the hotkeys manager. GUI thread only.
class ModifiableHotkeyWidget : public QFrame
{
    Q_OBJECT

public:
    ModifiableHotkeyWidget(int hotkey_id, int default_native_code, const QString& display_text_for_null_key_sequence,
                           const HotkeyLabelWidgetUIStrings& hotkey_label_widget_ui_strings,
                           const ModifiableHotkeyWidgetUIStrings& modifiable_hotkey_widget_ui_strings,
                           Qt::Alignment alignment = Qt::AlignHCenter, bool hide_extra_buttons = false,
                           QWidget* parent = nullptr);

    // Emits hotkeyChanged when the binding differs from the one held before; the label is rebuilt in every case.
    void setHotkeySpecification(const corvane::input::HotkeySpecification& hotkey_specification);
    const corvane::input::HotkeySpecification& hotkeySpecification() const { return _hotkey_specification; }
    int hotkeyId() const { return _hotkey_id; }

    void setButtonsVisibilityWhenNotHovering(bool visible);
    void setButtonsVisibility(bool visible);
    void setAddButtonVisibility(bool visible);

    // Capture mode: the capture page is shown while a capture runs.
    void beginCapture();
    bool inCaptureMode() const;
    // Whether an Escape key press that reached the window belongs to a capture: one during it, or the first just
    // after a capture an Escape ended (the same press comes by Qt's road too, before or after the capture's), and
    // the auto-repeats of a press it claimed, which is still held.
    bool claimEscapePress(bool auto_repeat = false);

    void _changeToInputMode();
    void _changeToViewMode();
    void _onCapturedHotkeyReceived(const corvane::input::CapturedInput& hotkey_capture);
    void _cancelCapture();
    void _setDefaultHotkeySpecification();
    void _setUnassignedHotkeySpecification();

    QStackedWidget* _stack_widget;
    HotkeyLabelWidget* _hotkey_view_widget;
    HotkeyCaptureWidget* _hotkey_capture_widget;
    ToolTipCapableQToolButton* _add_button;
    ToolTipCapableQToolButton* _set_default_button;
    ToolTipCapableQToolButton* _unassign_shortcut_button;
    int _view_widget_stack_id = 0;
    int _capture_widget_stack_id = 1;

signals:
    void hotkeyChanged(int hotkey_id, const corvane::input::HotkeySpecification& hotkey_specification);
    void addHotkeyClicked();
    void hotkeyCaptureReceived(const corvane::input::CapturedInput& hotkey_capture);
    void toolTipNeedsUpdate(const QString& title, const QString& description);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ToolTipCapableQToolButton* _makeButton(const QString& title, const QString& description, const QString& name);

    int _hotkey_id;
    corvane::input::HotkeySpecification _default_hotkey_specification;
    corvane::input::HotkeySpecification _hotkey_specification;
    GlobalHotkeysManager* _hotkeys_manager;
    bool _buttons_visibility_when_not_hovering = false;
    bool _add_button_can_be_visible = true;
    bool _hide_extra_buttons = false;
    std::optional<std::chrono::steady_clock::time_point> _capture_ended_by_escape_at;
    bool _escape_press_claimed = false;
};
