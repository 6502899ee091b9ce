#pragma once
#include "Common/Utils/OS/GlobalHotkeysManager.h"

// The translated texts that the hotkey widgets and the global hotkeys manager need but do not choose themselves,
// filled once from the UI strings table. GUI thread only.
class LocalizedUIStrings
{
public:
    LocalizedUIStrings();

    GlobalHotkeysManagerUIStrings global_hotkeys_manager_ui_strings;
};
