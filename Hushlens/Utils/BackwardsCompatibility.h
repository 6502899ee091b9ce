#pragma once

class UserSettingsManager;

// Declares the legacy keys of earlier releases in the settings store, so that their files still load.
class BackwardsCompatibilityManager
{
public:
    BackwardsCompatibilityManager() = delete;

    // Called by the store before it reads its file.
    static void configure_backwards_compatibility_settings(UserSettingsManager& user_settings_manager);
};
