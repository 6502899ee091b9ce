#pragma once
#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/types.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>

#include "Common/Updater/feed_config.h"
#include "Common/Updater/updater_records.h"
#include "Hushlens/ConfigIni.h"
#include "Hushlens/Runtime/PackageTree.h"

class ChildProcess;

// Constants and free functions of the update module.
namespace updater {

inline constexpr std::string_view CHANNELS_JSON_NAME = "channels.json";
inline constexpr std::string_view DETACHED_SIGNATURE_SUFFIX = ".sig";
inline constexpr std::string_view WINDOWS_UPDATER_HELPER_NAME = "OrvelWinUpdriftUpdater.exe";
inline constexpr std::string_view WINDOWS_UPDATER_RUNTIME_FILE_NAMES[] = {WINDOWS_UPDATER_HELPER_NAME, "WinUpdrift.dll",
                                                                         "winupdrift-tool.exe"};
inline constexpr std::string_view MACOS_UPDATER_HELPER_NAME = "OrvelUpdriftUpdater";
// Where the helper looks for the appcast address when its command line names none.
inline constexpr std::string_view MACOS_UPDATER_APPCAST_URL_ENVIRONMENT_VARIABLE = "ORVEL_UPDRIFT_APPCAST_URL";
inline constexpr std::string_view APPIMAGE_UPDATE_TOOL_NAMES[] = {PackageTree::LINUX_APPIMAGE_UPDATE_HELPER_NAME};
inline constexpr std::string_view APPIMAGEUPDATETOOL_PROGRESS_PATTERN =
    R"((\d+(?:\.\d+)?)% done(?: \((\d+(?:\.\d+)?) of (\d+(?:\.\d+)?) MiB\))?)";
inline constexpr std::int64_t MEBIBYTE = 1048576;
inline constexpr std::size_t MAX_RELEASE_NOTES_BYTES = 524288;
// Signed documents are read whole before their signature is checked, so their size is bounded too.
inline constexpr std::size_t MAX_SIGNED_DOCUMENT_BYTES = 4 * 1024 * 1024;
inline constexpr std::string_view PENDING_RELEASE_NOTES_FILE_NAME = "pending-release-notes.json";
inline constexpr std::string_view PENDING_RELEASE_NOTES_DOCUMENT_FILE_NAME = "pending-release-notes.html";
inline constexpr std::string_view VIEWED_RELEASE_NOTES_FILE_NAME = "viewed-release-notes.json";
inline constexpr std::string_view STAGED_UPDATE_FILE_NAME = "staged-update.json";
inline constexpr std::string_view WINDOWS_UPDATE_HANDOFF_LOG_FILE_NAME = "windows-update-handoff.log";
inline constexpr std::string_view WINDOWS_UPDATER_RUNTIME_DIRECTORY_NAME = "windows-updater-runtime";
inline constexpr std::string_view UPDATE_CHECK_STATE_FILE_NAME = "update-check-state.json";
inline constexpr std::string_view LAST_RUN_STATE_FILE_NAME = "last-run.json";
inline constexpr int AUTOMATIC_UPDATE_INITIAL_DELAY_MS = 30000;
inline constexpr int MACOS_UPDATER_HANDOFF_TIMEOUT_SECONDS = 30;
// The appcast namespace of the update framework's own elements.
inline constexpr std::string_view UPDRIFT_XML_NAMESPACE = "https://orvel.example/xml-namespaces/updrift";
inline constexpr std::string_view MACOS_UPDATER_DEVELOPMENT_DIR_NAME = "macos_updater";
inline constexpr std::string_view MACOS_UPDATER_STAGING_TIMEOUT_SECONDS = "3600";
// Feed requests give up after this long without connecting or without data.
inline constexpr std::chrono::seconds FEED_REQUEST_TIMEOUT_SEC{20};
// A helper that ignores the termination request is killed this long after it.
inline constexpr std::chrono::seconds HELPER_TERMINATION_GRACE_SEC{5};
// The longest a quit waits in stop() for the helpers and the workers together.
inline constexpr std::chrono::seconds STOP_WAIT_SEC{2};
// Beside the AppImage: the copy the tool rewrites, renamed over the AppImage once it matches the signed digest.
inline constexpr std::string_view APPIMAGE_STAGING_SUFFIX = ".orvel-staging";
// The copy earlier builds kept beside an AppImage the tool rewrote in place, and that copy's temporary name.
inline constexpr std::string_view APPIMAGE_PREVIOUS_SUFFIX = ".orvel-previous";
inline constexpr std::string_view APPIMAGE_PREVIOUS_PARTIAL_SUFFIX = ".partial";   // after the previous suffix
inline constexpr std::string_view LINUX_APPIMAGE_SHA256_KEY = "sha256";
// The relaunch shell: waits for the old process ($1) to be gone, then becomes the AppImage ($2).
inline constexpr std::string_view LINUX_APPIMAGE_RELAUNCH_SCRIPT =
    R"(while kill -0 "$1" 2>/dev/null; do sleep 0.2; done; exec "$2")";
inline constexpr std::string_view LINUX_APPIMAGE_RELAUNCH_SHELL_NAME = "orvel-appimage-relaunch";
inline constexpr std::string_view LINUX_APPIMAGE_MOUNT_SEARCH_PATHS[] = {"PATH", "LD_LIBRARY_PATH", "QT_PLUGIN_PATH"};

// Name and value pairs, in the order a process received them.
using Environment = std::vector<std::pair<std::string, std::string>>;

// A failure of known kind raised by background work.
class SoftwareUpdaterError : public std::runtime_error
{
public:
    SoftwareUpdaterError(const std::string& message, SoftwareUpdateFailureKind failure_kind)
        : std::runtime_error(message), failure_kind(failure_kind)
    {
    }
    SoftwareUpdateFailureKind failure_kind;
};

// Background work ends with this when the controller stops; it is reported as nothing.
class SoftwareUpdaterShutdown : public std::exception
{
public:
    const char* what() const noexcept override { return "Software updater is shutting down"; }
};

// Runs one function on a thread of its own; the result is kept type-erased until the controller takes it.
// completed() or failed() is emitted on the worker thread, or neither when the function ended with a shutdown.
class FunctionWorker : public QThread
{
    Q_OBJECT
public:
    using Function = std::function<std::any()>;
    using Sanitizer = std::function<std::string(const std::string&)>;

    FunctionWorker(Function function, Sanitizer error_sanitizer, QObject* parent = nullptr);

    // Throws std::runtime_error before the function has returned.
    const std::any& result() const;
    SoftwareUpdateFailureKind failure_kind() const { return _failure_kind; }

signals:
    void completed();
    void failed(const QString& message);

protected:
    void run() override;

private:
    Function _function;
    Sanitizer _error_sanitizer;
    std::any _result;
    bool _has_result = false;
    SoftwareUpdateFailureKind _failure_kind = SoftwareUpdateFailureKind::GENERAL;
};

// Seconds since 1970-01-01 00:00 UTC, with fraction.
double _wall_clock_seconds();
// 0 for a text without a base-10 integer reading (white space and a sign allowed).
std::int64_t _build_id_to_int(std::string_view build_id);
std::string _release_notes_url_for_locale(const UpdateJson& release_notes_metadata, std::string_view requested_locale);
// "macos" for "Darwin", "linux" for "Linux", "windows" for "Windows"; the build's own system without an argument.
std::string _platform_metadata_key(std::string_view system_name);
std::string _platform_metadata_key();
// The system this build runs on, as staging branches on it: "Linux" here.
std::string _build_system_name();
// The payload's tool; the PATH only for a run from the source tree.
std::optional<std::filesystem::path> _linux_appimageupdatetool_path(
    const std::optional<std::filesystem::path>& payload_dir, PackageTree::RuntimePackageKind kind,
    const std::optional<std::string>& path_variable);
std::optional<std::filesystem::path> _linux_appimageupdatetool_path();
// Device, inode, size, modification time in nanoseconds. Throws std::filesystem::filesystem_error.
std::tuple<std::uint64_t, std::uint64_t, std::int64_t, std::int64_t> _file_identity(const std::filesystem::path& path);
// That identity as a staged record keeps it: [device, inode, size, modification ns]. Throws as _file_identity.
UpdateJson _file_identity_json(const std::filesystem::path& path);
// A staged Linux update belongs to this run: $APPIMAGE names the record's path and the file there is still the one
// the stage left. False for a record without an identity (older builds wrote none) and on any error.
bool _staged_appimage_is_running(const StagedUpdate& staged_update);
std::optional<UpdateJson> _appimageupdatetool_progress_event(std::string_view line);
using HelperTextEventParser = std::function<std::optional<UpdateJson>(std::string_view)>;
// A helper's output line (its line end may stay on) as an event: JSON, else what the text parser makes of it,
// taken when it is an object with a true "event"; none for any other line.
std::optional<UpdateJson> _helper_line_event(std::string_view line, const HelperTextEventParser& text_event_parser);
// The detached signature must be ASCII and verify the exact bytes under the key; throws std::runtime_error
// (metadata_signature::SignatureError for a signature that does not verify). `label` names the document.
void _verify_signed_document(std::string_view bytes, std::string_view signature, std::string_view public_key,
                             const std::string& label);
// The channels of a verified "channels.json"; throws std::runtime_error when the document does not fit.
UpdateMetadata _update_metadata_from_document(UpdateJson document, const UpdateFeedConfig& feed_config);
// The channel of that id; throws std::runtime_error when there is none or the document does not fit.
UpdateJson _find_channel_in(const UpdateJson& document, const std::string& channel_id);
// The channel's entry for the system ("Linux", ...); throws std::runtime_error when it has none.
UpdateJson _platform_entry_of(const UpdateJson& channel, std::string_view system_name);
// A positive build and a download pointer for the system; false (and a warning) for a document that does not fit.
bool _channel_is_published_in(const UpdateJson& document, const std::string& channel_id, std::string_view system_name);
// A staged-update state file's record when it names a build above the running one; `discard` when the file is to
// go (no readable build, or one no newer than the running build).
struct StagedUpdateReading {
    std::optional<StagedUpdate> record;
    bool discard = false;
};
StagedUpdateReading _staged_update_from_state(const UpdateJson& state, std::string_view running_build_id);
// Lower-case hex SHA-256 of a file's bytes. Throws std::filesystem::filesystem_error.
std::string _file_sha256_hex(const std::filesystem::path& path);
// At start: a staging copy left by a stage that did not end is removed. A copy an earlier build kept is put back
// only where the AppImage is missing, else removed, as is one cut short. Logs, never throws.
void _recover_interrupted_appimage_stage(const std::filesystem::path& appimage);
// Whole-component test after making both absolute and resolving links as far as they exist; false on any error.
bool _path_is_within(std::string_view path, std::string_view directory);
// This process's environment as it is now.
Environment _current_environment();
// The environment the updated AppImage starts in: APPDIR and APPIMAGE removed and, when APPDIR was set, the
// search paths and SSL_CERT_FILE cleared of the old mount.
Environment _linux_appimage_relaunch_environment(Environment env);
std::vector<std::string> _linux_appimage_relaunch_command(pid_t application_pid, const std::string& appimage);
// Starts a process that outlives the application: its own session, only the standard descriptors, all three on
// the null device. Nothing waits for it. Throws std::system_error.
pid_t _start_detached_process(const std::vector<std::string>& command, const Environment& env);
// Leaves a detached shell that starts the AppImage once this process has ended. Throws std::system_error.
void _schedule_linux_appimage_relaunch(const std::string& appimage);
// Python's truth of a JSON value: empty texts, containers, 0, false and null are false.
bool _json_truthy(const UpdateJson& value);
// The text form of a JSON value as the module shows it: texts as they are, numbers by their digits.
std::string _json_text(const UpdateJson& value);
// A UI text with its "{}" slots filled in order; not translated.
std::string _fill(const QString& templ, const std::vector<std::string>& values);
// A state file's bytes: two-blank indentation, ASCII with \u escapes, insertion order, one final line feed.
std::string _state_json_text(const UpdateJson& state);
// The appcast item's enclosure: its attributes by qualified name ("url", "length" and the namespace's own
// "edSignature" and "installerArguments" under their local names prefixed by the namespace URI and a space).
struct AppcastEnclosure {
    std::map<std::string, std::string> attributes;
};
// The first item of a channel of the appcast's root, once its build and display version are those of the check.
// Throws std::runtime_error when the document is no XML or does not fit.
AppcastEnclosure _validated_appcast_enclosure(const std::string& appcast_bytes, const UpdateCheckResult& check_result);
// <bundle>/Contents/MacOS/OrvelUpdriftUpdater, then $OCULITH_SDK_ROOT/macos_updater/OrvelUpdriftUpdater.
std::optional<std::filesystem::path> _macos_updater_helper_path(const PackageTree::PackageContext& context);
// The ".app" folder around the running Contents folder.
std::optional<std::filesystem::path> _macos_application_bundle_path(const PackageTree::PackageContext& context);
// Gives the helper the appcast address: as "--appcast-url" on `command`, or, when it carries the feed's access
// token, in `env` (the current environment when empty) instead.
void _hand_appcast_url_to_helper(std::vector<std::string>& command, std::optional<Environment>& env,
                                 const std::string& appcast_url, bool carries_token);
// <executable dir>/win_updater/OrvelWinUpdriftUpdater.exe, then $OCULITH_SDK_ROOT/windows_updater/...
std::optional<std::filesystem::path> _windows_updater_helper_path(const PackageTree::PackageContext& context);
// Copies the helper's three runtime files into a new private "handoff-" folder; returns the copied helper.
// Throws std::runtime_error or std::filesystem::filesystem_error; a failed copy leaves no folder.
std::filesystem::path _copy_windows_updater_to_handoff_dir(const std::filesystem::path& helper,
                                                           const std::filesystem::path& state_dir);
// Removes the "handoff-" entries left in the state folder's Windows runtime folder; logs, never throws.
void _cleanup_windows_updater_handoff_directories(const std::filesystem::path& state_dir);

}   // namespace updater

// The one object through which the application keeps itself up to date: feed metadata, checks, staging,
// installation, the schedule and release notes. Lives on the GUI thread; every long operation runs on a
// FunctionWorker of its own and reports back on the GUI thread through the status signals, except
// updateStageProgressChanged, which is emitted on the thread that reads the helper's output.
class SoftwareUpdateController : public QObject
{
    Q_OBJECT
public:
    using StatePath = std::optional<std::filesystem::path>;
    using EventCallback = std::function<void(const UpdateJson&)>;
    using TextEventParser = updater::HelperTextEventParser;
    using Environment = updater::Environment;

    explicit SoftwareUpdateController(const ConfigIni& config_ini, QObject* parent = nullptr, StatePath state_dir = std::nullopt,
                                      std::string release_notes_locale = "en_US",
                                      StatePath application_executable_path = std::nullopt);
    ~SoftwareUpdateController() override;

    void refresh_metadata();
    void check_now(const std::string& channel_id, bool background = false);
    void stage_update(const std::string& channel_id, bool background = false);
    void install_staged_update(bool relaunch_application = true);
    void configure_automatic_updates(bool enabled, const std::string& channel_id);
    // The system woke from a sleep, which the periodic timer does not count: a check that came due meanwhile by
    // the wall clock starts now, as the timer would have started it.
    void system_resumed();
    void prepare_staged_update_for_quit();
    // Ends all update activity within STOP_WAIT_SEC: feed requests are cut short, helpers are asked to end and
    // killed at the deadline, and every worker is waited for until then. A worker still running afterwards is
    // logged and left to end on its own.
    void stop();
    std::optional<StagedUpdate> staged_update(const std::optional<std::string>& channel_id = std::nullopt);
    bool detect_manual_downgrade(const std::string& channel_id);
    bool manual_downgrade_detected_for_current_run() const;
    std::optional<UpdateMetadata> metadata() const;   // any thread
    bool channel_is_published_for_current_platform(const std::string& channel_id) const;
    std::optional<UpdateCheckResult> last_check_result() const;
    std::optional<ReleaseNotesDocument> installed_release_notes();
    void mark_installed_release_notes_shown();
    void mark_release_notes_viewed(const std::string& channel_id, const std::string& build_id);
    bool release_notes_were_viewed(const std::string& channel_id, const std::string& build_id) const;

    const UpdateFeedConfig& feed_config() const { return _feed_config; }
    const std::filesystem::path& application_executable_path() const { return _application_executable_path; }
    int periodic_check_interval_ms() const { return _periodic_check_timer->interval(); }

    // The system name that chooses the platform key and the staging branch ("Linux" by default); a seam for
    // tests and the probe, set before any operation.
    void set_system_name_for_testing(std::string system_name);
    // The wall clock of the schedule, in seconds since 1970 with fraction; a seam for tests.
    void set_wall_clock_for_testing(std::function<double()> wall_clock);
    // The monotonic clock of the installer hand-off wait, and the package facts the installers look at.
    void set_steady_clock_for_testing(std::function<std::chrono::steady_clock::time_point()> steady_clock);
    void set_package_context_for_testing(PackageTree::PackageContext context);

signals:
    void metadataRefreshStatusChanged(const MetadataRefreshStatus& status);
    void updateCheckStatusChanged(const UpdateCheckStatus& status);
    void updateStageStatusChanged(const UpdateStageStatus& status);
    void updateStageProgressChanged(const UpdateStageProgressStatus& status);
    void updateApplyStatusChanged(const UpdateApplyStatus& status);
    void applicationShutdownRequested();

protected:
    using FailureCallback = std::function<void(const std::string&, SoftwareUpdateFailureKind)>;

    // Release-notes state.
    bool _release_notes_were_viewed(const std::string& channel_id, const std::string& build_id) const;
    void _remove_pending_release_notes(const UpdateJson& metadata);
    void _migrate_pending_release_notes_document();

    // Workers. The success callback receives exactly what the function returned (nothing for void). Null when the
    // system refuses the thread: the failure callback then runs from the event loop.
    template <typename Function, typename Success>
    updater::FunctionWorker* _start_worker(Function function, Success success_callback, FailureCallback failure_callback);

    // Feed access (worker threads).
    UpdateMetadata _fetch_metadata();
    UpdateJson _fetch_signed_json(const std::string& relative_path);
    std::string _fetch_signed_bytes(const std::string& relative_path);
    std::string _fetch_url_bytes(const std::string& relative_path);

    // Completion handlers (GUI thread).
    void _on_metadata_refresh_finished(const UpdateMetadata& metadata);
    void _on_metadata_refresh_failed(const std::string& message);
    void _on_update_check_finished(const UpdateCheckResult& result, bool background = false);
    // The last check of the channel found an update, and that build is the channel's staged one.
    bool _last_checked_update_is_staged(const std::string& channel_id);
    void _discard_staged_update_if_it_does_not_match(const UpdateCheckResult& result);
    void _on_update_check_failed(const std::string& channel_id, const std::string& message, bool background = false);
    void _on_update_stage_finished(const StagedUpdate& result, bool background = false);
    void _on_update_stage_failed(const std::string& channel_id, const std::string& message,
                                 SoftwareUpdateFailureKind failure_kind = SoftwareUpdateFailureKind::GENERAL,
                                 bool background = false);
    void _on_native_update_stage_event(const std::string& channel_id, const UpdateJson& payload);   // any thread
    void _start_pending_update_stage();
    // The user's check asked for during a check, a preparation or an installation; called once that operation ends.
    void _start_pending_update_check();
    void _on_update_apply_finished(const std::string& channel_id, const UpdateApplyResult& result);
    void _on_update_apply_failed(const std::string& channel_id, const std::string& message);

    // Schedule.
    void _check_automatically_if_due();
    void _check_once_after_startup();
    bool _automatic_check_is_due(const std::string& channel_id);
    void _record_successful_check(const std::string& channel_id);
    const QTimer& _periodic_timer() const { return *_periodic_check_timer; }
    const QTimer& _startup_timer() const { return *_startup_check_timer; }

    // Background bodies.
    std::string _sanitize_error_message(const std::string& message) const;   // any thread
    UpdateCheckResult _check_for_updates(const std::string& channel_id);
    StagedUpdate _stage_update(const std::string& channel_id);
    UpdateApplyResult _install_staged_update(const StagedUpdate& staged_update, bool relaunch_application);
    std::string _fetch_release_notes(const std::string& release_notes_url);
    void _mark_release_notes_pending(const UpdateCheckResult& check_result);
    void _write_staged_update(const StagedUpdate& staged_update);
    // Drops the record staged_update() gives: this run's unwritten one and the file.
    void _forget_staged_update();

    // State files.
    // `unreadable`, when given, says whether a file was there that the system could not read (a missing file or
    // bad content is not that).
    std::optional<UpdateJson> _read_state_json(std::string_view file_name, bool* unreadable = nullptr) const;
    // False when the file could not be written (no state folder, a storage error); the warning is logged.
    bool _write_state_json(std::string_view file_name, const UpdateJson& state);
    // A write of what was changed from `_read_state_json`: skipped, with the persist warning, when that read could
    // not read the file, which would otherwise lose the rest of its content.
    void _write_changed_state_json(std::string_view file_name, const UpdateJson& state, bool read_unreadable);
    void _remove_state_file(std::string_view file_name);

    // Metadata lookups (worker threads).
    UpdateJson _find_channel(const std::string& channel_id) const;
    UpdateJson _platform_entry(const UpdateJson& channel) const;

    // Platform installers.
    std::tuple<std::string, std::string, std::string> _stage_windows_update(const UpdateCheckResult& check_result);
    UpdateApplyResult _schedule_windows_staged_update(const StagedUpdate& staged_update, bool relaunch_application);
    std::string _windows_public_ed_key() const;
    // The helper and its key, with a state folder to work in; throws the first missing one's text.
    std::pair<std::filesystem::path, std::string> _windows_helper_and_key() const;
    void _stage_macos_update(const UpdateCheckResult& check_result);
    UpdateApplyResult _launch_macos_staged_update(const StagedUpdate& staged_update);
    // The AppImage path, once the rewritten copy matches the signed entry's "sha256" and has replaced it.
    std::string _stage_linux_update(const std::string& channel_id, const UpdateJson& platform_entry);
    // Throws the missing stage's text for a record of another AppImage or of one replaced since.
    UpdateApplyResult _launch_linux_staged_update(const StagedUpdate& staged_update, bool relaunch_application);

    // Helper processes: registered from start to end so stop() can end them. A parent-death signal (0: none) ends
    // a helper with the program, however the program ends; only for a helper that must not outlive it.
    std::shared_ptr<ChildProcess> _start_native_process(const std::vector<std::string>& command,
                                                        const std::optional<Environment>& env, bool capture_output,
                                                        int parent_death_signal = 0);
    void _forget_native_process(const std::shared_ptr<ChildProcess>& process);
    UpdateApplyResult _run_native_updater(const std::vector<std::string>& command,
                                          const std::optional<Environment>& env = std::nullopt,
                                          EventCallback event_callback = nullptr,
                                          TextEventParser text_event_parser = nullptr, int parent_death_signal = 0);

    std::string _system_name() const;
    PackageTree::PackageContext _package_context() const;
    std::shared_ptr<const UpdateMetadata> _current_metadata() const;
    std::shared_ptr<const UpdateCheckResult> _current_last_check_result() const;
    void _set_metadata(UpdateMetadata metadata);

private slots:
    void _on_worker_completed();
    void _on_worker_failed(const QString& message);
    void _remove_finished_worker();

private:
    updater::FunctionWorker* _start_worker_any(updater::FunctionWorker::Function function, std::function<void(const std::any&)> success,
                           FailureCallback failure);
    void _remove_worker(updater::FunctionWorker* worker);
    std::optional<std::filesystem::path> _state_file(std::string_view file_name) const;
    void _terminate_helper(const std::shared_ptr<ChildProcess>& process);

    const UpdateFeedConfig _feed_config;
    mutable std::mutex _held_lock;   // guards _metadata and _last_check_result (the pointers, not the records)
    std::shared_ptr<const UpdateMetadata> _metadata;
    std::shared_ptr<const UpdateCheckResult> _last_check_result;
    std::vector<updater::FunctionWorker*> _workers;   // Qt children, in start order
    // Workers stop() could not wait for: their functions use this controller, which waits for them as it ends.
    std::vector<std::unique_ptr<updater::FunctionWorker>> _left_workers;
    std::map<updater::FunctionWorker*, std::function<void(const std::any&)>> _worker_success_callbacks;
    std::map<updater::FunctionWorker*, FailureCallback> _worker_failure_callbacks;
    std::atomic<bool> _shutdown_requested{false};
    std::mutex _native_processes_lock;   // guards _native_processes
    std::set<std::shared_ptr<ChildProcess>> _native_processes;
    const StatePath _state_dir;
    const std::string _release_notes_locale;
    // Copied at construction, so the workers read nothing shared: the build's identity and its metadata key.
    const std::string _running_build_id;
    const std::string _running_version;
    const std::string _update_metadata_public_key;
    const std::string _winupdrift_public_ed_key;
    const std::filesystem::path _application_executable_path;
    bool _automatic_updates_enabled = false;
    std::string _automatic_channel_id = "stable";
    std::atomic<bool> _staged_install_scheduled{false};
    bool _update_check_in_progress = false;
    std::string _update_check_channel_id;   // the running or last check's
    bool _update_stage_in_progress = false;
    // The last stage's record where its file could not be written: the stage has replaced what it staged all the
    // same (an AppImage in place), so this run still installs it. GUI thread.
    std::optional<UpdateJson> _unwritten_staged_update;
    bool _update_apply_in_progress = false;
    QPointer<updater::FunctionWorker> _apply_worker;   // the installation's, while it runs
    std::optional<std::string> _pending_stage_channel_id;
    bool _pending_stage_background = false;
    std::optional<std::string> _pending_check_channel_id;   // the last user check during another operation
    bool _manual_downgrade_detected = false;
    bool _scheduled_checks_started = false;
    QTimer* _periodic_check_timer = nullptr;   // child
    QTimer* _startup_check_timer = nullptr;    // child, one-shot
    std::function<double()> _wall_clock;
    std::function<std::chrono::steady_clock::time_point()> _steady_clock = &std::chrono::steady_clock::now;
    std::optional<PackageTree::PackageContext> _package_context_override;
    std::string _system_name_value;
};

template <typename Function, typename Success>
updater::FunctionWorker* SoftwareUpdateController::_start_worker(Function function, Success success_callback,
                                                                 FailureCallback failure_callback)
{
    using Result = std::invoke_result_t<Function>;
    if constexpr (std::is_void_v<Result>) {
        return _start_worker_any(
            [function = std::move(function)]() -> std::any {
                function();
                return {};
            },
            [success = std::move(success_callback)](const std::any&) { success(); }, std::move(failure_callback));
    } else {
        return _start_worker_any([function = std::move(function)]() -> std::any { return std::any(function()); },
                          [success = std::move(success_callback)](const std::any& value) {
                              success(std::any_cast<const Result&>(value));
                          },
                          std::move(failure_callback));
    }
}
