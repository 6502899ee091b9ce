#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringList>

#include "Common/Updater/updater.h"
#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/BytePattern.h"
#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/OS/program_search_path.h"
#include "Hushlens/Packaging/release_notes.h"

namespace updater {

namespace {

std::string_view _trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

std::filesystem::filesystem_error _os_error(const std::string& what, const std::filesystem::path& path, int error)
{
    return std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

}   // namespace

std::int64_t _build_id_to_int(std::string_view build_id)
{
    std::string_view text = _trim(build_id);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return 0;
    }
    if (text.empty())
        return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

std::string _release_notes_url_for_locale(const UpdateJson& release_notes_metadata, std::string_view requested_locale)
{
    if (!release_notes_metadata.is_object())
        return {};
    const auto locales_it = release_notes_metadata.find("locales");
    if (locales_it == release_notes_metadata.end() || !locales_it->is_object() || locales_it->empty())
        return {};
    std::string fallback = "en_US";
    if (const auto it = release_notes_metadata.find("fallback_locale"); it != release_notes_metadata.end())
        fallback = _json_text(*it);
    QStringList available;
    for (const auto& [key, value] : locales_it->items())
        available.append(QString::fromStdString(key));
    QString chosen;
    try {
        chosen = release_notes::resolve_release_notes_locale(
            QString::fromUtf8(requested_locale.data(), static_cast<qsizetype>(requested_locale.size())), available,
            QString::fromStdString(fallback));
    } catch (const std::exception&) {
        return {};
    }
    const auto entry = locales_it->find(chosen.toStdString());
    return entry == locales_it->end() ? std::string() : _json_text(*entry);
}

std::string _platform_metadata_key(std::string_view system_name)
{
    if (system_name == "Darwin")
        return "macos";
    if (system_name == "Windows")
        return "windows";
    if (system_name == "Linux")
        return "linux";
    return ascii_lowered(std::string(system_name));
}

std::string _build_system_name()
{
#if defined(__APPLE__)
    return "Darwin";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::string _platform_metadata_key()
{
    return _platform_metadata_key(_build_system_name());
}

std::optional<std::filesystem::path> _linux_appimageupdatetool_path(
    const std::optional<std::filesystem::path>& payload_dir, PackageTree::RuntimePackageKind kind,
    const std::optional<std::string>& path_variable)
{
    std::error_code error;
    if (payload_dir) {
        const auto candidate = *payload_dir / std::string(PackageTree::LINUX_APPIMAGE_UPDATE_HELPER_SUBPATH)
                               / std::string(PackageTree::LINUX_APPIMAGE_UPDATE_HELPER_NAME);
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    // A packaged build runs only the tool it ships: one found on PATH is nothing the signed feed vouches for.
    if (kind != PackageTree::RuntimePackageKind::Source || !path_variable)
        return std::nullopt;
    for (const auto name : APPIMAGE_UPDATE_TOOL_NAMES) {
        if (const auto found = program_search_path::find_program(std::string(name), path_variable->c_str()))
            return std::filesystem::path(*found);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> _linux_appimageupdatetool_path()
{
    std::optional<std::string> path_variable;
    if (const char* value = std::getenv("PATH"))
        path_variable = value;
    return _linux_appimageupdatetool_path(PackageTree::get_linux_appimage_payload_dir(),
                                          PackageTree::RUNTIME_PACKAGE_KIND(), path_variable);
}

std::tuple<std::uint64_t, std::uint64_t, std::int64_t, std::int64_t> _file_identity(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw _os_error("Unable to examine the file", path, errno);
    const std::int64_t mtime_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), mtime_ns};
}

std::optional<UpdateJson> _appimageupdatetool_progress_event(std::string_view line)
{
    static const RE2 pattern(byte_pattern::piece(APPIMAGEUPDATETOOL_PROGRESS_PATTERN), byte_pattern::options());
    re2::StringPiece match[4];
    if (!pattern.Match(byte_pattern::piece(line), 0, line.size(), RE2::UNANCHORED, match, 4))
        return std::nullopt;
    // A group that took no part in the match has no data. Read without the locale; a figure beyond the doubles
    // (digits only, so a huge one) is the largest, which whole() clamps.
    auto number = [&match](int group) {
        const re2::StringPiece figure = match[group];
        double value = 0.0;
        if (figure.data() == nullptr)
            return value;
        const auto result = std::from_chars(figure.data(), figure.data() + figure.size(), value);
        return result.ec == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity() : value;
    };
    auto whole = [](double value) {
        return value >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(std::trunc(value));
    };
    UpdateJson event = UpdateJson::object();
    event["event"] = "download_progress";
    event["percent"] = whole(number(1));
    event["bytes"] = whole(number(2) * static_cast<double>(MEBIBYTE));
    event["total_bytes"] = whole(number(3) * static_cast<double>(MEBIBYTE));
    return event;
}

std::string _file_sha256_hex(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw _os_error("Unable to read the file", path, errno ? errno : ENOENT);
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = in.gcount();
        if (got > 0)
            crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer), static_cast<unsigned long long>(got));
    }
    if (in.bad())
        throw _os_error("Unable to read the file", path, EIO);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : digest) {
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
    return out;
}

bool _path_is_within(std::string_view path, std::string_view directory)
{
    // A zero byte would silently cut the text at the system call.
    if (path.find('\0') != std::string_view::npos || directory.find('\0') != std::string_view::npos)
        return false;
    auto resolve = [](std::string_view text) -> std::optional<std::filesystem::path> {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(std::filesystem::path(text), error);
        if (error)
            return std::nullopt;
        auto resolved = std::filesystem::weakly_canonical(absolute, error);
        if (error)
            return std::nullopt;
        // A trailing separator leaves an empty last component; it names the same folder.
        while (!resolved.empty() && resolved.has_relative_path() && resolved.filename().empty())
            resolved = resolved.parent_path();
        return resolved;
    };
    const auto resolved = resolve(path);
    const auto root = resolve(directory);
    if (!resolved || !root)
        return false;
    auto it = resolved->begin();
    for (const auto& part : *root) {
        if (it == resolved->end() || *it != part)
            return false;
        ++it;
    }
    return true;
}

bool _json_truthy(const UpdateJson& value)
{
    switch (orvel_json::kind_of(value)) {
    case orvel_json::Kind::None:
        return false;
    case orvel_json::Kind::Bool:
        return value.get<bool>();
    case orvel_json::Kind::Integer:
        return value.get<std::int64_t>() != 0;
    case orvel_json::Kind::Real:
        return value.get<double>() != 0.0;
    case orvel_json::Kind::Text:
        return !value.get_ref<const std::string&>().empty();
    case orvel_json::Kind::Array:
    case orvel_json::Kind::Object:
        return !value.empty();
    case orvel_json::Kind::Other:
        return true;
    }
    return true;
}

std::string _json_text(const UpdateJson& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return JsonFileUtils::text_form(value).value_or(std::string());
}

}   // namespace updater
