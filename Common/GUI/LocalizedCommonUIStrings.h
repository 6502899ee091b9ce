#pragma once
#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"

// The translated texts of the hotkey widgets and the hotkeys manager, one record each, built once by the
// application's holder and shared by every widget. GUI thread only.
class LocalizedCommonUIStrings
{
public:
    virtual ~LocalizedCommonUIStrings() = default;

    ModifiableHotkeyWidgetUIStrings modifiable_hotkey_widget_ui_strings;
    HotkeyLabelWidgetUIStrings hotkey_label_widget_ui_strings;
    GlobalHotkeysManagerUIStrings global_hotkeys_manager_ui_strings;

protected:
    // Only a holder of the application's texts is built, and it gives all three records.
    LocalizedCommonUIStrings(HotkeyLabelWidgetUIStrings hotkey_label, ModifiableHotkeyWidgetUIStrings modifiable,
                             GlobalHotkeysManagerUIStrings manager)
        : modifiable_hotkey_widget_ui_strings(std::move(modifiable)), hotkey_label_widget_ui_strings(std::move(hotkey_label)),
          global_hotkeys_manager_ui_strings(std::move(manager))
    {
    }
};
