#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Text rules the release-notes files share: Python's white-space set, full matches with Unicode classes.
namespace release_notes::text {

// A pattern with Unicode properties whose \s also covers U+001C..U+001F, as Python's does.
QRegularExpression pattern(const QString& expression);
// The same, anchored at both ends: a match must cover the whole text.
QRegularExpression full_pattern(const QString& expression);

QRegularExpressionMatch full_match(const QRegularExpression& full, const QString& text);
// Full matches tried only where one can be: every match of the pattern starts with `lead`, or holds at least one
// of the characters `any_of`. Elsewhere they answer no match without running the pattern (a match costs
// allocations, and most lines of a source are none of these forms).
QRegularExpressionMatch full_match_led_by(const QRegularExpression& full, const QString& text, QStringView lead);
QRegularExpressionMatch full_match_holding(const QRegularExpression& full, const QString& text, QStringView any_of);

QString strip(const QString& text);
QString rstrip(const QString& text);
bool starts_with_fence(const QString& stripped);   // three backticks

// The identifier-comment pattern (group 1: the identifier), shared by the source and the filters.
const QRegularExpression& translation_id_pattern();

// "&", "<", ">" only; and the full form that also escapes both quotes.
QString escape_text(const QString& text);
QString escape_full(const QString& text);

int code_point_length(const QString& text);

}   // namespace release_notes::text
