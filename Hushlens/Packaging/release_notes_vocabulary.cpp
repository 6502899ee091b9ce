#include "Hushlens/Packaging/release_notes.h"

namespace release_notes {

void _validate_audience_value(const QString& field, const QString& value, const QStringList& allowed_values)
{
    if (!allowed_values.contains(value))
        throw ReleaseNotesError("Unsupported release-note " + field + ": " + quoted(value));
}

namespace {

void _validate_locale(const QString& locale)
{
    if (!RELEASE_NOTES_LOCALES.contains(locale))
        throw ReleaseNotesError("Unsupported release-note locale: " + quoted(locale));
}

}   // namespace

QString bundled_release_notes_file_name(const QString& distribution, const QString& os_name, const QString& locale)
{
    _validate_audience_value("distribution", distribution, RELEASE_NOTES_DISTRIBUTIONS);
    _validate_audience_value("os", os_name, RELEASE_NOTES_OS_NAMES);
    _validate_locale(locale);
    return "release-notes-" + distribution + "-" + os_name + "-" + locale + ".html";
}

std::vector<BundledFileEntry> bundled_release_notes_files(const QStringList& locales)
{
    QStringList unique;
    for (const auto& locale : locales) {
        if (!unique.contains(locale))
            unique.append(locale);
    }
    std::vector<BundledFileEntry> files;
    for (const auto& distribution : RELEASE_NOTES_DISTRIBUTIONS) {
        for (const auto& os_name : RELEASE_NOTES_OS_NAMES) {
            for (const auto& locale : unique)
                files.push_back({distribution, os_name, locale,
                                 bundled_release_notes_file_name(distribution, os_name, locale)});
        }
    }
    return files;
}

QString global_release_notes_file_name(const QString& locale)
{
    _validate_locale(locale);
    return "release-notes-" + locale + ".html";
}

QString resolve_release_notes_locale(const QString& requested_locale, const QStringList& available_locales,
                                     const QString& fallback_locale)
{
    QString normalized = requested_locale;
    normalized.replace('-', '_');
    normalized = normalized.toLower();
    for (const auto& available : available_locales) {
        if (available.toLower() == normalized)
            return available;
    }
    const QString language = normalized.section('_', 0, 0);
    for (const auto& available : available_locales) {
        if (available.toLower().section('_', 0, 0) == language)
            return available;
    }
    if (available_locales.contains(fallback_locale))
        return fallback_locale;
    throw ReleaseNotesError("Release-note fallback locale is unavailable: " + quoted(fallback_locale));
}

}   // namespace release_notes
