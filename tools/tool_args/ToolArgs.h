#pragma once
// Numbers on a tool's command line, shared by the tools: the whole word is the number, read the same whatever
// locale Qt has set (no decimal comma), finite and within the tool's range. Anything else is no value, so the tool
// can end with its usage instead of running on a value it did not ask for.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace tool_args {

inline std::optional<double> number(std::string_view text, double low, double high)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

// Decimal digits with an optional minus; `hex` also takes "0x" followed by hexadecimal digits (native key codes).
inline std::optional<long long> whole(std::string_view text, long long low, long long high, bool hex = false)
{
    int base = 10;
    if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
        if (text.front() == '-')
            return std::nullopt;
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

}   // namespace tool_args
