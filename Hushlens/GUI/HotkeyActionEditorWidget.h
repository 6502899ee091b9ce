#pragma once
#include <optional>
#include <vector>

#include <QFrame>
#include <QString>

#include "Common/Backend/backend_api_definitions.h"
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"

// Edits the bindings of one hotkey action: one binding widget per slot, stacked; shows the assigned slots, the one
// being captured and at least one placeholder row; an add request captures into the first hidden slot. The
// binding in slot i carries the id action_id * max_hotkeys + i. Every signal is delivered directly: the hotkeys
// page's conflict pass re-enters through them. GUI thread only.
class HotkeyActionEditorWidget : public QFrame
{
    Q_OBJECT

public:
    HotkeyActionEditorWidget(int action_id, int default_native_code, const QString& display_text_for_null_key_sequence,
                             const HotkeyLabelWidgetUIStrings& hotkey_label_widget_ui_strings,
                             const ModifiableHotkeyWidgetUIStrings& modifiable_hotkey_widget_ui_strings,
                             QWidget* parent = nullptr, int max_hotkeys = 3);

    // Packs the assigned bindings to the front without any hotkeyChanged, then applies the visibility rule.
    void setHotkeys(const HotkeyActionHotkeys& hotkeys);
    // Slots 0, 1 and 2 as they are (missing slots unassigned).
    HotkeyActionHotkeys hotkeys() const;
    std::vector<ModifiableHotkeyWidget*> allHotkeyWidgets() const { return _hotkey_widgets; }
    int visibleHotkeysCount() const;

    void _updateVisibleHotkeys();
    void _add_hotkey_and_capture();
    void _on_hotkey_widget_changed(int hotkey_detection_id, const HotkeySpecification& hotkey_specification);

    int _action_id;
    int _max_hotkeys;
    HotkeySpecification _default_spec;
    std::vector<ModifiableHotkeyWidget*> _hotkey_widgets;

signals:
    void visibleHotkeysChanged(int count);
    void toolTipNeedsUpdate(const QString& title, const QString& description);
    void hotkeyChanged(int action_id, int hotkey_id, const HotkeySpecification& hotkey_specification);

private:
    // Without the application's hotkeys manager no binding widget can exist: the editor then only keeps what it
    // was given, so a settings window built on its own still gives its hotkeys back.
    std::optional<HotkeyActionHotkeys> _held_without_manager;
};
