// Records, constants, compiled patterns and the text helpers the readers share.
#include "Hushlens/Backend/wine_and_proton_manager.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <QString>

#include "Common/Utils/PyText.h"

namespace wine_and_proton_manager {

WinePrefixCandidatePtr make_candidate(std::string source, fs::path pfx_path, std::string display_name,
                                      std::optional<std::string> appid, std::optional<fs::path> proton_or_wine_binary)
{
    return std::make_shared<WinePrefixCandidate>(WinePrefixCandidate{std::move(source), std::move(pfx_path),
                                                                     std::move(display_name), std::move(appid),
                                                                     std::move(proton_or_wine_binary)});
}

std::string WinePathValidationResult::untranslated_error_message() const
{
    if (error_ui_string.empty())
        return {};
    // "{0}", "{1}" ... name the arguments by position.
    py_text::NamedFormatValues by_position;
    for (std::size_t i = 0; i < error_args.size(); ++i)
        by_position.emplace(std::to_string(i), error_args[i]);
    return py_text::format(error_ui_string, error_args, by_position);
}

const fs::path& CROSSOVER_WRAPPER_WINE_RELATIVE_PATH()
{
    static const fs::path PATH = fs::path("Contents") / "SharedSupport" / "CrossOver"
        / std::string(CROSSOVER_HOSTED_APPLICATION_DIR_NAME) / "wine";
    return PATH;
}

const RE2& _VDF_PATH_LINE_RE()
{
    static const RE2 PATTERN(R"re(^[[:space:]]*"path"[[:space:]]+"([^"]+)"[[:space:]]*$)re", byte_pattern::options());
    return PATTERN;
}

const RE2& _ACF_APPNAME_RE()
{
    static const RE2 PATTERN(R"re(^[[:space:]]*"name"[[:space:]]+"([^"]+)"[[:space:]]*$)re", byte_pattern::options());
    return PATTERN;
}

const RE2& CROSSOVER_BOTTLES_DIR_PATH_RE()
{
    static const RE2 PATTERN(R"re((/[^\x00"\n]*?/CrossOver/Bottles)(?:/|$))re", byte_pattern::options());
    return PATTERN;
}

const RE2& CROSSOVER_CONFIG_VALUE_RE()
{
    static const RE2 PATTERN(R"re(^[[:space:]]*"([^"]+)"[[:space:]]*=[[:space:]]*"([^"]*)"[[:space:]]*$)re",
                             byte_pattern::options());
    return PATTERN;
}

std::string _decode_utf8_replacing(std::string_view bytes)
{
    std::string decoded;
    return std::string(_utf8_text_of(bytes, decoded));
}

std::string_view _utf8_text_of(std::string_view bytes, std::string& decoded)
{
    if (py_text::is_valid_utf8(bytes))
        return bytes;
    decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
    return decoded;
}

std::vector<std::string> _split_text_file_lines(std::string_view text)
{
    std::vector<std::string> lines;
    _for_each_text_file_line(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::vector<std::string_view> _splitline_views(std::string_view text)
{
    // Only these bytes can start a line break: one table look-up per byte, not a test for each kind of break.
    static constexpr auto CAN_BREAK = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : {'\n', '\r', '\x0b', '\x0c', '\x1c', '\x1d', '\x1e', '\xc2', '\xe2'})
            table[c] = true;
        return table;
    }();
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Eight bytes at a time past text without a control byte or a byte beyond ASCII, which holds no break.
        constexpr std::uint64_t ONES = 0x0101010101010101ULL;
        constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
        if (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (((((word - 0x20 * ONES) & ~word) | word) & HIGH_BITS) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!CAN_BREAK[c]) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        if (c == '\n' || c == '\r' || c == 0x0b || c == 0x0c || c == 0x1c || c == 0x1d || c == 0x1e) {
            length = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            length = 2;   // NEL
        } else if (c == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80
                   && (static_cast<unsigned char>(text[i + 2]) == 0xa8
                       || static_cast<unsigned char>(text[i + 2]) == 0xa9)) {
            length = 3;   // LS, PS
        }
        if (length == 0) {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> _splitlines(std::string_view text)
{
    const std::vector<std::string_view> views = _splitline_views(text);
    return {views.begin(), views.end()};
}

std::string _quoted_list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += py_text::str_repr(items[i]);
    }
    return out + "]";
}

}   // namespace wine_and_proton_manager
