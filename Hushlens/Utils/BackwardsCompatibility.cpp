#include "Hushlens/Utils/BackwardsCompatibility.h"

#include "Hushlens/Backend/UserSettingsManager.h"

void BackwardsCompatibilityManager::configure_backwards_compatibility_settings(
    [[maybe_unused]] UserSettingsManager& user_settings_manager)
{
    // The legacy keys of 2.4.5, 2.5.2 and 2.5.5 come with the settings table they map onto.
}
