#include <memory>

#include <QFile>
#include <QXmlStreamReader>

#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace {

// The little of an element that catalogs use: its name, its text before the first child, its children.
struct Element {
    QString name;
    QString text;
    std::vector<std::unique_ptr<Element>> children;

    const Element* child(const QString& wanted) const
    {
        for (const auto& element : children) {
            if (element->name == wanted)
                return element.get();
        }
        return nullptr;
    }
};

std::unique_ptr<Element> _read_document(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    std::unique_ptr<Element> root;
    std::vector<Element*> open;
    std::vector<bool> saw_child;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto element = std::make_unique<Element>();
            element->name = reader.name().toString();
            Element* raw = element.get();
            if (open.empty()) {
                root = std::move(element);
            } else {
                saw_child.back() = true;
                open.back()->children.push_back(std::move(element));
            }
            open.push_back(raw);
            saw_child.push_back(false);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            saw_child.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty() && !saw_child.back())
                open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        return nullptr;
    return root;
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
    const auto root = _read_document(catalog);
    if (!root)
        return std::nullopt;
    const Element* context = nullptr;
    for (const auto& child : root->children) {
        if (child->name != "context")
            continue;
        const Element* name = child->child("name");
        if (name != nullptr && name->text == RELEASE_NOTES_TRANSLATION_CONTEXT) {
            context = child.get();
            break;
        }
    }
    if (context == nullptr)
        return std::nullopt;

    std::map<QString, const Element*> messages;   // a later message with the same key wins
    for (const auto& child : context->children) {
        if (child->name != "message")
            continue;
        const Element* comment = child->child("comment");
        messages[comment != nullptr ? comment->text : QString()] = child.get();
    }

    Translations translations;
    for (const auto& unit : translation_units) {
        const auto found = messages.find(unit.catalog_name());
        if (found == messages.end())
            return std::nullopt;
        const Element* source = found->second->child("source");
        if (source == nullptr || source->text != unit.source)
            return std::nullopt;
        const Element* translation = found->second->child("translation");
        if (translation == nullptr || text::strip(translation->text).isEmpty())
            return std::nullopt;
        translations[unit.identifier] = translation->text;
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
