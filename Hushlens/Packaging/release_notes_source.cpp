#include <set>

#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace {

const QRegularExpression& _heading_pattern()
{
    static const QRegularExpression PATTERN = text::full_pattern(QStringLiteral("(#{1,3}\\s+)(.+)"));
    return PATTERN;
}

const QRegularExpression& _list_item_pattern()
{
    static const QRegularExpression PATTERN = text::full_pattern(QStringLiteral("(\\s*(?:[-*]|\\d+[.)])\\s+)(.+)"));
    return PATTERN;
}

constexpr QStringView LIST_MARKS = u"-*.)";   // a list item holds one of these

}   // namespace

QString ReleaseNoteTranslationUnit::catalog_name() const
{
    QString name = "RELEASE_NOTES_" + identifier;
    name.replace('-', '_');
    return name.toUpper();
}

QStringList _normalized_markdown_lines(const QString& markdown_text)
{
    QString normalized = markdown_text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace('\r', '\n');
    return normalized.split('\n');
}

bool _is_release_note_continuation_line(const QString& line)
{
    const QString stripped = text::strip(line);
    return !stripped.isEmpty() && !stripped.startsWith(QStringLiteral("<!--")) && !text::starts_with_fence(stripped)
           && !text::full_match_led_by(_heading_pattern(), stripped, u"#").hasMatch()
           && !text::full_match_holding(_list_item_pattern(), line, LIST_MARKS).hasMatch();
}

ParsedMarkdownBlock _parse_release_note_markdown_block(const QStringList& lines, int start_index)
{
    const QString line = text::rstrip(lines.at(start_index));
    const QString stripped = text::strip(line);
    if (stripped.startsWith(QStringLiteral("<!--")) || text::starts_with_fence(stripped))
        throw ReleaseNotesError("Release-note identifier on line " + QString::number(start_index)
                                + " is followed by a non-translatable block");
    if (const auto heading = text::full_match_led_by(_heading_pattern(), stripped, u"#"); heading.hasMatch())
        return {heading.captured(1), text::strip(heading.captured(2)), start_index + 1};

    QString prefix;
    QStringList content;
    if (const auto item = text::full_match_holding(_list_item_pattern(), line, LIST_MARKS); item.hasMatch()) {
        prefix = item.captured(1);
        content.append(text::strip(item.captured(2)));
    } else {
        content.append(stripped);
    }
    int end_index = start_index + 1;
    while (end_index < lines.size() && _is_release_note_continuation_line(lines.at(end_index))) {
        content.append(text::strip(lines.at(end_index)));
        ++end_index;
    }
    return {prefix, content.join(' '), end_index};
}

std::vector<ReleaseNoteTranslationBlock> _extract_release_note_translation_blocks(const QString& markdown_text)
{
    const QStringList lines = _normalized_markdown_lines(markdown_text);
    std::vector<ReleaseNoteTranslationBlock> blocks;
    std::set<QString> seen;
    bool in_code_block = false;
    int index = 0;
    while (index < lines.size()) {
        const QString stripped = text::strip(lines.at(index));
        if (text::starts_with_fence(stripped)) {
            in_code_block = !in_code_block;
            ++index;
            continue;
        }
        if (in_code_block) {
            ++index;
            continue;
        }
        if (!stripped.isEmpty() && !stripped.startsWith(QStringLiteral("<!--")))
            throw ReleaseNotesError("Translatable release-note block on line " + QString::number(index + 1)
                                    + " has no release-note-id");
        const auto id = text::full_match_led_by(text::translation_id_pattern(), stripped, u"<!--");
        if (!id.hasMatch()) {
            if (stripped.contains(QStringLiteral("release-note-id")))
                throw ReleaseNotesError("Malformed release-note translation identifier on line "
                                        + QString::number(index + 1));
            ++index;
            continue;
        }
        const QString identifier = id.captured(1);
        if (!seen.insert(identifier).second)
            throw ReleaseNotesError("Duplicate release-note translation identifier: '" + identifier + "'");
        const int block_start = index + 1;
        if (block_start >= lines.size() || text::strip(lines.at(block_start)).isEmpty())
            throw ReleaseNotesError("Release-note identifier '" + identifier + "' is not followed by a Markdown block");
        const auto parsed = _parse_release_note_markdown_block(lines, block_start);
        blocks.push_back({{identifier, parsed.source, index + 1}, block_start, parsed.end_index, parsed.markdown_prefix});
        index = parsed.end_index;
    }
    if (in_code_block)
        throw ReleaseNotesError("Release notes contain an unterminated fenced code block");
    if (blocks.empty())
        throw ReleaseNotesError("Release notes contain no identified translatable blocks");
    return blocks;
}

std::vector<ReleaseNoteTranslationUnit> extract_release_note_translation_units(const QString& markdown_text)
{
    std::vector<ReleaseNoteTranslationUnit> units;
    for (const auto& block : _extract_release_note_translation_blocks(markdown_text))
        units.push_back(block.unit);
    return units;
}

}   // namespace release_notes
