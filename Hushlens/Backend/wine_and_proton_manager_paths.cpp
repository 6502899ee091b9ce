// Host paths, stable prefix identifiers, the prefix and runner checks and the runner path forms.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include <QCryptographicHash>

#include "Common/Utils/OS/UserFolderManager.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/UIStrings.h"

namespace wine_and_proton_manager {

namespace {

std::string _without_trailing_slashes(std::string text)
{
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

UserHomeLookup& _user_home_lookup()
{
    static UserHomeLookup lookup;
    return lookup;
}

std::optional<std::string> _home_of_user(const std::string& user)
{
    if (const UserHomeLookup& lookup = _user_home_lookup())
        return lookup(user);
    struct passwd record {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwnam_r(user.c_str(), &record, buffer.data(), buffer.size(), &found) != 0 || found == nullptr
        || found->pw_dir == nullptr)
        return std::nullopt;
    return std::string(found->pw_dir);
}

std::string _home_of_current_account()
{
    struct passwd record {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) != 0 || found == nullptr
        || found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

WinePathValidationResult _invalid(const QString& message)
{
    return WinePathValidationResult{false, message.toStdString(), {}};
}

bool _is_directory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool _is_regular_file(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}   // namespace

void _set_user_home_lookup_for_testing(UserHomeLookup lookup)
{
    _user_home_lookup() = std::move(lookup);
}

std::string _home_folder_text()
{
    const char* home = std::getenv("HOME");
    // A relative HOME names no folder: as for the user folder, the account's home is taken.
    std::string text = (home != nullptr && *home == '/') ? std::string(home) : _home_of_current_account();
    return _without_trailing_slashes(text);
}

std::string _expand_user_text(std::string text)
{
    if (text.empty() || text.front() != '~')
        return text;
    const std::size_t slash = text.find('/');
    const std::string user = text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    std::string home;
    if (user.empty()) {
        home = _home_folder_text();
    } else {
        const auto found = _home_of_user(user);
        if (!found)
            return text;
        home = _without_trailing_slashes(*found);
    }
    std::string rest = slash == std::string::npos ? std::string() : text.substr(slash);
    if (home == "/" && !rest.empty())
        home.clear();
    std::string result = home + rest;
    return result.empty() ? "/" : result;
}

fs::path _expand_user(const fs::path& path)
{
    return fs::path(_expand_user_text(path.string()));
}

fs::path _pure_path(std::string_view text)
{
    return fs::path(_pure_path_text(text));
}

std::string _pure_path_text(std::string_view text)
{
    if (text.empty())
        return ".";
    std::string out;
    out.reserve(text.size() + 1);
    const bool absolute = text.front() == '/';
    if (absolute)
        out += '/';
    std::size_t i = 0;
    bool first_part = true;
    while (i <= text.size()) {
        const std::size_t slash = text.find('/', i);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        const std::string_view part = text.substr(i, end - i);
        if (!part.empty() && part != ".") {
            if (!first_part)
                out += '/';
            out += part;
            first_part = false;
        }
        if (slash == std::string_view::npos)
            break;
        i = slash + 1;
    }
    if (out.empty())
        out += '.';
    return out;
}

fs::path get_sdk_contract_file_path_on_host()
{
    return fs::path(UserFolderManager::userFolderPath()).lexically_normal() / std::string(SDK_CONTRACT_FILE_NAME);
}

std::string _host_path_to_wine_z_drive(const fs::path& host_path)
{
    std::string text = _pure_path_text(host_path.native());
    if (text == ".")
        text.clear();
    std::size_t first = 0;
    while (first < text.size() && text[first] == '/')
        ++first;
    text.erase(0, first);
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    return "Z:\\" + text;
}

fs::path _normalized_prefix_path(const fs::path& pfx_path)
{
    const fs::path expanded = _expand_user(pfx_path);
    std::error_code error;
    fs::path absolute = fs::absolute(expanded, error);
    if (error)
        absolute = expanded;
    fs::path resolved = fs::weakly_canonical(absolute, error);
    if (error)
        resolved = absolute.lexically_normal();
    return _pure_path(resolved.string());
}

std::string stable_id_for_path(const fs::path& path)
{
    const std::string normalized = _normalized_prefix_path(path).string();
    const std::size_t slash = normalized.rfind('/');
    const std::string last = slash == std::string::npos ? normalized : normalized.substr(slash + 1);

    // Every run of characters outside [A-Za-z0-9_.-] becomes one "_".
    std::string name;
    bool in_outside_run = false;
    for (const char c : last) {
        const bool inside = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
                            || c == '.' || c == '-';
        if (inside)
            name.push_back(c);
        else if (!in_outside_run)
            name.push_back('_');
        in_outside_run = !inside;
    }
    const std::size_t begin = name.find_first_not_of("._");
    const std::size_t end = name.find_last_not_of("._");
    name = begin == std::string::npos ? std::string() : name.substr(begin, end - begin + 1);

    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(normalized),
                                                       QCryptographicHash::Sha256);
    const std::string digits = digest.toHex().left(8).toStdString();
    return name.empty() ? digits : name + "-" + digits;
}

WinePathValidationResult validate_wine_prefix_path(const std::string& pfx_path)
{
    if (py_text::strip(pfx_path).empty())
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_SELECT_PREFIX());
    const fs::path candidate = _expand_user(_pure_path(pfx_path));
    if (!_is_directory(candidate))
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_PREFIX_NOT_FOLDER());
    if (!_is_directory(candidate / "drive_c"))
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_PREFIX_MISSING_DRIVE_C());
    if (!_is_regular_file(candidate / "user.reg"))
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_PREFIX_MISSING_USER_REG());
    return WinePathValidationResult{true, {}, {}};
}

WinePathValidationResult validate_wine_runner_path(const std::string& runner_path)
{
    if (py_text::strip(runner_path).empty())
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_SELECT_RUNNER());
    const fs::path candidate = _expand_user(_pure_path(runner_path));
    if (!_is_regular_file(candidate))
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_RUNNER_NOT_FILE());
    if (::access(candidate.c_str(), X_OK) != 0)
        return _invalid(UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_RUNNER_NOT_EXECUTABLE());
    return WinePathValidationResult{true, {}, {}};
}

WinePathValidationResult _validate_runner_path_can_be_stored(const std::string& runner_path)
{
    const std::string selected = _absolute_user_selected_runner_path(runner_path);
    if (py_text::is_valid_utf8(selected))
        return WinePathValidationResult{true, {}, {}};
    return WinePathValidationResult{false, UIStrings::SYSTEM_GAME_CONNECTION_VALIDATION_RUNNER_NOT_UTF8().toStdString(),
                                    {py_text::backslash_replace(selected)}};
}

std::string normalized_wine_path(const std::string& path)
{
    return _normalized_prefix_path(_pure_path(path)).string();
}

std::string _absolute_user_selected_runner_path(const std::string& path)
{
    fs::path expanded = _expand_user(_pure_path(path));
    if (!expanded.is_absolute()) {
        std::error_code error;
        const fs::path working = fs::current_path(error);
        expanded = working / expanded;
    }
    return _pure_path(expanded.string()).string();
}

std::string _canonical_runner_path(const std::string& path)
{
    return normalized_wine_path(path);
}

std::string _runner_label(const std::string& source_label, const std::string& runner_path)
{
    const std::string canonical = _canonical_runner_path(runner_path);
    std::string name = fs::path(canonical).filename().string();
    if (name.empty())
        name = _pure_path(runner_path).filename().string();
    if (name.empty())
        name = canonical;
    return source_label + ": " + name + " (" + canonical + ")";
}

}   // namespace wine_and_proton_manager
