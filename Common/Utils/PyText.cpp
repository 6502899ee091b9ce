#include "Common/Utils/PyText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <QChar>
#include <utf8.h>

namespace py_text {

std::string_view bool_text(bool value)
{
    return value ? TRUE_TEXT : FALSE_TEXT;
}

std::string float_repr(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // The shortest round-trip digits, in scientific form: "d[.ddd]e[+-]xx".
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    std::string_view rest = scientific;
    std::string out;
    if (!rest.empty() && rest.front() == '-') {
        out.push_back('-');
        rest.remove_prefix(1);
    }
    const std::size_t e_pos = rest.find('e');
    const std::string_view mantissa = rest.substr(0, e_pos);
    const int exponent = std::atoi(std::string(rest.substr(e_pos + 1)).c_str());
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits.push_back(c);
    }

    if (exponent < -4 || exponent >= 16) {
        out.push_back(digits.front());
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('e');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out.push_back('0');
        out.append(std::to_string(magnitude));
        return out;
    }

    if (exponent < 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
        return out;
    }
    const auto int_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_digits) {
        out.append(digits);
        out.append(int_digits - digits.size(), '0');
        out.append(".0");
    } else {
        out.append(digits, 0, int_digits);
        out.push_back('.');
        out.append(digits, int_digits, std::string::npos);
    }
    return out;
}

std::string fixed_text(double value, int decimals)
{
    if (std::isnan(value) || std::isinf(value))
        return float_repr(value);
    // to_chars with a precision rounds the exact binary value, halves to even, like printf in the C locale.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      std::max(decimals, 0));
    if (result.ec != std::errc())
        return float_repr(value);
    return std::string(buffer.data(), result.ptr);
}

std::string int_text(std::int64_t value)
{
    return std::to_string(value);
}

bool is_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0d) || (c >= 0x1c && c <= 0x20) || c == 0x85 || c == 0xa0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f
           || c == 0x3000;
}

std::optional<CodePoint> next_code_point(std::string_view text, std::size_t pos)
{
    // utf8::next's own check, without the exception it throws for every invalid sequence.
    auto it = text.begin() + static_cast<std::ptrdiff_t>(pos);
    std::uint32_t code = 0;
    if (utf8::internal::validate_next(it, text.end(), code) != utf8::internal::UTF8_OK)
        return std::nullopt;
    return CodePoint{static_cast<char32_t>(code), static_cast<std::size_t>(it - text.begin()) - pos};
}

namespace {

// Length of the white-space code point that ends at `end` (exclusive), or 0.
std::size_t _space_before(std::string_view text, std::size_t end)
{
    for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
        const auto byte = static_cast<unsigned char>(text[end - length]);
        if ((byte & 0xc0) == 0x80)
            continue;   // continuation byte: the sequence starts further back
        const auto decoded = next_code_point(text, end - length);
        return decoded.has_value() && decoded->length == length && is_space(decoded->code) ? length : 0;
    }
    return 0;
}

bool _equals_ignoring_case(std::string_view text, std::string_view lower_word)
{
    if (text.size() != lower_word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lower_word[i])
            return false;
    }
    return true;
}

bool _is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}   // namespace

std::string_view strip(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto decoded = next_code_point(text, begin);
        if (!decoded.has_value() || !is_space(decoded->code))
            break;
        begin += decoded->length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t length = _space_before(text, end);
        if (length == 0)
            break;
        end -= length;
    }
    return text.substr(begin, end - begin);
}

// Every character of the set lies in the basic plane, so UTF-16 units can be tested one by one.
QString lstrip(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && is_space(text[begin].unicode()))
        ++begin;
    return text.mid(begin);
}

QString rstrip(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && is_space(text[end - 1].unicode()))
        --end;
    return text.left(end);
}

QString strip(const QString& text)
{
    return rstrip(lstrip(text));
}

std::optional<double> parse_float_with_underscores(std::string_view text)
{
    const std::string_view stripped = strip(text);
    std::string without_underscores;
    for (std::size_t i = 0; i < stripped.size(); ++i) {
        if (stripped[i] != '_') {
            without_underscores.push_back(stripped[i]);
            continue;
        }
        if (i == 0 || i + 1 >= stripped.size() || !_is_digit(stripped[i - 1]) || !_is_digit(stripped[i + 1]))
            return std::nullopt;
    }
    return parse_float(without_underscores);
}

std::optional<double> parse_float(std::string_view text)
{
    std::string_view rest = strip(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (_equals_ignoring_case(rest, "inf") || _equals_ignoring_case(rest, "infinity"))
        return sign * std::numeric_limits<double>::infinity();
    if (_equals_ignoring_case(rest, "nan"))
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);

    // Validate the grammar ourselves: from_chars also takes forms we must refuse ("nan(...)", "infin").
    std::size_t pos = 0;
    std::size_t int_digits = 0;
    std::size_t frac_digits = 0;
    while (pos < rest.size() && _is_digit(rest[pos])) {
        ++pos;
        ++int_digits;
    }
    if (pos < rest.size() && rest[pos] == '.') {
        ++pos;
        while (pos < rest.size() && _is_digit(rest[pos])) {
            ++pos;
            ++frac_digits;
        }
    }
    if (int_digits + frac_digits == 0)
        return std::nullopt;
    const std::size_t mantissa_end = pos;
    long long exponent = 0;
    if (pos < rest.size() && (rest[pos] == 'e' || rest[pos] == 'E')) {
        ++pos;
        bool exponent_negative = false;
        if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) {
            exponent_negative = rest[pos] == '-';
            ++pos;
        }
        std::size_t exponent_digits = 0;
        while (pos < rest.size() && _is_digit(rest[pos])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (rest[pos] - '0');
            ++pos;
            ++exponent_digits;
        }
        if (exponent_digits == 0)
            return std::nullopt;
        if (exponent_negative)
            exponent = -exponent;
    }
    if (pos != rest.size())
        return std::nullopt;

    double value = 0.0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (result.ec == std::errc() && result.ptr == rest.data() + rest.size())
        return negative ? -value : value;
    if (result.ec != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range: decide overflow or underflow from the position of the first significant digit.
    const std::string_view mantissa = rest.substr(0, mantissa_end);
    long long order = 0;
    bool found = false;
    long long position = static_cast<long long>(int_digits);   // digits before the point
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0') {
            found = true;
            break;
        }
        --position;
    }
    if (!found)
        return negative ? -0.0 : 0.0;
    order = position + exponent;
    if (order > 0)
        return sign * std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
}


namespace {

// Strict decoding: refuses overlong forms, surrogates and values past U+10FFFF; length 0 when invalid.
std::pair<char32_t, std::size_t> _decode_strict_at(std::string_view text, std::size_t pos)
{
    const auto decoded = next_code_point(text, pos);
    if (!decoded.has_value())
        return {0, 0};
    return {decoded->code, decoded->length};
}

bool _is_printable(char32_t code)
{
    if (code == U' ')
        return true;
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

void _append_hex(std::string& out, char32_t code, int digits)
{
    static constexpr char HEX[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(HEX[(code >> shift) & 0xf]);
}

}   // namespace

bool is_valid_utf8(std::string_view text)
{
    // The same check as decoding each code point in turn, without an exception per text that fails. A run of
    // ASCII at the start (most outside text is ASCII throughout) is passed over eight bytes at a time.
    std::size_t pos = 0;
    for (std::uint64_t word = 0; pos + sizeof word <= text.size(); pos += sizeof word) {
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0)
            break;
    }
    return utf8::is_valid(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end());
}

std::size_t code_point_length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        const auto [code, length] = _decode_strict_at(text, pos);
        pos += length == 0 ? 1 : length;
    }
    return count;
}

std::string str_repr(std::string_view text)
{
    const bool has_single = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    const char quote = has_single && !has_double ? '"' : '\'';
    std::string out(1, quote);
    for (std::size_t pos = 0; pos < text.size();) {
        auto [code, length] = _decode_strict_at(text, pos);
        if (length == 0) {
            // Not text Python could hold; show the byte rather than lose it.
            code = static_cast<unsigned char>(text[pos]);
            length = 1;
        }
        const std::string_view raw = text.substr(pos, length);
        pos += length;
        if (code == static_cast<char32_t>(quote) || code == U'\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(code));
        } else if (code == U'\t') {
            out.append("\\t");
        } else if (code == U'\n') {
            out.append("\\n");
        } else if (code == U'\r') {
            out.append("\\r");
        } else if (code < 0x80 ? (code < 0x20 || code == 0x7f) : !_is_printable(code)) {
            if (code <= 0xff) {
                out.append("\\x");
                _append_hex(out, code, 2);
            } else if (code <= 0xffff) {
                out.append("\\u");
                _append_hex(out, code, 4);
            } else {
                out.append("\\U");
                _append_hex(out, code, 8);
            }
        } else {
            out.append(raw);
        }
    }
    out.push_back(quote);
    return out;
}

std::string backslash_replace(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = _decode_strict_at(bytes, pos).second;
        if (length == 0) {
            out.append("\\x");
            _append_hex(out, static_cast<unsigned char>(bytes[pos]), 2);
            ++pos;
        } else {
            out.append(bytes.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

std::optional<std::string> parse_int_text(std::string_view text)
{
    const std::string_view rest = strip(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) {
        negative = rest[pos] == '-';
        ++pos;
    }
    std::string digits;
    std::size_t digit_count = 0;
    bool after_underscore = false;
    while (pos < rest.size()) {
        if (rest[pos] == '_') {
            if (digit_count == 0 || after_underscore)
                return std::nullopt;
            after_underscore = true;
            ++pos;
            continue;
        }
        const auto [code, length] = _decode_strict_at(rest, pos);
        if (length == 0 || QChar::category(code) != QChar::Number_DecimalDigit)
            return std::nullopt;
        const int value = QChar::digitValue(code);
        if (value < 0 || value > 9)
            return std::nullopt;
        if (!digits.empty() || value != 0)
            digits.push_back(static_cast<char>('0' + value));
        ++digit_count;
        after_underscore = false;
        pos += length;
    }
    if (digit_count == 0 || after_underscore)
        return std::nullopt;
    if (digits.empty())
        return std::string("0");
    return negative ? "-" + digits : digits;
}

double round_half_even(double value)
{
    const double nearest = std::round(value);   // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

}   // namespace py_text
