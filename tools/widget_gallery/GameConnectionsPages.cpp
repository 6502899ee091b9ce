// Pages "game-connections" (the game connections page fed with four environments through its three operations),
// "game-connections-install" (the same with the drop-down of the environment that needs set-up open),
// "game-connections-refreshing" (a discovery running, nothing found yet) and "compat-env-dialog" (the add form).
#include <algorithm>

#include <QVBoxLayout>

#include "Common/Utils/OS/UserFolderManager.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/AddCompatibilityEnvironmentDialog.h"
#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "Hushlens/GUI/GameConnectionSetupWidget.h"
#include "Hushlens/GUI/GameConnectionsSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsParameterPanel.h"

namespace {

GameInstallScopeConfig _scope(const QString& id, GameInstallScopeSource source, const QString& label,
                              const QString& prefix, NPClientInterfaceMode mode, GameInstallScopeReadinessStatus status,
                              const QString& details = QString(), const QString& runner = "/usr/bin/wine")
{
    return GameInstallScopeConfig(id, source, GameInstallScopeTargetType::SHARED, label, "", prefix, "", runner, "",
                                  mode, GameInstallScopeManagedState::MANAGED, status, details);
}

std::vector<GameInstallScopeConfig> _fourEnvironments()
{
    return {_scope("steam-440", GameInstallScopeSource::STEAM_PROTON, "Steam Proton: Team Fortress 2",
                   "/home/player/.steam/steam/steamapps/compatdata/440/pfx", NPClientInterfaceMode::OPTIMIZED,
                   GameInstallScopeReadinessStatus::READY),
            _scope("games-1a2b3c4d", GameInstallScopeSource::CUSTOM_WINE, "My Wine Games", "/home/player/games",
                   NPClientInterfaceMode::COMPATIBILITY, GameInstallScopeReadinessStatus::NEEDS_SETUP,
                   "wine reg add for HKCU\\Software\\NaturalPoint failed (rc=1): wineserver is busy"),
            _scope("wine-5e6f7a8b", GameInstallScopeSource::WINE, "Wine: .wine", "/home/player/.wine",
                   NPClientInterfaceMode::OPTIMIZED, GameInstallScopeReadinessStatus::MISSING_RUNNER, "", ""),
            _scope("lutris-9c0d1e2f", GameInstallScopeSource::LUTRIS, "Lutris: Elite Dangerous",
                   "/home/player/Games/elite-dangerous", NPClientInterfaceMode::COMPATIBILITY,
                   GameInstallScopeReadinessStatus::CONFIGURING)};
}

// The page in the settings window's page column, whose rules give the rows their look.
std::unique_ptr<QWidget> _pageWindow(GameConnectionsSettingsWidget*& page)
{
    galleryEnsureProductInfo();
    // Outlives the window: the pages keep a pointer to it.
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();
    auto window = makePageWindow();
    window->resize(600, 900);
    auto* layout = new QVBoxLayout(window.get());
    auto* panel = new SettingsParameterPanel(localized_ui_strings, false, {}, {}, window.get());
    panel->setTab(SettingsContentTabEnum::GameConnections);
    page = panel->getSettingsWidgets().game_connections;
    page->updateWithUserSettings(GameConnectionsSettingsConfig(GameCameraOutputMode::DEVICE_INTERFACE, 4242,
                                                               NPClientInterfaceMode::OPTIMIZED));
    layout->addWidget(panel);
    return window;
}

std::unique_ptr<QWidget> _gameConnectionsPage(bool open_needs_setup_row)
{
    GameConnectionsSettingsWidget* page = nullptr;
    auto window = _pageWindow(page);
    // As the main window feeds it: a discovery starts, reports each scope, then ends with the whole list.
    std::vector<GameInstallScopeConfig> scopes = _fourEnvironments();
    // Rows enter at the top: reported last, the environment that needs set-up stands first with its drop-down.
    if (open_needs_setup_row)
        std::rotate(scopes.begin() + 1, scopes.begin() + 2, scopes.end());
    // As the main window feeds it: a discovery starts, reports each scope, then ends with the whole list.
    page->setGameConnectionMethodsRefreshInProgress(true);
    for (const GameInstallScopeConfig& scope : scopes)
        page->updateGameConnectionMethodScope(scope);
    page->setGameConnectionMethodsRefreshInProgress(false);
    page->updateGameConnectionMethods(scopes);
    if (CompatibilityEnvironmentWidget* row = page->_device_emulation_setup_widget->_rowOf("games-1a2b3c4d");
        open_needs_setup_row && row != nullptr)
        row->setDropChecked(true);
    return window;
}

std::unique_ptr<QWidget> _refreshingPage(const GalleryContext&)
{
    GameConnectionsSettingsWidget* page = nullptr;
    auto window = _pageWindow(page);
    page->setGameConnectionMethodsRefreshInProgress(true);
    page->updateGameConnectionMethods({});
    return window;
}

// The dialog is the page window itself, shown by the gallery without its modal loop.
std::unique_ptr<QWidget> _addDialogPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    // The runner list reads the user's own environments from the user folder.
    UserFolderManager::setName("Orvel Eye Zevarez");
    return std::make_unique<AddCompatibilityEnvironmentDialog>(nullptr);
}

GalleryPageRegistration _page("game-connections", [](const GalleryContext&) { return _gameConnectionsPage(false); });
GalleryPageRegistration _install("game-connections-install",
                                 [](const GalleryContext&) { return _gameConnectionsPage(true); });
GalleryPageRegistration _refreshing("game-connections-refreshing", _refreshingPage);
GalleryPageRegistration _dialog("compat-env-dialog", _addDialogPage);

}   // namespace
