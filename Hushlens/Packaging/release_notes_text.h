#pragma once
#include <optional>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Text rules the release-notes files share: Python's white-space set, full matches with Unicode classes.
namespace release_notes::text {

// A pattern with Unicode properties whose \s also covers U+001C..U+001F, as Python's does.
QRegularExpression pattern(const QString& expression);
// The same, anchored at both ends: a match must cover the whole text.
QRegularExpression full_pattern(const QString& expression);

using Match = std::optional<QRegularExpressionMatch>;   // engaged only on a match

QRegularExpressionMatch full_match(const QRegularExpression& full, const QString& text);
// Full matches tried only where one can be; elsewhere they answer none without running the pattern (a match, and
// even an empty match object, costs allocations, and most lines of a source are none of these forms).
// Every match of the pattern starts with `lead`:
Match full_match_led_by(const QRegularExpression& full, QStringView text, QStringView lead);
// A list item: every match holds one of `any_of`, and after leading white space starts with one of `leads`. Only
// ASCII white space is skipped here; a line whose first other character lies outside ASCII goes to the pattern.
Match full_match_item(const QRegularExpression& full, QStringView line, QStringView leads, QStringView any_of);

QString strip(const QString& text);
QString rstrip(const QString& text);
// The same as views into `text`: a line is looked at far more often than it is kept.
QStringView strip_view(QStringView text);
QStringView rstrip_view(QStringView text);
bool starts_with_fence(QStringView stripped);   // three backticks

// CRLF and a lone CR made LF, as every reader of a source sees its lines.
QString normalized_line_ends(const QString& text);
// The parts of `text` between LFs, empty ones included, as QString::split('\n') gives them; views into `text`,
// which must outlive them.
std::vector<QStringView> line_views(const QString& text);

// The identifier-comment pattern (group 1: the identifier), shared by the source and the filters.
const QRegularExpression& translation_id_pattern();

// "&", "<", ">" only; and the full form that also escapes both quotes.
QString escape_text(const QString& text);
QString escape_full(const QString& text);

int code_point_length(const QString& text);

}   // namespace release_notes::text
