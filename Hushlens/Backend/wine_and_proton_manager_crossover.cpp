// CrossOver: bottles folders and bottle names, application bundles and their wrapper, versions and the bundle order,
// and the bottles as prefixes.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

#include <QString>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

bool _is_dir(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path _home() { return fs::path(_home_folder_text()); }

std::mutex g_applications_lock;
fs::path g_applications_folder;   // empty: /Applications

fs::path _system_applications_folder()
{
    std::lock_guard held(g_applications_lock);
    return g_applications_folder.empty() ? fs::path("/Applications") : g_applications_folder;
}

fs::path _default_bottles_dir()
{
    return _home() / "Library" / "Application Support" / "CrossOver" / std::string(CROSSOVER_BOTTLES_DIR_NAME);
}

// Home expanded, absolute, links resolved where the path exists.
fs::path _resolved(const fs::path& path)
{
    return _normalized_prefix_path(path);
}

const PlistValue* _dictionary_entry(const PlistValue& dictionary, std::string_view key)
{
    for (const auto& [name, value] : dictionary.dictionary) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

std::optional<PlistValue> _info_plist(const fs::path& app_bundle)
{
    auto value = _read_macos_plist(app_bundle / "Contents" / "Info.plist");
    if (!value || value->kind != PlistValue::Kind::Dictionary)
        return std::nullopt;
    return value;
}

// Python's truth value of a property-list value: empty texts, zero, false and empty containers are false.
bool _is_truthy(const PlistValue& value)
{
    switch (value.kind) {
    case PlistValue::Kind::Text: return !value.text.empty();
    case PlistValue::Kind::Integer:
    case PlistValue::Kind::Uid: return value.integer != 0;
    case PlistValue::Kind::Real: return value.real != 0.0;
    case PlistValue::Kind::Boolean: return value.boolean;
    case PlistValue::Kind::Data: return !value.data.empty();
    case PlistValue::Kind::Array: return !value.array.empty();
    case PlistValue::Kind::Dictionary: return !value.dictionary.empty();
    case PlistValue::Kind::Date: return true;
    }
    return false;
}

bool _has_ancestor(const fs::path& path, const fs::path& ancestor)
{
    auto a = ancestor.begin();
    auto p = path.begin();
    for (; a != ancestor.end(); ++a, ++p) {
        if (p == path.end() || *a != *p)
            return false;
    }
    return p != path.end();   // a strict ancestor
}

}   // namespace

void _set_system_applications_folder_for_testing(const fs::path& folder)
{
    std::lock_guard held(g_applications_lock);
    g_applications_folder = folder;
}

// --- Bottles folders ----------------------------------------------------------------------------------------------

std::optional<std::string> _crossover_bottle_name_from_prefix_path(const fs::path& pfx_path)
{
    const fs::path expanded = _expand_user(_pure_path(pfx_path.string()));
    const std::vector<fs::path> components(expanded.begin(), expanded.end());
    for (std::size_t i = 1; i + 1 < components.size(); ++i) {
        if (components[i] == std::string(CROSSOVER_BOTTLES_DIR_NAME) && components[i - 1] == "CrossOver")
            return components[i + 1].string();
    }
    const fs::path parent = _resolved(expanded.parent_path());
    for (const fs::path& folder : _known_crossover_bottles_dir_paths()) {
        if (_resolved(folder) == parent)
            return expanded.filename().string();
    }
    return std::nullopt;
}

std::optional<fs::path> _crossover_bottles_dir_from_prefix_path(const fs::path& pfx_path)
{
    const auto name = _crossover_bottle_name_from_prefix_path(pfx_path);
    if (!name || name->empty())
        return std::nullopt;
    return _expand_user(_pure_path(pfx_path.string())).parent_path();
}

bool _prefix_should_use_crossover_invocation(const WinePrefixCandidate& prefix)
{
    return prefix.source == "crossover";
}

std::vector<fs::path> _macos_crossover_preferences_file_paths()
{
    std::vector<fs::path> paths;
    for (const std::string_view name : CROSSOVER_PREFERENCES_FILE_NAMES)
        paths.push_back(_home() / "Library" / "Preferences" / std::string(name));
    return paths;
}

std::vector<fs::path> _crossover_bottles_dir_paths_from_preferences()
{
    std::vector<fs::path> folders;
    for (const fs::path& file : _macos_crossover_preferences_file_paths()) {
        const auto preferences = _read_macos_plist(file);
        if (!preferences || preferences->kind != PlistValue::Kind::Dictionary)
            continue;
        const PlistValue* bottle_dir = _dictionary_entry(*preferences, CROSSOVER_DEFAULTS_BOTTLE_DIR_KEY);
        if (bottle_dir != nullptr && bottle_dir->kind == PlistValue::Kind::Text && !bottle_dir->text.empty())
            folders.push_back(_pure_path(bottle_dir->text));
        for (const std::string& text : _strings_from_nested_plist_value(*preferences)) {
            re2::StringPiece rest(text);
            std::string folder;
            while (RE2::FindAndConsume(&rest, CROSSOVER_BOTTLES_DIR_PATH_RE(), &folder))
                folders.push_back(_pure_path(folder));
        }
    }
    return folders;
}

std::vector<fs::path> _known_crossover_bottles_dir_paths()
{
    std::vector<fs::path> candidates;
    const char* environment = std::getenv("CX_BOTTLE_PATH");
    if (environment != nullptr && *environment != '\0') {
        const auto found = _crossover_bottles_dir_paths_from_path_list(environment);
        candidates.insert(candidates.end(), found.begin(), found.end());
    }
    const auto configured = _crossover_bottles_dir_paths_from_config_files(_known_crossover_app_bundle_paths());
    candidates.insert(candidates.end(), configured.begin(), configured.end());
    const auto preferred = _crossover_bottles_dir_paths_from_preferences();
    candidates.insert(candidates.end(), preferred.begin(), preferred.end());
    candidates.push_back(_default_bottles_dir());

    for (fs::path& candidate : candidates)
        candidate = _expand_user(candidate);
    return _unique_by_normalized_path(candidates);
}

// --- Application bundles ------------------------------------------------------------------------------------------

std::vector<fs::path> _crossover_app_bundle_paths_from_spotlight()
{
    const std::string query = "kMDItemCFBundleIdentifier == '" + std::string(CROSSOVER_APP_BUNDLE_IDENTIFIER) + "'";
    std::vector<fs::path> paths;
    for (const std::string& line : _run_macos_metadata_command({"mdfind", query}))
        paths.push_back(_pure_path(line));
    return paths;
}

std::vector<fs::path> _crossover_exact_installed_app_bundle_paths()
{
    return {_home() / "Applications" / std::string(CROSSOVER_APP_BUNDLE_NAME),
            _system_applications_folder() / std::string(CROSSOVER_APP_BUNDLE_NAME)};
}

std::optional<fs::path> _crossover_wrapper_wine_binary_for_app_bundle(const fs::path& app_bundle)
{
    const fs::path candidate = app_bundle / CROSSOVER_WRAPPER_WINE_RELATIVE_PATH();
    std::error_code error;
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    return std::nullopt;
}

bool _is_crossover_app_bundle(const fs::path& app_bundle)
{
    const auto info = _info_plist(app_bundle);
    if (!info)
        return false;
    const PlistValue* identifier = _dictionary_entry(*info, "CFBundleIdentifier");
    return identifier != nullptr && identifier->kind == PlistValue::Kind::Text
        && identifier->text == CROSSOVER_APP_BUNDLE_IDENTIFIER;
}

bool _wine_binary_is_crossover_wrapper(const fs::path& wine_binary)
{
    const fs::path pure = _pure_path(wine_binary.string());
    return pure.filename() == "wine"
        && pure.parent_path().filename() == std::string(CROSSOVER_HOSTED_APPLICATION_DIR_NAME);
}

std::vector<fs::path> _known_crossover_app_bundle_paths()
{
    std::vector<fs::path> candidates = _crossover_app_bundle_paths_from_spotlight();
    const auto fixed = _crossover_exact_installed_app_bundle_paths();
    candidates.insert(candidates.end(), fixed.begin(), fixed.end());

    std::vector<fs::path> taken;
    std::vector<fs::path> bundles;
    for (const fs::path& candidate : candidates) {
        const fs::path resolved = _resolved(candidate);
        if (std::find(taken.begin(), taken.end(), resolved) != taken.end())
            continue;
        if (!_is_crossover_app_bundle(candidate) || !_crossover_wrapper_wine_binary_for_app_bundle(candidate))
            continue;
        taken.push_back(resolved);
        bundles.push_back(candidate);
    }
    std::vector<std::pair<CrossoverAppBundleSortKey, fs::path>> keyed;
    for (const fs::path& bundle : bundles)
        keyed.emplace_back(_crossover_app_bundle_sort_key(bundle), bundle);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bundles.clear();
    for (const auto& [key, bundle] : keyed)
        bundles.push_back(bundle);
    return bundles;
}

std::optional<fs::path> _find_crossover_wrapper_wine_binary()
{
    for (const fs::path& bundle : _known_crossover_app_bundle_paths()) {
        if (const auto wrapper = _crossover_wrapper_wine_binary_for_app_bundle(bundle))
            return wrapper;
    }
    return std::nullopt;
}

std::optional<fs::path> _resolve_crossover_wine_binary(WinePrefixCandidate& prefix)
{
    if (prefix.proton_or_wine_binary && _wine_binary_is_crossover_wrapper(*prefix.proton_or_wine_binary))
        return fs::path(_canonical_runner_path(prefix.proton_or_wine_binary->string()));
    if (const auto wrapper = _find_crossover_wrapper_wine_binary()) {
        prefix.proton_or_wine_binary = *wrapper;
        Logger::logd("WineCompat: resolved CrossOver wine wrapper " + shown_text(wrapper->string()) + " for "
                     + shown_text(prefix.pfx_path.string()));
        return wrapper;
    }
    if (prefix.proton_or_wine_binary)
        return fs::path(_canonical_runner_path(prefix.proton_or_wine_binary->string()));
    return std::nullopt;
}

// --- Versions and the bundle order --------------------------------------------------------------------------------

std::string _crossover_bottle_display_name(const fs::path& pfx_path)
{
    return "CrossOver: " + _pure_path(pfx_path.string()).filename().string();
}

std::string _crossover_config_value(const fs::path& pfx_path, std::string_view key)
{
    const auto values = _crossover_config_values(pfx_path / "cxbottle.conf", key);
    return values.empty() ? std::string() : values.front();
}

std::string _crossover_bottle_version(const fs::path& pfx_path)
{
    return _crossover_config_value(pfx_path, "Version");
}

std::string _crossover_app_bundle_version(const fs::path& app_bundle)
{
    const auto info = _info_plist(app_bundle);
    if (!info)
        return {};
    const PlistValue* version = _dictionary_entry(*info, "CFBundleVersion");
    if (version == nullptr || !_is_truthy(*version))
        version = _dictionary_entry(*info, "CFBundleShortVersionString");
    if (version == nullptr || version->kind != PlistValue::Kind::Text)
        return {};
    return version->text;
}

VersionTuple _version_tuple(std::string_view version)
{
    VersionTuple numbers{0, 0, 0, 0};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < version.size() && count < numbers.size()) {
        if (version[i] < '0' || version[i] > '9') {
            ++i;
            continue;
        }
        std::int64_t number = 0;
        while (i < version.size() && version[i] >= '0' && version[i] <= '9') {
            if (number < 100000000000000000)   // beyond that the digits only lengthen the text
                number = number * 10 + (version[i] - '0');
            ++i;
        }
        numbers[count++] = number;
    }
    return numbers;
}

VersionTuple _negative_version_tuple(std::string_view version)
{
    VersionTuple numbers = _version_tuple(version);
    for (std::int64_t& number : numbers)
        number = -number;
    return numbers;
}

int _crossover_app_location_rank(const fs::path& app_bundle)
{
    const fs::path resolved = _resolved(app_bundle);
    const fs::path home = _home();
    const fs::path applications = _system_applications_folder();
    if (resolved == _resolved(applications / std::string(CROSSOVER_APP_BUNDLE_NAME))
        || resolved == _resolved(home / "Applications" / std::string(CROSSOVER_APP_BUNDLE_NAME)))
        return 0;
    if (_has_ancestor(resolved, home / "Applications") || _has_ancestor(resolved, applications))
        return 1;
    if (_has_ancestor(resolved, home / "Downloads"))
        return 3;
    return 2;
}

double _crossover_app_mtime_sort_value(const fs::path& app_bundle)
{
    struct stat status {};
    if (::stat(app_bundle.c_str(), &status) != 0)
        return 0.0;
    return -(static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) / 1e9);
}

CrossoverAppBundleSortKey _crossover_app_bundle_sort_key(const fs::path& app_bundle)
{
    return {_crossover_app_location_rank(app_bundle), _negative_version_tuple(_crossover_app_bundle_version(app_bundle)),
            _crossover_app_mtime_sort_value(app_bundle), app_bundle.string()};
}

std::optional<fs::path> _select_crossover_app_bundle_for_bottle(const fs::path& pfx_path,
                                                                const std::vector<fs::path>& app_bundles)
{
    const auto best = [](const std::vector<fs::path>& bundles) {
        std::vector<std::pair<CrossoverAppBundleSortKey, fs::path>> keyed;
        for (const fs::path& bundle : bundles)
            keyed.emplace_back(_crossover_app_bundle_sort_key(bundle), bundle);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return keyed.front().second;
    };
    if (app_bundles.empty())
        return std::nullopt;
    const std::string bottle_version = _crossover_bottle_version(pfx_path);
    if (bottle_version.empty())
        return best(app_bundles);
    std::vector<fs::path> exact;
    for (const fs::path& bundle : app_bundles) {
        if (_crossover_app_bundle_version(bundle) == bottle_version)
            exact.push_back(bundle);
    }
    if (!exact.empty())
        return best(exact);
    const VersionTuple wanted = _version_tuple(bottle_version);
    std::vector<fs::path> major_minor;
    for (const fs::path& bundle : app_bundles) {
        const VersionTuple version = _version_tuple(_crossover_app_bundle_version(bundle));
        if (version[0] == wanted[0] && version[1] == wanted[1])
            major_minor.push_back(bundle);
    }
    if (!major_minor.empty())
        return best(major_minor);
    return best(app_bundles);
}

std::optional<fs::path> _select_crossover_wrapper_wine_binary_for_bottle(const fs::path& pfx_path,
                                                                         const std::vector<fs::path>& app_bundles)
{
    const auto bundle = _select_crossover_app_bundle_for_bottle(pfx_path, app_bundles);
    if (!bundle)
        return std::nullopt;
    return _crossover_wrapper_wine_binary_for_app_bundle(*bundle);
}

// --- Bottles as prefixes --------------------------------------------------------------------------------------------

WinePrefixCandidates _discover_crossover_prefixes()
{
    const std::vector<fs::path> app_bundles = _known_crossover_app_bundle_paths();
    WinePrefixCandidates candidates;
    for (const fs::path& folder : _known_crossover_bottles_dir_paths()) {
        if (!_is_dir(folder))
            continue;
        std::vector<std::pair<QString, fs::path>> entries;
        try {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                entries.emplace_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower(),
                                     folder / name);
            }
        } catch (const fs::filesystem_error& failure) {
            Logger::logd("WineCompat: failed to list CrossOver bottles at " + shown_text(folder.string()) + ": "
                         + shown_text(failure.what()));
            continue;
        }
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first.toStdString() < b.first.toStdString();
        });
        for (const auto& [lower, bottle] : entries) {
            if (!_is_dir(bottle) || !validate_wine_prefix_path(bottle.string()).valid)
                continue;
            candidates.push_back(make_candidate("crossover", bottle, _crossover_bottle_display_name(bottle),
                                                std::nullopt,
                                                _select_crossover_wrapper_wine_binary_for_bottle(bottle, app_bundles)));
        }
    }
    return candidates;
}

}   // namespace wine_and_proton_manager
