// Probe subcommand for the install-scope manager: sends requests in order inside an event loop and prints every
// signal the manager emits as one JSON line. The user folder comes from HOME.
#include <cstdio>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "Common/Utils/Json.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/game_connection_runtime_assets.h"
#include "Hushlens/Backend/game_install_scope_manager.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

using orvel_json::Value;

const char* const USAGE =
    "usage: orvel_probe install-scopes [--default-mode M] [--raw-base URL] [--seconds S] [--debug] REQUEST...\n"
    "  refresh | configure-discovered | configure ID MODE | install ID | add LOCATION RUNNER MODE NAME |\n"
    "  runner ID RUNNER MODE NAME | remove ID   (modes by name: NOT_INSTALLED, COMPATIBILITY, OPTIMIZED)";

template <class Enum>
std::string _name(Enum member)
{
    return std::string(memberName(member));
}

NPClientInterfaceMode _mode(const std::string& text)
{
    for (const NPClientInterfaceMode mode :
         {NPClientInterfaceMode::NOT_INSTALLED, NPClientInterfaceMode::COMPATIBILITY, NPClientInterfaceMode::OPTIMIZED}) {
        if (text == memberName(mode))
            return mode;
    }
    throw ProbeUsageError("unknown mode " + text + "\n" + USAGE);
}

Value _record(const GameInstallScopeConfig& scope)
{
    return Value{
        {"stable_id", scope.stable_id().toStdString()},
        {"source", _name(scope.source())},
        {"target_type", _name(scope.target_type())},
        {"user_facing_label", scope.user_facing_label().toStdString()},
        {"install_scope_impact_summary", scope.install_scope_impact_summary().toStdString()},
        {"prefix_or_bottle_path", scope.prefix_or_bottle_path().toStdString()},
        {"app_id_or_game_identifier", scope.app_id_or_game_identifier().toStdString()},
        {"runner_path", scope.runner_path().toStdString()},
        {"runner_source", scope.runner_source().toStdString()},
        {"npclient_interface_mode", _name(scope.npclient_interface_mode())},
        {"managed_state", _name(scope.managed_state())},
        {"readiness_status", _name(scope.readiness_status())},
        {"readiness_error_details", scope.readiness_error_details().toStdString()},
        {"last_verification_timestamp_sec", scope.last_verification_timestamp_sec()},
        {"schema_version", scope.schema_version()},
    };
}

void _print(const Value& line)
{
    // One line per signal.
    std::printf("%s\n", orvel_json::dump(line, orvel_json::WriteOptions{.indent = 0, .line_end = ""}).c_str());
    std::fflush(stdout);
}

// One request and the words it takes.
struct Request {
    std::string name;
    std::vector<std::string> words;
};

std::size_t _word_count(const std::string& name)
{
    if (name == "refresh" || name == "configure-discovered")
        return 0;
    if (name == "install" || name == "remove")
        return 1;
    if (name == "configure")
        return 2;
    if (name == "add" || name == "runner")
        return 4;
    throw ProbeUsageError("unknown request " + name + "\n" + USAGE);
}

void _send(GameInstallScopeManager& manager, const Request& request)
{
    const auto word = [&](std::size_t i) { return QString::fromStdString(request.words[i]); };
    if (request.name == "refresh")
        manager.start_install_scopes_refresh();
    else if (request.name == "configure-discovered")
        manager.configure_discovered_install_scopes_async();
    else if (request.name == "configure")
        manager.configure_install_scope_npclient_mode_async(word(0), _mode(request.words[1]));
    else if (request.name == "install")
        manager.configure_install_scope_current_npclient_mode_async(word(0));
    else if (request.name == "add")
        manager.add_custom_install_scope_async(word(0), word(1), _mode(request.words[2]), word(3));
    else if (request.name == "runner")
        manager.update_install_scope_runner_async(word(0), word(1), _mode(request.words[2]), word(3));
    else if (request.name == "remove")
        manager.remove_custom_install_scope_async(word(0));
}

}   // namespace

int probe_install_scopes(const ProbeArguments& arguments)
{
    NPClientInterfaceMode default_mode = NPClientInterfaceMode::COMPATIBILITY;
    GameConnectionRuntimeAssetsManager::Options options;
    double seconds = 60.0;
    std::vector<Request> requests;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw ProbeUsageError(argument + " needs a value\n" + USAGE);
            return arguments[++i];
        };
        if (argument == "--default-mode") {
            default_mode = _mode(value());
        } else if (argument == "--raw-base") {
            options.raw_base_url = value();
        } else if (argument == "--seconds") {
            const auto given = tool_args::number(value(), 0.0, 86400.0);
            if (!given)
                throw ProbeUsageError(std::string("--seconds needs a number from 0 to 86400\n") + USAGE);
            seconds = *given;
        } else if (argument == "--debug") {
            Logger::set_output_fd_for_testing(2);
            Logger::ENABLE_DEBUG_LOG = true;
        } else {
            Request request{argument, {}};
            const std::size_t count = _word_count(argument);
            if (i + count >= arguments.size())
                throw ProbeUsageError(argument + " takes " + std::to_string(count) + " words\n" + USAGE);
            for (std::size_t k = 0; k < count; ++k)
                request.words.push_back(arguments[++i]);
            // A mode is checked here, before the manager starts on the requests ahead of it.
            if (request.name == "configure")
                _mode(request.words[1]);
            else if (request.name == "add" || request.name == "runner")
                _mode(request.words[2]);
            requests.push_back(std::move(request));
        }
    }
    if (requests.empty())
        throw ProbeUsageError(USAGE);
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    if (!UserFolderManager::setName(Info::app_product_name().toStdString()))
        throw std::runtime_error("cannot determine the user folder");

    GameConnectionRuntimeAssetsManager runtime_assets_manager(options);
    GameInstallScopeManager manager(&runtime_assets_manager, default_mode);
    QObject receiver;
    // Queued to this thread, as the main window receives them.
    QObject::connect(&manager, &GameInstallScopeManager::installScopesRefreshStarted, &receiver,
                     [] { _print(Value{{"signal", "installScopesRefreshStarted"}}); }, Qt::QueuedConnection);
    QObject::connect(&manager, &GameInstallScopeManager::installScopeDiscoveredOrChanged, &receiver,
                     [](const GameInstallScopeConfig& scope) {
                         _print(Value{{"signal", "installScopeDiscoveredOrChanged"}, {"scope", _record(scope)}});
                     },
                     Qt::QueuedConnection);
    QObject::connect(&manager, &GameInstallScopeManager::installScopesRefreshFinished, &receiver,
                     [](const GameInstallScopeConfigList& list) {
                         Value scopes = Value::array();
                         for (const GameInstallScopeConfig& scope : list.install_scopes)
                             scopes.push_back(_record(scope));
                         _print(Value{{"signal", "installScopesRefreshFinished"}, {"scopes", scopes}});
                     },
                     Qt::QueuedConnection);
    for (const Request& request : requests)
        _send(manager, request);
    QElapsedTimer waited;
    waited.start();
    while (!manager.is_idle() && waited.elapsed() < static_cast<qint64>(seconds * 1000.0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    manager.stop();
    QCoreApplication::processEvents();
    return 0;
}
