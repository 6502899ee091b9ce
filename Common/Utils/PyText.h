#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

// Text forms that follow the rules of Python's str(), repr() and float(), which the log line format,
// the settings files and the tolerant JSON coercions share with files written by earlier versions.
namespace py_text {

inline constexpr std::string_view TRUE_TEXT = "True";
inline constexpr std::string_view FALSE_TEXT = "False";
inline constexpr std::string_view NONE_TEXT = "None";

std::string_view bool_text(bool value);

// Shortest round-trip decimal; ".0" on integral values; exponent form (sign, at least two digits)
// when the decimal exponent is below -4 or at least 16; "nan", "inf", "-inf".
std::string float_repr(double value);

// Fixed notation with exactly `decimals` digits after a "." whatever the locale, correctly rounded from the
// double with exact halves to even (0.25 -> "0.2", 0.35 -> "0.3" since 0.35 is stored just below): what
// Python's f"{value:.{decimals}f}" writes. "nan", "inf", "-inf" as float_repr.
std::string fixed_text(double value, int decimals);

std::string int_text(std::int64_t value);

// Python's round(x): to the nearest integer, exact halves to the even one (12.5 -> 12, 13.5 -> 14).
double round_half_even(double value);

// Python's white-space set for str.strip(): the ASCII controls 9-13 and 28-31, the blank, U+0085,
// U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool is_space(char32_t code_point);

struct CodePoint {
    char32_t code;
    std::size_t length;   // bytes
};
// The UTF-8 sequence at `pos`, strictly checked (no overlong forms, no surrogates); none when invalid.
std::optional<CodePoint> next_code_point(std::string_view text, std::size_t pos);

// Removes leading and trailing white space from UTF-8 text; invalid bytes count as non-space.
std::string_view strip(std::string_view text);

// The same set for Qt text: str.strip(), str.lstrip() and str.rstrip().
QString strip(const QString& text);
QString lstrip(const QString& text);
QString rstrip(const QString& text);

// The decimal float grammar: surrounding white space, an optional sign, digits with an optional point
// (digits on at least one side), an optional exponent; "inf", "infinity" and "nan" in any case with an
// optional sign. No hex, no digit separators, no locale. Values beyond the double range give an
// infinity (or zero below it). Anything else gives no value.
std::optional<double> parse_float(std::string_view text);
// The same grammar as Python's float() of a str, which also takes single underscores between two digits
// ("1_000.5"); any other underscore gives no value.
std::optional<double> parse_float_with_underscores(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool is_valid_utf8(std::string_view text);

// len() of a str: code points, not bytes or UTF-16 units. Invalid bytes count one each.
std::size_t code_point_length(std::string_view text);

// repr() of a str, for UTF-8 text: single quotes unless the text holds a single quote and no double quote;
// the backslash, the chosen quote, \t \n \r and non-printable code points (\xhh, \uhhhh, \Uhhhhhhhh) escaped.
std::string str_repr(std::string_view text);

// bytes.decode("utf-8", "backslashreplace"): the UTF-8 text kept, each byte that is no part of it as \xhh. What a
// log line or a message shows of a name the file system holds in another encoding.
std::string backslash_replace(std::string_view bytes);

// int() of a str in base 10: surrounding white space, an optional sign, decimal digits of any script with
// single underscores between them. Answers the value as plain decimal text ("-12", never "-0"), so values
// beyond 64 bits keep every digit; no value when the text is not an integer.
std::optional<std::string> parse_int_text(std::string_view text);

}   // namespace py_text
