// The list of prefixes the user added by hand: custom_wine_prefixes.json in the user folder.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <utf8.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/Json.h"
#include "Common/Utils/MoveAside.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

enum class ListFileState { Missing, Usable, Unusable };

struct LoadedList {
    ListFileState state = ListFileState::Missing;
    std::vector<CustomPrefixRecord> records;
};

std::string _text_member(const orvel_json::Value& entry, const char* key)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

// A list that cannot be used is logged as a warning, not a debug line: the next write would otherwise replace
// every prefix the user added without a trace.
LoadedList _load(bool log)
{
    LoadedList loaded;
    const fs::path path = _custom_prefixes_file_path();
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return loaded;
    orvel_json::Value document;
    try {
        document = orvel_json::parse(read_regular_file_bytes(path));
    } catch (const std::exception& failure) {
        if (log)
            Logger::logw("WineCompat: failed to read custom prefixes file at " + shown_text(path.string()) + ": "
                         + shown_text(failure.what()));
        loaded.state = ListFileState::Unusable;
        return loaded;
    }
    auto records = _custom_prefix_records_from_document(document);
    if (!records) {
        if (log)
            Logger::logw("WineCompat: custom prefixes file at " + shown_text(path.string()) + " is not a list");
        loaded.state = ListFileState::Unusable;
        return loaded;
    }
    loaded.state = ListFileState::Usable;
    loaded.records = std::move(*records);
    return loaded;
}

std::string _serialized(const std::vector<CustomPrefixRecord>& records)
{
    orvel_json::Value list = orvel_json::Value::array();
    // The list is UTF-8 JSON. A name in other bytes is only shown, so it goes in with U+FFFD; a path in them would
    // name no folder once replaced, so it stays out and the rest of the list is still written.
    for (const CustomPrefixRecord& record : records) {
        if (!py_text::is_valid_utf8(record.pfx_path)) {
            Logger::logw("WineCompat: the custom prefix " + shown_text(py_text::backslash_replace(record.pfx_path))
                         + " is not stored: its path is not UTF-8");
            continue;
        }
        std::string runner_path = record.runner_path;
        if (!py_text::is_valid_utf8(runner_path)) {
            Logger::logw("WineCompat: the runner of the custom prefix " + shown_text(record.pfx_path)
                         + " is not stored: its path is not UTF-8");
            runner_path.clear();
        }
        orvel_json::Value entry = orvel_json::Value::object();
        entry["display_name"] = utf8::replace_invalid(record.display_name);
        entry["pfx_path"] = record.pfx_path;
        entry["runner_path"] = runner_path;
        list.push_back(std::move(entry));
    }
    orvel_json::WriteOptions options;
    options.indent = 2;
    options.ensure_ascii = true;
    options.sort_keys = true;
    options.trailing_newline = false;
    return orvel_json::dump(list, options);
}

}   // namespace

std::optional<std::vector<CustomPrefixRecord>> _custom_prefix_records_from_document(const orvel_json::Value& document)
{
    if (!document.is_array())
        return std::nullopt;
    std::vector<CustomPrefixRecord> records;
    for (const orvel_json::Value& entry : document) {
        if (!entry.is_object())
            continue;
        const std::string pfx_path = _text_member(entry, "pfx_path");
        if (pfx_path.empty())
            continue;
        records.push_back({pfx_path, _text_member(entry, "display_name"), _text_member(entry, "runner_path")});
    }
    return records;
}

fs::path _custom_prefixes_file_path()
{
    return fs::path(UserFolderManager::userFolderPath()).lexically_normal() / std::string(CUSTOM_PREFIXES_FILE_NAME);
}

std::vector<CustomPrefixRecord> _load_custom_prefix_records(bool* unusable)
{
    LoadedList loaded = _load(true);
    if (unusable != nullptr)
        *unusable = loaded.state == ListFileState::Unusable;
    return std::move(loaded.records);
}

void _write_custom_prefix_records(const std::vector<CustomPrefixRecord>& records, bool read_unusable)
{
    const fs::path path = _custom_prefixes_file_path();
    fs::create_directories(path.parent_path());
    // A read that failed once (a disk or a share that hiccups) may succeed here: the list the records came from
    // was empty all the same, and writing them would drop every prefix in the file.
    std::error_code status_error;
    if ((read_unusable && fs::is_regular_file(path, status_error)) || _load(false).state == ListFileState::Unusable) {
        const fs::path kept = move_aside(path, "corrupt");
        Logger::logw("WineCompat: kept the unreadable custom prefixes file as " + shown_text(kept.string()));
    }
    atomic_write_file(path, _serialized(records));
}

void _upsert_custom_prefix_record(const fs::path& pfx_path, const std::string& display_name,
                                  const std::string& runner_path)
{
    const fs::path candidate = _expand_user(_pure_path(pfx_path.string()));
    const std::string key = _normalized_prefix_path(candidate).string();
    bool unusable = false;
    std::vector<CustomPrefixRecord> records = _load_custom_prefix_records(&unusable);
    bool changed = false;
    bool matched = false;
    for (CustomPrefixRecord& record : records) {
        if (_normalized_prefix_path(_pure_path(record.pfx_path)).string() != key)
            continue;
        matched = true;
        if (!display_name.empty() && display_name != record.display_name) {
            record.display_name = display_name;
            changed = true;
        }
        if (runner_path != record.runner_path) {
            record.runner_path = runner_path;
            changed = true;
        }
        break;
    }
    if (!matched) {
        records.push_back({candidate.string(), display_name, runner_path});
        changed = true;
    }
    if (changed)
        _write_custom_prefix_records(records, unusable);
}

WinePrefixCandidates _discover_custom_prefixes()
{
    WinePrefixCandidates candidates;
    for (const CustomPrefixRecord& record : _load_custom_prefix_records()) {
        const fs::path prefix = _expand_user(_pure_path(record.pfx_path));
        if (!validate_wine_prefix_path(prefix.string()).valid) {
            Logger::logd("WineCompat: custom prefix no longer looks valid and will be skipped: "
                         + shown_text(prefix.string()));
            continue;
        }
        std::optional<fs::path> runner;
        if (!record.runner_path.empty())
            runner = _pure_path(record.runner_path);
        candidates.push_back(make_candidate("custom", prefix,
                                            record.display_name.empty() ? prefix.string() : record.display_name,
                                            std::nullopt, runner));
    }
    return candidates;
}

}   // namespace wine_and_proton_manager
