// The default Wine prefix and WINEPREFIX, Lutris game files, Bottles bottles and Heroic prefixes.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Utils/FileRead.h"

namespace wine_and_proton_manager {

namespace {

bool _is_dir(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool _is_valid_prefix(const fs::path& path)
{
    return validate_wine_prefix_path(path.string()).valid;
}

std::vector<std::string> _sorted_entry_names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string _strip_quotes(const std::string& value)
{
    const std::size_t begin = value.find_first_not_of("'\"");
    if (begin == std::string::npos)
        return {};
    const std::size_t end = value.find_last_not_of("'\"");
    return value.substr(begin, end - begin + 1);
}

}   // namespace

WinePrefixCandidates _discover_vanilla_wine_prefixes()
{
    std::vector<fs::path> paths = {fs::path(_home_folder_text()) / ".wine"};
    const char* wineprefix = std::getenv("WINEPREFIX");
    if (wineprefix != nullptr && *wineprefix != '\0')
        paths.push_back(_pure_path(wineprefix));

    WinePrefixCandidates candidates;
    std::vector<fs::path> resolved_seen;
    for (const fs::path& path : paths) {
        if (!_is_valid_prefix(path))
            continue;
        const fs::path resolved = _pure_path(fs::weakly_canonical(fs::absolute(path)).string());
        if (std::find(resolved_seen.begin(), resolved_seen.end(), resolved) != resolved_seen.end())
            continue;
        resolved_seen.push_back(resolved);
        candidates.push_back(make_candidate("vanilla-wine", path, path.string()));
    }
    return candidates;
}

LutrisGameFields _lutris_game_fields_from_text(std::string_view bytes, const std::string& stem)
{
    static const RE2 prefix_line(R"re(^[[:space:]]*prefix:[[:space:]]*(.+?)[[:space:]]*$)re", byte_pattern::options());
    static const RE2 name_line(R"re(^[[:space:]]*name:[[:space:]]*(.+?)[[:space:]]*$)re", byte_pattern::options());
    LutrisGameFields fields{std::nullopt, stem};
    std::string decoded;
    _for_each_text_file_line(_utf8_text_of(bytes, decoded), [&](std::string_view line) {
        // The patterns only where their key is: most lines of a game file are other keys.
        std::string value;
        if (!fields.prefix && line.find("prefix:") != std::string_view::npos
            && RE2::PartialMatch(line, prefix_line, &value))
            fields.prefix = _expand_user(_pure_path(_strip_quotes(value)));
        if (fields.name == stem && line.find("name:") != std::string_view::npos
            && RE2::PartialMatch(line, name_line, &value))
            fields.name = _strip_quotes(value);
        return !(fields.prefix && fields.name != stem);
    });
    return fields;
}

WinePrefixCandidates _discover_lutris_prefixes()
{
    WinePrefixCandidates candidates;
    const fs::path games = fs::path(_home_folder_text()) / ".config" / "lutris" / "games";
    if (!_is_dir(games))
        return candidates;
    for (const std::string& file_name : _sorted_entry_names(games)) {
        if (file_name.size() < 4 || file_name.compare(file_name.size() - 4, 4, ".yml") != 0)
            continue;
        const std::string stem = file_name.substr(0, file_name.size() - 4);
        std::string bytes;
        try {
            bytes = read_regular_file_bytes(games / file_name);
        } catch (const std::exception&) {
            continue;   // an unreadable game file yields nothing
        }
        const LutrisGameFields fields = _lutris_game_fields_from_text(bytes, stem);
        if (!fields.prefix || !_is_valid_prefix(*fields.prefix))
            continue;
        candidates.push_back(make_candidate("lutris", *fields.prefix, fields.name));
    }
    return candidates;
}

WinePrefixCandidates _discover_bottles_prefixes()
{
    const fs::path home(_home_folder_text());
    WinePrefixCandidates candidates;
    for (const fs::path& location : {home / ".local" / "share" / "bottles" / "bottles",
                                     home / ".var" / "app" / "com.usebottles.bottles" / "data" / "bottles" / "bottles"}) {
        if (!_is_dir(location))
            continue;
        for (const std::string& name : _sorted_entry_names(location)) {
            const fs::path bottle = location / name;
            if (!_is_dir(bottle) || !_is_valid_prefix(bottle))
                continue;
            candidates.push_back(make_candidate("bottles", bottle, name));
        }
    }
    return candidates;
}

WinePrefixCandidates _discover_heroic_prefixes()
{
    const fs::path home(_home_folder_text());
    WinePrefixCandidates candidates;
    for (const fs::path& location :
         {home / "Games" / "Heroic" / "Prefixes",
          home / ".var" / "app" / "com.heroicgameslauncher.hgl" / "config" / "heroic" / "Prefixes"}) {
        if (!_is_dir(location))
            continue;
        std::vector<fs::path> found;
        // Linked folders are not entered, and a folder that may not be listed is passed over.
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(location, fs::directory_options::skip_permission_denied)) {
            if (entry.path().filename() == "user.reg")
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());   // component by component
        for (const fs::path& user_reg : found) {
            const fs::path prefix = user_reg.parent_path();
            if (!_is_valid_prefix(prefix))
                continue;
            candidates.push_back(make_candidate("heroic", prefix, prefix.filename().string()));
        }
    }
    return candidates;
}

}   // namespace wine_and_proton_manager
