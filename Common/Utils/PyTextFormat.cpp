#include "Common/Utils/PyTextFormat.h"

#include <charconv>
#include <optional>

namespace py_text {

namespace {

struct Spec {
    bool zero = false;
    std::size_t width = 0;
    char type = 0;
};

std::optional<Spec> _parse_spec(std::string_view text)
{
    Spec spec;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '0') {
        spec.zero = true;
        ++i;
    }
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        spec.width = spec.width * 10 + static_cast<std::size_t>(text[i] - '0');
        if (spec.width > 1000)
            return std::nullopt;
        ++i;
    }
    if (i < text.size()) {
        const char type = text[i++];
        if (type != 'd' && type != 'x' && type != 'X' && type != 's')
            return std::nullopt;
        spec.type = type;
    }
    if (i != text.size())
        return std::nullopt;
    return spec;
}

std::optional<std::string> _render(const FormatValue& value, const Spec& spec)
{
    std::string body;
    bool negative = false;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (spec.type != 0 && spec.type != 's')
            return std::nullopt;
        body = *text;
    } else {
        if (spec.type == 's')
            return std::nullopt;
        const std::int64_t number = std::get<std::int64_t>(value);
        negative = number < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
        const int base = (spec.type == 'x' || spec.type == 'X') ? 16 : 10;
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr;
        body.assign(digits, end);
        if (spec.type == 'X') {
            for (char& c : body)
                c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
        }
    }
    const std::size_t shown = body.size() + (negative ? 1 : 0);
    if (shown < spec.width) {
        const std::size_t pad = spec.width - shown;
        const bool numeric = std::holds_alternative<std::int64_t>(value);
        if (spec.zero && numeric)
            body.insert(0, pad, '0');
        else if (numeric)
            body.insert(0, pad, ' ');
        else
            body.append(pad, ' ');
    }
    if (negative)
        body.insert(0, 1, '-');
    return body;
}

}   // namespace

std::string format(std::string_view templ, const std::vector<FormatValue>& positional, const NamedFormatValues& named)
{
    std::string out;
    out.reserve(templ.size());
    std::size_t next_positional = 0;
    std::size_t i = 0;
    while (i < templ.size()) {
        const char c = templ[i];
        if (c == '}' ) {
            out += '}';
            i += (i + 1 < templ.size() && templ[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < templ.size() && templ[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = templ.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || templ[close] != '}') {
            out += c;   // an opening brace without its slot stays as written
            ++i;
            continue;
        }
        const std::string_view slot = templ.substr(i, close - i + 1);
        const std::string_view inner = templ.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const std::string_view field = inner.substr(0, colon);
        const std::string_view spec_text = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
        i = close + 1;

        const FormatValue* value = nullptr;
        if (field.empty()) {
            const std::size_t index = next_positional++;
            if (index < positional.size())
                value = &positional[index];
        } else if (field.find_first_not_of("0123456789") == std::string_view::npos) {
            std::size_t index = 0;
            std::from_chars(field.data(), field.data() + field.size(), index);
            if (index < positional.size())
                value = &positional[index];
        } else if (const auto found = named.find(field); found != named.end()) {
            value = &found->second;
        }
        const std::optional<Spec> spec = _parse_spec(spec_text);
        const std::optional<std::string> rendered =
            (value != nullptr && spec.has_value()) ? _render(*value, *spec) : std::nullopt;
        out += rendered.has_value() ? *rendered : std::string(slot);
    }
    return out;
}

QString qformat(const QString& templ, const std::vector<FormatValue>& positional, const NamedFormatValues& named)
{
    return QString::fromStdString(format(templ.toStdString(), positional, named));
}

FormatValue text_value(const QString& text)
{
    return text.toStdString();
}

}   // namespace py_text
