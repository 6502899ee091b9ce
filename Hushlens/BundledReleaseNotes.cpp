#include "Hushlens/BundledReleaseNotes.h"

#include <charconv>
#include <stdexcept>
#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Hushlens/Info.h"
#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Runtime/PackageTree.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::optional<std::string>& _platform_name_for_testing()
{
    static std::optional<std::string> name;
    return name;
}

// A reason for the one warning line.
class LoadFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that is not there ends the load silently.
class MissingFile : public std::exception {};

void _check_utf8(std::string_view bytes, const std::string& file_name)
{
    if (!py_text::is_valid_utf8(bytes))
        throw LoadFailure("'utf-8' codec can't decode " + file_name + ": invalid UTF-8 data");
}

std::string _read_text(const fs::path& path)
{
    std::string bytes;
    try {
        bytes = read_file_bytes(path);
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            throw MissingFile();
        throw LoadFailure(error.what());
    }
    _check_utf8(bytes, path.filename().string());
    return bytes;
}

// The parser's own document builder, keeping the first error's text instead of throwing it: a refused manifest
// costs one exception, ours, not two.
class ManifestBuilder
{
public:
    explicit ManifestBuilder(Json& result) : _dom(result, false) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return _dom.number_float(value, text); }
    bool string(Json::string_t& value) { return _dom.string(value); }
    bool binary(Json::binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t size) { return _dom.start_object(size); }
    bool key(Json::string_t& value) { return _dom.key(value); }
    bool end_object() { return _dom.end_object(); }
    bool start_array(std::size_t size) { return _dom.start_array(size); }
    bool end_array() { return _dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error)
    {
        if (_error.empty())
            _error = error.what();
        return _dom.parse_error(position, token, error);
    }

    const std::string& error() const { return _error; }

private:
    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::string _error;
};

Json _parse_manifest(std::string_view text)
{
    // nlohmann skips a leading byte-order mark; the manifest format has none.
    if (text.starts_with("\xEF\xBB\xBF"))
        throw LoadFailure("Unexpected UTF-8 BOM: line 1 column 1 (char 0)");
    Json manifest;
    ManifestBuilder builder(manifest);
    if (!Json::sax_parse(text, &builder) || !builder.error().empty())
        throw LoadFailure(builder.error());
    return manifest;
}

bool _is_text_equal(const Json& object, const char* key, const QString& expected)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string()
        && QString::fromStdString(found->get<std::string>()) == expected;
}

const Json& _object_entry(const Json& object, const std::string& key, const char* reason)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object())
        throw LoadFailure(reason);
    return *found;
}

// Python's str() of a JSON value.
QString _text_form(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return QString::fromUtf8(py_text::NONE_TEXT.data(), static_cast<qsizetype>(py_text::NONE_TEXT.size()));
    if (value.is_boolean())
        return QString::fromUtf8(py_text::bool_text(value.get<bool>()).data());
    if (value.is_number_float())
        return QString::fromStdString(py_text::float_repr(value.get<double>()));
    return QString::fromStdString(value.dump());
}

QString _normalised_line_ends(const QString& text)
{
    QString out = text;
    out.replace("\r\n", "\n");
    out.replace('\r', '\n');
    return out;
}

}   // namespace

std::pair<QString, std::string> _bundled_release_notes_choice(std::string_view manifest_bytes,
                                                              const QString& distribution, const QString& os,
                                                              const QString& locale)
{
    _check_utf8(manifest_bytes, release_notes::BUNDLED_RELEASE_NOTES_MANIFEST_NAME.toStdString());
    const Json manifest = _parse_manifest(manifest_bytes);
    if (!manifest.is_object())
        throw LoadFailure("unsupported manifest schema");

    const auto schema = manifest.find("schema_version");
    if (schema == manifest.end() || !schema->is_number() || schema->get<double>() != 3.0)
        throw LoadFailure("unsupported manifest schema");
    if (!_is_text_equal(manifest, "version", Info::version()))
        throw LoadFailure("manifest version does not match the installed app");
    if (!_is_text_equal(manifest, "whats_new_version", Info::whats_new_version()))
        throw LoadFailure("manifest What's New version does not match the installed app");
    const auto files = manifest.find("files");
    if (files == manifest.end() || !files->is_object())
        throw LoadFailure("invalid release-note file map");
    const Json& distribution_map =
        _object_entry(*files, distribution.toStdString(), "invalid release-note distribution file map");
    const Json& locale_map = _object_entry(distribution_map, os.toStdString(), "invalid release-note operating-system file map");

    const auto fallback_entry = manifest.find("fallback_locale");
    const QString fallback = fallback_entry == manifest.end() ? QString() : _text_form(*fallback_entry);
    QStringList available;
    for (const auto& [key, value] : locale_map.items())
        available << QString::fromStdString(key);

    QString chosen;
    QString expected_file;
    try {
        chosen = release_notes::resolve_release_notes_locale(locale, available, fallback);
        expected_file = release_notes::bundled_release_notes_file_name(distribution, os, chosen);
    } catch (const std::invalid_argument& error) {
        throw LoadFailure(error.what());
    }

    const Json& entry = locale_map.at(chosen.toStdString());
    if (!entry.is_string())
        throw LoadFailure("invalid release-note file");
    const std::string file_name = entry.get<std::string>();
    if (fs::path(file_name).filename().string() != file_name || file_name.find('/') != std::string::npos)
        throw LoadFailure("invalid release-note file");
    if (QString::fromStdString(file_name) != expected_file)
        throw LoadFailure("unexpected release-note file");
    return {chosen, file_name};
}

namespace {

BundledReleaseNotesDocument _load(const fs::path& folder, const QString& distribution, const QString& channel_id,
                                  const std::optional<QString>& os_name, const QString& locale)
{
    const QString os = os_name && !os_name->isEmpty() ? *os_name : _release_notes_os_name();
    const std::string manifest_name = release_notes::BUNDLED_RELEASE_NOTES_MANIFEST_NAME.toStdString();
    const auto [chosen, file_name] =
        _bundled_release_notes_choice(_read_text(folder / manifest_name), distribution, os, locale);
    const QString html = _normalised_line_ends(QString::fromStdString(_read_text(folder / file_name)));
    if (py_text::strip(html).isEmpty())
        throw LoadFailure("release notes are empty");
    return BundledReleaseNotesDocument{Info::BUILD_ID(), Info::version(), Info::whats_new_version(), channel_id,
                                       chosen, html};
}

}   // namespace

QString _release_notes_os_name()
{
    std::string name;
    if (_platform_name_for_testing()) {
        name = *_platform_name_for_testing();
    } else {
        utsname info {};
        ::uname(&info);
        name = info.sysname;
    }
    if (name == "Windows")
        return "windows";
    if (name == "Linux")
        return "linux";
    if (name == "Darwin")
        return "macos";
    throw std::invalid_argument("unsupported release-note operating system: "
                                + release_notes::quoted(QString::fromStdString(name)).toStdString());
}

std::optional<BundledReleaseNotesDocument> load_bundled_release_notes(
    const QString& distribution, const QString& channel_id, const std::optional<fs::path>& release_notes_dir,
    const std::optional<QString>& os_name, const QString& locale)
{
    const std::optional<fs::path> folder =
        release_notes_dir ? release_notes_dir : PackageTree::get_bundled_release_notes_dir();
    if (!folder)
        return std::nullopt;
    try {
        return _load(*folder, distribution, channel_id, os_name, locale);
    } catch (const MissingFile&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        Logger::logw("Unable to load bundled release notes:", error.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::int64_t>> parse_version(const QString& version)
{
    std::vector<std::int64_t> pieces;
    for (const QString& piece : version.split('.')) {
        const std::optional<std::string> digits = py_text::parse_int_text(piece.toStdString());
        if (!digits)
            return std::nullopt;
        std::int64_t value = 0;
        const char* end = digits->data() + digits->size();
        const auto [parsed_to, error] = std::from_chars(digits->data(), end, value);
        if (error != std::errc() || parsed_to != end)
            return std::nullopt;
        pieces.push_back(value);
    }
    if (pieces.size() < 3)
        return std::nullopt;
    return pieces;
}

bool should_show_release_notes_for_version_change(const QString& previous_version, const QString& current_version,
                                                  const QString& whats_new_version)
{
    const auto previous = parse_version(previous_version);
    const auto current = parse_version(current_version);
    const auto milestone = parse_version(whats_new_version);
    if (!previous || !current || !milestone)
        return false;
    return *previous < *milestone && *milestone <= *current;
}

void set_release_notes_platform_name_for_testing(std::optional<std::string> name)
{
    _platform_name_for_testing() = std::move(name);
}
