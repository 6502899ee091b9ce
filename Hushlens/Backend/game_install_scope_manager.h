#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QMetaType>
#include <QObject>
#include <QString>

#include "Common/Utils/OS/ChildProcess.h"
#include "Hushlens/Backend/freetrack_game_data_provider.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/GUI/APIDefinitions.h"

class GameConnectionRuntimeAssetsManager;

inline const QString WINDOWS_SYSTEM_INSTALL_SCOPE_ID = QStringLiteral("windows-system");
inline const QString REGISTRY_KEY_PATH = QStringLiteral("Software\\NaturalPoint\\NATURALPOINT\\NPClient Location");
inline const QString REGISTRY_VALUE_NAME = QStringLiteral("Path");
inline constexpr double INSTALL_SCOPE_WORKER_JOIN_TIMEOUT_SECONDS = 2.0;

// The host's NPClient registration (REGISTRY_VALUE_NAME under REGISTRY_KEY_PATH). Only Windows has one; every other
// host gets the empty registry below. Called on the install-scope worker.
class WindowsNPClientRegistry
{
public:
    virtual ~WindowsNPClientRegistry() = default;
    virtual std::optional<QString> value() = 0;   // none: key or value absent
    virtual bool set_value(const QString& path) = 0;   // true: stored
    virtual bool remove_value() = 0;   // true: the value is absent afterwards
};

// Reads as empty and cannot be written; removing succeeds since nothing is there.
class EmptyWindowsNPClientRegistry : public WindowsNPClientRegistry
{
public:
    std::optional<QString> value() override { return std::nullopt; }
    bool set_value(const QString&) override { return false; }
    bool remove_value() override { return true; }
};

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

// The result of writing one scope's configuration.
struct GameInstallScopeOperationOutcome {
    GameInstallScopeConfig install_scope;
    bool success = false;
    bool no_change = false;
    bool refused_because_game_running = false;
    QString error_message{};
};

// Discovers and configures the places where games find the tracking interface (the host system and Wine-family
// prefixes). Public operations only queue work and return at once; one worker thread runs the work, one operation
// at a time, and emits the three signals. Built on the GUI thread; the getters may be called from any thread.
class GameInstallScopeManager : public QObject
{
    Q_OBJECT

public:
    using WindowsNPClientModeProvider = std::function<NPClientInterfaceMode()>;

    enum class _GameInstallScopeOperationId : int {
        REFRESH = 0,
        CONFIGURE_NPCLIENT_MODE = 1,
        CONFIGURE_CURRENT_NPCLIENT_MODE = 2,
        ADD_CUSTOM_SCOPE = 3,
        CONFIGURE_DISCOVERED_SCOPES = 4,
        UPDATE_RUNNER = 5,
        REMOVE_CUSTOM_SCOPE = 6,
    };

    // One queued request.
    struct _GameInstallScopeOperation {
        _GameInstallScopeOperationId operation_id{};
        QString operation_key{};
        QString install_scope_id{};
        NPClientInterfaceMode npclient_mode = NPClientInterfaceMode::NOT_INSTALLED;
        QString location{};
        QString runner{};
        QString display_name{};
        bool operator==(const _GameInstallScopeOperation&) const = default;
    };
    using OperationDispatch = std::function<void(const _GameInstallScopeOperation&)>;

    GameInstallScopeManager(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                            NPClientInterfaceMode default_npclient_mode_for_new_install_scopes,
                            WindowsNPClientModeProvider windows_npclient_mode_provider = {},
                            QObject* parent = nullptr);
    ~GameInstallScopeManager() override;

    std::optional<GameInstallScopeConfig> get_install_scope_config(const QString& install_scope_id) const;
    std::vector<GameInstallScopeConfig> get_all_install_scope_configs() const;

    void start_install_scopes_refresh();
    void configure_discovered_install_scopes_async();
    // Records the mode (in the prefix's manifest for a Wine-family scope) and shows the scope as CONFIGURING before
    // it queues the work; an error of the manifest write reaches the caller and nothing is queued.
    void configure_install_scope_npclient_mode_async(const QString& install_scope_id, NPClientInterfaceMode mode);
    void configure_install_scope_current_npclient_mode_async(const QString& install_scope_id);
    // No mode: the default mode for new scopes.
    void add_custom_install_scope_async(const QString& location, const QString& runner,
                                        std::optional<NPClientInterfaceMode> mode, const QString& display_name = {});
    void update_install_scope_runner_async(const QString& install_scope_id, const QString& runner,
                                           NPClientInterfaceMode mode, const QString& display_name = {});
    void remove_custom_install_scope_async(const QString& install_scope_id);
    // Final: later requests are dropped; stops the runtime assets manager, drops the waiting work and waits for the
    // worker until `deadline` (none: 2.0 s from now; a quit asked earlier counts its 2.0 s from the asking). A body
    // still running then has its wine command killed and ends on its own. True: no worker runs any more. False: one
    // still runs a body, which uses this manager and the runtime assets manager; destroying this one waits for it.
    bool stop(std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

    // The requests taken, one line each ("configure_install_scope_npclient_mode_async(<id>, <mode>)", "stop()").
    std::vector<QString> requested_operations() const;
    std::optional<NPClientInterfaceMode> latest_requested_npclient_mode(const QString& install_scope_id) const;
    bool is_stopped() const;
    // True when nothing waits in the queue and no operation runs.
    bool is_idle() const;

    // Test seam: the worker calls this in place of the operation bodies (an empty function restores them).
    void _set_operation_dispatch_for_testing(OperationDispatch dispatch);
    // Test seams for the host registration; set before the first request.
    void _set_windows_npclient_registry_for_testing(std::shared_ptr<WindowsNPClientRegistry> registry);
    void _set_opentrack_program_files_install_path_for_testing(std::filesystem::path path);

    // --- Queue, worker and store -------------------------------------------------------------------------------------
    void _record_install_scope_npclient_mode_intent(const QString& install_scope_id, NPClientInterfaceMode mode);
    GameInstallScopeConfig _set_or_update_install_scope_config(const GameInstallScopeConfig& install_scope);
    GameInstallScopeConfig _install_scope_with_operation_state(const GameInstallScopeConfig& install_scope) const;
    void _discard_queued_operations();

    // --- Operation bodies and what they use -----------------------------------------------------------------------
    // Produces the records one at a time: each prefix is inspected only when `consume` asked for the next one
    // (it returns false to end the walk). Pruning errors are thrown.
    void _iter_discovered_install_scope_configs(const std::function<bool(const GameInstallScopeConfig&)>& consume);
    GameInstallScopeConfig _refresh_install_scope_config_based_on_registry_content(
        const GameInstallScopeConfig& install_scope, const QString& readiness_error_details = {});
    GameInstallScopeOperationOutcome _write_registry_with_npclient_mode_for_install_scope(
        const GameInstallScopeConfig& install_scope, NPClientInterfaceMode npclient_mode);
    GameInstallScopeOperationOutcome _configure_windows_system_npclient_interface(
        const GameInstallScopeConfig& install_scope, NPClientInterfaceMode npclient_mode);
    GameInstallScopeOperationOutcome _add_custom_compatibility_environment(const QString& prefix_path,
                                                                           const QString& display_name = {},
                                                                           const QString& runner_path = {});
    void _refresh_install_scopes_worker();
    void _configure_discovered_install_scopes_worker();
    // Only scopes the user asked for (a recorded intent) are wired without a new request.
    static bool _install_scope_registration_should_be_configured(const GameInstallScopeConfig& install_scope);
    void _configure_install_scope_npclient_mode_worker(const QString& install_scope_id, NPClientInterfaceMode mode);
    void _configure_install_scope_current_npclient_mode_worker(const QString& install_scope_id);
    void _add_custom_install_scope_worker(const QString& location, const QString& runner, NPClientInterfaceMode mode,
                                          const QString& display_name = {});
    void _update_install_scope_runner_worker(const QString& install_scope_id, const QString& runner,
                                             NPClientInterfaceMode mode, const QString& display_name = {});
    void _remove_custom_install_scope_worker(const QString& install_scope_id);

    bool _windows_npclient_registration_matches_intent(NPClientInterfaceMode intended_mode);
    std::filesystem::path _windows_compatibility_provider_path_for_registration();
    GameInstallScopeConfig _windows_system_install_scope(std::optional<NPClientInterfaceMode> intended_mode = std::nullopt);
    NPClientInterfaceMode _windows_intended_npclient_interface_mode();
    GameInstallScopeConfig _install_scope_from_wine_prefix(const wine_and_proton_manager::WinePrefixCandidate& prefix);
    static bool _install_scope_requires_user_selected_runner(const wine_and_proton_manager::WinePrefixCandidate& prefix);
    static QString _validation_error_text(const wine_and_proton_manager::WinePathValidationResult& validation_result);
    static QString _user_facing_install_scope_error_message(const GameInstallScopeOperationOutcome& outcome);
    static wine_and_proton_manager::WinePrefixCandidatePtr _wine_prefix_from_install_scope(
        const GameInstallScopeConfig& install_scope);
    static QString _prefix_display_name_from_install_scope(const GameInstallScopeConfig& install_scope);
    static GameInstallScopeSource _install_scope_source_from_prefix_source(const std::string& source);
    static std::string _prefix_source_from_install_scope_source(GameInstallScopeSource source);
    static QString _install_scope_id_for_prefix(const wine_and_proton_manager::WinePrefixCandidate& prefix);
    static QString _install_scope_label_for_prefix(const wine_and_proton_manager::WinePrefixCandidate& prefix,
                                                   GameInstallScopeSource source);
    static QString _install_scope_impact_summary(GameInstallScopeTargetType target_type);
    static QString _translate_ui_string(const char* ui_string);

    bool _write_windows_npclient_registry_path(const std::filesystem::path& opentrack_installation_path);
    QString _get_windows_npclient_registry_value_for_path(const std::filesystem::path& opentrack_installation_path);
    std::optional<NPClientInterfaceMode> _actual_windows_npclient_interface_mode_from_registry();
    static QString _normalize_npclient_registry_path(const QString& path);
    static bool _normalized_windows_registry_values_match(const std::optional<QString>& first,
                                                          const std::optional<QString>& second);
    std::optional<QString> _get_windows_npclient_registry_value();
    bool _set_windows_npclient_registry_path(const QString& path);
    bool _remove_windows_npclient_registry_value();
    bool _are_required_windows_compatibility_files_present(const std::filesystem::path& base_path);
    std::vector<std::filesystem::path> _required_windows_compatibility_file_paths(const std::filesystem::path& base_path);
    std::filesystem::path _npclient_modules_path_for_mode(NPClientInterfaceMode npclient_mode);

signals:
    void installScopesRefreshStarted();
    void installScopeDiscoveredOrChanged(GameInstallScopeConfig install_scope);
    void installScopesRefreshFinished(GameInstallScopeConfigList install_scopes);

private:
    // What the worker shares with the manager: the queue, the waiting requests and the stop event.
    struct WorkerState {
        std::mutex lock;   // guards everything below except body_lock
        std::condition_variable changed;
        std::deque<QString> queue;
        std::map<QString, _GameInstallScopeOperation> pending_operations_by_key;
        bool stop_requested = false;
        bool worker_running = false;
        bool body_running = false;
        // Held while a body runs; the manager's destructor takes it, so no body outlives the manager.
        std::mutex body_lock;
        bool manager_gone = false;
        // Set when stop() gives up waiting: the running wine command is killed and no further one starts, so the
        // body, and the destructor that waits for it, end soon.
        const std::shared_ptr<ChildProcessCancellation> cancellation = std::make_shared<ChildProcessCancellation>();
    };

    void _enqueue_operation(const _GameInstallScopeOperation& operation);
    void _ensure_worker_thread_started();
    static void _operation_worker(std::shared_ptr<WorkerState> state, GameInstallScopeManager* manager);
    void _dispatch_operation(const _GameInstallScopeOperation& operation);
    void _record_request(QString operation);
    void _set_mode(std::map<QString, NPClientInterfaceMode>& map, const QString& install_scope_id,
                   NPClientInterfaceMode mode);

    GameConnectionRuntimeAssetsManager* const _runtime_assets_manager;
    const NPClientInterfaceMode _default_npclient_mode_for_new_install_scopes;
    const WindowsNPClientModeProvider _windows_npclient_mode_provider;
    std::shared_ptr<WindowsNPClientRegistry> _windows_npclient_registry = std::make_shared<EmptyWindowsNPClientRegistry>();
    std::filesystem::path _opentrack_program_files_install_path = OPENTRACK_PROGRAM_FILES_INSTALL_PATH;

    mutable std::mutex _install_scopes_lock;   // guards _install_scopes_by_id
    std::vector<GameInstallScopeConfig> _install_scopes_by_id;   // in first-insertion order, one per stable id

    mutable std::mutex _mode_maps_lock;   // each single access to the three maps below
    std::map<QString, NPClientInterfaceMode> _latest_requested_npclient_modes_by_scope;
    std::map<QString, NPClientInterfaceMode> _pending_configuration_modes_by_scope;
    std::map<QString, NPClientInterfaceMode> _running_configuration_modes_by_scope;

    mutable std::mutex _requests_lock;   // guards the two below
    std::vector<QString> _requested_operations;
    OperationDispatch _dispatch_for_testing;

    std::shared_ptr<WorkerState> _worker_state;
    std::mutex _worker_thread_lock;   // guards _worker_thread
    std::thread _worker_thread;
};

Q_DECLARE_METATYPE(GameInstallScopeConfigList)
