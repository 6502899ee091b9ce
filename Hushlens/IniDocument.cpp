#include "Hushlens/IniDocument.h"

#include <QString>

#include "Common/Utils/PyText.h"
#include "Common/Utils/ShownText.h"

namespace {

const std::string DEFAULT_SECTION = "DEFAULT";
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xef\xbb\xbf";

std::vector<std::string_view> _split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string _lower(std::string_view text)
{
    // Keys are ASCII nearly always: lowered byte by byte, without a round trip through UTF-16.
    std::string lowered(text);
    for (char& c : lowered) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toLower().toStdString();
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// The line of the first byte that is not UTF-8 or is a NUL, counted as _split_lines counts; the text is known to
// hold one.
std::size_t _first_invalid_utf8_line(std::string_view text)
{
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<py_text::CodePoint> code = py_text::next_code_point(text, pos);
        if (!code || text[pos] == '\0')
            break;
        if (text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n')))
            ++line;
        pos += code->length;
    }
    return line;
}

}   // namespace

std::optional<IniDocument> IniDocument::parse(std::string_view text, std::string* why)
{
    std::size_t line_number = 0;
    const auto refuse = [&](const std::string& reason) -> std::optional<IniDocument> {
        if (why != nullptr)
            *why = "line " + std::to_string(line_number) + ": " + reason;
        return std::nullopt;
    };
    // UTF-16 without a byte order mark is valid UTF-8 byte for byte; its NULs give it away, and no text holds one.
    if (!py_text::is_valid_utf8(text) || text.find('\0') != std::string_view::npos) {
        line_number = _first_invalid_utf8_line(text);
        return refuse("the text is not UTF-8");
    }

    IniDocument document;
    Section* current = nullptr;
    std::string current_name;
    std::string current_key;   // empty: no key to continue
    std::size_t key_indent = 0;
    bool seen_default = false;

    for (std::string_view line : _split_lines(text)) {
        ++line_number;
        const std::string_view stripped = py_text::strip(line);
        if (stripped.empty())
            continue;
        if (stripped.front() == '#' || stripped.front() == ';')
            continue;
        const auto indent = static_cast<std::size_t>(stripped.data() - line.data());
        if (current != nullptr && !current_key.empty() && indent > key_indent) {
            (*current)[current_key].append("\n").append(stripped);
            continue;
        }
        if (stripped.front() == '[') {
            const std::size_t close = stripped.rfind(']');
            if (close == std::string_view::npos || close < 2)
                return refuse("a section header without a name or without its closing \"]\"");
            const std::string name(stripped.substr(1, close - 1));
            if (name == DEFAULT_SECTION) {
                if (seen_default)
                    return refuse("the section [" + shown_text(name) + "] is given twice");
                seen_default = true;
                current = &document._defaults;
            } else {
                if (document._sections.count(name) != 0)
                    return refuse("the section [" + shown_text(name) + "] is given twice");
                current = &document._sections[name];
            }
            current_name = name;
            current_key.clear();
            continue;
        }
        if (current == nullptr) {
            // Notepad's UTF-8 files begin with one, and it hides in every editor.
            return refuse(stripped.starts_with(UTF8_BYTE_ORDER_MARK) ? "a byte order mark before the first section"
                                                                     : "text before the first section");
        }
        const std::size_t separator = stripped.find_first_of("=:");
        if (separator == std::string_view::npos)
            return refuse("a line without \"=\" or \":\"");
        const std::string key = _lower(py_text::strip(stripped.substr(0, separator)));
        if (current->count(key) != 0)
            return refuse("the key " + shown_text(key) + " is given twice in [" + shown_text(current_name) + "]");
        (*current)[key] = std::string(py_text::strip(stripped.substr(separator + 1)));
        current_key = key;
        key_indent = indent;
        if (key.empty())
            current_key.clear();
    }
    return document;
}

bool IniDocument::has_section(const std::string& section) const
{
    return _sections.count(section) != 0;
}

std::optional<std::string> IniDocument::_lookup(const std::string& section, const std::string& lower_key) const
{
    const auto found = _sections.find(section);
    if (found == _sections.end())
        return std::nullopt;
    if (const auto value = found->second.find(lower_key); value != found->second.end())
        return value->second;
    if (const auto value = _defaults.find(lower_key); value != _defaults.end())
        return value->second;
    return std::nullopt;
}

std::optional<std::string> IniDocument::get(const std::string& section, const std::string& key, bool raw) const
{
    const std::optional<std::string> value = _lookup(section, _lower(key));
    if (!value || raw)
        return value;
    return _interpolate(section, *value, 1);
}

std::optional<std::string> IniDocument::_interpolate(const std::string& section, const std::string& value,
                                                     int depth) const
{
    if (depth > MAX_INTERPOLATION_DEPTH)
        return std::nullopt;
    std::string out;
    std::size_t i = 0;
    while (i < value.size()) {
        const std::size_t percent = value.find('%', i);
        if (percent == std::string::npos) {
            out += value.substr(i);
            break;
        }
        out += value.substr(i, percent - i);
        if (percent + 1 < value.size() && value[percent + 1] == '%') {
            out += '%';
            i = percent + 2;
            continue;
        }
        if (percent + 1 >= value.size() || value[percent + 1] != '(')
            return std::nullopt;
        const std::size_t close = value.find(')', percent + 2);
        if (close == std::string::npos || close == percent + 2 || close + 1 >= value.size() || value[close + 1] != 's')
            return std::nullopt;
        const std::optional<std::string> referenced = _lookup(section, _lower(value.substr(percent + 2, close - percent - 2)));
        if (!referenced)
            return std::nullopt;
        if (referenced->find('%') == std::string::npos) {
            out += *referenced;
        } else {
            const std::optional<std::string> expanded = _interpolate(section, *referenced, depth + 1);
            if (!expanded)
                return std::nullopt;
            out += *expanded;
        }
        i = close + 2;
    }
    return out;
}
