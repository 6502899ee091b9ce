#include "GalleryStore.h"

#include <QTemporaryDir>

#include "GallerySettings.h"
#include "Hushlens/GUI/MainWindow_store.h"

UserSettingsManager& galleryStore()
{
    static UserSettingsManager* const store = [] {
        static QTemporaryDir folder;   // removed at the end of the run
        UserSettingsManager& created = UserSettingsManager::instance(
            folder.path().toStdString(), UserSettingsManager::ConfigureBackwardsCompatibilitySettings(),
            std::string("gallery"));
        // As the start-up does: the device the system page offers replaces the stored one.
        created.setProperty(UserSettingsManager::GraphicsDevice, orvel_json::Value(galleryGraphicsDevice()));
        return &created;
    }();
    return *store;
}

SettingsConfig galleryFirstFill(GlobalHotkeysManager* hotkeys_manager)
{
    return main_window_store::settings_config(galleryStore(), hotkeys_manager);
}
