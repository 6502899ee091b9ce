#include "Hushlens/Variant/Tandel/variant_settings_constants.h"

const SettingsConstantValues& variant_settings_constants()
{
    static const SettingsConstantValues constants;
    return constants;
}
