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

QRegularExpressionMatch full_match_led_by(const QRegularExpression& full, const QString& text, QStringView lead)
{
    return text.startsWith(lead) ? full.match(text) : QRegularExpressionMatch();
}

QRegularExpressionMatch full_match_holding(const QRegularExpression& full, const QString& text, QStringView any_of)
{
    for (const QChar c : any_of) {
        if (text.contains(c))
            return full.match(text);
    }
    return {};
}

QString strip(const QString& text)
{
    return py_text::strip(text);
}

QString rstrip(const QString& text)
{
    return py_text::rstrip(text);
}

bool starts_with_fence(const QString& stripped)
{
    return stripped.startsWith(QStringLiteral("```"));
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
