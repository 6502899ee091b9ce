#pragma once
#include "Common/GUI/LocalizedCommonUIStrings.h"

// The application's translated texts of the hotkey widgets and the global hotkeys manager, looked up once from the
// UI strings table through the translator ("global"); placeholders stay for the widgets to fill. Built once by the
// main window before the manager and the windows that show hotkeys. GUI thread only.
class LocalizedUIStrings : public LocalizedCommonUIStrings
{
public:
    LocalizedUIStrings();
};
