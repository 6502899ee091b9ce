#include "Common/Updater/updater.h"

#include <QDeadlineTimer>

#include <cstdlib>
#include <system_error>

#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/Info.h"

namespace {

std::filesystem::path _running_executable()
{
    try {
        return PackageTree::process_context().resolved_executable;
    } catch (const std::exception&) {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }
}

void _register_meta_types()
{
    static const bool registered = [] {
        qRegisterMetaType<MetadataRefreshStatus>("MetadataRefreshStatus");
        qRegisterMetaType<UpdateCheckStatus>("UpdateCheckStatus");
        qRegisterMetaType<UpdateStageStatus>("UpdateStageStatus");
        qRegisterMetaType<UpdateStageProgressStatus>("UpdateStageProgressStatus");
        qRegisterMetaType<UpdateApplyStatus>("UpdateApplyStatus");
        return true;
    }();
    (void)registered;
}

}   // namespace

namespace updater {

void _cleanup_windows_updater_handoff_directories(const std::filesystem::path& state_dir)
{
    const auto runtime_dir = state_dir / std::string(WINDOWS_UPDATER_RUNTIME_DIRECTORY_NAME);
    std::error_code error;
    if (!std::filesystem::exists(runtime_dir, error))
        return;
    std::vector<std::filesystem::path> stale;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(runtime_dir))
            if (entry.path().filename().string().rfind("handoff-", 0) == 0)
                stale.push_back(entry.path());
    } catch (const std::filesystem::filesystem_error& failure) {
        Logger::logw("Unable to inspect stale Windows updater runtimes:", failure.what());
        return;
    }
    for (const auto& path : stale) {
        std::error_code removal;
        // A link goes as a link, a folder with its contents; a plain file of that name is not ours to remove.
        const auto status = std::filesystem::symlink_status(path, removal);
        if (!removal && std::filesystem::is_symlink(status))
            std::filesystem::remove(path, removal);
        else if (!removal && std::filesystem::is_directory(status))
            std::filesystem::remove_all(path, removal);
        if (removal)
            Logger::logw("Unable to remove stale Windows updater runtime:",
                         std::filesystem::filesystem_error(removal.message(), path, removal).what());
    }
}

}   // namespace updater

SoftwareUpdateController::SoftwareUpdateController(const ConfigIni& config_ini, QObject* parent, StatePath state_dir,
                                                   std::string release_notes_locale,
                                                   StatePath application_executable_path)
    : QObject(parent),
      _feed_config(update_feed_config_from_config_ini(config_ini)),
      _state_dir(std::move(state_dir)),
      _release_notes_locale(std::move(release_notes_locale)),
      _running_build_id(Info::BUILD_ID().toStdString()),
      _running_version(Info::version().toStdString()),
      _update_metadata_public_key(Info::UPDATE_METADATA_PUBLIC_KEY_BASE64().toStdString()),
      _winupdrift_public_ed_key(Info::WINUPDRIFT_PUBLIC_ED_KEY().toStdString()),
      _application_executable_path(application_executable_path ? *application_executable_path : _running_executable()),
      _periodic_check_timer(new QTimer(this)),
      _startup_check_timer(new QTimer(this)),
      _wall_clock(&updater::_wall_clock_seconds),
      _system_name_value(updater::_build_system_name())
{
    _register_meta_types();
    // A coarse timer may move a long interval by seconds; the next tick must come one full interval after a check.
    _periodic_check_timer->setTimerType(Qt::PreciseTimer);
    _periodic_check_timer->setSingleShot(false);
    _periodic_check_timer->setInterval(static_cast<int>(_feed_config.check_interval_minutes() * 60 * 1000));
    connect(_periodic_check_timer, &QTimer::timeout, this, &SoftwareUpdateController::_check_automatically_if_due);
    _startup_check_timer->setSingleShot(true);
    _startup_check_timer->setInterval(updater::AUTOMATIC_UPDATE_INITIAL_DELAY_MS);
    connect(_startup_check_timer, &QTimer::timeout, this, &SoftwareUpdateController::_check_once_after_startup);
    if (_state_dir) {
        updater::_cleanup_windows_updater_handoff_directories(*_state_dir);
        if (const char* appimage = std::getenv("APPIMAGE"); appimage != nullptr && appimage[0] != '\0')
            updater::_recover_interrupted_appimage_stage(appimage);
        _migrate_pending_release_notes_document();
    }
}

SoftwareUpdateController::~SoftwareUpdateController()
{
    // A running QThread must not be destroyed; an owner that forgot stop() still gets a clean end.
    stop();
    // What stop() left still runs this controller's code (its next step, the sanitizer of its failure): it ends
    // first. The quit's own bound ends the process should one never end.
    for (const auto& worker : _left_workers) {
        if (!worker->isFinished())
            Logger::logw("Software updater worker still runs as the updater ends; waiting for it");
        worker->wait();
    }
}

void SoftwareUpdateController::set_system_name_for_testing(std::string system_name)
{
    _system_name_value = std::move(system_name);
}

void SoftwareUpdateController::set_wall_clock_for_testing(std::function<double()> wall_clock)
{
    _wall_clock = std::move(wall_clock);
}

void SoftwareUpdateController::set_steady_clock_for_testing(std::function<std::chrono::steady_clock::time_point()> steady_clock)
{
    _steady_clock = std::move(steady_clock);
}

void SoftwareUpdateController::set_package_context_for_testing(PackageTree::PackageContext context)
{
    _package_context_override = std::move(context);
}

PackageTree::PackageContext SoftwareUpdateController::_package_context() const
{
    return _package_context_override ? *_package_context_override : PackageTree::classified_process_context();
}

std::string SoftwareUpdateController::_system_name() const
{
    return _system_name_value;
}

std::string SoftwareUpdateController::_sanitize_error_message(const std::string& message) const
{
    return redact_sas_token_from_text(message, _feed_config.sas_token());
}

std::shared_ptr<const UpdateMetadata> SoftwareUpdateController::_current_metadata() const
{
    std::lock_guard held(_held_lock);
    return _metadata;
}

std::shared_ptr<const UpdateCheckResult> SoftwareUpdateController::_current_last_check_result() const
{
    std::lock_guard held(_held_lock);
    return _last_check_result;
}

void SoftwareUpdateController::_set_metadata(UpdateMetadata metadata)
{
    auto replacement = std::make_shared<const UpdateMetadata>(std::move(metadata));
    std::lock_guard held(_held_lock);
    _metadata = std::move(replacement);
}

std::optional<UpdateMetadata> SoftwareUpdateController::metadata() const
{
    const auto held = _current_metadata();
    return held ? std::optional<UpdateMetadata>(*held) : std::nullopt;
}

std::optional<UpdateCheckResult> SoftwareUpdateController::last_check_result() const
{
    const auto held = _current_last_check_result();
    return held ? std::optional<UpdateCheckResult>(*held) : std::nullopt;
}

void SoftwareUpdateController::stop()
{
    _shutdown_requested.store(true);
    _automatic_updates_enabled = false;
    _pending_stage_channel_id.reset();
    _periodic_check_timer->stop();
    _startup_check_timer->stop();

    std::vector<std::shared_ptr<ChildProcess>> processes;
    {
        std::lock_guard held(_native_processes_lock);
        processes.assign(_native_processes.begin(), _native_processes.end());
    }
    std::vector<std::shared_ptr<ChildProcess>> terminated;
    for (const auto& process : processes) {
        try {
            if (process->running()) {
                process->terminate();
                terminated.push_back(process);
            }
        } catch (const std::exception& error) {
            Logger::logw("Unable to stop software updater helper:", error.what());
        }
    }
    // One deadline for everything below: the quit waits on the GUI thread.
    const auto deadline = std::chrono::steady_clock::now() + updater::STOP_WAIT_SEC;
    auto left = [&deadline] {
        return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
                        std::chrono::milliseconds(0));
    };
    for (const auto& process : terminated) {
        if (!process->wait_for(left())) {
            Logger::logw("Software updater helper ignored the termination request; killing it:", process->pid());
            process->kill();
        }
    }

    const std::vector<updater::FunctionWorker*> workers = _workers;
    for (auto* worker : workers)
        worker->requestInterruption();
    for (auto* worker : workers) {
        if (worker->wait(QDeadlineTimer(left().count()))) {
            _remove_worker(worker);
            continue;
        }
        // Destroying a running thread would end the process; it is unlisted and left to end on its own, before the
        // controller's end.
        Logger::logw("Software updater worker did not stop within", updater::STOP_WAIT_SEC.count(), "s; leaving it");
        _workers.erase(std::find(_workers.begin(), _workers.end(), worker));
        _worker_success_callbacks.erase(worker);
        _worker_failure_callbacks.erase(worker);
        worker->setParent(nullptr);
        _left_workers.emplace_back(worker);
    }
}

void SoftwareUpdateController::_terminate_helper(const std::shared_ptr<ChildProcess>& process)
{
    process->terminate();
    if (!process->wait_for(updater::HELPER_TERMINATION_GRACE_SEC))
        process->kill();
    process->wait();
}
