// orvel_probe autostart: run-at-login registration of the three systems, and the texts each store receives.
#include <cstdio>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "Common/Utils/OS/app_run_at_os_startup.h"
#include "tools/orvel_probe/ProbeCommands.h"

namespace {

struct AutostartRequest
{
    std::string action;
    std::string system;
    std::optional<QString> name;
    QStringList arguments;
};

int _autostart_usage()
{
    std::fputs("usage: orvel_probe autostart set|remove|check [--system Linux|Darwin|Windows] --name NAME -- PROGRAM "
               "[ARG...]\n"
               "       orvel_probe autostart plist --name NAME -- PROGRAM [ARG...]\n"
               "       orvel_probe autostart windows-command -- PROGRAM [ARG...]\n",
               stderr);
    return 2;
}

std::optional<AutostartRequest> _parse(const ProbeArguments& arguments)
{
    if (arguments.empty())
        return std::nullopt;
    AutostartRequest request{arguments[0], {}, std::nullopt, {}};
    std::size_t i = 1;
    for (; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (i + 1 >= arguments.size())
            return std::nullopt;
        if (arguments[i] == "--system" && (request.action == "set" || request.action == "remove" ||
                                           request.action == "check")) {
            request.system = arguments[++i];
            if (request.system != "Linux" && request.system != "Darwin" && request.system != "Windows")
                return std::nullopt;
        } else if (arguments[i] == "--name" && request.action != "windows-command") {
            request.name = QString::fromStdString(arguments[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (i >= arguments.size())
        return std::nullopt;
    for (++i; i < arguments.size(); ++i)
        request.arguments << QString::fromStdString(arguments[i]);
    if (request.arguments.isEmpty())
        return std::nullopt;
    if (request.action != "windows-command" && (!request.name.has_value() || request.name->isEmpty()))
        return std::nullopt;
    return request;
}

void _print(const QString& text)
{
    std::fputs(text.toStdString().c_str(), stdout);
}

}   // namespace

int probe_autostart(const ProbeArguments& arguments)
{
    const std::optional<AutostartRequest> request = _parse(arguments);
    if (!request.has_value())
        return _autostart_usage();
    const RunAtStartupPlatform platform{request->system, nullptr};
    if (request->action == "set" || request->action == "remove") {
        const bool done =
            set_app_to_run_at_startup(*request->name, request->arguments, request->action == "set", platform);
        _print(done ? QStringLiteral("true\n") : QStringLiteral("false\n"));
        return 0;
    }
    if (request->action == "check") {
        _print(is_app_set_to_run_at_startup(*request->name, request->arguments, platform) ? QStringLiteral("true\n")
                                                                                          : QStringLiteral("false\n"));
        return 0;
    }
    if (request->action == "plist") {
        _print(launch_agent_plist_text(*request->name, request->arguments));
        return 0;
    }
    if (request->action == "windows-command") {
        _print(windows_run_command(request->arguments) + u'\n');
        return 0;
    }
    return _autostart_usage();
}
