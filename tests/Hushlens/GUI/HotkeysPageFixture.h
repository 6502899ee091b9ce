#pragma once
#include <filesystem>
#include <memory>

#include <QCoreApplication>

#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/HotkeysSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "tests/Common/GUI/HotkeyWidgetsFixture.h"

// The settings pages' world: product facts, the UI strings, the application's hotkey texts, a scripted hotkeys
// manager (from HotkeyWidgetsFixture) and a user settings store in the scratch HOME.
class HotkeysPageFixture : public HotkeyWidgetsFixture
{
protected:
    HotkeysPageFixture()
    {
        Info::reset_for_testing();
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")},
                          {"privacy_view_feature_name", QStringLiteral("Privacy Filter")},
                          {"version", QStringLiteral("2.06.0003")},
                          {"user_settings_version", QStringLiteral("1")}});
        UIStrings::reset_for_testing();
        SettingsConstants::reset_for_testing();
        texts = std::make_unique<LocalizedUIStrings>();
        HotkeysSettingsWidget::_setAccessEnvironmentForTesting(
            {std::string("Darwin"), _scratch / "no-package", _scratch / "user"});
        store();   // the pages reach it as the application's one store
    }
    ~HotkeysPageFixture() override
    {
        HotkeysSettingsWidget::_setAccessEnvironmentForTesting({});
        UserSettingsManager::reset_for_testing();
        SettingsConstants::reset_for_testing();
        UIStrings::reset_for_testing();
        Info::reset_for_testing();
    }

    UserSettingsManager& store()
    {
        return UserSettingsManager::instance((_scratch / "user").string(),
                                             UserSettingsManager::ConfigureBackwardsCompatibilitySettings(),
                                             std::string("analytics-id"));
    }

    // A later run: the store reads its file again.
    void restart_store()
    {
        UserSettingsManager::reset_for_testing();
        store();
    }

    bool flag(const char* key)
    {
        const auto value = store().getProperty(key);
        return std::get<orvel_json::Value>(value).get<bool>();
    }

    std::unique_ptr<HotkeysSettingsWidget> make_page()
    {
        std::unique_ptr<HotkeysSettingsWidget> page(makeSettingsPage<HotkeysSettingsWidget>(texts.get()));
        return page;
    }

    std::unique_ptr<LocalizedUIStrings> texts;
};
