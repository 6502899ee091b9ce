// Probe subcommand for the immersive camera profile manager.
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QTimer>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/Json.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Info.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Utils/BackwardsCompatibility.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "tools/orvel_probe/ProbeCommands.h"
#include "tools/orvel_probe/ProbeOptionValues.h"

namespace {

using orvel_json::Value;

const char* const USAGE =
    "usage: orvel_probe profiles --user-folder DIR [--steam-root DIR] COMMAND...\n"
    "commands: list | get SRC ID | add SRC ID JSON | save SRC ID JSON | duplicate DSTSRC DSTID SRCSRC SRCID |\n"
    "          rename SRC ID NEWID | delete SRC ID | download FILE | upload-folder SRC ID | wait MS | quit";

void _print(const Value& value)
{
    std::printf("%s\n", value.dump().c_str());   // one line
    std::fflush(stdout);
}

Value _text_or_null(const std::optional<QString>& text)
{
    return text ? Value(text->toStdString()) : Value(nullptr);
}

Value _id_json(const InGameCameraProfileId& id)
{
    Value out = Value::object();
    out["source"] = toInt(id.source());
    if (const auto* number = std::get_if<std::int64_t>(&id.id()))
        out["id"] = *number;
    else
        out["id"] = std::get<std::string>(id.id());
    return out;
}

Value _metadata_json(const InGameCameraProfileMetadata& metadata)
{
    Value out = Value::object();
    out["description"] = metadata.description().toStdString();
    out["author"] = metadata.author().toStdString();
    out["games"] = Value::array();
    for (const QString& game : metadata.games())
        out["games"].push_back(game.toStdString());
    out["genres"] = Value::array();
    for (const QString& genre : metadata.genres())
        out["genres"].push_back(genre.toStdString());
    return out;
}

Value _info_json(const InGameCameraProfileInfo& info)
{
    Value out = Value::object();
    out["id"] = _id_json(info.id());
    out["display_name"] = info.display_name().toStdString();
    out["mutable"] = info.is_mutable();
    out["metadata"] = _metadata_json(info.metadata());
    out["steam_workshop_info"] = info.steam_workshop_info()
                                     ? Value{{"published_file_id", info.steam_workshop_info()->published_file_id()}}
                                     : Value(nullptr);
    return out;
}

// Runs the commands one by one; "wait" hands the event loop the time, so timers fire in between.
class ProfileCommandRunner
{
public:
    ProfileCommandRunner(InGameCameraProfileManager& manager, ProbeArguments commands)
        : _manager(manager)
        , _commands(std::move(commands))
    {
    }

    void step()
    {
        try {
            while (_next < _commands.size()) {
                const std::string command = _take();
                if (command == "wait") {
                    // A negative wait would never fire: the script would hang.
                    const int ms = static_cast<int>(probe_whole("wait", _take(), 0, INT_MAX));
                    _print(Value{{"command", "wait"}, {"ms", ms}});
                    QTimer::singleShot(ms, [this] { step(); });
                    return;
                }
                if (command == "quit") {
                    _quit();
                    return;
                }
                _print(_run(command));
            }
        } catch (const ProbeUsageError& error) {
            std::fprintf(stderr, "%s\n%s\n", error.what(), USAGE);
            _exit_code = 2;
        } catch (const std::exception& error) {
            // A file the script names that cannot be read: no fault of the command line.
            std::fprintf(stderr, "%s\n", error.what());
            _exit_code = 1;
        }
        _quit();
    }

    int exit_code() const { return _exit_code; }

private:
    std::string _take()
    {
        if (_next >= _commands.size())
            throw ProbeUsageError("missing argument after " + (_next > 0 ? _commands[_next - 1] : std::string()));
        return _commands[_next++];
    }

    InGameCameraProfileId _take_id()
    {
        const int source = static_cast<int>(probe_whole("SRC", _take(), INT_MIN, INT_MAX));
        const std::string id = _take();
        if (source == toInt(InGameCameraProfileSource::STEAM) || source == toInt(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR))
            return InGameCameraProfileId(static_cast<InGameCameraProfileSource>(source),
                                         std::int64_t{probe_whole("ID", id, LLONG_MIN, LLONG_MAX)});
        return InGameCameraProfileId(static_cast<InGameCameraProfileSource>(source), id);
    }

    InGameCameraProfileSettingsConfig _take_settings()
    {
        return InGameCameraProfileManager::_profile_settings_config_from_json_dict(probe_json("JSON", _take()));
    }

    Value _run(const std::string& command)
    {
        Value out{{"command", command}};
        if (command == "list") {
            out["profiles"] = Value::array();
            for (const InGameCameraProfileInfo& info : _manager.get_profile_infos())
                out["profiles"].push_back(_info_json(info));
        } else if (command == "get") {
            const InGameCameraProfileId id = _take_id();
            const std::optional<InGameCameraProfileSettingsConfig> cfg = _manager.get_profile_settings_config(id);
            out["settings"] = cfg ? InGameCameraProfileManager::_profile_settings_config_to_json_dict(*cfg) : Value(nullptr);
        } else if (command == "add") {
            const InGameCameraProfileId id = _take_id();
            out["ok"] = _manager.add_profile(id, _take_settings());
        } else if (command == "save") {
            const InGameCameraProfileId id = _take_id();
            _manager.save_profile_settings_config(id, _take_settings());
            out["pending"] = _manager._has_pending_save(id);
        } else if (command == "duplicate") {
            const InGameCameraProfileId destination = _take_id();
            out["ok"] = _manager.duplicate_profile(destination, _take_id());
        } else if (command == "rename") {
            const InGameCameraProfileId id = _take_id();
            out["ok"] = _manager.rename_profile(id, InGameCameraProfileId(InGameCameraProfileSource::LOCAL, _take()));
        } else if (command == "delete") {
            out["ok"] = _manager.delete_profile(_take_id());
        } else if (command == "download") {
            const std::string text = read_file_bytes(_take());
            const auto [ok, path] = _manager.saveSteamWorkshopDownloadedProfileJsonStr(QString::fromStdString(text));
            out["ok"] = ok;
            out["path"] = path.toStdString();
        } else if (command == "upload-folder") {
            const auto [folder, error] = _manager.prepare_profile_folder_for_workshop_upload(_take_id());
            out["folder"] = _text_or_null(folder);
            out["error"] = _text_or_null(error);
        } else {
            throw ProbeUsageError("unknown command " + command);
        }
        return out;
    }

    // The application's quit order: pending profile saves first, then the event loop ends.
    void _quit()
    {
        _manager.flush_all_pending_saves();
        if (_next > 0 && _commands[_next - 1] == "quit")
            _print(Value{{"command", "quit"}});
        QCoreApplication::exit(_exit_code);
    }

    InGameCameraProfileManager& _manager;
    ProbeArguments _commands;
    std::size_t _next = 0;
    int _exit_code = 0;
};

}   // namespace

// profiles --user-folder DIR [--steam-root DIR] COMMAND...: one manager, the commands in order, one JSON line each.
int probe_profiles(const ProbeArguments& arguments)
{
    std::optional<std::string> user_folder;
    std::optional<std::string> steam_root;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        if (arguments[i] == "--user-folder" && i + 1 < arguments.size())
            user_folder = arguments[++i];
        else if (arguments[i] == "--steam-root" && i + 1 < arguments.size())
            steam_root = arguments[++i];
        else
            break;
    }
    if (!user_folder)
        throw ProbeUsageError(USAGE);

    Info::initialize(AppInfo());
    InGameCameraProfileManager manager(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, tr_global(UIStrings::PROFILE_NAME_DEFAULT()).toStdString()),
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, tr_global(UIStrings::PROFILE_NAME_FOR_OPENTRACK()).toStdString()),
        steam_root, nullptr, {}, std::filesystem::path(*user_folder));
    // The application's two built-in profiles.
    manager.add_profile(manager.DEFAULT_PROFILE_ID, DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG(), true);
    manager.add_profile(manager.DEFAULT_PROFILE_ID_FOR_OPENTRACK,
                        convertLegacyGamingHeadTrackingOutputSettingsToInGameCameraSettingsConfig(
                            LEGACY_GAMING_HEAD_TRACKING_OUTPUT_SETTINGS_CONFIG_DEFAULT_FOR_OPENTRACK_APP(),
                            ScreenInfos::get_invalid_configuration(),
                            InGameCameraProfileMetadata(tr_global(UIStrings::PROFILE_FOR_OPENTRACK_METADATA_DESCRIPTION()))));
    ProfileCommandRunner runner(manager, ProbeArguments(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end()));
    QTimer::singleShot(0, [&runner] { runner.step(); });
    return QCoreApplication::exec();
}
