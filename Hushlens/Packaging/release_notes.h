#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Release notes: one English Markdown source with block identifiers and audience markers, its translation
// catalogs, the HTML views per distribution, operating system and locale, and the two prepared folders.
// Pure functions of their arguments except the file operations; nothing here logs. Any thread.
namespace release_notes {

// Every release-notes violation; what() is the exact text (UTF-8).
class ReleaseNotesError : public std::invalid_argument
{
public:
    explicit ReleaseNotesError(const QString& text);
};

using Path = std::filesystem::path;

// Vocabulary. The order of each list is part of the contract.
inline const QStringList RELEASE_NOTES_DISTRIBUTIONS = {"standalone", "steam"};
inline const QStringList RELEASE_NOTES_OS_NAMES = {"windows", "linux", "macos"};
inline const QString DEFAULT_RELEASE_NOTES_LOCALE = "en_US";
inline const QStringList RELEASE_NOTES_LOCALES = {"en_US", "zh_CN", "ru_RU", "es_ES", "pt_BR", "de_DE",
                                                  "fr_FR", "ja_JP", "ko_KR", "it_IT", "pl_PL"};
inline const QString BUNDLED_RELEASE_NOTES_MANIFEST_NAME = "manifest.json";
inline constexpr int BUNDLED_RELEASE_NOTES_SCHEMA_VERSION = 3;
inline const QString GLOBAL_RELEASE_NOTES_METADATA_NAME = "release.json";
inline constexpr int GLOBAL_RELEASE_NOTES_SCHEMA_VERSION = 1;
inline const QString RELEASE_NOTES_TRANSLATION_CONTEXT = "release_notes";
inline const QString RELEASE_HEADLINE_ID = "release-headline";
inline constexpr int RELEASE_HEADLINE_MAX_CHARACTERS = 160;

// The quoted form of a value in messages (Python's repr of a str).
QString quoted(const QString& value);

void _validate_audience_value(const QString& field, const QString& value, const QStringList& allowed_values);
QString bundled_release_notes_file_name(const QString& distribution, const QString& os_name, const QString& locale);

// One leaf of the packaged file map, in map order: distribution, then operating system, then locale.
struct BundledFileEntry {
    QString distribution;
    QString os_name;
    QString locale;
    QString file_name;
    bool operator==(const BundledFileEntry&) const = default;
};
std::vector<BundledFileEntry> bundled_release_notes_files(const QStringList& locales = RELEASE_NOTES_LOCALES);
QString global_release_notes_file_name(const QString& locale);
QString resolve_release_notes_locale(const QString& requested_locale, const QStringList& available_locales,
                                     const QString& fallback_locale = DEFAULT_RELEASE_NOTES_LOCALE);

// Source document and translation units.
struct ReleaseNoteTranslationUnit {
    QString identifier;
    QString source;
    int line_number = 0;
    QString catalog_name() const;
    bool operator==(const ReleaseNoteTranslationUnit&) const = default;
};

struct ReleaseNoteTranslationBlock {
    ReleaseNoteTranslationUnit unit;
    int start_index = 0;
    int end_index = 0;
    QString markdown_prefix;
    bool operator==(const ReleaseNoteTranslationBlock&) const = default;
};

struct ParsedMarkdownBlock {
    QString markdown_prefix;
    QString source;
    int end_index = 0;
};

QStringList _normalized_markdown_lines(const QString& markdown_text);
std::vector<ReleaseNoteTranslationUnit> extract_release_note_translation_units(const QString& markdown_text);
std::vector<ReleaseNoteTranslationBlock> _extract_release_note_translation_blocks(const QString& markdown_text);
ParsedMarkdownBlock _parse_release_note_markdown_block(const std::vector<QStringView>& lines, int start_index);
bool _is_release_note_continuation_line(const QString& line);

// Audience filters.
using AudienceFilter = std::map<QString, std::set<QString>>;   // "distribution", "os" -> values
using OptionalText = std::optional<QString>;

AudienceFilter _parse_audience_filters(const QString& specification, int line_number);
QString filter_release_notes_source(const QString& markdown_text, const OptionalText& distribution = std::nullopt,
                                    const OptionalText& os_name = std::nullopt);
std::map<int, QStringList> _effective_audience_tags_by_line(const QString& markdown_text);
QString _annotate_global_release_notes_source(const QString& markdown_text);

// Translation catalogs.
using Translations = std::map<QString, QString>;                      // identifier -> text as stored
using LocalizedSources = std::vector<std::pair<QString, QString>>;   // locale -> Markdown, "en_US" first

std::optional<Translations> load_complete_release_note_translations(
    const Path& translation_file, const std::vector<ReleaseNoteTranslationUnit>& translation_units);
// The same on a catalog's bytes.
std::optional<Translations> _complete_release_note_translations(
    const QByteArray& catalog, const std::vector<ReleaseNoteTranslationUnit>& translation_units);
QString translate_release_notes_source(const QString& markdown_text, const Translations& translations);
LocalizedSources localized_release_notes_sources(const QString& markdown_text,
                                                 const std::optional<Path>& translations_dir);

// HTML rendering.
QString render_release_notes(const QString& markdown_text, const OptionalText& distribution = std::nullopt,
                             const OptionalText& os_name = std::nullopt,
                             const QString& locale = DEFAULT_RELEASE_NOTES_LOCALE);
QString _render_inline(const QString& text);
QString _plain_inline_text(const QString& text);

// Headline and prepared folders. File-system failures throw std::filesystem::filesystem_error.
QString extract_release_headline(const QString& markdown_text, const QString& expected_version = QString());
QString _normalized_version(const QString& version);
QString render_global_release_notes(const QString& markdown_text, const QString& locale = DEFAULT_RELEASE_NOTES_LOCALE);
void render_release_notes_text_file(const QString& markdown_text, const Path& destination,
                                    const OptionalText& distribution = std::nullopt,
                                    const OptionalText& os_name = std::nullopt,
                                    const QString& locale = DEFAULT_RELEASE_NOTES_LOCALE);
void render_release_notes_file(const Path& source, const Path& destination,
                               const OptionalText& distribution = std::nullopt,
                               const OptionalText& os_name = std::nullopt,
                               const QString& locale = DEFAULT_RELEASE_NOTES_LOCALE);

// Both build the new folder beside the destination and swap it in only when complete: on any failure the
// destination is left exactly as it was. A destination that is a file or a symbolic link is refused.
void prepare_bundled_release_notes(const Path& source, const Path& destination_dir, const QString& version,
                                   const QString& whats_new_version,
                                   const std::optional<Path>& translations_dir = std::nullopt);
void prepare_global_release_notes(const Path& source, const Path& destination_dir, const QString& version,
                                  const std::optional<Path>& translations_dir = std::nullopt);

}   // namespace release_notes
