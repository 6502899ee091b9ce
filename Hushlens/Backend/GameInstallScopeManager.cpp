#include "Hushlens/Backend/GameInstallScopeManager.h"

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/GameConnectionRuntimeAssetsManager.h"

namespace {

QString mode_name(NPClientInterfaceMode mode)
{
    return QString::fromUtf8(memberName(mode).data(), static_cast<int>(memberName(mode).size()));
}

}   // namespace

GameInstallScopeManager::GameInstallScopeManager(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                                 NPClientInterfaceMode default_npclient_mode_for_new_install_scopes,
                                                 WindowsNPClientModeProvider windows_npclient_mode_provider,
                                                 QObject* parent)
    : QObject(parent)
    , _runtime_assets_manager(runtime_assets_manager)
    , _default_npclient_mode_for_new_install_scopes(default_npclient_mode_for_new_install_scopes)
    , _windows_npclient_mode_provider(std::move(windows_npclient_mode_provider))
{
}

GameInstallScopeManager::~GameInstallScopeManager() = default;

void GameInstallScopeManager::_record_nolock(const std::unique_lock<std::mutex>&, QString operation)
{
    _requested_operations.push_back(std::move(operation));
}

void GameInstallScopeManager::configure_discovered_install_scopes_async()
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "configure_discovered_install_scopes_async()");
}

void GameInstallScopeManager::start_install_scopes_refresh()
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "start_install_scopes_refresh()");
}

void GameInstallScopeManager::configure_install_scope_npclient_mode_async(const QString& install_scope_id,
                                                                          NPClientInterfaceMode mode)
{
    {
        std::unique_lock held(_lock);
        if (_stopped)
            return;
        _latest_requested_npclient_modes_by_scope[install_scope_id] = mode;
        _record_nolock(held, "configure_install_scope_npclient_mode_async(" + install_scope_id + ", " + mode_name(mode) + ")");
    }
    Logger::logd("GameInstallScopeManager: scheduling NPClient mode configuration: install_scope_id=", install_scope_id,
                 ", mode=", mode_name(mode));
}

void GameInstallScopeManager::configure_install_scope_current_npclient_mode_async(const QString& install_scope_id)
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "configure_install_scope_current_npclient_mode_async(" + install_scope_id + ")");
}

void GameInstallScopeManager::update_install_scope_runner_async(const QString& install_scope_id, const QString& runner,
                                                                NPClientInterfaceMode mode, const QString& display_name)
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "update_install_scope_runner_async(" + install_scope_id + ", " + runner + ", "
                                 + mode_name(mode) + ", " + display_name + ")");
}

void GameInstallScopeManager::remove_custom_install_scope_async(const QString& install_scope_id)
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "remove_custom_install_scope_async(" + install_scope_id + ")");
}

void GameInstallScopeManager::add_custom_install_scope_async(const QString& location, const QString& runner,
                                                             std::optional<NPClientInterfaceMode> mode,
                                                             const QString& display_name)
{
    std::unique_lock held(_lock);
    if (!_stopped)
        _record_nolock(held, "add_custom_install_scope_async(" + location + ", " + runner + ", "
                                 + (mode ? mode_name(*mode) : QString("None")) + ", " + display_name + ")");
}

void GameInstallScopeManager::stop()
{
    {
        std::unique_lock held(_lock);
        if (_stopped)
            return;
        _stopped = true;
        _record_nolock(held, "stop()");
    }
    if (_runtime_assets_manager != nullptr)
        _runtime_assets_manager->stop();
}

std::optional<GameInstallScopeConfig> GameInstallScopeManager::get_install_scope_config(const QString& install_scope_id) const
{
    std::lock_guard held(_lock);
    const auto found = _install_scopes_by_id.find(install_scope_id);
    if (found == _install_scopes_by_id.end())
        return std::nullopt;
    return found->second;
}

std::vector<GameInstallScopeConfig> GameInstallScopeManager::get_all_install_scope_configs() const
{
    std::lock_guard held(_lock);
    std::vector<GameInstallScopeConfig> configs;
    for (const auto& [install_scope_id, config] : _install_scopes_by_id)
        configs.push_back(config);
    return configs;
}

std::vector<QString> GameInstallScopeManager::requested_operations() const
{
    std::lock_guard held(_lock);
    return _requested_operations;
}

std::optional<NPClientInterfaceMode> GameInstallScopeManager::latest_requested_npclient_mode(const QString& install_scope_id) const
{
    std::lock_guard held(_lock);
    const auto found = _latest_requested_npclient_modes_by_scope.find(install_scope_id);
    if (found == _latest_requested_npclient_modes_by_scope.end())
        return std::nullopt;
    return found->second;
}

bool GameInstallScopeManager::is_stopped() const
{
    std::lock_guard held(_lock);
    return _stopped;
}
