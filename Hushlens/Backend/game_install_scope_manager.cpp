#include "Hushlens/Backend/game_install_scope_manager.h"

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <typeinfo>

#include <QCoreApplication>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager_names.h"

namespace wpm = wine_and_proton_manager;
using install_scope_names::mode_name;
using install_scope_names::shown;
using install_scope_names::type_name;

namespace {

const char* _operation_name(GameInstallScopeManager::_GameInstallScopeOperationId id)
{
    using Id = GameInstallScopeManager::_GameInstallScopeOperationId;
    switch (id) {
    case Id::REFRESH:
        return "REFRESH";
    case Id::CONFIGURE_NPCLIENT_MODE:
        return "CONFIGURE_NPCLIENT_MODE";
    case Id::CONFIGURE_CURRENT_NPCLIENT_MODE:
        return "CONFIGURE_CURRENT_NPCLIENT_MODE";
    case Id::ADD_CUSTOM_SCOPE:
        return "ADD_CUSTOM_SCOPE";
    case Id::CONFIGURE_DISCOVERED_SCOPES:
        return "CONFIGURE_DISCOVERED_SCOPES";
    case Id::UPDATE_RUNNER:
        return "UPDATE_RUNNER";
    case Id::REMOVE_CUSTOM_SCOPE:
        return "REMOVE_CUSTOM_SCOPE";
    }
    return "unknown";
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
    , _worker_state(std::make_shared<WorkerState>())
{
}

GameInstallScopeManager::~GameInstallScopeManager()
{
    stop();
    // A body still running uses this object: wait for it, then no later one starts.
    std::lock_guard body_held(_worker_state->body_lock);
    _worker_state->manager_gone = true;
}

// --- Getters and the store ------------------------------------------------------------------------------------------

std::optional<GameInstallScopeConfig> GameInstallScopeManager::get_install_scope_config(const QString& install_scope_id) const
{
    std::lock_guard held(_install_scopes_lock);
    for (const GameInstallScopeConfig& config : _install_scopes_by_id) {
        if (config.stable_id() == install_scope_id)
            return config;
    }
    return std::nullopt;
}

std::vector<GameInstallScopeConfig> GameInstallScopeManager::get_all_install_scope_configs() const
{
    std::lock_guard held(_install_scopes_lock);
    return _install_scopes_by_id;
}

GameInstallScopeConfig GameInstallScopeManager::_install_scope_with_operation_state(
    const GameInstallScopeConfig& install_scope) const
{
    std::optional<NPClientInterfaceMode> mode;
    {
        std::lock_guard held(_mode_maps_lock);
        const auto pending = _pending_configuration_modes_by_scope.find(install_scope.stable_id());
        if (pending != _pending_configuration_modes_by_scope.end())
            mode = pending->second;
    }
    if (!mode) {
        std::lock_guard held(_mode_maps_lock);
        const auto running = _running_configuration_modes_by_scope.find(install_scope.stable_id());
        if (running != _running_configuration_modes_by_scope.end())
            mode = running->second;
    }
    if (!mode)
        return install_scope;
    return install_scope.with_npclient_interface_mode(*mode)
        .with_readiness_status(GameInstallScopeReadinessStatus::CONFIGURING)
        .with_readiness_error_details(QString());
}

GameInstallScopeConfig GameInstallScopeManager::_set_or_update_install_scope_config(const GameInstallScopeConfig& install_scope)
{
    const GameInstallScopeConfig stored = _install_scope_with_operation_state(install_scope);
    std::lock_guard held(_install_scopes_lock);
    for (GameInstallScopeConfig& config : _install_scopes_by_id) {
        if (config.stable_id() == stored.stable_id()) {
            config = stored;
            return stored;
        }
    }
    _install_scopes_by_id.push_back(stored);
    return stored;
}

void GameInstallScopeManager::_set_mode(std::map<QString, NPClientInterfaceMode>& map, const QString& install_scope_id,
                                        NPClientInterfaceMode mode)
{
    std::lock_guard held(_mode_maps_lock);
    map[install_scope_id] = mode;
}

// --- Public requests ------------------------------------------------------------------------------------------------

void GameInstallScopeManager::_record_request(QString operation)
{
    std::lock_guard held(_requests_lock);
    _requested_operations.push_back(std::move(operation));
}

void GameInstallScopeManager::start_install_scopes_refresh()
{
    if (!is_stopped())
        _record_request("start_install_scopes_refresh()");
    _enqueue_operation({_GameInstallScopeOperationId::REFRESH, "refresh"});
}

void GameInstallScopeManager::configure_discovered_install_scopes_async()
{
    if (!is_stopped())
        _record_request("configure_discovered_install_scopes_async()");
    _enqueue_operation({_GameInstallScopeOperationId::CONFIGURE_DISCOVERED_SCOPES, "configure_discovered_scopes"});
}

void GameInstallScopeManager::configure_install_scope_npclient_mode_async(const QString& install_scope_id,
                                                                          NPClientInterfaceMode mode)
{
    if (!is_stopped())
        _record_request("configure_install_scope_npclient_mode_async(" + install_scope_id + ", " + mode_name(mode) + ")");
    _set_mode(_pending_configuration_modes_by_scope, install_scope_id, mode);
    _record_install_scope_npclient_mode_intent(install_scope_id, mode);
    Logger::logd("GameInstallScopeManager: scheduling NPClient mode configuration: install_scope_id="
                 + shown(install_scope_id)
                 + ", mode=" + mode_name(mode));
    _GameInstallScopeOperation operation{_GameInstallScopeOperationId::CONFIGURE_NPCLIENT_MODE,
                                         "configure:" + install_scope_id, install_scope_id, mode};
    _enqueue_operation(operation);
}

void GameInstallScopeManager::configure_install_scope_current_npclient_mode_async(const QString& install_scope_id)
{
    if (!is_stopped())
        _record_request("configure_install_scope_current_npclient_mode_async(" + install_scope_id + ")");
    _enqueue_operation({_GameInstallScopeOperationId::CONFIGURE_CURRENT_NPCLIENT_MODE, "configure:" + install_scope_id,
                        install_scope_id});
}

void GameInstallScopeManager::add_custom_install_scope_async(const QString& location, const QString& runner,
                                                             std::optional<NPClientInterfaceMode> mode,
                                                             const QString& display_name)
{
    const NPClientInterfaceMode chosen = mode.value_or(_default_npclient_mode_for_new_install_scopes);
    if (!is_stopped())
        _record_request("add_custom_install_scope_async(" + location + ", " + runner + ", "
                        + (mode ? mode_name(*mode) : QString("None")) + ", " + display_name + ")");
    _enqueue_operation({_GameInstallScopeOperationId::ADD_CUSTOM_SCOPE,
                        "add_custom:" + location + ":" + runner + ":" + display_name, {}, chosen, location, runner,
                        display_name});
}

void GameInstallScopeManager::update_install_scope_runner_async(const QString& install_scope_id, const QString& runner,
                                                                NPClientInterfaceMode mode, const QString& display_name)
{
    if (!is_stopped())
        _record_request("update_install_scope_runner_async(" + install_scope_id + ", " + runner + ", "
                        + mode_name(mode) + ", " + display_name + ")");
    _enqueue_operation({_GameInstallScopeOperationId::UPDATE_RUNNER, "update_runner:" + install_scope_id,
                        install_scope_id, mode, {}, runner, display_name});
}

void GameInstallScopeManager::remove_custom_install_scope_async(const QString& install_scope_id)
{
    if (!is_stopped())
        _record_request("remove_custom_install_scope_async(" + install_scope_id + ")");
    _enqueue_operation({_GameInstallScopeOperationId::REMOVE_CUSTOM_SCOPE, "remove_custom:" + install_scope_id,
                        install_scope_id});
}

void GameInstallScopeManager::_record_install_scope_npclient_mode_intent(const QString& install_scope_id,
                                                                         NPClientInterfaceMode mode)
{
    const auto stored = get_install_scope_config(install_scope_id);
    if (!stored)
        return;
    _set_mode(_latest_requested_npclient_modes_by_scope, install_scope_id, mode);
    if (stored->source() != GameInstallScopeSource::WINDOWS) {
        const auto prefix = _wine_prefix_from_install_scope(*stored);
        if (!prefix)
            return;
        wpm::record_wine_prefix_npclient_intent(*prefix, mode);
    }
    const GameInstallScopeConfig changed = _set_or_update_install_scope_config(
        stored->with_npclient_interface_mode(mode)
            .with_readiness_status(GameInstallScopeReadinessStatus::CONFIGURING)
            .with_readiness_error_details(QString()));
    emit installScopeDiscoveredOrChanged(changed);
}

bool GameInstallScopeManager::stop(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    const auto wait_end = deadline.value_or(
        std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(INSTALL_SCOPE_WORKER_JOIN_TIMEOUT_SECONDS)));
    {
        std::lock_guard held(_worker_state->lock);
        if (!_worker_state->stop_requested)
            _record_request("stop()");
        _worker_state->stop_requested = true;
    }
    _worker_state->changed.notify_all();
    if (_runtime_assets_manager != nullptr)
        _runtime_assets_manager->stop();
    _discard_queued_operations();
    std::lock_guard thread_held(_worker_thread_lock);
    if (!_worker_thread.joinable()) {
        // A worker left running by an earlier stop may still be in its body.
        std::lock_guard held(_worker_state->lock);
        return !_worker_state->worker_running;
    }
    bool ended = false;
    {
        std::unique_lock held(_worker_state->lock);
        ended = _worker_state->changed.wait_until(held, wait_end, [this] { return !_worker_state->worker_running; });
    }
    // A worker busy with a long operation finishes it on its own and never holds up the process's exit; its wine
    // command is ended, so the destructor's wait for the body stays short.
    if (ended) {
        _worker_thread.join();
    } else {
        Logger::logd("GameInstallScopeManager: the worker did not end within "
                     + QString::number(INSTALL_SCOPE_WORKER_JOIN_TIMEOUT_SECONDS) + " s; ending its wine command");
        _worker_state->cancellation->cancel();
        _worker_thread.detach();
    }
    return ended;
}

std::vector<QString> GameInstallScopeManager::requested_operations() const
{
    std::lock_guard held(_requests_lock);
    return _requested_operations;
}

std::optional<NPClientInterfaceMode> GameInstallScopeManager::latest_requested_npclient_mode(const QString& install_scope_id) const
{
    std::lock_guard held(_mode_maps_lock);
    const auto found = _latest_requested_npclient_modes_by_scope.find(install_scope_id);
    if (found == _latest_requested_npclient_modes_by_scope.end())
        return std::nullopt;
    return found->second;
}

bool GameInstallScopeManager::is_idle() const
{
    std::lock_guard held(_worker_state->lock);
    return _worker_state->queue.empty() && !_worker_state->body_running;
}

bool GameInstallScopeManager::is_stopped() const
{
    std::lock_guard held(_worker_state->lock);
    return _worker_state->stop_requested;
}

void GameInstallScopeManager::_set_operation_dispatch_for_testing(OperationDispatch dispatch)
{
    std::lock_guard held(_requests_lock);
    _dispatch_for_testing = std::move(dispatch);
}

// --- Queue and worker -----------------------------------------------------------------------------------------------

void GameInstallScopeManager::_enqueue_operation(const _GameInstallScopeOperation& operation)
{
    {
        std::lock_guard held(_worker_state->lock);
        if (_worker_state->stop_requested)
            return;
        const bool waiting = _worker_state->pending_operations_by_key.count(operation.operation_key) > 0;
        _worker_state->pending_operations_by_key[operation.operation_key] = operation;
        if (waiting)
            return;
        _worker_state->queue.push_back(operation.operation_key);
    }
    _worker_state->changed.notify_all();
    _ensure_worker_thread_started();
}

void GameInstallScopeManager::_ensure_worker_thread_started()
{
    std::lock_guard thread_held(_worker_thread_lock);
    {
        std::lock_guard held(_worker_state->lock);
        if (_worker_state->worker_running || _worker_state->stop_requested)
            return;
        _worker_state->worker_running = true;
    }
    if (_worker_thread.joinable())
        _worker_thread.join();   // it has ended
    try {
        _worker_thread = std::thread(&GameInstallScopeManager::_operation_worker, _worker_state, this);
    } catch (const std::system_error& error) {
        // What is queued stays queued: the next request starts a worker that runs it.
        {
            std::lock_guard held(_worker_state->lock);
            _worker_state->worker_running = false;
        }
        Logger::logw(std::string("GameInstallScopeManager: the install-scope worker did not start; install-scope "
                                 "operations wait for the next request: ")
                     + error.what());
    }
}

void GameInstallScopeManager::_discard_queued_operations()
{
    std::lock_guard held(_worker_state->lock);
    while (!_worker_state->queue.empty()) {
        _worker_state->pending_operations_by_key.erase(_worker_state->queue.front());
        _worker_state->queue.pop_front();
    }
}

void GameInstallScopeManager::_operation_worker(std::shared_ptr<WorkerState> state, GameInstallScopeManager* manager)
{
    pthread_setname_np(pthread_self(), "install-scope");
    const ChildProcessCancellationScope cancellable(state->cancellation);
    while (true) {
        QString key;
        std::optional<_GameInstallScopeOperation> operation;
        {
            std::unique_lock held(state->lock);
            // Woken by a new operation or by stop(), never by a clock: an idle program must not wake up for it.
            state->changed.wait(held, [&] { return state->stop_requested || !state->queue.empty(); });
            if (state->stop_requested)
                break;
            key = state->queue.front();
            state->queue.pop_front();
            const auto found = state->pending_operations_by_key.find(key);
            if (found == state->pending_operations_by_key.end())
                continue;   // discarded
            operation = found->second;
            state->pending_operations_by_key.erase(found);
            state->body_running = true;
        }
        std::lock_guard body_held(state->body_lock);
        if (state->manager_gone)
            break;
        try {
            manager->_dispatch_operation(*operation);
        } catch (const std::exception& failure) {
            Logger::logd("GameInstallScopeManager: install-scope operation failed: operation_id="
                         + QString(_operation_name(operation->operation_id)) + ", operation_key=" + shown(key)
                         + ", error=" + QString::fromStdString(type_name(typeid(failure))) + ": "
                         + shown(QString::fromUtf8(failure.what()))
                         + "\n  in GameInstallScopeManager._operation_worker, running "
                         + _operation_name(operation->operation_id));
        } catch (...) {
            Logger::logd("GameInstallScopeManager: install-scope operation failed: operation_id="
                         + QString(_operation_name(operation->operation_id)) + ", operation_key=" + shown(key)
                         + ", error=unknown: \n  in GameInstallScopeManager._operation_worker");
        }
        {
            std::lock_guard held(state->lock);
            state->body_running = false;
        }
        state->changed.notify_all();
    }
    {
        std::lock_guard held(state->lock);
        state->worker_running = false;
    }
    state->changed.notify_all();
}

void GameInstallScopeManager::_dispatch_operation(const _GameInstallScopeOperation& operation)
{
    OperationDispatch dispatch;
    {
        std::lock_guard held(_requests_lock);
        dispatch = _dispatch_for_testing;
    }
    if (dispatch) {
        dispatch(operation);
        return;
    }
    using Id = _GameInstallScopeOperationId;
    switch (operation.operation_id) {
    case Id::REFRESH:
        _refresh_install_scopes_worker();
        break;
    case Id::CONFIGURE_NPCLIENT_MODE:
        _configure_install_scope_npclient_mode_worker(operation.install_scope_id, operation.npclient_mode);
        break;
    case Id::CONFIGURE_CURRENT_NPCLIENT_MODE:
        _configure_install_scope_current_npclient_mode_worker(operation.install_scope_id);
        break;
    case Id::ADD_CUSTOM_SCOPE:
        _add_custom_install_scope_worker(operation.location, operation.runner, operation.npclient_mode,
                                         operation.display_name);
        break;
    case Id::CONFIGURE_DISCOVERED_SCOPES:
        _configure_discovered_install_scopes_worker();
        break;
    case Id::UPDATE_RUNNER:
        _update_install_scope_runner_worker(operation.install_scope_id, operation.runner, operation.npclient_mode,
                                            operation.display_name);
        break;
    case Id::REMOVE_CUSTOM_SCOPE:
        _remove_custom_install_scope_worker(operation.install_scope_id);
        break;
    }
}

void GameInstallScopeManager::_set_windows_npclient_registry_for_testing(std::shared_ptr<WindowsNPClientRegistry> registry)
{
    _windows_npclient_registry = std::move(registry);
}

void GameInstallScopeManager::_set_opentrack_program_files_install_path_for_testing(std::filesystem::path path)
{
    _opentrack_program_files_install_path = std::move(path);
}
