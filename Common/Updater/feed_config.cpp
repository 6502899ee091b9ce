#include "Common/Updater/feed_config.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Common/Utils/AsciiCase.h"
#include "Common/Utils/HexDigit.h"
#include "Common/Utils/UrlRedaction.h"
#include "Hushlens/ConfigIni.h"

#ifndef ORVEL_UPDATE_FEED_BASE_URL
#define ORVEL_UPDATE_FEED_BASE_URL "https://assets.orvel.example/orvel"
#endif

const std::string_view DEFAULT_PUBLIC_FEED_BASE_URL = ORVEL_UPDATE_FEED_BASE_URL;

namespace {

bool _starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view _strip_trailing_slashes(std::string_view text)
{
    while (!text.empty() && text.back() == '/')
        text.remove_suffix(1);
    return text;
}

std::string_view _strip_leading_slashes(std::string_view text)
{
    while (!text.empty() && text.front() == '/')
        text.remove_prefix(1);
    return text;
}

std::string_view _token_without_question_mark(std::string_view sas_token)
{
    if (!sas_token.empty() && sas_token.front() == '?')
        sas_token.remove_prefix(1);
    return sas_token;
}

// The generic components of RFC 3986; the scheme only when it is made of scheme characters.
struct UrlParts {
    std::string_view scheme;
    bool has_authority = false;
    std::string_view authority;
    std::string_view path;
    std::string_view query;
    std::string_view fragment;
};

bool _is_scheme(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

UrlParts _split_url(std::string_view url)
{
    UrlParts parts;
    if (const auto colon = url.find(':'); colon != std::string_view::npos && _is_scheme(url.substr(0, colon))) {
        parts.scheme = url.substr(0, colon);
        url.remove_prefix(colon + 1);
    }
    if (_starts_with(url, "//")) {
        url.remove_prefix(2);
        const auto end = std::min(url.find_first_of("/?#"), url.size());
        parts.has_authority = true;
        parts.authority = url.substr(0, end);
        url.remove_prefix(end);
        const bool opens = parts.authority.find('[') != std::string_view::npos;
        const bool closes = parts.authority.find(']') != std::string_view::npos;
        if (opens != closes)
            throw std::invalid_argument("Invalid IPv6 URL");
    }
    if (const auto hash = url.find('#'); hash != std::string_view::npos) {
        parts.fragment = url.substr(hash + 1);
        url = url.substr(0, hash);
    }
    if (const auto question = url.find('?'); question != std::string_view::npos) {
        parts.query = url.substr(question + 1);
        url = url.substr(0, question);
    }
    parts.path = url;
    return parts;
}

std::string _percent_decode_plus(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex_digit_value(text[i + 1]) >= 0 && hex_digit_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit_value(text[i + 1]) * 16 + hex_digit_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Full case folding as far as it can produce "sig": ASCII letters and the long s (U+017F).
bool _folds_to_sig(const std::string& name)
{
    std::string folded;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0xC5 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) == 0xBF) {
            folded += 's';
            ++i;
        } else {
            folded += ascii_lower(static_cast<char>(c));
        }
        if (folded.size() > 3)
            return false;
    }
    return folded == "sig";
}

bool _query_has_sig(std::string_view query)
{
    while (true) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        if (!piece.empty()) {
            const std::string_view name = piece.substr(0, piece.find('='));
            if (_folds_to_sig(_percent_decode_plus(name)))
                return true;
        }
        if (amp == std::string_view::npos)
            return false;
        query.remove_prefix(amp + 1);
    }
}

void _replace_all(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    std::string out;
    std::size_t start = 0;
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
        out.append(text, start, pos - start);
        out.append(to);
        start = pos + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// One code point at `at` (UTF-8; a stray byte counts as itself) and its length.
char32_t _code_point(std::string_view text, std::size_t at, std::size_t& length)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t count = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + count > text.size())
        count = 1;
    char32_t value = count == 1 ? lead : lead & (0x3F >> (count - 1));
    for (std::size_t i = 1; i < count; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        value = (value << 6) | (next & 0x3F);
    }
    length = count;
    return value;
}

bool _is_space(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool _ends_signature_value(char32_t c)
{
    return c == '&' || c == '"' || c == '\'' || c == '<' || c == '>' || _is_space(c);
}

// The parameter name that starts right after `at` and ends at its "=", if it is short enough to be "sig" in any
// spelling the merge accepts (percent escapes, the long s); its length, or npos.
std::size_t _signature_name_length(std::string_view text, std::size_t at)
{
    constexpr std::size_t LONGEST_SIG_SPELLING = 18;   // "%C5%BF%69%67" and a little room, never scanned further
    for (std::size_t end = at; end < text.size() && end - at <= LONGEST_SIG_SPELLING; ++end) {
        const char c = text[end];
        if (c == '=')
            return _folds_to_sig(_percent_decode_plus(text.substr(at, end - at))) ? end - at : std::string_view::npos;
        if (c == '&' || c == '?' || c == '#' || c == '"' || c == '\'' || c == '<' || c == '>'
            || std::isspace(static_cast<unsigned char>(c)))
            return std::string_view::npos;
    }
    return std::string_view::npos;
}

std::string _redact_signatures(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const std::size_t name_length
            = c == '?' || c == '&' ? _signature_name_length(text, i + 1) : std::string_view::npos;
        if (name_length != std::string_view::npos) {
            const std::size_t value = i + 1 + name_length + 1;
            std::size_t end = value;
            while (end < text.size()) {
                std::size_t length = 1;
                if (_ends_signature_value(_code_point(text, end, length)))
                    break;
                end += length;
            }
            if (end > value) {
                out.append(text.substr(i, value - i));
                out.append(REDACTED_SAS_SIGNATURE);
                i = end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}   // namespace

UpdateFeedConfig::UpdateFeedConfig(std::string feed_base_url, std::string sas_token, std::int64_t check_interval_minutes)
    : _feed_base_url(std::move(feed_base_url)),
      _sas_token(std::move(sas_token)),
      _check_interval_minutes(check_interval_minutes)
{
}

UpdateFeedConfig UpdateFeedConfig::with_feed_base_url(std::string value) const
{
    return UpdateFeedConfig(std::move(value), _sas_token, _check_interval_minutes);
}

UpdateFeedConfig UpdateFeedConfig::with_sas_token(std::string value) const
{
    return UpdateFeedConfig(_feed_base_url, std::move(value), _check_interval_minutes);
}

UpdateFeedConfig UpdateFeedConfig::with_check_interval_minutes(std::int64_t value) const
{
    return UpdateFeedConfig(_feed_base_url, _sas_token, value);
}

std::string UpdateFeedConfig::build_url(std::string_view relative_or_absolute_url) const
{
    std::string address;
    if (_starts_with(relative_or_absolute_url, "http://") || _starts_with(relative_or_absolute_url, "https://")) {
        address = relative_or_absolute_url;
    } else {
        address = _strip_trailing_slashes(_feed_base_url);
        address += '/';
        address += _strip_leading_slashes(relative_or_absolute_url);
    }
    return append_sas_token(address, _sas_token);
}

std::string UpdateFeedConfig::build_url_for_logging(std::string_view relative_or_absolute_url) const
{
    return redact_sas_token_from_text(build_url(relative_or_absolute_url), _sas_token);
}

std::size_t std::hash<UpdateFeedConfig>::operator()(const UpdateFeedConfig& config) const noexcept
{
    const std::size_t a = std::hash<std::string>()(config.feed_base_url());
    const std::size_t b = std::hash<std::string>()(config.sas_token());
    const std::size_t c = std::hash<std::int64_t>()(config.check_interval_minutes());
    return a ^ (b * 31 + 0x9e3779b9) ^ (c * 131);
}

std::string append_sas_token(std::string_view url, std::string_view sas_token)
{
    if (sas_token.empty())
        return std::string(url);
    const UrlParts parts = _split_url(url);
    if (_query_has_sig(parts.query))
        return std::string(url);
    const std::string_view token = _token_without_question_mark(sas_token);
    std::string query(parts.query);
    if (!query.empty())
        query += '&';
    query += token;

    std::string out;
    if (!parts.scheme.empty()) {
        out += parts.scheme;
        out += ':';
    }
    if (parts.has_authority) {
        out += "//";
        out += parts.authority;
    }
    out += parts.path;
    if (!query.empty()) {
        out += '?';
        out += query;
    }
    if (!parts.fragment.empty()) {
        out += '#';
        out += parts.fragment;
    }
    return out;
}

std::string redact_sas_token_from_text(std::string_view text, std::string_view sas_token)
{
    std::string result = redact_url_passwords(text);
    if (!sas_token.empty()) {
        _replace_all(result, sas_token, REDACTED_SAS_TOKEN);
        _replace_all(result, _token_without_question_mark(sas_token), REDACTED_SAS_TOKEN);
    }
    return _redact_signatures(result);
}

UpdateFeedConfig update_feed_config_from_config_ini(const ConfigIni& config_ini)
{
    std::string_view base = config_ini.update_feed_base_url;
    if (base.empty())
        base = DEFAULT_PUBLIC_FEED_BASE_URL;
    const std::int64_t interval =
        std::clamp<std::int64_t>(config_ini.update_check_interval_minutes, 1, MAX_UPDATE_CHECK_INTERVAL_MINUTES);
    return UpdateFeedConfig(std::string(_strip_trailing_slashes(base)), config_ini.update_feed_sas_token, interval);
}
