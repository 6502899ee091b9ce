// Judging a prefix's wiring from its registry files, read as text: no wine process is started.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/HexDigit.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace wine_and_proton_manager {

namespace {

// ASCII only, for file text and markers alike. Eight bytes at a time: the texts are whole registry files.
std::string _lower(std::string text)
{
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // Per byte: the high bit of `upper` is set for 'A' to 'Z' alone (no carry crosses a byte).
        const std::uint64_t low_seven = word & ~HIGH_BITS;
        const std::uint64_t above_z = low_seven + (0x7f - 'Z') * ONES;
        const std::uint64_t from_a = low_seven + (0x80 - 'A') * ONES;
        const std::uint64_t upper = ~word & (from_a ^ above_z) & HIGH_BITS;
        word |= upper >> 2;
        std::memcpy(text.data() + i, &word, 8);
    }
    for (; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Built anew rather than replaced in place, which moves the rest of the text at every match.
std::string _replace_all(const std::string& text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(text, done, std::string::npos);
    return out;
}

std::string _collapse_backslash_pairs(const std::string& text)
{
    return _replace_all(text, "\\\\", "\\");
}

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

void _append_utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

bool _is_high_surrogate(char32_t unit)
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool _is_low_surrogate(char32_t unit)
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

bool _is_octal_digit(char c)
{
    return c >= '0' && c <= '7';
}

// The letters Wine writes for control characters that have one; the others it writes in octal.
char _wine_control_escape_letter(char32_t unit)
{
    switch (unit) {
    case 7: return 'a';
    case 8: return 'b';
    case 9: return 't';
    case 10: return 'n';
    case 11: return 'v';
    case 12: return 'f';
    case 13: return 'r';
    case 27: return 'e';
    default: return 0;
    }
}

char32_t _control_of_wine_escape_letter(char letter)
{
    switch (letter) {
    case 'a': return 7;
    case 'b': return 8;
    case 't': return 9;
    case 'n': return 10;
    case 'v': return 11;
    case 'f': return 12;
    case 'r': return 13;
    case 'e': return 27;
    default: return 0;
    }
}

// Wine saves a string value as UTF-16 code units, escaping a backslash and a quote with a backslash, control
// characters as a letter or in octal and units beyond ASCII as \x with up to four hexadecimal digits (all four when
// a hexadecimal digit follows). A surrogate pair comes as two escapes. A backslash Wine would not have written is
// kept, as is a unit that stands alone where a pair belongs (as the replacement character).
std::string _undo_wine_string_escapes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char32_t high_surrogate = 0;
    const auto end_pair = [&] {
        if (high_surrogate != 0)
            _append_utf8(out, REPLACEMENT_CHARACTER);
        high_surrogate = 0;
    };
    const auto append_unit = [&](char32_t unit) {
        if (high_surrogate != 0 && _is_low_surrogate(unit)) {
            _append_utf8(out, 0x10000 + ((high_surrogate - 0xd800) << 10) + (unit - 0xdc00));
            high_surrogate = 0;
            return;
        }
        end_pair();
        if (_is_high_surrogate(unit))
            high_surrogate = unit;
        else
            _append_utf8(out, _is_low_surrogate(unit) ? REPLACEMENT_CHARACTER : unit);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t slash = text.find('\\', at);
        if (slash != at) {
            end_pair();
            out.append(text.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
            if (slash == std::string_view::npos)
                break;
            at = slash;
        }
        if (at + 1 >= text.size()) {
            end_pair();
            out += '\\';
            break;
        }
        const char kind = text[at + 1];
        if (kind == '\\' || kind == '"') {
            append_unit(static_cast<unsigned char>(kind));
            at += 2;
        } else if (const char32_t control = _control_of_wine_escape_letter(kind); control != 0) {
            append_unit(control);
            at += 2;
        } else if (kind == 'x' && at + 2 < text.size() && hex_digit_value(text[at + 2]) >= 0) {
            char32_t unit = 0;
            std::size_t digit = at + 2;
            for (; digit < text.size() && digit < at + 6 && hex_digit_value(text[digit]) >= 0; ++digit)
                unit = unit * 16 + static_cast<char32_t>(hex_digit_value(text[digit]));
            append_unit(unit);
            at = digit;
        } else if (_is_octal_digit(kind)) {
            char32_t unit = 0;
            std::size_t digit = at + 1;
            for (; digit < text.size() && digit < at + 4 && _is_octal_digit(text[digit]); ++digit)
                unit = unit * 8 + static_cast<char32_t>(text[digit] - '0');
            append_unit(unit);
            at = digit;
        } else {
            end_pair();
            out += '\\';
            ++at;
        }
    }
    end_pair();
    return out;
}

// One UTF-16 unit as Wine saves it in a string value, `next` being the unit after it (0 at the end).
void _append_wine_escaped_unit(std::string& out, char32_t unit, char32_t next)
{
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    const bool hex_digit_follows = next < 0x80 && hex_digit_value(static_cast<char>(next)) >= 0;
    if (unit > 127) {
        out += "\\x";
        for (int shift = 12; shift >= 0; shift -= 4) {
            if (hex_digit_follows || (unit >> shift) != 0 || shift == 0)
                out += HEX_DIGITS[(unit >> shift) & 0xf];
        }
    } else if (unit < 32) {
        out += '\\';
        if (const char letter = _wine_control_escape_letter(unit); letter != 0) {
            out += letter;
        } else {
            const bool octal_digit_follows = next < 0x80 && _is_octal_digit(static_cast<char>(next));
            for (int shift = 6; shift >= 0; shift -= 3) {
                if (octal_digit_follows || (unit >> shift) != 0 || shift == 0)
                    out += static_cast<char>('0' + ((unit >> shift) & 7));
            }
        }
    } else {
        if (unit == '\\' || unit == '"')
            out += '\\';
        out += static_cast<char>(unit);
    }
}

// The forms Wine may have saved the UTF-8 `text` in as part of a string value. How the last unit is written depends
// on the one after it, which the text does not hold: both forms are given when they differ.
std::vector<std::string> _wine_escaped_forms(std::string_view text)
{
    std::vector<char32_t> units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto code_point = py_text::next_code_point(text, at);
        const char32_t code = code_point ? code_point->code : REPLACEMENT_CHARACTER;
        at += code_point ? code_point->length : 1;
        if (code >= 0x10000) {
            units.push_back(0xd800 + ((code - 0x10000) >> 10));
            units.push_back(0xdc00 + ((code - 0x10000) & 0x3ff));
        } else {
            units.push_back(code);
        }
    }
    if (units.empty())
        return {std::string()};
    std::string body;
    for (std::size_t i = 0; i + 1 < units.size(); ++i)
        _append_wine_escaped_unit(body, units[i], units[i + 1]);
    std::string at_the_end = body;
    _append_wine_escaped_unit(at_the_end, units.back(), 0);
    _append_wine_escaped_unit(body, units.back(), '0');
    if (body == at_the_end)
        return {body};
    return {at_the_end, body};
}

// How many bytes Wine takes as one unreadable sequence at `at`: a lead byte with the continuation bytes that still
// fit it, or one byte that cannot lead. Wine reads its argument with the terminating NUL, so a sequence cut short
// by the end takes the rest of the text.
std::size_t _wine_unreadable_sequence_length(std::string_view bytes, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    const int following = lead >= 0xf5 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : 0;
    if (at + following > bytes.size())
        return bytes.size() - at;
    char32_t value = lead & (0x7f >> (following + (following > 0 ? 1 : 0)));
    std::size_t length = 1;
    for (int left = following; left > 0 && at + length < bytes.size(); --left) {
        const unsigned char bits = static_cast<unsigned char>(bytes[at + length]) ^ 0x80;
        if (bits >= 0x40)
            break;
        value = (value << 6) | bits;
        if (left == 2 && value >= (0x110000 >> 6))
            break;
        ++length;
        if ((left == 3 && value < 0x10)
            || (left == 2 && (value < 0x20 || (value >= (0xd800 >> 6) && value <= (0xdfff >> 6)))))
            break;
    }
    return length;
}

// A host path in the Z: form that Wine saved for it.
std::string _saved_z_drive_form(const fs::path& host_path)
{
    return _wine_text_of_unix_path(_host_path_to_wine_z_drive(host_path));
}

char _lower_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `lowered_prefix` is lower case ASCII.
bool _starts_with_ascii_ignoring_case(std::string_view text, std::string_view lowered_prefix)
{
    if (text.size() < lowered_prefix.size())
        return false;
    for (std::size_t i = 0; i < lowered_prefix.size(); ++i) {
        if (_lower_ascii(text[i]) != lowered_prefix[i])
            return false;
    }
    return true;
}

// `lowered_needle` is lower case ASCII and not empty.
bool _contains_ascii_ignoring_case(std::string_view text, std::string_view lowered_needle)
{
    for (std::size_t at = 0; at + lowered_needle.size() <= text.size(); ++at) {
        if (_starts_with_ascii_ignoring_case(text.substr(at), lowered_needle))
            return true;
    }
    return false;
}

// The whole file decoded, or the reason it could not be read: an OS error text, or what stood there in place of a
// regular file (a prefix's files may be anything another program put there, and a FIFO is not waited on).
std::optional<std::string> _read_registry_file(const fs::path& path, std::string& error_text)
{
    try {
        return _decode_utf8_replacing(read_regular_file_bytes(path));
    } catch (const fs::filesystem_error& failure) {
        const std::error_code code = failure.code();
        const std::string shown = py_text::str_repr(path.string());
        error_text = code.category() == std::generic_category()
            ? "[Errno " + std::to_string(code.value()) + "] " + std::strerror(code.value()) + ": " + shown
            : code.message() + ": " + shown;
        return std::nullopt;
    }
}

std::optional<std::string> _read_or_log(const fs::path& pfx_path, const char* file_name, const char* middle)
{
    const fs::path path = pfx_path / file_name;
    std::string error_text;
    auto text = _read_registry_file(path, error_text);
    if (!text)
        Logger::logd("WineCompat: failed to read " + shown_text(path.string()) + middle + shown_text(error_text));
    return text;
}

// Anchored at the start of the line.
const RE2& _path_line_pattern()
{
    static const RE2 pattern(R"re(^"path"[[:space:]]*=[[:space:]]*(.+)$)re", byte_pattern::options(false));
    return pattern;
}

const RE2& _service_key_pattern()
{
    static const RE2 pattern(R"re(system\\(?:currentcontrolset|controlset\d+)\\services\\orvelopentrackbridge)re",
                             byte_pattern::options());
    return pattern;
}

}   // namespace

// The text Wine makes of a Unix path it is given (under a UTF-8 locale): one U+FFFD for each sequence that is not
// UTF-8. Wine finds the folder again from that text by comparing the names in its parent read the same way.
std::string _wine_text_of_unix_path(std::string_view bytes)
{
    if (py_text::is_valid_utf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t at = 0; at < bytes.size();) {
        if (const auto code_point = py_text::next_code_point(bytes, at)) {
            out.append(bytes.substr(at, code_point->length));
            at += code_point->length;
        } else {
            _append_utf8(out, REPLACEMENT_CHARACTER);
            at += _wine_unreadable_sequence_length(bytes, at);
        }
    }
    return out;
}

bool _contains_user_reg_marker(const std::string& user_reg_text_lower, const std::string& marker)
{
    const std::string lowered = _lower(marker);
    if (user_reg_text_lower.find(lowered) != std::string::npos)
        return true;
    const std::string doubled = _replace_all(lowered, "\\", "\\\\");
    if (user_reg_text_lower.find(doubled) != std::string::npos)
        return true;
    // A quote, a control character or a letter beyond ASCII is saved escaped; Wine's hexadecimal digits are lower case.
    for (const std::string& form : _wine_escaped_forms(lowered)) {
        if (form != doubled && user_reg_text_lower.find(form) != std::string::npos)
            return true;
    }
    return false;
}

std::string _unescape_user_reg_string_value(const std::string& value)
{
    std::string text(py_text::strip(value));
    if (!text.empty() && text.front() == '"' && text.back() == '"')
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    return _undo_wine_string_escapes(text);
}

std::optional<std::string> _npclient_path_from_user_reg_text(const std::string& text)
{
    // Lines are views and only a section line or a "path" line of the section costs more than a look at its
    // first bytes: a registry file holds tens of thousands of other lines.
    std::optional<std::string> found;
    bool in_npclient_section = false;
    _for_each_text_file_line(text, [&](std::string_view raw_line) {
        // A line that starts with an ASCII character other than white space is a section or a value line as it
        // is: only one that starts with white space (of any kind) or a byte beyond ASCII needs stripping to tell.
        if (raw_line.empty())
            return true;
        const unsigned char first = static_cast<unsigned char>(raw_line.front());
        const bool ascii_space = first == ' ' || (first >= '\t' && first <= '\r') || (first >= 0x1c && first <= 0x1f);
        if (first < 0x80 && !ascii_space && first != '[' && (!in_npclient_section || first != '"'))
            return true;
        const std::string_view line = py_text::strip(raw_line);
        const std::size_t close = line.find(']');
        if (!line.empty() && line.front() == '[' && close != std::string_view::npos) {
            // The name holds no backslash, so it is found in the raw section as in its collapsed form.
            const std::string_view section = line.substr(1, close - 1);
            in_npclient_section = _contains_ascii_ignoring_case(section, "npclient location")
                && _collapse_backslash_pairs(_lower(std::string(section)))
                           .find("software\\naturalpoint\\naturalpoint\\npclient location")
                       != std::string::npos;
            return true;
        }
        if (!in_npclient_section || !_starts_with_ascii_ignoring_case(line, "\"path\""))
            return true;
        std::string value;
        if (!RE2::PartialMatch(byte_pattern::piece(line), _path_line_pattern(), &value))
            return true;
        found = _unescape_user_reg_string_value(value);
        return false;
    });
    return found;
}

std::optional<std::string> _read_npclient_path_from_user_reg(const fs::path& pfx_path)
{
    const auto text = _read_or_log(pfx_path, "user.reg", " for NPClient path check: ");
    if (!text)
        return std::nullopt;
    return _npclient_path_from_user_reg_text(*text);
}

bool _system_reg_text_likely_contains_bridge_service_registration(const std::string& text,
                                                                  const fs::path& service_opentrack_dir,
                                                                  NPClientInterfaceMode npclient_mode)
{
    const std::string lowered = _lower(text);
    // The service's name holds no backslash, so a file without it cannot meet the pattern: most files are not
    // copied once more for the match. The markers made from the arguments are made only for a file that holds
    // the fixed ones.
    if (lowered.find("orvelopentrackbridge") == std::string::npos
        || !RE2::PartialMatch(_collapse_backslash_pairs(lowered), _service_key_pattern()))
        return false;
    for (const std::string& marker :
         {std::string("\"imagepath\""), std::string("\"type\""), std::string("\"start\"")}) {
        if (!_contains_user_reg_marker(lowered, marker))
            return false;
    }
    const std::string executable = _lower(_saved_z_drive_form(service_opentrack_dir / "opentrack.exe"));
    return _contains_user_reg_marker(lowered, executable)
        && _contains_user_reg_marker(lowered, _bridge_service_argument_for_mode(npclient_mode));
}

bool _system_reg_likely_contains_bridge_service_registration(const fs::path& pfx_path,
                                                             const fs::path& service_opentrack_dir,
                                                             NPClientInterfaceMode npclient_mode)
{
    const auto text = _read_or_log(pfx_path, "system.reg", " for bridge service check: ");
    return text && _system_reg_text_likely_contains_bridge_service_registration(*text, service_opentrack_dir,
                                                                                  npclient_mode);
}

std::string _normalize_npclient_registry_path(const std::string& value)
{
    std::string text(py_text::strip(value));
    for (char& c : text) {
        if (c == '/')
            c = '\\';
    }
    while (!text.empty() && text.back() == '\\')
        text.pop_back();
    return _lower(text);
}

bool _path_matches_npclient_modules_dir(const std::string& registry_value, const fs::path& modules_dir)
{
    return _normalize_npclient_registry_path(registry_value)
        == _normalize_npclient_registry_path(_saved_z_drive_form(modules_dir));
}

std::optional<NPClientInterfaceMode> _classify_npclient_path_from_user_reg(
    const std::optional<std::string>& npclient_path, const fs::path& optimized_modules_dir,
    const fs::path& compatibility_modules_dir)
{
    if (!npclient_path || npclient_path->empty())
        return std::nullopt;
    if (_path_matches_npclient_modules_dir(*npclient_path, optimized_modules_dir))
        return NPClientInterfaceMode::OPTIMIZED;
    if (_path_matches_npclient_modules_dir(*npclient_path, compatibility_modules_dir))
        return NPClientInterfaceMode::COMPATIBILITY;
    return std::nullopt;
}

bool _user_reg_text_likely_contains_orvel_configuration(const std::string& text,
                                                        const fs::path& expected_npclient_modules_dir,
                                                        const fs::path& sdk_contract_path)
{
    const std::string lowered = _lower(text);
    // The description marker is the lower-cased text the wiring writes, so a wired prefix passes. The markers
    // made from the paths are made only for a file that holds the fixed ones.
    const std::vector<std::string> markers = {
        "npclient location",
        "\"path\"=",
        "orv_comms_file",
        _lower(std::string(ORVEL_URI_DESCRIPTION)),
        "orv_comms.json",
        "orveleyetracker",
        "winebrowser.exe",
    };
    for (const std::string& marker : markers) {
        if (!_contains_user_reg_marker(lowered, marker))
            return false;
    }
    return _contains_user_reg_marker(lowered, _lower(_saved_z_drive_form(expected_npclient_modules_dir)))
        && _contains_user_reg_marker(lowered, _lower(_saved_z_drive_form(sdk_contract_path)));
}

bool _user_reg_likely_contains_orvel_configuration(const fs::path& pfx_path,
                                                   const fs::path& expected_npclient_modules_dir,
                                                   const fs::path& sdk_contract_path)
{
    const auto text = _read_or_log(pfx_path, "user.reg", " for fast check: ");
    return text && _user_reg_text_likely_contains_orvel_configuration(*text, expected_npclient_modules_dir,
                                                                        sdk_contract_path);
}

}   // namespace wine_and_proton_manager
