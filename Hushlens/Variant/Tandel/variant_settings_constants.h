#pragma once
#include "Hushlens/GUI/SettingsConstants.h"

// The variant's settings-constant overrides: this variant defines none.
const SettingsConstantValues& variant_settings_constants();
