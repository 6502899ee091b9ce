#pragma once
#include <memory>

#include <QString>

#include "Hushlens/GUI/SettingsDialog.h"

class LocalizedUIStrings;

// The settings window as the application's start makes it: no owner, the given system page type, the built-in
// immersive camera profiles listed and the current one's settings shown, then filled once with a complete record
// (nothing counts as changed), at the application's size. texts outlives the window.
std::unique_ptr<SettingsDialog> gallerySettingsWindow(const QString& name, LocalizedUIStrings* texts,
                                                      const SettingsConfig& first_fill,
                                                      bool show_privacy_info_once = false,
                                                      SystemSettingsWidgetType system_settings_widget_type = {});
