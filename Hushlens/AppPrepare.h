#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Hushlens/ConfigIni.h"

// The early preparation: the process facts fixed at module initialisation (crash-reporting environment,
// crash handler path, TLS environment), then prepare: user folder, log file, "config.ini", the check for a
// start blocked by security software, log switches, import tracing, the analytics id, crash reporting and the
// start banner. Everything runs once, on the main thread, before the Qt application exists.
class AppPrepare
{
public:
    AppPrepare() = delete;

    // The global configuration: defaults until prepare reads the file, then only read (any thread).
    static const ConfigIni& config();

    // A development run started without OCULITH_SDK_ROOT, or with it empty: the user's set-up, not a fault of the
    // program.
    struct MissingEngineRootError : std::runtime_error {
        MissingEngineRootError() : std::runtime_error("OCULITH_SDK_ROOT is not set and this is not a packaged build") {}
    };

    // The user folder is another account's: the start ends before anything in it is read or written, having said
    // so on the standard error.
    struct ForeignUserFolderError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Module initialisation, explicit so that nothing happens before the entry asks for it. Throws
    // MissingEngineRootError in a development run without OCULITH_SDK_ROOT or with it empty. Runs its steps once.
    static void initialize_module();
    static const std::string& SENTRY_ENVIRONMENT();
    static const std::string& SENTRY_HANDLER_PATH();

    static constexpr std::string_view ANALYTICS_ID_FILE_NAME = ".sentry_rid";
    static constexpr std::string_view SENTRY_DISTRIBUTION_VARIANT_ENV = "ORVEL_DISTRIBUTION_VARIANT";
    static const std::string& TEXT_FOR_WINDOWS_WARNING_MESSAGE();        // {dirname}, {executable}
    static const std::string& CALL_TO_ACTION_TEXT();
    static const std::string& TEXT_FOR_SETTINGS_FILE_PERMISSION_ERROR();   // {app_name}, {user_folder}

    // The record as the log shows it: a non-empty feed token reads "<redacted>", and the feed address's password
    // (libcurl sends one given in its user part) reads as redact_url_passwords writes it.
    static ConfigIni _config_ini_for_logging(const ConfigIni& config);

    // The last lines of the last `max_bytes` bytes of a file, oldest first; invalid UTF-8 dropped. Never fails:
    // anything unreadable gives an empty list. `max_lines` of 0 or less: every line of the block.
    static std::vector<std::string> _tail_text_file_lines(const std::string& file_path, int max_lines = 10,
                                                          long long max_bytes = 16384);

    // A native warning box on Windows; nothing elsewhere.
    static void _show_windows_warning_message(const std::string& title, const std::string& message);

    static bool _previous_log_indicates_antivirus_block(const std::string& logfile_path);

    // A user folder that refuses to be made or written is said in one line on the standard error and the start
    // goes on: logging to standard error and without crash reports when the log file cannot be opened, without
    // crash reports when their folder cannot be made. A log.txt that refuses on its own (a folder, a FIFO, a socket
    // or a device there) is the same line naming it, and the start goes on logging to standard error. The files read
    // here are read only when regular, never waited for. A user folder another account owns ends the start: one
    // line, then ForeignUserFolderError. Any other failing step ends prepare there.
    static void prepare(bool print_logs_to_file, bool enable_debug_logs, const std::string& packaged_executable_name);

    // Both halves of crash reporting; never throws, each failure is one error line.
    static void _init_sentry(const std::string& sentry_db_path);

    // Reads or makes the installation's id in base_dir/.sentry_rid, written whole through a temporary file; none
    // when a new id cannot be stored (one warning with the path and the reason). Throws only when base_dir cannot
    // be created.
    static std::optional<std::string> _get_or_create_anonymous_analytics_user_id(const std::string& base_dir);
    // The id held in base_dir/.sentry_rid; none when there is none or it does not read as one. A file that cannot
    // be read is one warning with the path and the reason.
    static std::optional<std::string> _read_anonymous_analytics_user_id(const std::string& base_dir);
    // What reads the id file in place of read_file_bytes, so that a test can fail the read; null: read_file_bytes.
    static void set_id_file_reader_for_testing(std::string (*reader)(const std::filesystem::path&));
    static std::string _new_anonymous_analytics_user_id();
    // The one line on the standard error the program was started with (and a warning in the log file). It names
    // `file` when the refusal is that file's own, otherwise the user folder.
    static void _report_unwritable_user_folder(const std::string& reason, const std::string& consequence,
                                               const std::optional<std::string>& file = std::nullopt);
    // The same line for a file of the user folder found at the start that could not be read.
    static void _report_unreadable_file(const std::string& file, const std::string& reason,
                                        const std::string& consequence);

    static void extend_import_functionality_to_log_every_import();

    // Never fails, logs nothing: a missing or unreadable file, a text the reader refuses or a bad value gives
    // defaults. Why a file there could not be read (a FIFO, a folder, a file the user may not read) or its text was
    // refused (a key given twice, a byte order mark, bytes that are not UTF-8: the reason and its line) is kept:
    // prepare says it on the standard error and in the log once the log is set, naming the file.
    static void _load_global_config_ini_file(const std::string& file_path);
    // That reason, for the file the last load looked at; none when it was read or is not there.
    static const std::optional<std::string>& config_ini_unread();
    // The same reading for a text already in memory; no text: the all-defaults record. A refused text gives the
    // defaults too, and its reason in `refused` when given.
    static ConfigIni config_from_ini_text(const std::optional<std::string>& text, std::string* refused = nullptr);

    // Whether another instance ran when prepare probed, right after creating the user folder; none before
    // that probe. A second instance keeps the shared log whole and App::main hands over without probing again.
    // The first keeps the probe's claim for the rest of the process.
    static std::optional<bool> instance_already_running_at_start();

    // Why prepare found the user folder unwritable (the system's reason); none when it was not.
    static const std::optional<std::string>& user_folder_unwritable();

    static void reset_for_testing();   // config defaults, probe result, id file reader and module facts forgotten
};

// Inside a Windows compatibility layer (Proton or Wine): any of its five variables present, even empty.
bool is_running_in_proton();

// The end of the error line a run leaves when the system refuses to load the GUI toolkit's platform module.
inline constexpr std::string_view ANTIVIRUS_BLOCK_NEEDLE_TEXT = "platforms\\qwindows.dll' failed: The handle is invalid.";
