#pragma once
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/SettingsDialog.h"

class GlobalHotkeysManager;

// A fresh user settings store in a scratch folder, made on first use and kept for the run: what the application
// holds at its first start.
UserSettingsManager& galleryStore();

// The settings window's first fill as the application makes it from that store: every group, nothing counted as
// changed. hotkeys_manager cleans the stored hotkeys, as the application's does.
SettingsConfig galleryFirstFill(GlobalHotkeysManager* hotkeys_manager = nullptr);
