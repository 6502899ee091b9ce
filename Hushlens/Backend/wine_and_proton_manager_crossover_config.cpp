// CrossOver's configuration files (quoted key and value lines), path templates and colon-separated path lists.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/PyText.h"

namespace wine_and_proton_manager {

namespace {

bool _is_name_character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<std::string> _environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

// "$NAME" and "${NAME}" from the environment; unknown references stay as written.
std::string _expand_environment_references(std::string text)
{
    if (text.find('$') == std::string::npos)
        return text;
    std::string out;
    // The first "}" at or after the last search: a text of many "${" and no "}" is read once, not once per "${".
    std::size_t next_close = 0;
    bool close_searched = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            // The run up to the next "$" at once, not a byte at a time.
            const std::size_t dollar = std::min(text.find('$', i), text.size());
            out.append(text, i, dollar - i);
            i = dollar;
            continue;
        }
        std::string name;
        std::size_t end = i + 1;
        if (end < text.size() && text[end] == '{') {
            if (!close_searched || (next_close != std::string::npos && next_close <= end)) {
                next_close = text.find('}', end + 1);
                close_searched = true;
            }
            const std::size_t close = next_close;
            if (close == std::string::npos) {
                out += text[i++];
                continue;
            }
            name = text.substr(end + 1, close - end - 1);
            end = close + 1;
        } else {
            while (end < text.size() && _is_name_character(text[end]))
                ++end;
            name = text.substr(i + 1, end - i - 1);
            if (name.empty()) {
                out += text[i++];
                continue;
            }
        }
        const auto value = name.empty() ? std::nullopt : _environment(name);
        out += value ? *value : text.substr(i, end - i);
        i = end;
    }
    return out;
}

}   // namespace

std::string _expand_crossover_path_template(const std::string& path)
{
    // Most values name their folders as they are: no copy per template step.
    if (path.find("${") == std::string::npos)
        return _expand_environment_references(_expand_user_text(path));
    std::string replaced;
    std::size_t i = 0;
    while (i < path.size()) {
        const std::size_t start = path.find("${", i);
        const std::size_t close = start == std::string::npos ? std::string::npos : path.find('}', start + 2);
        if (start == std::string::npos || close == std::string::npos) {
            replaced += path.substr(i);
            break;
        }
        replaced += path.substr(i, start - i);
        const std::string name = path.substr(start + 2, close - start - 2);
        if (name.empty()) {
            // "${}" is no reference; the "}" may still close nothing.
            replaced += "${";
            i = start + 2;
            continue;
        }
        if (name == "HOME")
            replaced += _home_folder_text();
        else if (name == "USER")
            replaced += _environment("USER").value_or(std::string());
        else if (const auto value = _environment(name))
            replaced += *value;
        else
            replaced += path.substr(start, close - start + 1);
        i = close + 1;
    }
    return _expand_environment_references(_expand_user_text(std::move(replaced)));
}

std::vector<fs::path> _crossover_bottles_dir_paths_from_path_list(const std::string& path_list)
{
    std::vector<fs::path> paths;
    std::size_t start = 0;
    while (start <= path_list.size()) {
        const std::size_t colon = path_list.find(':', start);
        const std::size_t end = colon == std::string::npos ? path_list.size() : colon;
        const std::string piece(py_text::strip(std::string_view(path_list).substr(start, end - start)));
        const std::string expanded = _expand_crossover_path_template(piece);
        if (!expanded.empty())
            paths.push_back(_pure_path(expanded));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return paths;
}

CrossoverConfigEntries _crossover_config_entries_from_text(std::string_view bytes)
{
    CrossoverConfigEntries entries;
    std::string decoded;
    for (const std::string_view line : _splitline_views(_utf8_text_of(bytes, decoded))) {
        // A value line starts and ends with a quote and holds an "=": only those meet the pattern.
        const std::string_view stripped = py_text::strip(line);
        if (stripped.size() < 2 || stripped.front() != '"' || stripped.back() != '"'
            || stripped.find('=') == std::string_view::npos)
            continue;
        std::string key;
        std::string value;
        if (RE2::PartialMatch(line, CROSSOVER_CONFIG_VALUE_RE(), &key, &value))
            entries.emplace_back(std::move(key), std::move(value));
    }
    return entries;
}

std::vector<std::string> _crossover_config_values_of(const CrossoverConfigEntries& entries, std::string_view key)
{
    std::vector<std::string> values;
    for (const auto& [found_key, value] : entries) {
        if (found_key == key)
            values.push_back(value);
    }
    return values;
}

std::vector<std::string> _crossover_config_values_from_text(std::string_view bytes, std::string_view key)
{
    return _crossover_config_values_of(_crossover_config_entries_from_text(bytes), key);
}

CrossoverConfigEntries _crossover_config_entries(const fs::path& config_path)
{
    std::error_code error;
    if (!fs::is_regular_file(config_path, error))
        return {};
    try {
        return _crossover_config_entries_from_text(read_regular_file_bytes(config_path));
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<std::string> _crossover_config_values(const fs::path& config_path, std::string_view key)
{
    return _crossover_config_values_of(_crossover_config_entries(config_path), key);
}

std::vector<fs::path> _crossover_config_file_paths(const std::vector<fs::path>& app_bundles)
{
    std::vector<fs::path> candidates = {fs::path(_home_folder_text()) / "Library" / "Application Support"
                                        / "CrossOver" / std::string(CROSSOVER_CONFIG_FILE_NAME)};
    for (const fs::path& bundle : app_bundles)
        candidates.push_back(bundle / "Contents" / "SharedSupport" / "CrossOver" / "etc"
                             / std::string(CROSSOVER_CONFIG_FILE_NAME));
    return _unique_by_normalized_path(candidates);
}

std::vector<fs::path> _unique_by_normalized_path(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> kept;
    std::vector<fs::path> keys;
    for (const fs::path& path : paths) {
        const fs::path key = _normalized_prefix_path(path);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(key);
        kept.push_back(path);
    }
    return kept;
}

std::vector<fs::path> _crossover_bottles_dir_paths_from_config_files(const std::vector<fs::path>& app_bundles)
{
    std::vector<fs::path> folders;
    for (const fs::path& config : _crossover_config_file_paths(app_bundles)) {
        const CrossoverConfigEntries entries = _crossover_config_entries(config);
        for (const char* key : {"BottlePath", "CX_BOTTLE_PATH"}) {
            for (const std::string& value : _crossover_config_values_of(entries, key)) {
                const auto found = _crossover_bottles_dir_paths_from_path_list(value);
                folders.insert(folders.end(), found.begin(), found.end());
            }
        }
    }
    return folders;
}

}   // namespace wine_and_proton_manager
