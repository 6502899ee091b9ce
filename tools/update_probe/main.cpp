// update_probe: drives the software update pieces from the shell for review.
//   sign --private-key B64 FILE                 prints the detached signature text of FILE
//   verify --public-key B64 FILE SIGFILE        exit 0, or 1 with the error on stderr
//   feed-url --base URL [--token T] PATH        prints build_url and build_url_for_logging
//   redact [--token T] TEXT                     prints the redacted text
//   check CHANNEL | stage CHANNEL --config-ini FILE --state-dir DIR --public-key B64 [--build-id N]
//         [--version V] [--locale L] [--system NAME]
//     runs one controller and prints every record it emits as one JSON line with sorted keys; exit 0 after the
//     operation's FINISHED or FAILED, 3 after 60 s without one. Debug lines go to the user folder's log.txt.
//   install [--no-relaunch]          installs the staged update of the "stable" channel; prints the apply records
//                                    and the shutdown request; exit 0 after FINISHED or FAILED
//   quit [CHANNEL --automatic]       the quit step: optionally configures automatic updates of CHANNEL first, then
//                                    prepare_staged_update_for_quit and stop
//   configure CHANNEL [--automatic]  configure_automatic_updates; exits at once, no timer is waited for
//   downgrade CHANNEL                prints true or false
//     these four take the common options of check and stage.
//   pretty-version TEXT              the version as the update section shows it
//   action-texts SYSTEM              the available and the ready action labels, one per line
//   uri build ACTION BUILD | uri parse URI | uri find ARG...
//                                    a notification activation URI; parse prints [ACTION, BUILD] or null;
//                                    find takes the whole argument list, program path first
//   notify available|ready --version V --build B --primary LABEL [--body TEXT] [--twice] [--seconds S]
//                                    shows the notification (offscreen, hidden tray icon), prints each click as
//                                    {"signal", "kind", "build_id"}, ends the manager at the first click or
//                                    after S seconds (5)
//   release-notes-dialog --html FILE [--version V] [--installed] [--click URL]...
//                                    shows the dialog offscreen, clicks each URL, prints title, context, opened
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QTimer>
#include <nlohmann/json.hpp>

#include "Common/Updater/feed_config.h"
#include "Common/Updater/metadata_signature.h"
#include "Common/Updater/updater.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/RegularFile.h"
#include "Hushlens/AppPrepare.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"
#include "tools/update_probe/NotificationCommands.h"

namespace {

constexpr int PROBE_TIME_LIMIT_MS = 60000;

struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
};

// Options that stand alone; their value is "1".
const char* const FLAGS[] = {"--no-relaunch", "--automatic", "--twice", "--installed"};

// The common options of the controller commands.
const std::set<std::string> CONTROLLER_OPTIONS{"config-ini", "state-dir", "public-key", "build-id", "version", "locale",
                                               "system"};

// Each command's options, by name without "--": one it does not take is a mistyped word, not a value to ignore.
std::optional<std::set<std::string>> _options_of(const std::string& command)
{
    auto with = [](std::set<std::string> names, std::initializer_list<const char*> more) {
        names.insert(more.begin(), more.end());
        return names;
    };
    if (command == "sign")
        return std::set<std::string>{"private-key"};
    if (command == "verify")
        return std::set<std::string>{"public-key"};
    if (command == "feed-url")
        return std::set<std::string>{"base", "token"};
    if (command == "redact")
        return std::set<std::string>{"token"};
    if (command == "check" || command == "stage" || command == "downgrade")
        return CONTROLLER_OPTIONS;
    if (command == "install")
        return with(CONTROLLER_OPTIONS, {"no-relaunch"});
    if (command == "quit" || command == "configure")
        return with(CONTROLLER_OPTIONS, {"automatic"});
    if (command == "notify")
        return std::set<std::string>{"version", "build", "primary", "body", "twice", "seconds"};
    return std::nullopt;
}

// "--name value" pairs, flags and positional words; false, with the reason on stderr, for an option the command does
// not take or one without its value.
bool _parse(int argc, char** argv, int first, const std::set<std::string>& known, Arguments& out)
{
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            out.positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (known.count(name) == 0) {
            std::cerr << "unknown option " << word << "\n";
            return false;
        }
        if (std::find(std::begin(FLAGS), std::end(FLAGS), word) != std::end(FLAGS)) {
            out.options[name] = std::string("1");
        } else {
            if (i + 1 >= argc) {
                std::cerr << word << " requires a value\n";
                return false;
            }
            out.options[name] = argv[++i];
        }
    }
    return true;
}

std::optional<std::string> _option(const Arguments& arguments, const std::string& name)
{
    const auto it = arguments.options.find(name);
    return it == arguments.options.end() ? std::nullopt : std::optional<std::string>(it->second);
}

int _usage()
{
    std::cerr << "usage: update_probe sign|verify|feed-url|redact|check|stage|install|quit|configure|downgrade|"
                 "pretty-version|action-texts|uri|notify|release-notes-dialog ...\n";
    return 2;
}

int _sign(const Arguments& arguments)
{
    const auto key = _option(arguments, "private-key");
    if (!key || arguments.positional.size() != 1)
        return _usage();
    try {
        std::cout << metadata_signature::sign_bytes(read_file_bytes(arguments.positional[0]), *key) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

int _verify(const Arguments& arguments)
{
    const auto key = _option(arguments, "public-key");
    if (!key || arguments.positional.size() != 2)
        return _usage();
    try {
        metadata_signature::verify_bytes(read_file_bytes(arguments.positional[0]),
                                         read_file_bytes(arguments.positional[1]), *key);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

int _feed_url(const Arguments& arguments)
{
    const auto base = _option(arguments, "base");
    if (!base || arguments.positional.size() != 1)
        return _usage();
    const UpdateFeedConfig config(*base, _option(arguments, "token").value_or(""));
    try {
        std::cout << config.build_url(arguments.positional[0]) << "\n"
                  << config.build_url_for_logging(arguments.positional[0]) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

int _redact(const Arguments& arguments)
{
    if (arguments.positional.size() != 1)
        return _usage();
    std::cout << redact_sas_token_from_text(arguments.positional[0], _option(arguments, "token").value_or("")) << "\n";
    return 0;
}

void _print(const char* signal_name, const UpdateJson& fields)
{
    UpdateJson line = fields;
    line["signal"] = signal_name;
    // Through the sorted kind of JSON value: one line, keys in order at every level.
    std::cout << nlohmann::json::parse(line.dump()).dump() << std::endl;
}

// The user folder's log.txt under $HOME, debug lines included.
void _log_into_user_folder()
{
    Logger::ENABLE_DEBUG_LOG = true;
    if (!UserFolderManager::setName(Info::app_product_name().toStdString()))
        return;
    try {
        UserFolderManager::createUserFolderIfNonExisting();
    } catch (const std::exception& error) {
        std::cerr << "update_probe: " << error.what() << "\n";
        return;
    }
    // As the program's own log: a regular file only, and no wait on the way (a FIFO there would hold the probe).
    try {
        Logger::set_output_fd_for_testing(regular_file::open(
            UserFolderManager::logFilePath(), O_WRONLY | O_CREAT | O_APPEND, 0644, "update_probe: cannot open the log"));
    } catch (const std::filesystem::filesystem_error& error) {
        // Not the standard output: that holds the records, one JSON document a line.
        std::cerr << error.what() << "; the lines go to the standard error\n";
        Logger::set_output_fd_for_testing(STDERR_FILENO);
    }
}

int _run_controller(const std::string& operation, int argc, char** argv, const Arguments& arguments)
{
    const auto config_path = _option(arguments, "config-ini");
    const auto state_dir = _option(arguments, "state-dir");
    const auto public_key = _option(arguments, "public-key");
    const bool automatic = _option(arguments, "automatic").has_value();
    const std::size_t expected_words = operation == "install" ? 0 : operation == "quit" ? (automatic ? 1 : 0) : 1;
    if (!config_path || !state_dir || !public_key || arguments.positional.size() != expected_words)
        return _usage();
    const std::size_t channels = arguments.positional.size();
    const std::string channel = channels == 1 ? arguments.positional[0] : std::string();

    // A test tool: only here may the key, build and version of the process come from options.
    NamedValues info = AppInfo();
    info["UPDATE_METADATA_PUBLIC_KEY_BASE64"] = QString::fromStdString(*public_key);
    if (const auto build = _option(arguments, "build-id"))
        info["BUILD_ID"] = QString::fromStdString(*build);
    if (const auto version = _option(arguments, "version"))
        info["version"] = QString::fromStdString(*version);
    Info::initialize(info);

    QCoreApplication app(argc, argv);
    _log_into_user_folder();
    std::optional<std::string> ini_text;
    try {
        ini_text = read_file_bytes(*config_path);
    } catch (const std::exception& error) {
        std::cerr << "update_probe: " << error.what() << "\n";
    }
    const ConfigIni config = AppPrepare::config_from_ini_text(ini_text);

    SoftwareUpdateController controller(config, nullptr, std::filesystem::path(*state_dir),
                                        _option(arguments, "locale").value_or("en_US"));
    if (const auto system = _option(arguments, "system"))
        controller.set_system_name_for_testing(*system);

    int exit_code = 3;
    auto finish_on = [&](SoftwareUpdateOperationPhase phase) {
        if (phase != SoftwareUpdateOperationPhase::STARTED) {
            exit_code = 0;
            app.quit();
        }
    };
    QObject::connect(&controller, &SoftwareUpdateController::metadataRefreshStatusChanged, &app,
                     [](const MetadataRefreshStatus& s) { _print("metadataRefreshStatusChanged", to_json(s)); });
    QObject::connect(&controller, &SoftwareUpdateController::updateCheckStatusChanged, &app,
                     [&](const UpdateCheckStatus& s) {
                         _print("updateCheckStatusChanged", to_json(s));
                         if (operation == "check")
                             finish_on(s.phase());
                     });
    QObject::connect(&controller, &SoftwareUpdateController::updateStageStatusChanged, &app,
                     [&](const UpdateStageStatus& s) {
                         _print("updateStageStatusChanged", to_json(s));
                         if (operation == "stage")
                             finish_on(s.phase());
                     });
    QObject::connect(&controller, &SoftwareUpdateController::updateStageProgressChanged, &app,
                     [](const UpdateStageProgressStatus& s) { _print("updateStageProgressChanged", to_json(s)); });
    QObject::connect(&controller, &SoftwareUpdateController::updateApplyStatusChanged, &app,
                     [&](const UpdateApplyStatus& s) {
                         _print("updateApplyStatusChanged", to_json(s));
                         if (operation == "install")
                             finish_on(s.phase());
                     });
    QObject::connect(&controller, &SoftwareUpdateController::applicationShutdownRequested, &app,
                     [] { _print("applicationShutdownRequested", UpdateJson::object()); });

    // These return with their call; what they emit on the way is printed all the same.
    if (operation == "configure") {
        controller.configure_automatic_updates(automatic, channel);
        controller.stop();
        return 0;
    }
    if (operation == "downgrade") {
        std::cout << (controller.detect_manual_downgrade(channel) ? "true" : "false") << std::endl;
        controller.stop();
        return 0;
    }
    if (operation == "quit") {
        if (!channel.empty())
            controller.configure_automatic_updates(true, channel);
        controller.prepare_staged_update_for_quit();
        controller.stop();
        return 0;
    }

    QTimer::singleShot(0, &app, [&] {
        if (operation == "check")
            controller.check_now(channel);
        else if (operation == "stage")
            controller.stage_update(channel);
        else
            controller.install_staged_update(!_option(arguments, "no-relaunch").has_value());
    });
    QTimer::singleShot(PROBE_TIME_LIMIT_MS, &app, [&] { app.quit(); });
    app.exec();
    controller.stop();
    return exit_code;
}

int _notify(int argc, char** argv, const Arguments& arguments)
{
    update_probe::NotifyOptions options;
    const auto version = _option(arguments, "version");
    const auto build = _option(arguments, "build");
    const auto primary = _option(arguments, "primary");
    if (arguments.positional.size() != 1 || !version || !build || !primary)
        return _usage();
    options.kind = arguments.positional[0];
    options.version = *version;
    options.build = *build;
    options.primary = *primary;
    options.body = _option(arguments, "body");
    options.twice = _option(arguments, "twice").has_value();
    if (const auto seconds = _option(arguments, "seconds")) {
        const auto given = tool_args::whole(*seconds, 0, 86400);
        if (!given)
            return _usage();
        options.seconds = static_cast<int>(*given);
    }
    const int code = update_probe::notify(argc, argv, options);
    return code == 2 ? _usage() : code;
}

// --click may be given many times, so this one reads its own options.
int _release_notes_dialog(int argc, char** argv)
{
    update_probe::ReleaseNotesOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--installed") {
            options.installed = true;
        } else if ((word == "--html" || word == "--version" || word == "--click") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (word == "--html")
                options.html_path = value;
            else if (word == "--version")
                options.version = value;
            else
                options.clicks.push_back(value);
        } else {
            return _usage();
        }
    }
    if (options.html_path.empty())
        return _usage();
    return update_probe::release_notes_dialog(argc, argv, options);
}

int _run_tool(int argc, char** argv)
{
    if (argc < 2)
        return _usage();
    const std::string command = argv[1];
    // These take their words as given: an activation URI or argument list may hold anything.
    if (command == "pretty-version" || command == "action-texts" || command == "uri") {
        const std::vector<std::string> words(argv + 2, argv + argc);
        const int code = command == "pretty-version" ? update_probe::pretty_version(words)
                         : command == "action-texts" ? update_probe::action_texts(words)
                                                     : update_probe::uri(words);
        return code == 2 ? _usage() : code;
    }
    if (command == "release-notes-dialog")
        return _release_notes_dialog(argc, argv);
    const auto known = _options_of(command);
    if (!known)
        return _usage();
    Arguments arguments;
    if (!_parse(argc, argv, 2, *known, arguments))
        return _usage();
    if (command == "sign")
        return _sign(arguments);
    if (command == "verify")
        return _verify(arguments);
    if (command == "feed-url")
        return _feed_url(arguments);
    if (command == "redact")
        return _redact(arguments);
    if (command == "check" || command == "stage" || command == "install" || command == "quit" || command == "configure"
        || command == "downgrade")
        return _run_controller(command, argc, argv, arguments);
    if (command == "notify")
        return _notify(argc, argv, arguments);
    return _usage();
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("update_probe", _run_tool(argc, argv));
}
