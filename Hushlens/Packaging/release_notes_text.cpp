#include "Hushlens/Packaging/release_notes_text.h"

#include "Common/Utils/PyText.h"
#include "Hushlens/Packaging/release_notes.h"

namespace release_notes {

ReleaseNotesError::ReleaseNotesError(const QString& text) : std::invalid_argument(text.toStdString())
{
}

QString quoted(const QString& value)
{
    return QString::fromStdString(py_text::str_repr(value.toStdString()));
}

namespace text {

QRegularExpression pattern(const QString& expression)
{
    QString widened = expression;
    widened.replace(QStringLiteral("\\s"), QStringLiteral("[\\s\\x{1c}-\\x{1f}]"));
    return QRegularExpression(widened, QRegularExpression::UseUnicodePropertiesOption);
}

QRegularExpression full_pattern(const QString& expression)
{
    return pattern(QRegularExpression::anchoredPattern(expression));
}

QRegularExpressionMatch full_match(const QRegularExpression& full, const QString& text)
{
    return full.match(text);
}

namespace {

Match _matched(const QRegularExpression& full, QStringView text)
{
    auto match = full.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

// What a pattern's \s matches among ASCII characters, 28-31 included (see pattern()).
bool _is_ascii_blank(char16_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x1f);
}

}   // namespace

Match full_match_led_by(const QRegularExpression& full, QStringView text, QStringView lead)
{
    return text.startsWith(lead) ? _matched(full, text) : std::nullopt;
}

Match full_match_item(const QRegularExpression& full, QStringView line, QStringView leads, QStringView any_of)
{
    qsizetype first = 0;
    while (first < line.size() && _is_ascii_blank(line[first].unicode()))
        ++first;
    if (first == line.size())
        return std::nullopt;
    const QChar lead = line[first];
    if (lead.unicode() < 0x80 && !leads.contains(lead))
        return std::nullopt;
    for (const QChar c : any_of) {
        if (line.contains(c))
            return _matched(full, line);
    }
    return std::nullopt;
}

QString strip(const QString& text)
{
    return py_text::strip(text);
}

QString rstrip(const QString& text)
{
    return py_text::rstrip(text);
}

// Every character of Python's white-space set lies in the basic plane, so UTF-16 units are tested one by one.
QStringView strip_view(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && py_text::is_space(text[begin].unicode()))
        ++begin;
    return rstrip_view(text.mid(begin));
}

QStringView rstrip_view(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && py_text::is_space(text[end - 1].unicode()))
        --end;
    return text.left(end);
}

bool starts_with_fence(QStringView stripped)
{
    return stripped.startsWith(u"```");
}

QString normalized_line_ends(const QString& text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace('\r', '\n');
    return normalized;
}

std::vector<QStringView> line_views(const QString& text)
{
    std::vector<QStringView> lines;
    lines.reserve(static_cast<std::size_t>(text.count('\n')) + 1);
    const QStringView all(text);
    qsizetype begin = 0;
    for (qsizetype end = all.indexOf('\n'); end >= 0; end = all.indexOf('\n', begin)) {
        lines.push_back(all.mid(begin, end - begin));
        begin = end + 1;
    }
    lines.push_back(all.mid(begin));
    return lines;
}

const QRegularExpression& translation_id_pattern()
{
    static const QRegularExpression PATTERN =
        full_pattern(QStringLiteral("<!--\\s*release-note-id:\\s*([a-z0-9][a-z0-9-]*)\\s*-->"));
    return PATTERN;
}

QString escape_text(const QString& text)
{
    QString out = text;
    out.replace('&', QStringLiteral("&amp;"));
    out.replace('<', QStringLiteral("&lt;"));
    out.replace('>', QStringLiteral("&gt;"));
    return out;
}

QString escape_full(const QString& text)
{
    QString out = escape_text(text);
    out.replace('"', QStringLiteral("&quot;"));
    out.replace('\'', QStringLiteral("&#x27;"));
    return out;
}

int code_point_length(const QString& text)
{
    return static_cast<int>(py_text::code_point_length(text.toStdString()));
}

}   // namespace text
}   // namespace release_notes
