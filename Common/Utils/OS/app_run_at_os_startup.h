#pragma once
#include <map>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

// Registers the application to start at login, removes that registration and checks it: one per-user entry
// per application name (Linux: an XDG autostart desktop entry; macOS: a LaunchAgent property list; Windows: a
// value under the Run key). The command is an argument list, program first; every store gets it quoted by its
// own rules, so paths with blanks or shell characters start as they are. No state; the caller's thread.

// The per-user Run key of the Windows registry. The real one exists only in the Windows build.
class RunAtStartupRegistry
{
public:
    virtual ~RunAtStartupRegistry() = default;
    virtual bool open(bool full_access) = 0;   // the Run key under the current user
    virtual bool set_value(const std::string& name, const std::string& data) = 0;
    virtual std::optional<std::string> query_value(const std::string& name) = 0;
    virtual bool delete_value(const std::string& name) = 0;
    virtual void close() = 0;
};

// The Run key kept in memory: the store of the Windows branch where there is no registry.
class InMemoryRunAtStartupRegistry : public RunAtStartupRegistry
{
public:
    bool open(bool full_access) override;
    bool set_value(const std::string& name, const std::string& data) override;
    std::optional<std::string> query_value(const std::string& name) override;
    bool delete_value(const std::string& name) override;
    void close() override { _open = false; }

    std::map<std::string, std::string> values;
    bool refuse_open = false;
    bool refuse_writes = false;

private:
    bool _open = false;
};

// Where a call looks: the system name ("Windows", "Darwin", "Linux"; empty is the running system) and, for
// Windows, the registry (null is the real one, or a process-wide in-memory one outside Windows).
struct RunAtStartupPlatform
{
    std::string system_name;
    RunAtStartupRegistry* registry = nullptr;
};

// True when the store now agrees with the request (unregistering nothing included); false on a failure
// (logged) or on another system (no line). An empty command is refused (logged): an older entry stays.
bool set_app_to_run_at_startup(const QString& application_name, const QStringList& arguments, bool run_at_startup,
                               const RunAtStartupPlatform& platform = {});
// True only when the entry exists and holds exactly this argument list, which is not empty. Writes no line.
bool is_app_set_to_run_at_startup(const QString& application_name, const QStringList& arguments,
                                  const RunAtStartupPlatform& platform = {});

// The command that starts this program again: the AppImage (APPIMAGE) when the package it runs from is one, as
// classified at each call, else the executable, with each "NAME=value" of `environment` set for it through env(1):
// what a development run needs and a login session does not give it. An AppImage carries its own and gets none.
// A path that cannot be the entry's first word ("%" with no env before it, "=" after env) is run by /bin/sh.
// Empty, with an error logged, when the program's path is no UTF-8: a desktop entry holds nothing else, so no entry
// could name the program.
QStringList run_at_startup_launch_arguments(const QStringList& environment = {});
// The same for `program`, its path's bytes as the file system holds them.
QStringList run_at_startup_launch_arguments(const QByteArray& program, const QStringList& environment);

// The entry files, at each call: in the home the user folder is formed in (UserFolderManager::homeFolder(): HOME
// when it is absolute, else the password file's), or below XDG_CONFIG_HOME when that is absolute. Empty when no
// home is known; the calls above then fail, logged.
QString _launchagent_path(const QString& application_name);
QString _xdg_autostart_path(const QString& application_name);

// The stores' texts, exposed for the probe and the tests.
QString launch_agent_plist_text(const QString& application_name, const QStringList& arguments);
QString xdg_autostart_entry_text(const QString& application_name, const QStringList& arguments);
QString windows_run_command(const QStringList& arguments);
// An Exec value split back into its arguments; none when it is malformed.
std::optional<QStringList> parse_desktop_exec_value(const QString& exec_value);
// The ProgramArguments of a LaunchAgent text; none when it is no such property list.
std::optional<QStringList> parse_launch_agent_program_arguments(const QByteArray& plist);
