#include "Common/Utils/UrlRedaction.h"

namespace {

// Where the authority that starts at `at` ends. Only what ends it for libcurl, and white space in a text: a
// password may hold quotes, brackets or backslashes, and stopping at one of them would show the rest.
std::size_t _authority_end(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '/' || c == '?' || c == '#' || c <= ' ' || c == 0x7F)
            break;
        ++at;
    }
    return at;
}

// A port, then a character no address holds unescaped (a quote or a comma ending the address in JSON or a list):
// the "@" further on belongs to other text, and there is no password.
bool _port_then_other_text(std::string_view password)
{
    const std::size_t digits = password.find_first_not_of("0123456789");
    return digits != 0 && digits != std::string_view::npos
           && std::string_view("\"',<>{}|\\^`").find(password[digits]) != std::string_view::npos;
}

}   // namespace

std::string redact_url_passwords(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t slashes = text.find("//"); slashes != std::string_view::npos;) {
        const std::size_t start = slashes + 2;
        const std::size_t end = _authority_end(text, start);
        const std::string_view authority = text.substr(start, end - start);
        // Up to the last "@": parsers differ on an unescaped one inside the password, so hide all they may take.
        const std::size_t at = authority.rfind('@');
        const std::size_t colon = at == std::string_view::npos ? at : authority.substr(0, at).find(':');
        if (colon != std::string_view::npos && colon + 1 < at
            && !_port_then_other_text(authority.substr(colon + 1, at - colon - 1))) {
            out.append(text.substr(copied, start + colon + 1 - copied));
            out.append(REDACTED_URL_PASSWORD);
            copied = start + at;
        }
        slashes = text.find("//", end);
    }
    out.append(text.substr(copied));
    return out;
}
