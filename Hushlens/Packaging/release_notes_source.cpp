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
constexpr QStringView LIST_LEADS = u"-*0123456789";   // and starts with one of these after its indent

}   // namespace

QString ReleaseNoteTranslationUnit::catalog_name() const
{
    QString name = "RELEASE_NOTES_" + identifier;
    name.replace('-', '_');
    return name.toUpper();
}

QStringList _normalized_markdown_lines(const QString& markdown_text)
{
    return text::normalized_line_ends(markdown_text).split('\n');
}

namespace {

bool _is_continuation(QStringView line)
{
    const QStringView stripped = text::strip_view(line);
    return !stripped.isEmpty() && !stripped.startsWith(u"<!--") && !text::starts_with_fence(stripped)
           && !text::full_match_led_by(_heading_pattern(), stripped, u"#")
           && !text::full_match_item(_list_item_pattern(), line, LIST_LEADS, LIST_MARKS);
}

}   // namespace

bool _is_release_note_continuation_line(const QString& line)
{
    return _is_continuation(line);
}

ParsedMarkdownBlock _parse_release_note_markdown_block(const std::vector<QStringView>& lines, int start_index)
{
    const QStringView line = text::rstrip_view(lines.at(start_index));
    const QStringView stripped = text::strip_view(line);
    if (stripped.startsWith(u"<!--") || text::starts_with_fence(stripped))
        throw ReleaseNotesError("Release-note identifier on line " + QString::number(start_index)
                                + " is followed by a non-translatable block");
    if (const auto heading = text::full_match_led_by(_heading_pattern(), stripped, u"#"))
        return {heading->captured(1), text::strip(heading->captured(2)), start_index + 1};

    QString prefix;
    QStringList content;
    if (const auto item = text::full_match_item(_list_item_pattern(), line, LIST_LEADS, LIST_MARKS)) {
        prefix = item->captured(1);
        content.append(text::strip(item->captured(2)));
    } else {
        content.append(stripped.toString());
    }
    int end_index = start_index + 1;
    while (end_index < static_cast<int>(lines.size()) && _is_continuation(lines.at(end_index))) {
        content.append(text::strip_view(lines.at(end_index)).toString());
        ++end_index;
    }
    return {prefix, content.join(' '), end_index};
}

std::vector<ReleaseNoteTranslationBlock> _extract_release_note_translation_blocks(const QString& markdown_text)
{
    const QString normalized = text::normalized_line_ends(markdown_text);
    const std::vector<QStringView> lines = text::line_views(normalized);
    const int line_count = static_cast<int>(lines.size());
    std::vector<ReleaseNoteTranslationBlock> blocks;
    std::set<QString> seen;
    bool in_code_block = false;
    int index = 0;
    while (index < line_count) {
        const QStringView stripped = text::strip_view(lines.at(index));
        if (text::starts_with_fence(stripped)) {
            in_code_block = !in_code_block;
            ++index;
            continue;
        }
        if (in_code_block) {
            ++index;
            continue;
        }
        if (!stripped.isEmpty() && !stripped.startsWith(u"<!--"))
            throw ReleaseNotesError("Translatable release-note block on line " + QString::number(index + 1)
                                    + " has no release-note-id");
        const auto id = text::full_match_led_by(text::translation_id_pattern(), stripped, u"<!--");
        if (!id) {
            if (stripped.contains(u"release-note-id"))
                throw ReleaseNotesError("Malformed release-note translation identifier on line "
                                        + QString::number(index + 1));
            ++index;
            continue;
        }
        const QString identifier = id->captured(1);
        if (!seen.insert(identifier).second)
            throw ReleaseNotesError("Duplicate release-note translation identifier: '" + identifier + "'");
        const int block_start = index + 1;
        if (block_start >= line_count || text::strip_view(lines.at(block_start)).isEmpty())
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
