#include "Common/Updater/windows_update_notification_activation.h"

#include <algorithm>
#include <system_error>

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/os_system_name.h"

namespace {

// The script interpreter a run from source starts under (console and windowless forms).
constexpr std::string_view SOURCE_RUN_CONSOLE_EXECUTABLE = "python.exe";
constexpr std::string_view SOURCE_RUN_WINDOWLESS_EXECUTABLE = "pythonw.exe";

bool _is_action(std::string_view action)
{
    return std::find(std::begin(WINDOWS_UPDATE_NOTIFICATION_ACTIONS), std::end(WINDOWS_UPDATE_NOTIFICATION_ACTIONS),
                     action)
        != std::end(WINDOWS_UPDATE_NOTIFICATION_ACTIONS);
}

// Form encoding: unreserved ASCII kept, blank as "+", every other byte as %XX.
std::string _form_encode(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_'
            || byte == '.' || byte == '-' || byte == '~') {
            out.push_back(c);
        } else if (byte == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0x0F]);
        }
    }
    return out;
}

// "+" is a blank; percent escapes decode as UTF-8, an undecodable byte becoming U+FFFD.
std::string _form_decode(const QString& text)
{
    QString plus_as_blank = text;
    plus_as_blank.replace('+', ' ');
    return QUrl::fromPercentEncoding(plus_as_blank.toLatin1()).toStdString();
}

std::string _lower(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

}   // namespace

std::string windows_update_notification_action_uri(const std::string& action, const std::string& build_id)
{
    if (!_is_action(action) || build_id.empty())
        throw InvalidWindowsUpdateNotificationAction();
    return std::string(WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME) + "://action?action=" + _form_encode(action)
        + "&build=" + _form_encode(build_id);
}

std::string windows_update_notification_activation_uri(const std::vector<std::string>& arguments)
{
    const std::string prefix = std::string(WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME) + "://";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (_lower(arguments[i]).starts_with(prefix))
            return arguments[i];
    }
    return {};
}

std::optional<std::pair<std::string, std::string>> parse_windows_update_notification_activation_uri(
    const std::string& uri)
{
    const QUrl url(QString::fromStdString(uri), QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    if (url.scheme().toLower().toStdString() != WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME)
        return std::nullopt;
    if (url.authority(QUrl::FullyEncoded).toLower() != "action")
        return std::nullopt;

    std::optional<std::string> action;
    std::optional<std::string> build;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& pair : query.split('&')) {
        const auto equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const std::string name = _form_decode(pair.left(equals));
        const std::string value = _form_decode(pair.mid(equals + 1));
        if (value.empty())
            continue;
        if (name == "action" && !action)
            action = value;
        else if (name == "build" && !build)
            build = value;
    }
    const std::string action_text = _lower(action.value_or(""));
    const std::string build_id = build.value_or("");
    if (!_is_action(action_text) || build_id.empty())
        return std::nullopt;
    return std::pair{action_text, build_id};
}

bool forward_windows_update_notification_activation_to_running_instance(const std::vector<std::string>& arguments,
                                                                       const std::string& app_name,
                                                                       const std::string& executable_filename,
                                                                       const std::string& main_window_name)
{
    const std::string uri = windows_update_notification_activation_uri(arguments);
    if (os_system_name() != "Windows" || uri.empty())
        return false;
    const AppInstanceChecker checker(app_name, executable_filename, main_window_name);
    return checker.instance_already_running() && checker.try_activate_main_window_in_already_running_instance(uri);
}

std::string windows_command_line(const std::vector<std::string>& arguments)
{
    std::string line;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (index > 0)
            line.push_back(' ');
        const bool quote = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
        if (quote)
            line.push_back('"');
        std::size_t backslashes = 0;
        for (const char c : argument) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            if (c == '"') {
                line.append(backslashes * 2 + 1, '\\');
            } else {
                line.append(backslashes, '\\');
            }
            backslashes = 0;
            line.push_back(c);
        }
        line.append(quote ? backslashes * 2 : backslashes, '\\');
        if (quote)
            line.push_back('"');
    }
    return line;
}

std::string windows_update_notification_protocol_command(const std::filesystem::path& application_executable_path,
                                                         const std::vector<std::string>& application_arguments)
{
    std::filesystem::path executable = application_executable_path;
    const std::string name = _lower(application_executable_path.filename().string());
    const bool from_source = name == SOURCE_RUN_CONSOLE_EXECUTABLE || name == SOURCE_RUN_WINDOWLESS_EXECUTABLE;
    std::vector<std::string> command;
    if (from_source) {
        const auto windowless = application_executable_path.parent_path() / SOURCE_RUN_WINDOWLESS_EXECUTABLE;
        std::error_code error;
        if (std::filesystem::is_regular_file(windowless, error))
            executable = windowless;
    }
    command.push_back(executable.string());
    if (from_source && !application_arguments.empty()) {
        std::error_code error;
        auto script = std::filesystem::weakly_canonical(std::filesystem::absolute(application_arguments.front()), error);
        command.push_back(error ? std::filesystem::absolute(application_arguments.front()).string() : script.string());
    }
    return windows_command_line(command) + " \"%1\"";
}

bool register_windows_update_notification_protocol(const std::filesystem::path&)
{
    return false;   // the registry exists only on Windows
}

bool show_windows_update_notification(const std::string&, const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&)
{
    return false;   // toasts exist only on Windows
}

void _wait_for_windows_notification_process(const std::function<int()>& wait_for_exit_code, const std::string& kind,
                                            const std::string& build_id)
{
    const int exit_code = wait_for_exit_code();
    if (exit_code == 0)
        Logger::logd("Windows actionable update notification submitted: kind=", kind, " build=", build_id);
    else
        Logger::logw("Windows actionable update notification process failed: exit_code=", exit_code, " kind=", kind,
                     " build=", build_id);
}
