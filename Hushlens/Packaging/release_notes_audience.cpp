#include <optional>
#include <vector>

#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace {

const QString AUDIENCE_CLOSE = QStringLiteral("<!-- /release-note-audience -->");
const QString AUDIENCE_WORD = QStringLiteral("release-note-audience");
const QString COMMENT_OPEN = QStringLiteral("<!--");   // every marker's start

const QRegularExpression& _audience_open_pattern()
{
    static const QRegularExpression PATTERN =
        text::full_pattern(QStringLiteral("<!--\\s*release-note-audience:\\s*(.*?)\\s*-->"));
    return PATTERN;
}

QString _audience_tag_label(const QString& value)
{
    static const std::map<QString, QString> LABELS = {{"standalone", "Standalone"}, {"steam", "Steam"},
                                                      {"windows", "Windows"}, {"linux", "Linux"},
                                                      {"macos", "macOS"}};
    return LABELS.at(value);
}

bool _dimension_matches(const AudienceFilter& filter, const QString& key, const OptionalText& wanted)
{
    if (!wanted)
        return true;
    const auto found = filter.find(key);
    return found == filter.end() || found->second.count(*wanted) > 0;
}

// Values of one dimension left after every open filter, in vocabulary order.
QStringList _remaining(const std::vector<AudienceFilter>& stack, const QString& key, const QStringList& vocabulary)
{
    QStringList remaining = vocabulary;
    for (const auto& filter : stack) {
        const auto found = filter.find(key);
        if (found == filter.end())
            continue;
        QStringList kept;
        for (const auto& value : remaining) {
            if (found->second.count(value) > 0)
                kept.append(value);
        }
        remaining = kept;
    }
    return remaining;
}

}   // namespace

AudienceFilter _parse_audience_filters(const QString& specification, int line_number)
{
    const QString where = " on line " + QString::number(line_number) + ": ";
    AudienceFilter filter;
    for (const auto& field : specification.split(';')) {
        const qsizetype equals = field.indexOf('=');
        if (equals < 0)
            throw ReleaseNotesError("Invalid release-note audience filter" + where + quoted(text::strip(field)));
        const QString key = text::strip(field.left(equals));
        const QString raw_values = text::strip(field.mid(equals + 1));
        if (key != "distribution" && key != "os")
            throw ReleaseNotesError("Unknown release-note audience field" + where + quoted(key));
        if (filter.count(key) > 0)
            throw ReleaseNotesError("Duplicate release-note audience field" + where + quoted(key));
        const QStringList& vocabulary = key == "distribution" ? RELEASE_NOTES_DISTRIBUTIONS : RELEASE_NOTES_OS_NAMES;
        std::set<QString> values;
        bool valid = true;
        for (const auto& raw : raw_values.split(',')) {
            const QString value = text::strip(raw);
            if (value.isEmpty())
                continue;
            valid = valid && vocabulary.contains(value);
            values.insert(value);
        }
        if (values.empty() || !valid)
            throw ReleaseNotesError("Invalid release-note audience " + key + where + quoted(raw_values));
        filter[key] = values;
    }
    return filter;
}

QString filter_release_notes_source(const QString& markdown_text, const OptionalText& distribution,
                                    const OptionalText& os_name)
{
    if (distribution)
        _validate_audience_value("distribution", *distribution, RELEASE_NOTES_DISTRIBUTIONS);
    if (os_name)
        _validate_audience_value("os", *os_name, RELEASE_NOTES_OS_NAMES);

    const QString normalized = text::normalized_line_ends(markdown_text);
    const std::vector<QStringView> lines = text::line_views(normalized);
    QString output;
    output.reserve(normalized.size());   // at most all of it
    bool first_output = true;
    const auto keep = [&](QStringView line) {
        if (!first_output)
            output += '\n';
        output += line;
        first_output = false;
    };
    std::vector<bool> stack;
    bool in_code = false;
    const auto shown = [&stack] {
        for (bool matches : stack) {
            if (!matches)
                return false;
        }
        return true;
    };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QStringView line = lines.at(i);
        const QStringView stripped = text::strip_view(line);
        if (text::starts_with_fence(stripped)) {
            in_code = !in_code;
            if (shown())
                keep(line);
        } else if (in_code) {
            if (shown())
                keep(line);
        } else if (text::full_match_led_by(text::translation_id_pattern(), stripped, COMMENT_OPEN)) {
            continue;
        } else if (stripped.contains(u"release-note-id")) {
            throw ReleaseNotesError("Malformed release-note translation identifier on line " + QString::number(i + 1));
        } else if (stripped == AUDIENCE_CLOSE) {
            if (stack.empty())
                throw ReleaseNotesError("Unexpected release-note audience closing marker on line "
                                        + QString::number(i + 1));
            stack.pop_back();
        } else if (const auto open = text::full_match_led_by(_audience_open_pattern(), stripped, COMMENT_OPEN)) {
            const AudienceFilter filter = _parse_audience_filters(open->captured(1), i + 1);
            stack.push_back(_dimension_matches(filter, "distribution", distribution)
                            && _dimension_matches(filter, "os", os_name));
        } else if (stripped.contains(AUDIENCE_WORD)) {
            throw ReleaseNotesError("Malformed release-note audience marker on line " + QString::number(i + 1));
        } else if (shown()) {
            keep(line);
        }
    }
    if (!stack.empty())
        throw ReleaseNotesError("Release notes contain an unterminated audience block");
    return output;
}

std::map<int, QStringList> _effective_audience_tags_by_line(const QString& markdown_text)
{
    const QString normalized = text::normalized_line_ends(markdown_text);
    const std::vector<QStringView> lines = text::line_views(normalized);
    std::map<int, QStringList> tags;
    std::vector<AudienceFilter> stack;
    bool in_code = false;
    // The labels change only with the open filters: worked out again on the first line after each change.
    std::optional<QStringList> labels;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QStringView stripped = text::strip_view(lines.at(i));
        if (text::starts_with_fence(stripped)) {
            in_code = !in_code;
            continue;
        }
        if (!in_code) {
            if (stripped == AUDIENCE_CLOSE) {
                if (stack.empty())
                    throw ReleaseNotesError("Unexpected release-note audience closing marker on line "
                                            + QString::number(i + 1));
                stack.pop_back();
                labels.reset();
                continue;
            }
            if (const auto open = text::full_match_led_by(_audience_open_pattern(), stripped, COMMENT_OPEN)) {
                stack.push_back(_parse_audience_filters(open->captured(1), i + 1));
                labels.reset();
                continue;
            }
            if (stripped.contains(AUDIENCE_WORD))
                throw ReleaseNotesError("Malformed release-note audience marker on line " + QString::number(i + 1));
        }
        if (!labels) {
            const QStringList distributions = _remaining(stack, "distribution", RELEASE_NOTES_DISTRIBUTIONS);
            const QStringList os_names = _remaining(stack, "os", RELEASE_NOTES_OS_NAMES);
            if (distributions.isEmpty() || os_names.isEmpty())
                throw ReleaseNotesError("Release-note audience on line " + QString::number(i + 1) + " can never match");
            labels.emplace();
            if (distributions.size() < RELEASE_NOTES_DISTRIBUTIONS.size()) {
                for (const auto& value : distributions)
                    labels->append(_audience_tag_label(value));
            }
            if (os_names.size() < RELEASE_NOTES_OS_NAMES.size()) {
                for (const auto& value : os_names)
                    labels->append(_audience_tag_label(value));
            }
        }
        tags[i] = *labels;
    }
    if (!stack.empty())
        throw ReleaseNotesError("Release notes contain an unterminated audience block");
    return tags;
}

QString _annotate_global_release_notes_source(const QString& markdown_text)
{
    QStringList lines = _normalized_markdown_lines(markdown_text);
    const auto tags = _effective_audience_tags_by_line(markdown_text);
    const auto blocks = _extract_release_note_translation_blocks(markdown_text);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        const auto found = tags.find(block->start_index);
        if (found == tags.end() || found->second.isEmpty())
            continue;
        const QString annotated = block->markdown_prefix + block->unit.source + " {{render-audience-tags:"
                                  + found->second.join('|') + "}}";
        lines.remove(block->start_index, block->end_index - block->start_index);
        lines.insert(block->start_index, annotated);
    }
    return lines.join('\n');
}

}   // namespace release_notes
