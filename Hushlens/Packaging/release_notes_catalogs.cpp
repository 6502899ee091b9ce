#include <optional>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace {

// What a message of the catalog's context holds: its first comment, source and translation, each by the text
// before its first child element; none where the message has no such child.
struct CatalogMessage {
    std::optional<QString> comment;
    std::optional<QString> source;
    std::optional<QString> translation;
};

// The messages of the first context under the root whose first name is the release-notes context, in document
// order; none when the document is not well-formed or has no such context. One pass over the document that keeps
// only those texts: a tree of every element cost an allocation per element, name and text.
std::optional<std::vector<CatalogMessage>> _read_catalog_messages(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    bool chosen = false;
    std::vector<CatalogMessage> messages;   // of the context being read, then of the chosen one
    std::optional<QString> context_name;    // the first name of the context being read
    bool in_context = false;
    bool in_message = false;                // a message of that context is open
    int depth = 0;                          // open elements
    std::optional<QString>* capture = nullptr;   // the text being read, of the element at capture_depth
    int capture_depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            capture = nullptr;   // an element's text ends at its first child
            ++depth;
            if (chosen)
                break;
            const QStringView name = reader.name();
            if (depth == 2 && name == u"context") {
                in_context = true;
                context_name.reset();
                messages.clear();
            } else if (in_context && depth == 3) {
                if (name == u"name" && !context_name)
                    capture = &context_name;
                else if (name == u"message")
                    messages.emplace_back();
                in_message = name == u"message";
            } else if (in_message && depth == 4) {
                CatalogMessage& message = messages.back();
                std::optional<QString>* field = name == u"comment"       ? &message.comment
                                                : name == u"source"      ? &message.source
                                                : name == u"translation" ? &message.translation
                                                                         : nullptr;
                if (field != nullptr && !*field)
                    capture = field;
            }
            if (capture != nullptr) {
                capture->emplace();
                capture_depth = depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == 3)
                in_message = false;
            if (in_context && depth == 2) {
                in_context = false;
                chosen = context_name == RELEASE_NOTES_TRANSLATION_CONTEXT;
            }
            capture = nullptr;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (capture != nullptr && depth == capture_depth)
                **capture += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !chosen)
        return std::nullopt;
    return messages;
}

}   // namespace

std::optional<Translations> load_complete_release_note_translations(
    const Path& translation_file, const std::vector<ReleaseNoteTranslationUnit>& translation_units)
{
    QFile in(QString::fromStdString(translation_file.string()));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return _complete_release_note_translations(in.readAll(), translation_units);
}

std::optional<Translations> _complete_release_note_translations(
    const QByteArray& catalog, const std::vector<ReleaseNoteTranslationUnit>& translation_units)
{
    const auto context = _read_catalog_messages(catalog);
    if (!context)
        return std::nullopt;
    std::map<QString, const CatalogMessage*> messages;   // a later message with the same key wins
    for (const auto& message : *context)
        messages[message.comment.value_or(QString())] = &message;

    Translations translations;
    for (const auto& unit : translation_units) {
        const auto found = messages.find(unit.catalog_name());
        if (found == messages.end())
            return std::nullopt;
        const CatalogMessage& message = *found->second;
        if (!message.source || *message.source != unit.source)
            return std::nullopt;
        if (!message.translation || text::strip(*message.translation).isEmpty())
            return std::nullopt;
        translations[unit.identifier] = *message.translation;
    }
    return translations;
}

QString translate_release_notes_source(const QString& markdown_text, const Translations& translations)
{
    QStringList lines = _normalized_markdown_lines(markdown_text);
    const auto blocks = _extract_release_note_translation_blocks(markdown_text);
    QStringList missing;
    for (const auto& block : blocks) {
        const auto found = translations.find(block.unit.identifier);
        if (found == translations.end() || found->second.isEmpty())
            missing.append(block.unit.identifier);
    }
    if (!missing.isEmpty())
        throw ReleaseNotesError("Missing release-note translations: " + missing.join(", "));
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        lines.remove(block->start_index, block->end_index - block->start_index);
        lines.insert(block->start_index,
                     block->markdown_prefix + text::strip(translations.at(block->unit.identifier)));
    }
    return lines.join('\n');
}

LocalizedSources localized_release_notes_sources(const QString& markdown_text,
                                                 const std::optional<Path>& translations_dir)
{
    LocalizedSources sources = {{DEFAULT_RELEASE_NOTES_LOCALE, markdown_text}};
    if (!translations_dir)
        return sources;
    const auto units = extract_release_note_translation_units(markdown_text);
    for (const auto& locale : RELEASE_NOTES_LOCALES) {
        if (locale == DEFAULT_RELEASE_NOTES_LOCALE)
            continue;
        const auto file = *translations_dir / ("translation_" + locale.toStdString() + ".qts");
        if (auto translations = load_complete_release_note_translations(file, units))
            sources.emplace_back(locale, translate_release_notes_source(markdown_text, *translations));
    }
    return sources;
}

}   // namespace release_notes
