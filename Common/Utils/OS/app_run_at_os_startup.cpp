#include "Common/Utils/OS/app_run_at_os_startup.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/OS/os_system_name.h"
#include "Common/Utils/OS/private_folder.h"
#include "Common/Utils/RegularFile.h"
#include "Hushlens/Runtime/PackageTree.h"

namespace {

const QString LAUNCH_AGENT_PREFIX = QStringLiteral("com.corvane.");
const QString DESKTOP_RESERVED = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
constexpr mode_t ENTRY_MODE = 0644;

#ifdef _WIN32
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run.
class WindowsRunAtStartupRegistry : public RunAtStartupRegistry
{
public:
    bool open(bool full_access) override
    {
        return RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0,
                             full_access ? KEY_ALL_ACCESS : KEY_READ, &_key) == ERROR_SUCCESS;
    }
    bool set_value(const std::string& name, const std::string& data) override
    {
        const std::wstring value = QString::fromStdString(data).toStdWString();
        return RegSetValueExW(_key, QString::fromStdString(name).toStdWString().c_str(), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    std::optional<std::string> query_value(const std::string& name) override
    {
        const std::wstring wide_name = QString::fromStdString(name).toStdWString();
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(_key, wide_name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            type != REG_SZ)
            return std::nullopt;
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(_key, wide_name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &size) != ERROR_SUCCESS)
            return std::nullopt;
        data.resize(wcsnlen(data.c_str(), data.size()));
        return QString::fromStdWString(data).toStdString();
    }
    bool delete_value(const std::string& name) override
    {
        return RegDeleteValueW(_key, QString::fromStdString(name).toStdWString().c_str()) == ERROR_SUCCESS;
    }
    void close() override
    {
        if (_key != nullptr)
            RegCloseKey(_key);
        _key = nullptr;
    }

private:
    HKEY _key = nullptr;
};
#endif

RunAtStartupRegistry& _registry(const RunAtStartupPlatform& platform)
{
    if (platform.registry != nullptr)
        return *platform.registry;
#ifdef _WIN32
    static WindowsRunAtStartupRegistry registry;
#else
    static InMemoryRunAtStartupRegistry registry;
#endif
    return registry;
}

std::string _system(const RunAtStartupPlatform& platform)
{
    return platform.system_name.empty() ? os_system_name() : platform.system_name;
}

// The Desktop Entry string escapes, applied after the argument quoting.
QString _escape_desktop_string(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

std::optional<QString> _unescape_desktop_string(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'\\': out += u'\\'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

QString _quote_desktop_argument(const QString& argument)
{
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    const bool reserved = argument.isEmpty() ||
                          std::any_of(argument.begin(), argument.end(), [](QChar c) { return DESKTOP_RESERVED.contains(c); });
    if (!reserved)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QString _quote_windows_argument(const QString& argument)
{
    static const QString SPECIAL = QStringLiteral(" \t\n\v\"");
    if (!argument.isEmpty() && std::none_of(argument.begin(), argument.end(), [](QChar c) { return SPECIAL.contains(c); }))
        return argument;
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"')
            quoted += QString(backslashes * 2 + 1, u'\\');
        else
            quoted += QString(backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\');
    return quoted + u'"';
}

// The entry's bytes; none when it is missing or cannot be read. The folder is the user's and other programs': a
// FIFO or a device there is refused, never waited on.
std::optional<QByteArray> _read_entry(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;   // no home, so no entry
    try {
        return QByteArray::fromStdString(regular_file::read(QFile::encodeName(path).toStdString(), "cannot read"));
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

// The session runs what the entry says as the user, and launchd refuses a plist others may write: a new entry, or
// one that others may write, is made 0644 whatever the umask. A mode of what else stands there (a FIFO, a device)
// is the writer's to choose.
std::optional<mode_t> _entry_mode(const std::string& path, bool& others_may_write)
{
    others_may_write = false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional<mode_t>(ENTRY_MODE) : std::nullopt;
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    others_may_write = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return others_may_write ? ENTRY_MODE : info.st_mode & 07777;
}

void _write_file(const QString& path, const QByteArray& content)
{
    const std::string native_path = QFile::encodeName(path).toStdString();
    // Folders a program makes in the user's configuration are the user's alone.
    make_missing_folders_private(std::filesystem::path(native_path).parent_path());
    bool others_may_write = false;
    AtomicWriteOptions options;
    options.mode = _entry_mode(native_path, others_may_write);
    // Registered at every start: an entry that already says this is left, without a write and its flushes, unless
    // others may write it.
    if (!others_may_write && _read_entry(path) == content)
        return;
    // Beside the target, flushed and renamed: a reader never sees half an entry. The rename replaces what stands
    // at the entry's own path, a link included, so nothing a link leads to is written; a mode comes from a regular
    // file only. An entry that may not be written, or a folder there, is refused and left.
    options.refuse_unwritable_target = true;
    atomic_write_file(native_path, std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                      options);
}

// true when a file was removed.
bool _remove_file(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(path);
    if (!file.remove())
        throw std::runtime_error("cannot remove " + path.toStdString() + ": " + file.errorString().toStdString());
    return true;
}

// The user folder's home, so the entry is where a start with another HOME (none, empty, relative) looks too;
// empty when none is known.
QString _home_path()
{
    const std::optional<std::string> home = UserFolderManager::homeFolder();
    return home ? QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(*home))) : QString();
}

// The entry's folder is in the home: without one there is nowhere to write it.
QString _entry_path_or_throw(const QString& path)
{
    if (path.isEmpty())
        throw std::runtime_error("no home folder: HOME is not an absolute path and the password file names none");
    return path;
}

bool _set_macos_autostart(const QString& application_name, const QStringList& arguments, bool run_at_startup)
{
    const QString path = _entry_path_or_throw(_launchagent_path(application_name));
    if (run_at_startup) {
        _write_file(path, launch_agent_plist_text(application_name, arguments).toUtf8());
        Logger::logd("set_app_to_run_at_startup: created LaunchAgent for " + application_name);
        return true;
    }
    if (_remove_file(path))
        Logger::logd("set_app_to_run_at_startup: removed LaunchAgent for " + application_name);
    return true;
}

bool _set_linux_autostart(const QString& application_name, const QStringList& arguments, bool run_at_startup)
{
    const QString path = _entry_path_or_throw(_xdg_autostart_path(application_name));
    if (run_at_startup) {
        _write_file(path, xdg_autostart_entry_text(application_name, arguments).toUtf8());
        Logger::logd("set_app_to_run_at_startup: created XDG autostart entry for " + application_name);
        return true;
    }
    if (_remove_file(path))
        Logger::logd("set_app_to_run_at_startup: removed XDG autostart entry for " + application_name);
    return true;
}

bool _set_windows_autostart(const QString& application_name, const QStringList& arguments, bool run_at_startup,
                            RunAtStartupRegistry& registry)
{
    if (!registry.open(true)) {
        Logger::loge("Failed to access run at startup registry");
        return false;
    }
    bool outcome = false;
    const std::string name = application_name.toStdString();
    if (run_at_startup) {
        if (registry.set_value(name, windows_run_command(arguments).toStdString())) {
            outcome = true;
            Logger::logd("set_app_to_run_at_startup: registered " + name + " to run at startup");
        } else {
            Logger::loge("Failed to configure running at startup True");
        }
    } else if (!registry.query_value(name).has_value()) {
        Logger::logd("set_app_to_run_at_startup: key value does not exist. no need to remove");
        outcome = true;
    } else if (registry.delete_value(name)) {
        outcome = true;
        Logger::logd("set_app_to_run_at_startup: deregistered " + name + " from running at startup");
    } else {
        Logger::loge("Failed to configure running at startup False");
    }
    registry.close();
    return outcome;
}

bool _is_macos_autostart(const QString& application_name, const QStringList& arguments)
{
    const std::optional<QByteArray> entry = _read_entry(_launchagent_path(application_name));
    if (!entry.has_value())
        return false;
    const std::optional<QStringList> stored = parse_launch_agent_program_arguments(*entry);
    return stored.has_value() && *stored == arguments;
}

std::optional<QString> _desktop_entry_exec(const QString& text)
{
    bool in_entry_group = false;
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            in_entry_group = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!in_entry_group || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == QStringLiteral("Exec"))
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

bool _is_linux_autostart(const QString& application_name, const QStringList& arguments)
{
    // An entry that cannot be read starts nothing we know of: not registered.
    const std::optional<QByteArray> entry = _read_entry(_xdg_autostart_path(application_name));
    if (!entry.has_value())
        return false;
    const std::optional<QString> exec = _desktop_entry_exec(QString::fromUtf8(*entry));
    if (!exec.has_value())
        return false;
    const std::optional<QStringList> stored = parse_desktop_exec_value(*exec);
    return stored.has_value() && *stored == arguments;
}

// A path for a log line: the bytes that may be no text as \xNN.
QString _printable_path(const QByteArray& path)
{
    QString out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            out += QChar(byte);
        else
            out += QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
    }
    return out;
}

// The executable's path as the file system holds it: Qt's is decoded, and loses a byte that is no UTF-8.
QByteArray _executable_path_bytes()
{
    const QString decoded = QCoreApplication::applicationFilePath();
#ifdef Q_OS_LINUX
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink("/proc/self/exe", error);
    const QByteArray bytes = QByteArray::fromStdString(link.native());
    // Qt keeps the path it found first: the kernel's follows a move, and names a removed file so.
    struct stat info {};
    if (!error && ::lstat(link.c_str(), &info) == 0)
        return bytes;
    if (!error && bytes.endsWith(" (deleted)"))
        return {};
#endif
    return QFile::encodeName(decoded);
}

}   // namespace

bool InMemoryRunAtStartupRegistry::open(bool /*full_access*/)
{
    _open = !refuse_open;
    return _open;
}

bool InMemoryRunAtStartupRegistry::set_value(const std::string& name, const std::string& data)
{
    if (!_open || refuse_writes)
        return false;
    values[name] = data;
    return true;
}

std::optional<std::string> InMemoryRunAtStartupRegistry::query_value(const std::string& name)
{
    const auto found = values.find(name);
    if (!_open || found == values.end())
        return std::nullopt;
    return found->second;
}

bool InMemoryRunAtStartupRegistry::delete_value(const std::string& name)
{
    if (!_open || refuse_writes)
        return false;
    return values.erase(name) == 1;
}

QString _launchagent_path(const QString& application_name)
{
    const QString home = _home_path();
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QStringLiteral("Library/LaunchAgents/") + LAUNCH_AGENT_PREFIX + application_name +
                               QStringLiteral(".plist"));
}

QString _xdg_autostart_path(const QString& application_name)
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        const QString home = _home_path();
        if (home.isEmpty())
            return {};
        config = QDir(home).filePath(QStringLiteral(".config"));
    }
    return config + QStringLiteral("/autostart/") + application_name + QStringLiteral(".desktop");
}

QString launch_agent_plist_text(const QString& application_name, const QStringList& arguments)
{
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n");
    text += QStringLiteral("\t<key>Label</key>\n\t<string>") + (LAUNCH_AGENT_PREFIX + application_name).toHtmlEscaped() +
            QStringLiteral("</string>\n\t<key>ProgramArguments</key>\n\t<array>\n");
    for (const QString& argument : arguments)
        text += QStringLiteral("\t\t<string>") + argument.toHtmlEscaped() + QStringLiteral("</string>\n");
    text += QStringLiteral("\t</array>\n\t<key>RunAtLoad</key>\n\t<true/>\n</dict>\n</plist>\n");
    return text;
}

QString xdg_autostart_entry_text(const QString& application_name, const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << _quote_desktop_argument(argument);
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + _escape_desktop_string(application_name) +
           QStringLiteral("\nExec=") + _escape_desktop_string(quoted.join(u' ')) +
           QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
}

QString windows_run_command(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << _quote_windows_argument(argument);
    return quoted.join(u' ');
}

std::optional<QStringList> parse_desktop_exec_value(const QString& exec_value)
{
    const std::optional<QString> value = _unescape_desktop_string(exec_value);
    if (!value.has_value())
        return std::nullopt;
    QStringList arguments;
    QString current;
    bool in_argument = false;
    bool in_quotes = false;
    for (qsizetype i = 0; i < value->size(); ++i) {
        const QChar c = value->at(i);
        if (c == u'%') {
            if (i + 1 < value->size() && value->at(i + 1) == u'%')
                ++i;
            current += u'%';
            in_argument = true;
        } else if (in_quotes) {
            if (c == u'"') {
                in_quotes = false;
            } else if (c == u'\\') {
                if (++i == value->size())
                    return std::nullopt;
                current += value->at(i);
            } else {
                current += c;
            }
        } else if (c == u' ' || c == u'\t') {
            if (in_argument)
                arguments << current;
            current.clear();
            in_argument = false;
        } else if (c == u'"') {
            in_quotes = true;
            in_argument = true;
        } else {
            current += c;
            in_argument = true;
        }
    }
    if (in_quotes)
        return std::nullopt;
    if (in_argument)
        arguments << current;
    return arguments;
}

std::optional<QStringList> parse_launch_agent_program_arguments(const QByteArray& plist)
{
    QXmlStreamReader reader(plist);
    if (!reader.readNextStartElement() || reader.name() != QStringLiteral("plist"))
        return std::nullopt;
    if (!reader.readNextStartElement() || reader.name() != QStringLiteral("dict"))
        return std::nullopt;
    QStringList arguments;
    QString key;
    while (reader.readNextStartElement()) {
        if (reader.name() == QStringLiteral("key")) {
            key = reader.readElementText();
            continue;
        }
        if (key != QStringLiteral("ProgramArguments")) {
            reader.skipCurrentElement();
            continue;
        }
        if (reader.name() != QStringLiteral("array"))
            return std::nullopt;
        while (reader.readNextStartElement()) {
            if (reader.name() != QStringLiteral("string"))
                return std::nullopt;
            arguments << reader.readElementText();
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return arguments;
}

bool set_app_to_run_at_startup(const QString& application_name, const QStringList& arguments, bool run_at_startup,
                               const RunAtStartupPlatform& platform)
{
    const std::string system = _system(platform);
    if (system != "Windows" && system != "Darwin" && system != "Linux")
        return false;
    if (run_at_startup && arguments.isEmpty()) {
        // What kept the command from being made was logged there.
        Logger::loge("set_app_to_run_at_startup: no command to start " + application_name +
                     " at login; its entry is left as it is");
        return false;
    }
    if (system == "Windows")
        return _set_windows_autostart(application_name, arguments, run_at_startup, _registry(platform));
    if (system == "Darwin") {
        try {
            return _set_macos_autostart(application_name, arguments, run_at_startup);
        } catch (const std::exception& error) {
            Logger::loge("Failed to configure macOS LaunchAgent for " + application_name);
            Logger::logw("set_app_to_run_at_startup:", error.what());   // the file and the cause
            return false;
        }
    }
    if (system == "Linux") {
        try {
            return _set_linux_autostart(application_name, arguments, run_at_startup);
        } catch (const std::exception& error) {
            Logger::loge("Failed to configure XDG autostart for " + application_name);
            Logger::logw("set_app_to_run_at_startup:", error.what());   // the file and the cause
            return false;
        }
    }
    return false;
}

bool is_app_set_to_run_at_startup(const QString& application_name, const QStringList& arguments,
                                  const RunAtStartupPlatform& platform)
{
    if (arguments.isEmpty())
        return false;   // an entry that starts nothing is no registration
    const std::string system = _system(platform);
    if (system == "Windows") {
        RunAtStartupRegistry& registry = _registry(platform);
        if (!registry.open(false))
            return false;
        const std::optional<std::string> stored = registry.query_value(application_name.toStdString());
        registry.close();
        return stored.has_value() && *stored == windows_run_command(arguments).toStdString();
    }
    if (system == "Darwin")
        return _is_macos_autostart(application_name, arguments);
    if (system == "Linux")
        return _is_linux_autostart(application_name, arguments);
    return false;
}

QStringList run_at_startup_launch_arguments(const QStringList& environment)
{
    // The AppImage runtime hands APPIMAGE on to every program an AppImage starts (a terminal, a launcher): it names
    // this program only in a process that runs from an AppImage.
    std::optional<std::string> appimage;
    try {
        const PackageTree::PackageContext package = PackageTree::classified_process_context();
        if (package.kind == PackageTree::RuntimePackageKind::LinuxAppImage && package.environment)
            appimage = package.environment("APPIMAGE");
    } catch (const std::exception& error) {
        Logger::logw("run_at_startup_launch_arguments: the package is unknown, the executable is taken:", error.what());
    }
    if (appimage && !appimage->empty() && QDir::isAbsolutePath(QFile::decodeName(QByteArray::fromStdString(*appimage))))
        return run_at_startup_launch_arguments(QByteArray::fromStdString(*appimage), {});
    const QByteArray program = _executable_path_bytes();
    if (program.isEmpty()) {
        Logger::loge("run_at_startup_launch_arguments: the program's file was removed while it runs; no login entry "
                     "can start it");
        return {};
    }
    return run_at_startup_launch_arguments(program, environment);
}

QStringList run_at_startup_launch_arguments(const QByteArray& program, const QStringList& environment)
{
    const QString path = QFile::decodeName(program);
    // A desktop entry is UTF-8: a path that does not decode names another file, which no session could start.
    if (QFile::encodeName(path) != program) {
        Logger::loge("run_at_startup_launch_arguments: the program's path is not UTF-8, which no login entry can "
                     "hold: " + _printable_path(program));
        return {};
    }
    // A shell handed the path as $0 runs it where the path cannot be the command's first word.
    const QStringList through_shell = {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                       QStringLiteral("exec \"$0\" \"$@\""), path};
    // GLib and systemd's autostart look for the first word's file before they read its "%%" as "%", and so find
    // none and start nothing.
    if (environment.isEmpty())
        return path.contains(u'%') ? through_shell : QStringList{path};
    // env(1) takes every leading word with a "=" for one more variable, a program's path too.
    if (path.contains(u'='))
        return QStringList{QStringLiteral("env")} + environment + through_shell;
    return QStringList{QStringLiteral("env")} + environment + QStringList{path};
}
