#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/Json.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/RegularFile.h"
#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void _throw_errno(const std::string& what, const Path& path)
{
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

QString _read_utf8_file(const Path& source)
{
    const std::string bytes = regular_file::read(source, "Cannot read release-notes source");
    if (!py_text::is_valid_utf8(bytes))
        throw ReleaseNotesError("Release-notes source is not valid UTF-8: " + QString::fromStdString(source.string()));
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void _write_text(const Path& destination, const QString& content)
{
    const QByteArray bytes = content.toUtf8();
    atomic_write_file(destination, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void _sync_folder(const Path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Path _make_hidden_folder(const Path& parent, const std::string& name)
{
    std::string pattern = (parent / ("." + name + ".XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        _throw_errno("Cannot create release-notes staging folder", parent);
    return Path(pattern);
}

// A new folder beside the destination that replaces it only once complete. Until then the destination
// stays exactly as it was, and a failed preparation leaves nothing behind.
class StagedFolder
{
public:
    explicit StagedFolder(const Path& destination_dir) : _destination(fs::absolute(destination_dir))
    {
        std::error_code error;
        const auto status = fs::symlink_status(_destination, error);
        if (fs::is_symlink(status))
            throw fs::filesystem_error("Release-notes destination is a symbolic link", _destination,
                                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
        if (fs::exists(status) && !fs::is_directory(status))
            throw fs::filesystem_error("Release-notes destination is not a folder", _destination,
                                       std::make_error_code(std::errc::not_a_directory));
        fs::create_directories(_destination.parent_path());
        _staging = _make_hidden_folder(_destination.parent_path(), _destination.filename().string());
    }

    ~StagedFolder()
    {
        if (!_staging.empty()) {
            std::error_code ignored;
            fs::remove_all(_staging, ignored);
        }
    }

    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    Path path_of(const QString& file_name) const { return _staging / file_name.toStdString(); }

    void commit()
    {
        const Path parent = _destination.parent_path();
        const mode_t mask = ::umask(0);
        ::umask(mask);
        fs::permissions(_staging, static_cast<fs::perms>(0777 & ~mask));
        _sync_folder(_staging);
        if (!fs::exists(fs::symlink_status(_destination))) {
            fs::rename(_staging, _destination);
            _staging.clear();
            _sync_folder(parent);
            return;
        }
        const Path old = _make_hidden_folder(parent, _destination.filename().string() + ".old");
        fs::rename(_destination, old);   // onto the empty folder just made
        std::error_code error;
        fs::rename(_staging, _destination, error);
        if (error) {
            std::error_code ignored;
            fs::rename(old, _destination, ignored);
            fs::remove(old, ignored);
            throw fs::filesystem_error("Cannot put the release notes in place", _destination, error);
        }
        _staging.clear();
        _sync_folder(parent);
        std::error_code ignored;
        fs::remove_all(old, ignored);
    }

private:
    Path _destination;
    Path _staging;
};

void _write_json(const Path& destination, const orvel_json::Value& value)
{
    orvel_json::WriteOptions options;
    options.indent = 2;
    options.ensure_ascii = true;
    options.sort_keys = true;
    options.trailing_newline = true;
    atomic_write_file(destination, orvel_json::dump(value, options));
}

std::string _utf8(const QString& text)
{
    return text.toStdString();
}

}   // namespace

QString _normalized_version(const QString& version)
{
    QStringList parts;
    for (const auto& part : version.split('.')) {
        const auto value = py_text::parse_int_text(part.toStdString());
        if (!value)
            return version;
        parts.append(QString::fromStdString(*value));
    }
    return parts.join('.');
}

QString extract_release_headline(const QString& markdown_text, const QString& expected_version)
{
    static const QRegularExpression VERSION = text::pattern(QStringLiteral("\\bv?(\\d+(?:\\.\\d+){2,})\\b"));
    const ReleaseNoteTranslationBlock* headline_block = nullptr;
    int count = 0;
    const auto blocks = _extract_release_note_translation_blocks(markdown_text);
    for (const auto& block : blocks) {
        if (block.unit.identifier == RELEASE_HEADLINE_ID) {
            headline_block = &block;
            ++count;
        }
    }
    if (count != 1)
        throw ReleaseNotesError("Release notes must contain exactly one '" + RELEASE_HEADLINE_ID + "' block");
    if (!headline_block->markdown_prefix.isEmpty())
        throw ReleaseNotesError("Release headline must be a plain paragraph");
    const QString headline = text::strip(_plain_inline_text(headline_block->unit.source));
    if (headline.isEmpty())
        throw ReleaseNotesError("Release headline is empty");
    if (text::code_point_length(headline) > RELEASE_HEADLINE_MAX_CHARACTERS)
        throw ReleaseNotesError("Release headline exceeds " + QString::number(RELEASE_HEADLINE_MAX_CHARACTERS)
                                + " characters");
    if (!expected_version.isEmpty()) {
        const QString wanted = _normalized_version(expected_version);
        bool found = false;
        auto matches = VERSION.globalMatch(headline);
        while (matches.hasNext() && !found)
            found = _normalized_version(matches.next().captured(1)) == wanted;
        if (!found)
            throw ReleaseNotesError("Release headline does not contain version " + expected_version);
    }
    return headline;
}

QString render_global_release_notes(const QString& markdown_text, const QString& locale)
{
    return render_release_notes(_annotate_global_release_notes_source(markdown_text), std::nullopt, std::nullopt, locale);
}

void render_release_notes_text_file(const QString& markdown_text, const Path& destination,
                                    const OptionalText& distribution, const OptionalText& os_name,
                                    const QString& locale)
{
    const Path parent = fs::absolute(destination).parent_path();
    fs::create_directories(parent);
    _write_text(destination, render_release_notes(markdown_text, distribution, os_name, locale));
}

void render_release_notes_file(const Path& source, const Path& destination, const OptionalText& distribution,
                               const OptionalText& os_name, const QString& locale)
{
    render_release_notes_text_file(_read_utf8_file(source), destination, distribution, os_name, locale);
}

void prepare_bundled_release_notes(const Path& source, const Path& destination_dir, const QString& version,
                                   const QString& whats_new_version, const std::optional<Path>& translations_dir)
{
    StagedFolder folder(destination_dir);
    const LocalizedSources sources = localized_release_notes_sources(_read_utf8_file(source), translations_dir);
    QStringList locales;
    for (const auto& [locale, text] : sources)
        locales.append(locale);

    orvel_json::Value files = orvel_json::Value::object();
    for (const auto& entry : bundled_release_notes_files(locales)) {
        const auto localized = std::find_if(sources.begin(), sources.end(),
                                            [&](const auto& pair) { return pair.first == entry.locale; });
        render_release_notes_text_file(localized->second, folder.path_of(entry.file_name), entry.distribution,
                                       entry.os_name, entry.locale);
        files[_utf8(entry.distribution)][_utf8(entry.os_name)][_utf8(entry.locale)] = _utf8(entry.file_name);
    }

    orvel_json::Value manifest = orvel_json::Value::object();
    manifest["fallback_locale"] = _utf8(DEFAULT_RELEASE_NOTES_LOCALE);
    manifest["files"] = files;
    manifest["locales"] = orvel_json::Value::array();
    for (const auto& locale : locales)
        manifest["locales"].push_back(_utf8(locale));
    manifest["schema_version"] = BUNDLED_RELEASE_NOTES_SCHEMA_VERSION;
    manifest["version"] = _utf8(version);
    manifest["whats_new_version"] = _utf8(whats_new_version);
    _write_json(folder.path_of(BUNDLED_RELEASE_NOTES_MANIFEST_NAME), manifest);
    folder.commit();
}

void prepare_global_release_notes(const Path& source, const Path& destination_dir, const QString& version,
                                  const std::optional<Path>& translations_dir)
{
    StagedFolder folder(destination_dir);
    const LocalizedSources sources = localized_release_notes_sources(_read_utf8_file(source), translations_dir);
    orvel_json::Value headlines = orvel_json::Value::object();
    orvel_json::Value documents = orvel_json::Value::object();
    for (const auto& [locale, localized] : sources) {
        const QString file_name = global_release_notes_file_name(locale);
        documents[_utf8(locale)] = _utf8(file_name);
        headlines[_utf8(locale)] = _utf8(extract_release_headline(localized, version));
        _write_text(folder.path_of(file_name), render_global_release_notes(localized, locale));
    }
    orvel_json::Value metadata = orvel_json::Value::object();
    metadata["headline"] = {{"fallback_locale", _utf8(DEFAULT_RELEASE_NOTES_LOCALE)}, {"locales", headlines}};
    metadata["release_notes"] = {{"fallback_locale", _utf8(DEFAULT_RELEASE_NOTES_LOCALE)}, {"locales", documents}};
    metadata["schema_version"] = GLOBAL_RELEASE_NOTES_SCHEMA_VERSION;
    metadata["version"] = _utf8(version);
    _write_json(folder.path_of(GLOBAL_RELEASE_NOTES_METADATA_NAME), metadata);
    folder.commit();
}

}   // namespace release_notes
