#include "Hushlens/AppPrepare.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <sys/utsname.h>
#include <unistd.h>

#include <QUuid>

#include <corvane/logging/module_logs.h>
#include <corvane/logging/sentry_native.h>
#include <crash_client/crash_client.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/LoggerConsole.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/open_file_limit.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/PyTextFormat.h"
#include "Common/Utils/RegularFile.h"
#include "Common/Utils/UrlRedaction.h"
#include "Hushlens/ImportTrace.h"
#include "Hushlens/IniDocument.h"
#include "Hushlens/Info.h"
#include "Hushlens/Runtime/PackageTree.h"


namespace fs = std::filesystem;

namespace {

// The Debian bundle that libcurl's TLS backend reads by default.
constexpr const char* SYSTEM_CA_BUNDLE = "/etc/ssl/certs/ca-certificates.crt";
constexpr const char* REDACTED = "<redacted>";

struct ModuleFacts {
    std::string sentry_environment;
    std::string sentry_handler_path;
};

std::optional<ModuleFacts>& _module_facts()
{
    static std::optional<ModuleFacts> facts;
    return facts;
}

struct PrepareState {
    ConfigIni config;
    // Kept for the process's life: the claim it holds is what keeps a start beside this one from running too.
    std::unique_ptr<AppInstanceChecker> instance_checker;
    std::optional<bool> instance_already_running;
    std::optional<std::string> user_folder_unwritable;
    // Why config.ini stands there unread (a FIFO, a folder, one the user may not read), said once the log is set.
    std::optional<std::string> config_ini_unread;
    std::string (*id_file_reader)(const fs::path&) = &read_regular_file_bytes;
};

PrepareState& _state()
{
    static PrepareState state;
    return state;
}


utsname _uname()
{
    utsname info {};
    ::uname(&info);
    return info;
}

std::string _system_name()
{
    return _uname().sysname;
}

std::string _machine_name()
{
    return _uname().machine;
}

// asctime's form in the C locale, whatever locale the process has by now.
std::string _asctime_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[64] = {};
    locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c_locale != static_cast<locale_t>(0)) {
        ::strftime_l(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local, c_locale);
        ::freelocale(c_locale);
    } else {
        std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
    }
    return text;
}

std::optional<DebugMode> _debug_mode(const std::string& text)
{
    if (text == "Default") return DebugMode::Default;
    if (text == "Standard") return DebugMode::Standard;
    if (text == "Verbose") return DebugMode::Verbose;
    return std::nullopt;
}

std::optional<DriverPriority> _driver_priority(const std::string& text)
{
    if (text == "Legacy") return DriverPriority::Legacy;
    if (text == "Modern") return DriverPriority::Modern;
    if (text == "Both") return DriverPriority::Both;
    return std::nullopt;
}

std::string _lower(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

std::optional<std::int64_t> _check_interval(const std::string& text)
{
    const std::optional<std::string> digits = py_text::parse_int_text(text);
    if (!digits)
        return std::nullopt;
    // Python's int has no upper bound; beyond 64 bits the largest value stands in.
    errno = 0;
    long long value = std::strtoll(digits->c_str(), nullptr, 10);
    if (errno == ERANGE && value < 0)
        return 1;
    return value < 1 ? 1 : value;
}

// Python's uuid.UUID(text) after strip().lower(), held to exactly 32 hexadecimal digits.
std::optional<std::string> _canonical_uuid(std::string text)
{
    text = std::string(py_text::strip(text));
    text = _lower(text);
    // A removal can join its neighbours into a new prefix, which goes too. Neither prefix overlaps itself, so one
    // pass that drops a prefix as soon as it ends the kept text leaves the same, in time linear in the file.
    for (const std::string_view part : {"urn:", "uuid:"}) {
        std::string kept;
        kept.reserve(text.size());
        for (char c : text) {
            kept += c;
            if (kept.ends_with(part))
                kept.resize(kept.size() - part.size());
        }
        text = std::move(kept);
    }
    std::size_t first = text.find_first_not_of("{}");
    std::size_t last = text.find_last_not_of("{}");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    std::string hex;
    for (char c : text) {
        if (c != '-')
            hex += c;
    }
    if (hex.size() != 32 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-"
        + hex.substr(20);
}

// Decodes UTF-8, dropping every byte that does not start a valid sequence.
std::u32string _decode_ignoring_errors(std::string_view bytes)
{
    std::u32string out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (const auto point = py_text::next_code_point(bytes, pos)) {
            out += point->code;
            pos += point->length;
        } else {
            ++pos;
        }
    }
    return out;
}

bool _is_line_break(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85
        || c == 0x2028 || c == 0x2029;
}

std::string _encode(const std::u32string& text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Whether the file at `path`, its links followed, would lie on another file system than the folder holding the name.
bool _lies_on_another_file_system(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    struct stat folder {}, file_folder {};
    return !error && ::stat(path.parent_path().c_str(), &folder) == 0
        && ::stat(resolved.parent_path().c_str(), &file_folder) == 0 && folder.st_dev != file_folder.st_dev;
}

// A refusal that says nothing of the folder around the file: something stands at the path and the folder takes
// files. A read-only folder or one of another account fails the access check; a read-only disk that passes it is
// the file's, behind a link. A full disk is the folder's unless the link leads to another file system.
bool _refusal_is_the_files_own(const std::error_code& error, const std::string& path)
{
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(path, ignored)))
        return false;
    if (::access(fs::path(path).parent_path().c_str(), W_OK | X_OK) != 0)
        return false;
    if (error.category() == std::generic_category() && (error.value() == ENOSPC || error.value() == EDQUOT))
        return _lies_on_another_file_system(path);
    return true;
}

// A line for the user: on the standard error the program was started with, and in the log file when there is one.
void _say_to_user(const std::string& line)
{
    logger_console::print_error(line);
    // Redirected, the log has it too; otherwise the line above was the log.
    if (logger_console::log_is_redirected())
        Logger::logw(line);
}

std::string _resolved(const fs::path& path)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return (error ? path : resolved).string();
}

}   // namespace

const ConfigIni& AppPrepare::config()
{
    return _state().config;
}

void AppPrepare::initialize_module()
{
    if (_module_facts())
        return;
    ModuleFacts facts;
    if (PackageTree::is_frozen_build()) {
        facts.sentry_environment = "production";
    } else if (const char* root = std::getenv("OCULITH_SDK_ROOT"); root != nullptr && *root != '\0') {
        // An empty root names no folder: the same set-up fault as none.
        facts.sentry_environment = "development";
    } else {
        throw MissingEngineRootError();
    }
    facts.sentry_handler_path = PackageTree::get_crashpad_handler_path().string();

    // The key log would let anyone holding it read every TLS session of this process and its children.
    ::unsetenv("SSLKEYLOGFILE");
    if (PackageTree::is_frozen_build() && std::getenv("SSL_CERT_FILE") == nullptr) {
        const fs::path bundle = PackageTree::get_executable_dir() / ".." / "Resources" / "certifi" / "cacert.pem";
        std::error_code error;
        if (fs::is_regular_file(bundle, error))
            ::setenv("SSL_CERT_FILE", fs::canonical(bundle, error).c_str(), 0);
    }
    if (std::getenv("SSL_CERT_FILE") == nullptr) {
        std::error_code error;
        if (fs::exists(SYSTEM_CA_BUNDLE, error))
            ::setenv("SSL_CERT_FILE", SYSTEM_CA_BUNDLE, 0);
    }
    _module_facts() = std::move(facts);
}

const std::string& AppPrepare::SENTRY_ENVIRONMENT()
{
    initialize_module();
    return _module_facts()->sentry_environment;
}

const std::string& AppPrepare::SENTRY_HANDLER_PATH()
{
    initialize_module();
    return _module_facts()->sentry_handler_path;
}

const std::string& AppPrepare::TEXT_FOR_WINDOWS_WARNING_MESSAGE()
{
    static const std::string text =
        "Orvel Eye Zevarez: Startup Issue Detected\n"
        "\n"
        "The application was blocked from starting during its last session. This is typically caused by an "
        "antivirus like Malwarebytes or Windows Defender.\n"
        "\n"
        "POTENTIAL FIX:\n"
        "Add an \"Exclusion\" or \"Allow List\" in your antivirus for:\n"
        "\n"
        "{dirname}\n"
        "{executable}\n"
        "\n"
        "Whitelisting the folder is recommended for best results.\n"
        "\n"
        "ALTERNATIVE FIX:\n"
        "If the above does not work, go to Windows Security -> App & browser control -> Exploit protection "
        "settings -> Program settings -> Add program to customize: add the executable above. Turn ON \"Override "
        "System Settings\" and set to \"OFF\" .";
    return text;
}

const std::string& AppPrepare::CALL_TO_ACTION_TEXT()
{
    static const std::string text = "\n\nAfter trying the steps above, click OK to try again.";
    return text;
}

const std::string& AppPrepare::TEXT_FOR_SETTINGS_FILE_PERMISSION_ERROR()
{
    static const std::string text =
        "{app_name} cannot save settings.bin due to blocked or denied write access. The following steps can help "
        "fix the issue:\n"
        "\n"
        "1) Check Permissions\n"
        "Right-click settings.bin, then Properties -> Security. Ensure your account has Modify/Write. If "
        "settings.bin is missing or still blocked, fix permissions on the same folder path below.\n"
        "\n"
        "2) Allow Write Access in Security Software\n"
        "Allow write access to the folder path below and to settings.bin inside it (antivirus and Windows "
        "ransomware protection / Controlled Folder Access).\n"
        "\n"
        "Folder: {user_folder}\n"
        "\n"
        "After checking the items above, relaunch the app.";
    return text;
}

ConfigIni AppPrepare::_config_ini_for_logging(const ConfigIni& config)
{
    ConfigIni copy = config;
    if (!copy.update_feed_sas_token.empty())
        copy.update_feed_sas_token = REDACTED;
    copy.update_feed_base_url = redact_url_passwords(copy.update_feed_base_url);
    return copy;
}

std::vector<std::string> AppPrepare::_tail_text_file_lines(const std::string& file_path, int max_lines,
                                                           long long max_bytes)
{
    if (file_path.empty())
        return {};
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file_path, error)) || error)
        return {};
    int fd = -1;
    try {
        fd = regular_file::open(file_path, O_RDONLY, 0, "AppPrepare._tail_text_file_lines");
    } catch (const fs::filesystem_error&) {
        return {};   // a FIFO there would have held the start until something wrote to it
    }
    std::string bytes;
    bool read_failed = false;
    {
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (size >= 0)
            ::lseek(fd, size - max_bytes > 0 ? size - max_bytes : 0, SEEK_SET);
        else
            ::lseek(fd, 0, SEEK_SET);
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            read_failed = got < 0;
            break;
        }
        ::close(fd);
    }
    if (read_failed)
        return {};

    const std::u32string text = _decode_ignoring_errors(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!_is_line_break(text[i]))
            continue;
        lines.push_back(_encode(text.substr(start, i - start)));
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(_encode(text.substr(start)));
    if (max_lines > 0 && lines.size() > static_cast<std::size_t>(max_lines))
        lines.erase(lines.begin(), lines.end() - max_lines);
    return lines;
}

void AppPrepare::_show_windows_warning_message([[maybe_unused]] const std::string& title,
                                               [[maybe_unused]] const std::string& message)
{
    // Only Windows has the box; the warning still reaches the log through prepare.
}

bool AppPrepare::_previous_log_indicates_antivirus_block(const std::string& logfile_path)
{
    for (const std::string& line : _tail_text_file_lines(logfile_path, 10, 16384)) {
        if (line.find(ANTIVIRUS_BLOCK_NEEDLE_TEXT) != std::string::npos)
            return true;
    }
    return false;
}

void AppPrepare::prepare(bool print_logs_to_file, bool enable_debug_logs, const std::string& packaged_executable_name)
{
    initialize_module();
    PrepareState& state = _state();
    if (!UserFolderManager::setName(Info::app_product_name().toStdString())) {
        Logger::loge("Unable to retrieve user folder path.");
        return;
    }
    // Why the user folder cannot be written, once something there refused: the start goes on without what cannot
    // be kept (the log file, crash reports) and says so in one line on the standard error.
    std::optional<std::string>& unwritable = state.user_folder_unwritable;
    try {
        UserFolderManager::createUserFolderIfNonExisting({});
    } catch (const UserFolderManager::ForeignFolderError& error) {
        // Its config.ini would steer this start, and what the start writes there (the settings, the log, the
        // games' channel) would be that account's to read and change.
        const std::string folder = UserFolderManager::userFolderPath();
        const std::string owned = error.path1().string();
        const std::string line = Info::app_product_name().toStdString() + ": the user folder " + folder
            + (owned == folder ? std::string(" belongs to another account")
                               : " would be made in " + owned + ", which belongs to another account")
            + "; not starting";
        _say_to_user(line);
        throw ForeignUserFolderError(line);
    } catch (const fs::filesystem_error& error) {
        unwritable = error.code().message();
    }

    // A running instance keeps appending to log.txt: deleting it under its feet would lose everything it logs
    // from then on. So the channel is probed once here, before the trim, and the answer kept.
    // Before the log has a file: a start that waits on a running instance says so on the standard error.
    AppInstanceChecker::Callbacks instance_callbacks;
    instance_callbacks.on_waiting = [](const std::string& line) {
        logger_console::print_error(Info::app_product_name().toStdString() + ": " + line);
    };
    state.instance_checker = std::make_unique<AppInstanceChecker>(
        Info::app_product_name().toStdString(), packaged_executable_name,
        Info::os_show_messages_window_title_name().toStdString(), AppInstanceCheckerPlatform{},
        std::move(instance_callbacks));
    state.instance_already_running = state.instance_checker->instance_already_running();
    if (!*state.instance_already_running)
        UserFolderManager::removeLogFileIfTooBig();

    const std::string log_path = UserFolderManager::logFilePath();
    _load_global_config_ini_file(UserFolderManager::globalConfigIniPath());
    const bool antivirus_block = _previous_log_indicates_antivirus_block(log_path);

    const std::string executable = _resolved(PackageTree::process_context().executable);
    const std::string dirname = fs::path(executable).parent_path().string();
    const std::string warning_text =
        py_text::format(TEXT_FOR_WINDOWS_WARNING_MESSAGE(), {},
                        {{"dirname", dirname},
                         {"executable", _resolved(fs::path(dirname) / packaged_executable_name)}});
    if (antivirus_block)
        _show_windows_warning_message(Info::app_product_name().toStdString(), warning_text + CALL_TO_ACTION_TEXT());

    Logger::setPath(log_path);
    // What log.txt itself refused (a folder, a FIFO, a device or a socket there) in a folder that takes files.
    std::optional<std::string> log_file_refused;
    if (!unwritable) {
        try {
            Logger::setPrintToFile(print_logs_to_file);
        } catch (const std::system_error& error) {
            std::optional<std::string>& refused =
                _refusal_is_the_files_own(error.code(), log_path) ? log_file_refused : unwritable;
            refused = error.code().message();
        }
    }
    if ((unwritable || log_file_refused) && print_logs_to_file) {
        // Both outputs go where the log file would have taken them: the standard error is the log now.
        std::fflush(stdout);
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    if (unwritable)
        _report_unwritable_user_folder(*unwritable, "logging to standard error, without crash reports");
    else if (log_file_refused)
        _report_unwritable_user_folder(*log_file_refused, "logging to standard error", log_path);
    if (state.config_ini_unread) {
        _report_unreadable_file(UserFolderManager::globalConfigIniPath(), *state.config_ini_unread,
                                "the program runs on with the default configuration");
    }

    const ConfigIni& config = state.config;
    Logger::ENABLE_DEBUG_LOG = enable_debug_logs || config.debug_execution_mode >= DebugMode::Standard;
    Logger::ENABLE_DEBUG_FRAME_LOG = config.debug_execution_mode == DebugMode::Verbose;
    Logger::ENABLE_DEBUG_STARTUP_LOG = config.debug_startup_mode >= DebugMode::Standard;

    Logger::logi("\n\n");
    const std::string start_line =
        "------------------- " + Info::app_product_name().toStdString() + " -------------------";
    if (config.debug_startup_mode == DebugMode::Verbose)
        extend_import_functionality_to_log_every_import();

    const fs::path crash_reports = fs::path(UserFolderManager::userFolderPath()) / "crash-reports";
    std::optional<std::string> analytics_id;
    bool id_file_tried = false;
    bool crash_reports_refused = false;
    if (!unwritable) {
        try {
            fs::create_directories(crash_reports);
            id_file_tried = true;
            analytics_id = _get_or_create_anonymous_analytics_user_id(crash_reports.string());
        } catch (const fs::filesystem_error& error) {
            Logger::loge("AppPrepare.prepare: crash reports are off:", error.what());
            // A file, a FIFO or a link to nothing at crash-reports refuses only itself: the folder takes files.
            if (_refusal_is_the_files_own(error.code(), crash_reports.string())) {
                crash_reports_refused = true;
                _report_unwritable_user_folder(error.code().message(), "without crash reports",
                                               crash_reports.string());
            } else {
                unwritable = error.code().message();
                _report_unwritable_user_folder(*unwritable, "without crash reports");
            }
        }
    }
    // The id the folder holds when it can be read; otherwise one for this run only.
    if (!id_file_tried)
        analytics_id = _read_anonymous_analytics_user_id(crash_reports.string());
    ConfigIni with_id = state.config;
    with_id.user_id_for_anonymous_analytics = analytics_id ? *analytics_id : _new_anonymous_analytics_user_id();
    state.config = with_id;
    if (!unwritable && !crash_reports_refused)
        _init_sentry(crash_reports.string());

    Logger::logi(start_line);
    Logger::logi("-> Version:       ", (Info::version() + "+" + Info::BUILD_ID()));
    Logger::logi("-> Time:          ", _asctime_now());
    Logger::logi("-> Platform:      ", _system_name());
    if (is_running_in_proton())
        Logger::logi("-> Running in Proton");
    Logger::logi(std::string(py_text::code_point_length(start_line), '-'));
    Logger::logi("\n\n");

    if (antivirus_block)
        Logger::logw(warning_text);
    if (const std::optional<std::string> failure = state.instance_checker->claim_failure()) {
        const std::optional<std::string> fallback = state.instance_checker->fallback_claim();
        // A lock the unwritable user folder refused is said already by that folder's line, while the claim holds.
        if (!(fallback && unwritable && failure->starts_with(UserFolderManager::userFolderPath()))) {
            const std::string line = Info::app_product_name().toStdString()
                + (fallback ? ": the single-instance lock cannot be used, the claim is the socket name " + *fallback
                                  + " instead: "
                            : ": no single-instance lock, two starts at once may both run: ")
                + *failure;
            logger_console::print_error(line);
            if (logger_console::log_is_redirected())
                Logger::logw(line);
        }
    }
    // Another account's socket on a name of ours: whatever it then refuses, the user can tell whose it is.
    if (const std::optional<std::string> others = state.instance_checker->names_of_another_account()) {
        const std::string line = Info::app_product_name().toStdString() + ": " + *others;
        logger_console::print_error(line);
        if (logger_console::log_is_redirected())
            Logger::logw(line);
    }
    Logger::logd("ConfigIni:", _config_ini_for_logging(state.config).repr());
    raise_open_file_limit();
}

void AppPrepare::_init_sentry(const std::string& sentry_db_path)
{
    const std::string dsn = Info::SENTRY_DSN().toStdString();
    if (dsn.empty() || !config().sentry_enabled) {
        Logger::SENTRY_ENABLED = false;
        Logger::SENTRY_NATIVE_ENABLED = false;
        return;
    }
    const std::string release = "orvel@" + Info::version().toStdString() + "+" + Info::BUILD_ID().toStdString();
    const std::string& environment = SENTRY_ENVIRONMENT();
    const std::string& user_id = config().user_id_for_anonymous_analytics;
    try {
        crash_client::Options options;
        options.dsn = dsn;
        options.release = release;
        options.environment = environment;
        options.folder = sentry_db_path;
        options.log = [](const std::string& line) { Logger::logw(line); };
        const char* variant = std::getenv(std::string(SENTRY_DISTRIBUTION_VARIANT_ENV).c_str());
        options.tags = {{"orvel.platform", _system_name()},
                        {"orvel.arch", _machine_name()},
                        {"orvel.variant", variant != nullptr ? variant : "unknown"}};
        if (!user_id.empty())
            options.user_id = user_id;
        crash_client::init(options);
        Logger::SENTRY_ENABLED = true;
        Logger::logi("Crash reporting initialized (env=" + environment + ", release=" + release + ")");
    } catch (const std::exception& error) {
        Logger::SENTRY_ENABLED = false;
        Logger::loge("Crash reporting init failed:", error.what());
    }

    try {
        {
            ImportTrace trace("corvane.logging");
            corvane::logging::load_module("corvane.logging");
        }
        const std::string& handler = SENTRY_HANDLER_PATH();
        std::error_code error;
        if (!fs::is_regular_file(handler, error)) {
            Logger::loge("Crash reporting native handler not found:", handler, "package kind:",
                         PackageTree::runtime_package_kind_name(PackageTree::RUNTIME_PACKAGE_KIND()),
                         "sys.executable:", _resolved(PackageTree::process_context().executable));
        }
        const int result =
            corvane::logging::init_sentry_native(dsn, release, environment, sentry_db_path, handler, user_id);
        if (result != 0) {
            Logger::loge("Crash reporting native init failed with code", result);
            Logger::SENTRY_NATIVE_ENABLED = false;
        } else {
            Logger::SENTRY_NATIVE_ENABLED = true;
        }
    } catch (const std::exception& error) {
        Logger::SENTRY_NATIVE_ENABLED = false;
        Logger::loge("Crash reporting native init exception:", error.what());
    }
}

std::optional<std::string> AppPrepare::_read_anonymous_analytics_user_id(const std::string& base_dir)
{
    const fs::path id_path = fs::path(base_dir) / ANALYTICS_ID_FILE_NAME;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(id_path, error)))
        return std::nullopt;
    try {
        const std::string bytes = _state().id_file_reader(id_path);
        if (py_text::is_valid_utf8(bytes))
            return _canonical_uuid(bytes);
    } catch (const fs::filesystem_error& error) {
        // A new id replaces it where it can.
        Logger::logw("AppPrepare._read_anonymous_analytics_user_id: cannot read " + id_path.string() + ":",
                     error.code().message());
    } catch (const std::exception& error) {
        // A file too large for memory, say: no id, and the start goes on as for one it cannot read.
        Logger::logw("AppPrepare._read_anonymous_analytics_user_id: cannot read " + id_path.string() + ":",
                     error.what());
    }
    return std::nullopt;
}

void AppPrepare::set_id_file_reader_for_testing(std::string (*reader)(const fs::path&))
{
    _state().id_file_reader = reader != nullptr ? reader : &read_regular_file_bytes;
}

std::string AppPrepare::_new_anonymous_analytics_user_id()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
}

void AppPrepare::_report_unwritable_user_folder(const std::string& reason, const std::string& consequence,
                                                const std::optional<std::string>& file)
{
    const std::string refused = file ? "cannot write " + *file
                                     : "cannot write in the user folder " + UserFolderManager::userFolderPath();
    _say_to_user(Info::app_product_name().toStdString() + ": " + refused + ": " + reason + "; the program runs on, "
                 + consequence);
}

void AppPrepare::_report_unreadable_file(const std::string& file, const std::string& reason,
                                         const std::string& consequence)
{
    _say_to_user(Info::app_product_name().toStdString() + ": cannot read " + file + ": " + reason + "; "
                 + consequence);
}

std::optional<std::string> AppPrepare::_get_or_create_anonymous_analytics_user_id(const std::string& base_dir)
{
    fs::create_directories(base_dir);
    if (const std::optional<std::string> id = _read_anonymous_analytics_user_id(base_dir))
        return id;
    const fs::path id_path = fs::path(base_dir) / ANALYTICS_ID_FILE_NAME;
    const std::string id = _new_anonymous_analytics_user_id();
    try {
        atomic_write_file(id_path, id);
    } catch (const fs::filesystem_error& error) {
        // A full disk would otherwise leave an empty file, and a new id at every start.
        Logger::logw("AppPrepare._get_or_create_anonymous_analytics_user_id: cannot store the id in "
                         + id_path.string() + ":",
                     error.code().message());
        return std::nullopt;
    }
    return id;
}

void AppPrepare::extend_import_functionality_to_log_every_import()
{
    ImportTrace::install();
}

ConfigIni AppPrepare::config_from_ini_text(const std::optional<std::string>& text, std::string* refused)
{
    ConfigIni config;
    if (!text)
        return config;
    const std::optional<IniDocument> document = IniDocument::parse(*text, refused);
    if (!document)
        return config;
    const auto value = [&](const char* section, const char* key, bool raw = false) {
        return document->get(section, key, raw);
    };
    const auto mode = [&](const char* key, DebugMode& field) {
        if (const auto text_value = value("Debug", key)) {
            if (const auto parsed = _debug_mode(*text_value))
                field = *parsed;
        }
    };
    mode("Execution", config.debug_execution_mode);
    mode("Startup", config.debug_startup_mode);
    mode("Auth", config.debug_auth_mode);
    if (const auto driver = value("Drivers", "WebcamPrioritizedDriver")) {
        if (const auto parsed = _driver_priority(*driver))
            config.webcam_prioritized_driver = *parsed;
    }
    if (const auto detailed = value("Debug", "DetailedFilters"))
        config.debug_detailed_filters_mode = _lower(*detailed) == "true";
    if (const auto analytics = value("General", "AnonymousAppUsageForAnalytics"))
        config.anonymous_app_usage_for_analytics_mode = _lower(*analytics) == "true";
    if (const auto sentry = value("Debug", "SentryEnabled"))
        config.sentry_enabled = _lower(*sentry) != "false";
    if (const auto url = value("Updates", "FeedBaseUrl"))
        config.update_feed_base_url = std::string(py_text::strip(*url));
    if (const auto token = value("Updates", "FeedSasToken", true))
        config.update_feed_sas_token = std::string(py_text::strip(*token));
    if (const auto interval = value("Updates", "CheckIntervalMinutes")) {
        if (const auto parsed = _check_interval(*interval))
            config.update_check_interval_minutes = *parsed;
    }
    return config;
}

void AppPrepare::_load_global_config_ini_file(const std::string& file_path)
{
    std::optional<std::string> text;
    std::error_code error;
    _state().config_ini_unread.reset();
    if (fs::exists(fs::symlink_status(file_path, error))) {
        try {
            text = read_regular_file_bytes(file_path);
        } catch (const fs::filesystem_error& refused) {
            text = std::string();   // exists but cannot be opened, or is no regular file: every key absent
            _state().config_ini_unread = refused.code().message();
        } catch (const std::exception& refused) {
            text = std::string();
            _state().config_ini_unread = refused.what();
        }
    }
    std::string refused;
    _state().config = config_from_ini_text(text, &refused);
    if (!refused.empty())
        _state().config_ini_unread = refused;
}

std::optional<bool> AppPrepare::instance_already_running_at_start()
{
    return _state().instance_already_running;
}

const std::optional<std::string>& AppPrepare::config_ini_unread()
{
    return _state().config_ini_unread;
}

const std::optional<std::string>& AppPrepare::user_folder_unwritable()
{
    return _state().user_folder_unwritable;
}

void AppPrepare::reset_for_testing()
{
    _state() = PrepareState{};
    _module_facts().reset();
}

bool is_running_in_proton()
{
    for (const char* name :
         {"STEAM_COMPAT_DATA_PATH", "STEAM_COMPAT_CLIENT_INSTALL_PATH", "PROTON_VERSION", "PROTON_LOG", "WINEPREFIX"}) {
        if (std::getenv(name) != nullptr)
            return true;
    }
    return false;
}
