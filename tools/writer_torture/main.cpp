// Kill torture of the files the program writes for the user (developer tool, not shipped). Each round starts a
// child that rewrites one file through the program's own writer as fast as it can, kills it with SIGKILL at a
// random moment, then reads the file through the program's own reader as the next start would: it must load and
// hold the content of the last write the child finished or of the one it was in, never a mix, a cut or nothing.
//
//   writer_torture --mode MODE [--rounds N] [--seed S] [--max-delay-us U] [--folder DIR]
//
// MODE: custom-prefixes (the user's list custom_wine_prefixes.json), manifest (the install-scope manifest.json),
// profile (an immersive camera profile saved through the profile manager), profile-import (a community download saved
// as a profile), prefix (a prefix wired and reverted against the stand-in wine; checked after the next start has
// finished what the kill left), appimage-stage (the AppImage rewritten by a staging, killed with its update tool and
// checked after the next start) or staged-update (the record of a staged update).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "Common/Updater/updater.h"
#include "Hushlens/ConfigIni.h"
#include "Common/Utils/Json.h"
#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "Hushlens/Info.h"
#include "tools/kill_rounds/KillRounds.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

namespace {

namespace fs = std::filesystem;
namespace wpm = wine_and_proton_manager;
using orvel_json::Value;

constexpr const char* USER_FOLDER_NAME = "Orvel Eye Zevarez";

// What one generation writes; lengths and counts vary with it, so a cut or mixed file cannot pass for a whole one.
std::string _marker(std::int64_t generation, int part)
{
    return "gen-" + std::to_string(generation) + "-" + std::to_string(part) + "-"
        + std::string(static_cast<std::size_t>((generation * 7 + part) % 61), 'x');
}

int _parts(std::int64_t generation)
{
    return static_cast<int>(generation % 5) + 1;
}

// The generation a set of markers spells, or a description of what is wrong with them.
struct Reading {
    std::optional<std::int64_t> generation;   // 0: nothing written yet
    std::string problem;
};

Reading _generation_of(const std::vector<std::string>& markers)
{
    if (markers.empty())
        return {0, {}};
    std::optional<std::int64_t> generation;
    for (std::size_t part = 0; part < markers.size(); ++part) {
        const std::string& marker = markers[part];
        if (!marker.starts_with("gen-"))
            return {std::nullopt, "an entry holds " + marker.substr(0, 60)};
        const std::int64_t found = std::atoll(marker.c_str() + 4);
        if (marker != _marker(found, static_cast<int>(part)))
            return {std::nullopt, "entry " + std::to_string(part) + " is cut or altered: " + marker.substr(0, 60)};
        if (generation && *generation != found)
            return {std::nullopt, "entries mix writes " + std::to_string(*generation) + " and " + std::to_string(found)};
        generation = found;
    }
    if (static_cast<int>(markers.size()) != _parts(*generation))
        return {std::nullopt, "write " + std::to_string(*generation) + " has " + std::to_string(markers.size())
                                  + " of its " + std::to_string(_parts(*generation)) + " entries"};
    return {generation, {}};
}

// One writer under test. The child calls `prepare` once and then `write` generation after generation; the parent
// calls `read` after each kill.
struct Writer {
    std::function<void()> set_up = [] {};   // parent, once before the rounds
    std::function<void()> prepare;
    std::function<void(std::int64_t generation)> write;
    std::function<Reading()> read;
    fs::path file;   // relative to the user folder
    int states = 0;   // 0: a reading names the generation; N: only the generation modulo N can be read
    int max_delay_us = 150000;   // writes sync to disk, so a round needs time to reach one
};

fs::path _user_folder()
{
    return fs::path(UserFolderManager::userFolderPath());
}

// --- custom_wine_prefixes.json ---------------------------------------------------------------------------------------

Writer _custom_prefixes_writer()
{
    Writer writer;
    writer.file = "custom_wine_prefixes.json";
    writer.prepare = [] {};
    writer.write = [](std::int64_t generation) {
        std::vector<wpm::CustomPrefixRecord> records;
        for (int part = 0; part < _parts(generation); ++part)
            records.push_back({"/prefixes/" + std::to_string(part), _marker(generation, part), ""});
        wpm::_write_custom_prefix_records(records);
    };
    writer.read = [] {
        std::vector<std::string> markers;
        for (const wpm::CustomPrefixRecord& record : wpm::_load_custom_prefix_records())
            markers.push_back(record.display_name);
        return _generation_of(markers);
    };
    return writer;
}

// --- game_install_scopes/manifest.json -------------------------------------------------------------------------------

Writer _manifest_writer()
{
    Writer writer;
    writer.file = fs::path("game_install_scopes") / "manifest.json";
    writer.prepare = [] {};
    writer.write = [](std::int64_t generation) {
        wpm::ManifestDocument document = wpm::_empty_game_install_scopes_manifest();
        for (int part = 0; part < _parts(generation); ++part)
            document["scopes"]["scope-" + std::to_string(part)] = Value{{"marker", _marker(generation, part)}};
        wpm::_write_game_install_scopes_manifest(document);
    };
    writer.read = [] {
        const wpm::ManifestDocument document = wpm::_read_game_install_scopes_manifest();
        std::vector<std::string> markers;
        for (int part = 0;; ++part) {
            const std::string key = "scope-" + std::to_string(part);
            if (!document["scopes"].contains(key))
                break;
            const Value& record = document["scopes"][key];
            markers.push_back(record.is_object() && record.contains("marker") && record["marker"].is_string()
                                  ? record["marker"].get<std::string>()
                                  : std::string("no marker"));
        }
        if (markers.size() != document["scopes"].size())
            return Reading{std::nullopt, "the manifest holds scopes of no write"};
        return _generation_of(markers);
    };
    return writer;
}

// --- an immersive camera profile ------------------------------------------------------------------------------------

const InGameCameraProfileId TORTURE_PROFILE(InGameCameraProfileSource::LOCAL, std::string("Torture"));

std::unique_ptr<InGameCameraProfileManager> _profile_manager()
{
    return std::make_unique<InGameCameraProfileManager>(
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default")),
        InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("OpenTrack")), std::nullopt, nullptr,
        InGameCameraProfileManager::MonotonicClock{}, _user_folder());
}

std::string _profile_description(std::int64_t generation)
{
    std::string description;
    for (int part = 0; part < _parts(generation); ++part)
        description.append(part == 0 ? "" : "|").append(_marker(generation, part));
    return description;
}

InGameCameraProfileSettingsConfig _profile_settings(std::int64_t generation)
{
    return InGameCameraProfileManager::_profile_settings_config_from_json_dict(
        Value{{"metadata", Value{{"description", _profile_description(generation)}}}});
}

Reading _generation_of_profile(const InGameCameraProfileSettingsConfig& settings)
{
    const std::string description = settings.metadata().description().toStdString();
    std::vector<std::string> markers;
    for (std::size_t at = 0; at <= description.size();) {
        const std::size_t end = std::min(description.find('|', at), description.size());
        markers.push_back(description.substr(at, end - at));
        at = end + 1;
    }
    if (markers.size() == 1 && markers.front().empty())
        return Reading{std::nullopt, "the profile lost its content"};
    return _generation_of(markers);
}

Writer _profile_writer()
{
    auto manager = std::make_shared<std::unique_ptr<InGameCameraProfileManager>>();
    Writer writer;
    writer.file = fs::path("profiles") / "ImmersiveCamera" / "Torture.json";
    writer.prepare = [manager] {
        *manager = _profile_manager();
        if (!(*manager)->get_profile_settings_config(TORTURE_PROFILE))
            (*manager)->add_profile(TORTURE_PROFILE, _profile_settings(0));
    };
    writer.write = [manager](std::int64_t generation) {
        (*manager)->save_profile_settings_config(TORTURE_PROFILE, _profile_settings(generation));
        (*manager)->flush_all_pending_saves();
    };
    writer.read = [] {
        const auto reader = _profile_manager();
        for (const InGameCameraProfileInfo& info : reader->get_profile_infos()) {
            if (info.id().source() == InGameCameraProfileSource::LOCAL && !(info.id() == TORTURE_PROFILE))
                return Reading{std::nullopt, "a file left by a write is listed as a profile: " + info.display_name().toStdString()};
        }
        const auto settings = reader->get_profile_settings_config(TORTURE_PROFILE);
        if (!settings)
            return Reading{std::nullopt, "the profile does not load"};
        return _generation_of_profile(*settings);
    };
    return writer;
}

// --- a profile imported from a community download ---------------------------------------------------------------------

constexpr std::int64_t IMPORTED_ITEM = 4242;

Writer _profile_import_writer()
{
    auto manager = std::make_shared<std::unique_ptr<InGameCameraProfileManager>>();
    Writer writer;
    writer.file = fs::path("profiles") / "ImmersiveCamera" / "steam_workshop" / "content"
        / std::to_string(STEAM_WORKSHOP_DEFAULT_APP_ID) / std::to_string(IMPORTED_ITEM) / "Imported.json";
    writer.prepare = [manager] { *manager = _profile_manager(); };
    writer.write = [manager](std::int64_t generation) {
        const Value answer{{"result", Value{{"metadata", Value{{"orvel_file_basename", "Imported"},
                                                              {"publishedfileid", IMPORTED_ITEM}}},
                                            {"data", Value{{"metadata", Value{{"description", _profile_description(generation)}}}}}}}};
        if (!(*manager)->saveSteamWorkshopDownloadedProfileJsonStr(QString::fromStdString(answer.dump())).first)
            throw std::runtime_error("the download was refused");
    };
    writer.read = [] {
        const auto reader = _profile_manager();
        const InGameCameraProfileId id(InGameCameraProfileSource::STEAM_WORKSHOP_MIRROR, IMPORTED_ITEM);
        bool listed = false;
        for (const InGameCameraProfileInfo& info : reader->get_profile_infos()) {
            if (info.id().source() == InGameCameraProfileSource::LOCAL)
                return Reading{std::nullopt, "a file left by an import is listed as a profile: " + info.display_name().toStdString()};
            listed = listed || info.id() == id;
        }
        if (!listed)
            return Reading{0, {}};
        const auto settings = reader->get_profile_settings_config(id);
        if (!settings)
            return Reading{std::nullopt, "the imported profile does not load"};
        return _generation_of_profile(*settings);
    };
    return writer;
}

// --- updates/staged-update.json ---------------------------------------------------------------------------------------

// The controller's own record writer and state reader.
class StateController : public SoftwareUpdateController
{
public:
    StateController() : SoftwareUpdateController(ConfigIni{}, nullptr, _user_folder() / "updates") {}
    using SoftwareUpdateController::_read_state_json;
    using SoftwareUpdateController::_write_staged_update;
    using SoftwareUpdateController::_stage_linux_update;
};

Writer _staged_update_writer()
{
    auto controller = std::make_shared<std::unique_ptr<StateController>>();
    Writer writer;
    writer.file = fs::path("updates") / std::string(updater::STAGED_UPDATE_FILE_NAME);
    writer.prepare = [controller] { *controller = std::make_unique<StateController>(); };
    writer.write = [controller](std::int64_t generation) {
        UpdateJson entry = UpdateJson::object();
        for (int part = 0; part < _parts(generation); ++part)
            entry["part-" + std::to_string(part)] = _marker(generation, part);
        (*controller)->_write_staged_update(StagedUpdate("stable", std::to_string(generation), _marker(generation, 9),
                                                         "Linux", entry, "/apps/Orvel.AppImage"));
    };
    writer.read = [] {
        const auto state = StateController()._read_state_json(updater::STAGED_UPDATE_FILE_NAME);
        if (!state)
            return Reading{fs::exists(_user_folder() / "updates" / std::string(updater::STAGED_UPDATE_FILE_NAME))
                               ? std::optional<std::int64_t>()
                               : std::optional<std::int64_t>(0),
                           "the staged update record does not load"};
        std::vector<std::string> markers;
        const UpdateJson entry = state->value("platform_entry", UpdateJson::object());
        for (int part = 0; entry.contains("part-" + std::to_string(part)); ++part)
            markers.push_back(entry["part-" + std::to_string(part)].get<std::string>());
        Reading reading = _generation_of(markers);
        if (reading.generation && (state->value("build_id", "") != std::to_string(*reading.generation)
                                   || state->value("version", "") != _marker(*reading.generation, 9)))
            return Reading{std::nullopt, "the record's fields come from different writes"};
        return reading;
    };
    return writer;
}

// --- processes a killed child left ------------------------------------------------------------------------------------

// The processes whose command line names `needle` (its wine commands, its update tool and their helpers).
std::vector<pid_t> _processes_naming(const std::string& needle)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (auto it = fs::directory_iterator("/proc", error); !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::FILE* file = std::fopen((it->path() / "cmdline").c_str(), "rb");
        if (file == nullptr)
            continue;
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), file));
        std::fclose(file);
        std::replace(text.begin(), text.end(), '\0', ' ');
        if (text.find(needle) != std::string::npos)
            found.push_back(static_cast<pid_t>(std::atoi(name.c_str())));
    }
    return found;
}

bool _wait_until_none_names(const std::vector<std::string>& needles)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        bool running = false;
        for (const std::string& needle : needles)
            running = running || !_processes_naming(needle).empty();
        if (!running)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));   // polling /proc
    }
}

// --- a prefix wired and reverted -------------------------------------------------------------------------------------

// The stand-in wine keeps the prefix's registry in one file; the wiring is a run of its commands, so the check is
// done after the next start has finished what a killed run left: the registry is as the user had it or fully wired.
fs::path _scratch_home() { return _user_folder().parent_path().parent_path().parent_path(); }
fs::path _torture_prefix_path() { return _scratch_home() / "prefix"; }
fs::path _stand_in_wine() { return _scratch_home() / "winebin" / "wine"; }
fs::path _modules_dir() { return _scratch_home() / "modules"; }
fs::path _service_dir() { return _scratch_home() / "opentrack"; }
fs::path _contract_file() { return _scratch_home() / "contract.json"; }

wpm::WinePrefixCandidatePtr _torture_prefix()
{
    return wpm::make_candidate("custom", _torture_prefix_path(), "Torture", std::nullopt, _stand_in_wine());
}

// Keys and their values, without the keys a delete left empty (Wine lists those as empty keys).
using RegistryState = std::map<std::string, std::map<std::string, std::string>>;

RegistryState _registry_state(const fs::path& file = _torture_prefix_path() / "fake_registry.json")
{
    RegistryState state;
    if (!fs::exists(file))
        return state;
    const Value document = JsonFileUtils::read_json_file(file);
    for (const auto& [key, values] : document.items()) {
        for (const auto& [name, typed] : values.items())
            state[key][name] = typed.dump();
    }
    return state;
}

void _apply(const wpm::WinePrefixCandidatePtr& prefix)
{
    const wpm::PrefixApplyOutcome outcome = wpm::apply_wine_prefix_setup(
        prefix, _modules_dir(), _contract_file(), NPClientInterfaceMode::OPTIMIZED, _service_dir());
    if (!outcome.success)
        throw std::runtime_error("the wiring failed: " + outcome.error_message);
}

void _revert(const wpm::WinePrefixCandidatePtr& prefix)
{
    const wpm::PrefixApplyOutcome outcome = wpm::set_wine_prefix_npclient_not_installed(prefix);
    if (!outcome.success)
        throw std::runtime_error("the revert failed: " + outcome.error_message);
}

// What the install-scope manager's start-up pass does with the prefix: a scope that is not ready and whose record
// asks for a configuration (or holds an unfinished one) is configured in the mode the record now asks for.
void _next_start(const wpm::WinePrefixCandidatePtr& prefix)
{
    const wpm::PrefixNPClientState state = wpm::inspect_prefix_npclient_state(
        *prefix, _modules_dir(), _modules_dir(), NPClientInterfaceMode::OPTIMIZED, _service_dir());
    const std::optional<Value> record = wpm::_read_manifest(*prefix);
    const bool asked = wpm::_manifest_pending_registry_change(record)
        || (wpm::_manifest_intended_npclient_mode(record, NPClientInterfaceMode::NOT_INSTALLED)
                != NPClientInterfaceMode::NOT_INSTALLED
            && !wpm::_manifest_intentionally_not_installed(record));
    if (state.ready || !asked)
        return;
    if (state.intended_mode == NPClientInterfaceMode::NOT_INSTALLED)
        _revert(prefix);
    else
        _apply(prefix);
}

Writer _prefix_writer()
{
    // The registry as the user had it and as wired, learnt once by the parent before the rounds and kept beside
    // the prefix for the children.
    const auto original = [] { return _scratch_home() / "registry-as-the-user-had-it.json"; };
    const auto wired = [] { return _scratch_home() / "registry-wired.json"; };
    const auto keep = [](const fs::path& copy) {
        fs::copy_file(_torture_prefix_path() / "fake_registry.json", copy, fs::copy_options::overwrite_existing);
    };
    Writer writer;
    writer.file = fs::path("game_install_scopes") / "manifest.json";
    writer.states = 2;   // even: as the user had it, odd: wired
    writer.max_delay_us = 3000000;   // a wiring is some twenty wine commands
    writer.set_up = [original, wired, keep] {
        fs::create_directories(_torture_prefix_path() / "drive_c");
        fs::create_directories(_stand_in_wine().parent_path());
        fs::create_directories(_modules_dir());
        fs::create_directories(_service_dir());
        fs::copy_file(WRITER_TORTURE_FAKE_WINE, _stand_in_wine(), fs::copy_options::overwrite_existing);
        fs::permissions(_stand_in_wine(), fs::perms(0755));
        // The user's own tracker had its interface path set; the rest is the wiring's own.
        if (wpm::_write_registry_value(_torture_prefix_path(), _stand_in_wine(), std::string(wpm::NPCLIENT_LOCATION_KEY),
                                       std::string(wpm::NPCLIENT_LOCATION_VALUE_NAME), "C:\\Users\\me\\tracker\\")
                .returncode != 0)
            throw std::runtime_error("the stand-in wine does not run");
        keep(original());
        _apply(_torture_prefix());
        keep(wired());
        _revert(_torture_prefix());
        if (_registry_state() != _registry_state(original()))
            throw std::runtime_error("a revert does not give back the registry as it was");
        wpm::_delete_manifest(*_torture_prefix());
    };
    writer.prepare = [] {};
    writer.write = [](std::int64_t generation) {
        if (generation % 2 == 1)
            _apply(_torture_prefix());
        else
            _revert(_torture_prefix());
    };
    writer.read = [original, wired] {
        // Wine commands of a killed child run on in their own process groups; the next start comes after them.
        if (!_wait_until_none_names({_stand_in_wine().string()}))
            return Reading{std::nullopt, "a wine command of the killed child did not end"};
        std::error_code ignored;
        fs::remove(_stand_in_wine().parent_path() / "calls.jsonl", ignored);   // grows by every command
        const wpm::WinePrefixCandidatePtr prefix = _torture_prefix();
        try {
            _next_start(prefix);
        } catch (const std::exception& error) {
            return Reading{std::nullopt, std::string("the next start could not finish the change: ") + error.what()};
        }
        const RegistryState registry = _registry_state();
        const std::optional<Value> record = wpm::_read_manifest(*prefix);
        if (wpm::_manifest_pending_registry_change(record))
            return Reading{std::nullopt, "the record still marks an unfinished change"};
        if (registry == _registry_state(original())) {
            if (wpm::_manifest_records_an_apply(record))
                return Reading{std::nullopt, "the registry is as the user had it, the record says wired"};
            return Reading{0, {}};
        }
        if (registry == _registry_state(wired())) {
            if (!wpm::_manifest_records_an_apply(record))
                return Reading{std::nullopt, "the registry is wired, the record does not say so"};
            return Reading{1, {}};
        }
        return Reading{std::nullopt, "the registry is neither as it was nor wired: " + std::to_string(registry.size())
                                         + " keys"};
    };
    return writer;
}

// --- the AppImage rewritten by a staging ------------------------------------------------------------------------------

fs::path _appimage() { return _scratch_home() / "apps" / "Orvel.AppImage"; }
fs::path _next_build() { return _scratch_home() / "next-build"; }
fs::path _update_tool() { return _scratch_home() / "appdir" / "usr" / "libexec" / "orvel-updater" / "appimageupdatetool"; }

// A build's bytes: lines that all name it, their number varying with it, so a cut or mixed file cannot pass.
std::string _build_bytes(std::int64_t generation)
{
    std::string bytes;
    const int lines = 3000 + static_cast<int>(generation % 97);
    for (int line = 0; line < lines; ++line)
        bytes += _marker(generation, line % 50) + "\n";
    return bytes;
}

Reading _generation_of_build(const std::string& bytes)
{
    if (!bytes.starts_with("gen-"))
        return {std::nullopt, "the AppImage holds " + bytes.substr(0, 60)};
    const std::int64_t generation = std::atoll(bytes.c_str() + 4);
    if (bytes != _build_bytes(generation))
        return {std::nullopt, "the AppImage of build " + std::to_string(generation) + " is cut or mixed ("
                                  + std::to_string(bytes.size()) + " bytes)"};
    return {generation, {}};
}

// Writes the new build over the file it is given in place, in two halves with a pause between, as a tool without a
// temporary file would: a kill in between leaves that file cut.
constexpr const char* STAND_IN_UPDATE_TOOL = R"tool(#!/bin/sh
for last; do :; done
size=$(wc -c < "$ORVEL_TORTURE_NEXT_BUILD")
half=$((size / 2))
head -c "$half" "$ORVEL_TORTURE_NEXT_BUILD" > "$last"
sleep 0.02
tail -c +"$((half + 1))" "$ORVEL_TORTURE_NEXT_BUILD" >> "$last"
printf '100%% done (1.00 of 1.00 MiB)\n'
)tool";

void _enter_appimage_environment()
{
    ::setenv("APPIMAGE", _appimage().c_str(), 1);
    ::setenv("APPDIR", (_scratch_home() / "appdir").c_str(), 1);
    ::setenv("ORVEL_TORTURE_NEXT_BUILD", _next_build().c_str(), 1);
}

Writer _appimage_stage_writer()
{
    auto controller = std::make_shared<std::unique_ptr<StateController>>();
    Writer writer;
    writer.file = fs::path("updates");
    writer.max_delay_us = 400000;
    writer.set_up = [] {
        fs::create_directories(_appimage().parent_path());
        fs::create_directories(_update_tool().parent_path());
        fs::create_directories(_user_folder() / "updates");
        std::FILE* tool = std::fopen(_update_tool().c_str(), "wb");
        std::fputs(STAND_IN_UPDATE_TOOL, tool);
        std::fclose(tool);
        fs::permissions(_update_tool(), fs::perms::owner_all);
        const std::string first = _build_bytes(0);
        std::FILE* appimage = std::fopen(_appimage().c_str(), "wb");
        std::fwrite(first.data(), 1, first.size(), appimage);
        std::fclose(appimage);
    };
    writer.prepare = [controller] {
        _enter_appimage_environment();
        *controller = std::make_unique<StateController>();
    };
    writer.write = [controller](std::int64_t generation) {
        // The next build is prepared outside the AppImage; its digest is what the signed entry names.
        const std::string bytes = _build_bytes(generation);
        const fs::path next = _next_build();
        fs::path partial = next;
        partial += ".partial";
        std::FILE* file = std::fopen(partial.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        fs::rename(partial, next);
        UpdateJson entry = UpdateJson::object();
        entry[std::string(updater::LINUX_APPIMAGE_SHA256_KEY)] = updater::_file_sha256_hex(next);
        (*controller)->_stage_linux_update("stable", entry);
    };
    writer.read = [] {
        // Everything the kill left running is killed too, as at a power loss, and waited for.
        for (const pid_t pid : _processes_naming(_update_tool().string()))
            ::kill(pid, SIGKILL);
        if (!_wait_until_none_names({_update_tool().string(), _next_build().string()}))
            return Reading{std::nullopt, "the update tool of the killed child did not end"};
        _enter_appimage_environment();
        StateController next_start;   // puts back what a stage left halfway
        fs::path previous = _appimage();
        previous += std::string(updater::APPIMAGE_PREVIOUS_SUFFIX);
        fs::path staging = _appimage();
        staging += std::string(updater::APPIMAGE_STAGING_SUFFIX);
        for (const fs::path& left : {previous, fs::path(previous.string() + ".partial"), staging}) {
            if (fs::exists(left))
                return Reading{std::nullopt, "the next start left " + left.filename().string()};
        }
        std::FILE* file = std::fopen(_appimage().c_str(), "rb");
        if (file == nullptr)
            return Reading{std::nullopt, "the AppImage is gone"};
        std::string bytes;
        char buffer[65536];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, got);
        std::fclose(file);
        return _generation_of_build(bytes);
    };
    return writer;
}

std::optional<Writer> _writer_named(const std::string& mode)
{
    if (mode == "staged-update")
        return _staged_update_writer();
    if (mode == "custom-prefixes")
        return _custom_prefixes_writer();
    if (mode == "manifest")
        return _manifest_writer();
    if (mode == "profile")
        return _profile_writer();
    if (mode == "profile-import")
        return _profile_import_writer();
    if (mode == "prefix")
        return _prefix_writer();
    if (mode == "appimage-stage")
        return _appimage_stage_writer();
    return std::nullopt;
}

// --- the rounds ------------------------------------------------------------------------------------------------------

// Everything the program under test needs before its first file operation, in the child and in the parent.
void _enter_user_folder(const fs::path& home)
{
    ::setenv("HOME", home.c_str(), 1);
    if (!Info::is_initialized())
        Info::initialize({{"app_product_name", QString(USER_FOLDER_NAME)},
                          {"BUILD_ID", QString("1")},
                          {"version", QString("1.0.0")}});
    UserFolderManager::reset_for_testing();
    UserFolderManager::setName(USER_FOLDER_NAME);
    fs::create_directories(_user_folder());
}

int run_child(const std::string& mode, const fs::path& home)
{
    _enter_user_folder(home);
    const Writer writer = *_writer_named(mode);
    writer.prepare();
    const Reading reading = writer.read();
    std::int64_t generation = reading.generation.value_or(0);
    kill_rounds::report("start " + std::to_string(generation));
    for (;;) {
        ++generation;
        writer.write(generation);
        kill_rounds::report(std::to_string(generation));
    }
}

// Files a reader sets aside when it meets one it cannot read: their presence means a torn write was seen.
std::optional<std::string> _set_aside_file(const fs::path& folder)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(".corrupt") != std::string::npos || name.find(".invalid") != std::string::npos
            || name.find(".unreadable") != std::string::npos)
            return name;
    }
    return std::nullopt;
}

// The end of what the children printed, for a child that never reported.
std::string _output_tail(const fs::path& output)
{
    std::FILE* file = std::fopen(output.c_str(), "rb");
    if (file == nullptr)
        return {};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text.empty() ? std::string() : "; the children printed: " + text.substr(text.size() > 400 ? text.size() - 400 : 0);
}

struct Options {
    std::string mode;
    int rounds = 100;
    std::uint64_t seed = 1;
    std::optional<int> max_delay_us;   // none: the writer's own
    std::optional<fs::path> folder;
};

int run_torture(const Options& options)
{
    const fs::path home = kill_rounds::fresh_folder(options.folder, "writer-torture");
    _enter_user_folder(home);
    const Writer writer = *_writer_named(options.mode);
    // The children's own output, outside the folder the readers look at.
    const fs::path output = home.parent_path() / (home.filename().string() + ".child-output.txt");
    end_on_signal::Cleanup::instance().add_scratch(output);
    std::mt19937_64 random(options.seed);
    std::uniform_int_distribution<int> delay(0, options.max_delay_us.value_or(writer.max_delay_us));
    // Generations compared as far as a reading can tell them apart.
    const auto same = [&writer](std::int64_t a, std::int64_t b) {
        return writer.states == 0 ? a == b : a % writer.states == b % writer.states;
    };
    try {
        writer.set_up();
    } catch (const std::exception& error) {
        std::printf("FAILED: the set-up: %s\n", error.what());
        return 1;
    }

    std::int64_t on_disk = 0;
    std::int64_t writes = 0;
    int before_first_write = 0;
    std::optional<std::string> failure;
    int round_number = 0;
    const auto started = std::chrono::steady_clock::now();
    for (; round_number < options.rounds && !failure; ++round_number) {
        const kill_rounds::Child child
            = kill_rounds::start_child({"writer_torture", "--child", options.mode, home.string()}, output.string());
        std::string text;
        const bool ready = kill_rounds::read_child(child.out, text, true, 60000);
        if (ready)
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child.pid, SIGKILL);
        end_on_signal::Cleanup::instance().wait_child(child.pid);
        kill_rounds::read_child(child.out, text, false, 60000);
        ::close(child.out);
        const std::optional<kill_rounds::Reports> reports = kill_rounds::parse_reports(text);
        if (!ready || !reports) {
            const std::string said = _output_tail(output);
            failure = "the child did not start: " + text.substr(0, 200) + said;
            break;
        }
        const std::int64_t start = reports->start;
        const std::int64_t finished = reports->finished;
        writes += finished - start;
        before_first_write += finished == start;

        const std::string where = "round " + std::to_string(round_number + 1) + ": ";
        if (!same(start, on_disk)) {
            failure = where + "the child read write " + std::to_string(start) + ", the file held " + std::to_string(on_disk);
            break;
        }
        if (finished > 0 && !fs::exists(_user_folder() / writer.file)) {
            failure = where + "the file is gone after " + std::to_string(finished) + " finished writes";
            break;
        }
        const Reading reading = writer.read();
        if (!reading.generation) {
            failure = where + reading.problem;
        } else if (!same(*reading.generation, finished) && !same(*reading.generation, finished + 1)) {
            failure = where + "the file holds write " + std::to_string(*reading.generation) + ", neither the finished "
                + std::to_string(finished) + " nor the next";
        } else if (const auto aside = _set_aside_file(home)) {
            failure = where + "a reader set a file aside: " + *aside;
        } else {
            on_disk = *reading.generation;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!options.folder)
        fs::remove_all(home);
    if (!failure)
        fs::remove(output);
    end_on_signal::Cleanup::instance().forget_scratch(home);
    end_on_signal::Cleanup::instance().forget_scratch(output);

    std::printf("%s torture: %d rounds in %.1f s, %lld finished writes, %d kills before the first write\n",
                options.mode.c_str(), round_number, seconds, static_cast<long long>(writes), before_first_write);
    if (failure) {
        std::printf("FAILED: %s\n", failure->c_str());
        return 1;
    }
    std::printf("every round loaded, holding the old or the new write\n");
    return 0;
}

int _usage()
{
    std::fprintf(stderr, "usage: writer_torture --mode custom-prefixes|manifest|profile|profile-import|prefix|appimage-stage|staged-update "
                         "[--rounds N] [--seed S] "
                         "[--max-delay-us U] [--folder DIR]\n");
    return 2;
}

int _run_tool(int argc, char** argv)
{
    try {
        const bool child = argc == 4 && std::strcmp(argv[1], "--child") == 0;
        // Before Qt, which may start threads of its own.
        if (!child)
            end_on_signal::Cleanup::instance().install("writer_torture");
        // The profile manager and the update controller are Qt objects.
        QCoreApplication application(argc, argv);
        if (child)
            return run_child(argv[2], argv[3]);
        Options options;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            const bool has_value = i + 1 < argc;
            if (argument == "--mode" && has_value) {
                options.mode = argv[++i];
            } else if (argument == "--rounds" && has_value) {
                const auto rounds = tool_args::whole(argv[++i], 1, INT_MAX);
                if (!rounds)
                    return _usage();
                options.rounds = static_cast<int>(*rounds);
            } else if (argument == "--seed" && has_value) {
                const auto seed = tool_args::whole(argv[++i], 0, LLONG_MAX);
                if (!seed)
                    return _usage();
                options.seed = static_cast<std::uint64_t>(*seed);
            } else if (argument == "--max-delay-us" && has_value) {
                const auto delay = tool_args::whole(argv[++i], 0, INT_MAX);
                if (!delay)
                    return _usage();
                options.max_delay_us = static_cast<int>(*delay);
            } else if (argument == "--folder" && has_value) {
                options.folder = argv[++i];
            } else {
                return _usage();
            }
        }
        if (!_writer_named(options.mode) || options.rounds < 1 || options.max_delay_us.value_or(0) < 0)
            return _usage();
        return run_torture(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writer_torture: %s\n", error.what());
        return 2;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("writer_torture", _run_tool(argc, argv));
}
