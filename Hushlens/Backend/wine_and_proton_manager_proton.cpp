// The wine program of a Steam Proton prefix: the install Steam recorded first, then every installed Proton tool.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>

#include <unistd.h>

#include <QString>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

bool _is_dir(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool _is_executable_file(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}   // namespace

std::optional<fs::path> _find_wine_binary_under_proton_root(const fs::path& proton_root)
{
    for (const fs::path& relative : {fs::path("files/bin/wine64"), fs::path("dist/bin/wine64"),
                                     fs::path("files/bin/wine"), fs::path("dist/bin/wine")}) {
        const fs::path candidate = proton_root / relative;
        if (_is_executable_file(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> _proton_root_from_config_info_path(const fs::path& path)
{
    std::vector<fs::path> components(path.begin(), path.end());
    for (const char* marker : {"files", "dist"}) {
        const auto found = std::find(components.begin(), components.end(), fs::path(marker));
        if (found == components.end() || found == components.begin())
            continue;
        fs::path root;
        for (auto it = components.begin(); it != found; ++it)
            root /= *it;
        return root;
    }
    return std::nullopt;
}

std::vector<fs::path> _proton_roots_from_config_info(std::string_view text)
{
    std::vector<fs::path> roots;
    for (const std::string& line : _splitlines(text)) {
        const std::string_view trimmed = py_text::strip(line);
        if (trimmed.empty() || trimmed.front() != '/')
            continue;
        if (const auto root = _proton_root_from_config_info_path(_pure_path(trimmed)))
            roots.push_back(*root);
    }
    return roots;
}

std::pair<int, std::string> _proton_root_sort_key(const fs::path& path)
{
    const std::string name = QString::fromStdString(path.filename().string()).toLower().toStdString();
    int rank = 4;
    if (name.find("experimental") != std::string::npos)
        rank = 0;
    else if (name.find("hotfix") != std::string::npos)
        rank = 1;
    else if (name.find("ge-proton") != std::string::npos || name.find("proton-ge") != std::string::npos)
        rank = 2;
    else if (name.find("proton") != std::string::npos)
        rank = 3;
    return {rank, name};
}

std::vector<fs::path> _find_proton_roots_in_steam_root(const fs::path& steam_root)
{
    std::vector<fs::path> roots;
    for (const fs::path& tools : {steam_root / "steamapps" / "common", steam_root / "compatibilitytools.d"}) {
        if (!_is_dir(tools))
            continue;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(tools))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const fs::path entry = tools / name;
            if (_is_dir(entry) && _find_wine_binary_under_proton_root(entry))
                roots.push_back(entry);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const fs::path& a, const fs::path& b) {
        return _proton_root_sort_key(a) < _proton_root_sort_key(b);
    });
    return roots;
}

std::vector<fs::path> _find_installed_proton_roots_for_prefix(const fs::path& pfx_path)
{
    std::vector<fs::path> roots;
    // Prefix, appid folder, compatdata, steamapps, library: the library needs four ancestors.
    const fs::path pure = _pure_path(pfx_path.string());
    fs::path library = pure;
    int ancestors = 0;
    for (; ancestors < 4; ++ancestors) {
        const fs::path parent = library.parent_path();
        if (parent.empty() || parent == library)
            break;
        library = parent;
    }
    if (ancestors == 4) {
        const auto found = _find_proton_roots_in_steam_root(library);
        roots.insert(roots.end(), found.begin(), found.end());
    }
    for (const fs::path& steam_root : _find_steam_roots()) {
        const auto found = _find_proton_roots_in_steam_root(steam_root);
        roots.insert(roots.end(), found.begin(), found.end());
    }
    return roots;
}

std::optional<fs::path> _resolve_proton_wine_binary(const fs::path& pfx_path)
{
    const fs::path config_path = _pure_path(pfx_path.string()).parent_path() / "config_info";
    std::vector<fs::path> roots;
    std::error_code status_error;
    if (fs::is_regular_file(config_path, status_error)) {
        try {
            roots = _proton_roots_from_config_info(_decode_utf8_replacing(read_regular_file_bytes(config_path)));
        } catch (const std::exception& failure) {
            Logger::logd("WineCompat: failed to read Proton config_info at " + shown_text(config_path.string()) + ": "
                         + shown_text(failure.what()));
            roots.clear();
        }
    } else {
        Logger::logd("WineCompat: Proton config_info missing for " + shown_text(pfx_path.string())
                     + "; falling back to installed Proton tools");
    }
    const auto installed = _find_installed_proton_roots_for_prefix(pfx_path);
    roots.insert(roots.end(), installed.begin(), installed.end());

    std::vector<std::string> checked;
    for (const fs::path& root : roots) {
        std::error_code error;
        fs::path absolute = fs::absolute(_expand_user(root), error);
        if (error)
            continue;
        const fs::path resolved_full = fs::weakly_canonical(absolute, error);
        if (error)
            continue;
        const fs::path resolved = _pure_path(resolved_full.string());
        if (std::find(checked.begin(), checked.end(), resolved.string()) != checked.end())
            continue;
        checked.push_back(resolved.string());
        if (const auto binary = _find_wine_binary_under_proton_root(resolved)) {
            Logger::logd("WineCompat: resolved Proton wine binary " + shown_text(binary->string()) + " for "
                         + shown_text(pfx_path.string()));
            return binary;
        }
    }
    std::string listed = "[";
    for (std::size_t i = 0; i < checked.size(); ++i)
        listed += (i > 0 ? ", " : "") + checked[i];
    listed += "]";
    Logger::logd("WineCompat: no Proton wine binary found for " + shown_text(pfx_path.string())
                 + "; checked roots=" + shown_text(listed));
    return std::nullopt;
}

}   // namespace wine_and_proton_manager
