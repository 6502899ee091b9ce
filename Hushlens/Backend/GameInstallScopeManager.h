#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <QMetaType>
#include <QObject>
#include <QString>

#include "Hushlens/GUI/APIDefinitions.h"

class GameConnectionRuntimeAssetsManager;

// Every install scope found by one refresh, in the manager's order.
class GameInstallScopeConfigList
{
public:
    GameInstallScopeConfigList() = default;
    explicit GameInstallScopeConfigList(std::vector<GameInstallScopeConfig> install_scopes)
        : install_scopes(std::move(install_scopes))
    {
    }

    bool operator==(const GameInstallScopeConfigList&) const = default;

    std::vector<GameInstallScopeConfig> install_scopes;
};

// Discovers and configures the places where games find the tracking interface (the host system and Wine-family
// prefixes). Public operations only queue work and return at once; results come back through the three signals,
// emitted on the manager's worker thread. Built on the GUI thread.
class GameInstallScopeManager : public QObject
{
    Q_OBJECT

public:
    using WindowsNPClientModeProvider = std::function<NPClientInterfaceMode()>;

    GameInstallScopeManager(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                            NPClientInterfaceMode default_npclient_mode_for_new_install_scopes,
                            WindowsNPClientModeProvider windows_npclient_mode_provider = {},
                            QObject* parent = nullptr);
    ~GameInstallScopeManager() override;

    void configure_discovered_install_scopes_async();
    void start_install_scopes_refresh();
    void configure_install_scope_npclient_mode_async(const QString& install_scope_id, NPClientInterfaceMode mode);
    void configure_install_scope_current_npclient_mode_async(const QString& install_scope_id);
    void update_install_scope_runner_async(const QString& install_scope_id, const QString& runner,
                                           NPClientInterfaceMode mode, const QString& display_name);
    void remove_custom_install_scope_async(const QString& install_scope_id);
    void add_custom_install_scope_async(const QString& location, const QString& runner,
                                        std::optional<NPClientInterfaceMode> mode, const QString& display_name);
    // Final: later requests are dropped. Also stops the runtime assets manager.
    void stop();

    std::optional<GameInstallScopeConfig> get_install_scope_config(const QString& install_scope_id) const;
    std::vector<GameInstallScopeConfig> get_all_install_scope_configs() const;

    // The requests taken, one line each ("configure_install_scope_npclient_mode_async(<id>, <mode>)", "stop()").
    std::vector<QString> requested_operations() const;
    std::optional<NPClientInterfaceMode> latest_requested_npclient_mode(const QString& install_scope_id) const;
    bool is_stopped() const;

signals:
    void installScopesRefreshStarted();
    void installScopeDiscoveredOrChanged(GameInstallScopeConfig install_scope);
    void installScopesRefreshFinished(GameInstallScopeConfigList install_scopes);

private:
    void _record_nolock(const std::unique_lock<std::mutex>& held, QString operation);

    GameConnectionRuntimeAssetsManager* const _runtime_assets_manager;
    const NPClientInterfaceMode _default_npclient_mode_for_new_install_scopes;
    const WindowsNPClientModeProvider _windows_npclient_mode_provider;

    mutable std::mutex _lock;   // guards everything below
    std::map<QString, GameInstallScopeConfig> _install_scopes_by_id;
    std::map<QString, NPClientInterfaceMode> _latest_requested_npclient_modes_by_scope;
    std::vector<QString> _requested_operations;
    bool _stopped = false;
};

Q_DECLARE_METATYPE(GameInstallScopeConfigList)
