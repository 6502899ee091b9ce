// Steam installations, their library folders and the Proton prefixes of Windows games in them.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

bool _is_dir(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool _is_file(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}   // namespace

std::vector<fs::path> _find_steam_roots()
{
    const fs::path home(_home_folder_text());
    const std::vector<fs::path> candidates = {
        home / ".steam" / "steam",
        home / ".local" / "share" / "Steam",
        home / ".steam" / "debian-installation",
        home / ".var" / "app" / "com.valvesoftware.Steam" / "data" / "Steam",
        home / "snap" / "steam" / "common" / ".local" / "share" / "Steam",
    };
    std::vector<fs::path> roots;
    std::vector<fs::path> seen;
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        const fs::path resolved = fs::weakly_canonical(candidate, error);
        if (error)
            continue;
        const fs::path key = _pure_path(resolved.string());
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        if (_is_dir(key / "steamapps") || _is_file(key / "config" / "libraryfolders.vdf"))
            roots.push_back(key);
    }
    return roots;
}

std::vector<fs::path> _steam_library_paths_from_vdf_text(std::string_view bytes)
{
    std::vector<fs::path> libraries;
    std::string decoded;
    _for_each_text_file_line(_utf8_text_of(bytes, decoded), [&libraries](std::string_view line) {
        // The pattern costs more than the search for its key: most lines of the file are other keys and braces.
        std::string path;
        if (_holds(line, "\"path\"") && RE2::PartialMatch(line, _VDF_PATH_LINE_RE(), &path))
            libraries.emplace_back(_expand_user_text(_pure_path_text(path)));
        return true;
    });
    return libraries;
}

std::vector<fs::path> _parse_steam_libraryfolders(const fs::path& libraryfolders_vdf)
{
    if (!_is_file(libraryfolders_vdf))
        return {};
    try {
        return _steam_library_paths_from_vdf_text(read_regular_file_bytes(libraryfolders_vdf));
    } catch (const std::exception& failure) {
        Logger::logd("WineCompat: failed to parse " + shown_text(libraryfolders_vdf.string()) + ": "
                     + shown_text(failure.what()));
        return {};
    }
}

std::string _steam_app_name_from_acf_text(std::string_view bytes)
{
    std::string name;
    std::string decoded;
    _for_each_text_file_line(_utf8_text_of(bytes, decoded), [&name](std::string_view line) {
        return !_holds(line, "\"name\"") || !RE2::PartialMatch(line, _ACF_APPNAME_RE(), &name);
    });
    return name;
}

std::string _read_steam_appid_name(const fs::path& acf_file)
{
    if (!_is_file(acf_file))
        return {};
    try {
        return _steam_app_name_from_acf_text(read_regular_file_bytes(acf_file));
    } catch (const std::exception&) {
        return {};
    }
}

bool _is_steam_tool_manifest_name(std::string_view name)
{
    for (const std::string_view tool : _STEAM_PROTON_TOOL_NAMES) {
        if (name == tool)
            return true;
        if (name.size() > tool.size() && name.substr(0, tool.size()) == tool && name[tool.size()] == ' ')
            return true;
    }
    return false;
}

WinePrefixCandidates _discover_steam_proton_prefixes()
{
    WinePrefixCandidates candidates;
    for (const fs::path& root : _find_steam_roots()) {
        std::vector<fs::path> libraries = _parse_steam_libraryfolders(root / "config" / "libraryfolders.vdf");
        if (std::find(libraries.begin(), libraries.end(), root) == libraries.end())
            libraries.insert(libraries.begin(), root);
        for (const fs::path& library : libraries) {
            const fs::path compatdata = library / "steamapps" / "compatdata";
            if (!_is_dir(compatdata))
                continue;
            std::vector<std::string> names;
            for (const fs::directory_entry& entry : fs::directory_iterator(compatdata))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            for (const std::string& appid : names) {
                const fs::path entry = compatdata / appid;
                if (!_is_dir(entry))
                    continue;
                const fs::path pfx = entry / "pfx";
                if (!validate_wine_prefix_path(pfx.string()).valid)
                    continue;
                std::string name = _read_steam_appid_name(library / "steamapps" / ("appmanifest_" + appid + ".acf"));
                if (name.empty())
                    name = "Steam appid " + appid;
                if (_is_steam_tool_manifest_name(name)) {
                    Logger::logd("WineCompat: skipping Steam tool compat prefix: " + shown_text(name) + " (appid="
                                 + shown_text(appid) + ")");
                    continue;
                }
                candidates.push_back(make_candidate("steam-proton", pfx, name, appid));
            }
        }
    }
    return candidates;
}

}   // namespace wine_and_proton_manager
