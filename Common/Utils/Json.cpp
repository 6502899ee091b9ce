#include "Common/Utils/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QString>
#include <QSysInfo>

#include "Common/Utils/PyText.h"

namespace orvel_json {

namespace {

constexpr std::uint64_t INT64_MAX_AS_UNSIGNED = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

}   // namespace

Kind kind_of(const Value& value)
{
    switch (value.type()) {
    case Value::value_t::null:
        return Kind::None;
    case Value::value_t::boolean:
        return Kind::Bool;
    case Value::value_t::number_integer:
        return Kind::Integer;
    case Value::value_t::number_unsigned:
        return value.get<std::uint64_t>() <= INT64_MAX_AS_UNSIGNED ? Kind::Integer : Kind::Real;
    case Value::value_t::number_float:
        return Kind::Real;
    case Value::value_t::string:
        return Kind::Text;
    case Value::value_t::array:
        return Kind::Array;
    case Value::value_t::object:
        return Kind::Object;
    default:
        return Kind::Other;
    }
}

const char* kind_name(Kind kind)
{
    switch (kind) {
    case Kind::None:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Integer:
        return "integer";
    case Kind::Real:
        return "real";
    case Kind::Text:
        return "text";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    case Kind::Other:
        break;
    }
    return "unsupported value";
}

void normalize(Value& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= INT64_MAX_AS_UNSIGNED)
            value = static_cast<std::int64_t>(number);
        else
            value = static_cast<double>(number);
    } else if (value.is_structured()) {
        for (auto& element : value)
            normalize(element);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reader

namespace {

// Reports the first fault instead of throwing it: a refused document from outside is common, and an exception
// per document costs far more than the read. After a fault every step returns at once, with a null value.
class Parser
{
public:
    explicit Parser(std::string_view text) : _text(text) {}

    std::optional<Value> parse_document(std::string* error)
    {
        _skip_space();
        if (_pos >= _text.size()) {
            _fail("expecting value");
        } else {
            Value result = _parse_value(0);
            if (!_failed) {
                _skip_space();
                if (_pos == _text.size())
                    return result;
                _fail("extra data after the value");
            }
        }
        if (error != nullptr)
            *error = _error_text();
        return std::nullopt;
    }

private:
    // Keeps the first fault and where it was; the text is made only when someone asks for it.
    void _fail(std::string_view what)
    {
        if (_failed)
            return;
        _failed = true;
        _error = what;
        _error_pos = _pos;
    }

    std::string _error_text() const
    {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < _error_pos && i < _text.size(); ++i) {
            if (_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return _error + ": line " + std::to_string(line) + " column " + std::to_string(column) + " (char "
               + std::to_string(_error_pos) + ")";
    }

    void _skip_space()
    {
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++_pos;
        }
    }

    bool _consume_word(std::string_view word)
    {
        if (_text.substr(_pos, word.size()) != word)
            return false;
        _pos += word.size();
        return true;
    }

    Value _parse_value(int depth)
    {
        if (_pos >= _text.size()) {
            _fail("expecting value");
            return nullptr;
        }
        switch (_text[_pos]) {
        case '{':
            return _parse_object(depth + 1);
        case '[':
            return _parse_array(depth + 1);
        case '"':
            return _parse_string();
        case 't':
            if (_consume_word("true"))
                return true;
            break;
        case 'f':
            if (_consume_word("false"))
                return false;
            break;
        case 'n':
            if (_consume_word("null"))
                return nullptr;
            break;
        case 'N':
            if (_consume_word("NaN"))
                return std::numeric_limits<double>::quiet_NaN();
            break;
        case 'I':
            if (_consume_word("Infinity"))
                return std::numeric_limits<double>::infinity();
            break;
        case '-':
            if (_consume_word("-Infinity"))
                return -std::numeric_limits<double>::infinity();
            return _parse_number();
        default:
            if (_text[_pos] >= '0' && _text[_pos] <= '9')
                return _parse_number();
            break;
        }
        _fail("expecting value");
        return nullptr;
    }

    bool _enter(int depth)
    {
        if (depth <= MAX_DEPTH)
            return true;
        _fail(DEPTH_FAULT);
        return false;
    }

    // The members or elements up to `close`, separated by commas; `parse_item` reads one of them.
    template<typename ParseItem>
    void _parse_sequence(char close, ParseItem&& parse_item)
    {
        ++_pos;   // the opening bracket
        _skip_space();
        if (_pos < _text.size() && _text[_pos] == close) {
            ++_pos;
            return;
        }
        while (true) {
            _skip_space();
            parse_item();
            if (_failed)
                return;
            _skip_space();
            if (_pos < _text.size() && _text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_pos < _text.size() && _text[_pos] == close) {
                ++_pos;
                return;
            }
            _fail("expecting ',' delimiter");
            return;
        }
    }

    // Objects this small find a repeated key by walking their members; larger ones through an index.
    static constexpr std::size_t INDEXED_FROM = 16;

    static Value::object_t::value_type& _member_at(Value::object_t& members, std::size_t i)
    {
        return *(members.begin() + static_cast<std::ptrdiff_t>(i));
    }

    Value _parse_object(int depth)
    {
        if (!_enter(depth))
            return nullptr;
        Value result = Value::object();
        auto& members = result.get_ref<Value::object_t&>();
        std::unordered_map<std::string, std::size_t> places;
        _parse_sequence('}', [&] {
            if (_pos >= _text.size() || _text[_pos] != '"') {
                _fail("expecting property name enclosed in double quotes");
                return;
            }
            std::string key;
            if (!_parse_string_raw(key))
                return;
            _skip_space();
            if (_pos >= _text.size() || _text[_pos] != ':') {
                _fail("expecting ':' delimiter");
                return;
            }
            ++_pos;
            _skip_space();
            Value member = _parse_value(depth);
            if (_failed)
                return;
            std::size_t place = members.size();
            if (members.size() < INDEXED_FROM) {
                for (std::size_t i = 0; i < members.size(); ++i) {
                    if (_member_at(members, i).first == key) {
                        place = i;
                        break;
                    }
                }
            } else {
                if (places.empty()) {
                    for (std::size_t i = 0; i < members.size(); ++i)
                        places.emplace(_member_at(members, i).first, i);
                }
                const auto found = places.find(key);
                if (found != places.end())
                    place = found->second;
                else
                    places.emplace(key, members.size());
            }
            if (place < members.size())
                _member_at(members, place).second = std::move(member);
            else
                members.emplace_back(std::move(key), std::move(member));
        });
        return result;
    }

    Value _parse_array(int depth)
    {
        if (!_enter(depth))
            return nullptr;
        Value result = Value::array();
        auto& elements = result.get_ref<Value::array_t&>();
        _parse_sequence(']', [&] {
            Value element = _parse_value(depth);
            if (!_failed)
                elements.push_back(std::move(element));
        });
        return result;
    }

    Value _parse_string()
    {
        Value result = std::string();
        _parse_string_raw(result.get_ref<std::string&>());
        return result;
    }

    static void _append_utf8(std::string& out, char32_t code)
    {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3f)));
        }
    }

    // Four hex digits after "\u" at _pos; -1 when they are not there.
    long _read_hex4(std::size_t at) const
    {
        if (at + 4 > _text.size())
            return -1;
        long code = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            const char c = _text[i];
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return -1;
            code = code * 16 + digit;
        }
        return code;
    }

    bool _copy_utf8_sequence(std::string& out)
    {
        const auto decoded = py_text::next_code_point(_text, _pos);
        if (!decoded.has_value()) {
            _fail("invalid UTF-8 byte");
            return false;
        }
        out.append(_text.substr(_pos, decoded->length));
        _pos += decoded->length;
        return true;
    }

    // The string at _pos into `out`; false (and the fault kept) when it is not one.
    bool _parse_string_raw(std::string& out)
    {
        const std::size_t start = _pos;
        ++_pos;   // '"'
        while (true) {
            // The plain run up to the next quote, escape, control or non-ASCII byte, copied at once.
            const std::size_t run_start = _pos;
            while (_pos < _text.size()) {
                const auto c = static_cast<unsigned char>(_text[_pos]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                    break;
                ++_pos;
            }
            out.append(_text.data() + run_start, _pos - run_start);
            if (_pos >= _text.size()) {
                _pos = start;
                _fail("unterminated string");
                return false;
            }
            const auto c = static_cast<unsigned char>(_text[_pos]);
            if (c == '"') {
                ++_pos;
                return true;
            }
            if (c < 0x20) {
                _fail("invalid control character in string");
                return false;
            }
            if (c >= 0x80) {
                if (!_copy_utf8_sequence(out))
                    return false;
                continue;
            }
            if (_pos + 1 >= _text.size()) {
                _fail("unterminated escape");
                return false;
            }
            const char escape = _text[_pos + 1];
            _pos += 2;
            switch (escape) {
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '/':
                out.push_back('/');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                const long code = _read_hex4(_pos);
                if (code < 0) {
                    _pos -= 2;
                    _fail("invalid \\uXXXX escape");
                    return false;
                }
                _pos += 4;
                if (code >= 0xd800 && code <= 0xdbff && _text.substr(_pos, 2) == "\\u") {
                    const long low = _read_hex4(_pos + 2);
                    if (low >= 0xdc00 && low <= 0xdfff) {
                        _pos += 6;
                        _append_utf8(out, 0x10000 + ((static_cast<char32_t>(code) - 0xd800) << 10)
                                              + (static_cast<char32_t>(low) - 0xdc00));
                        break;
                    }
                }
                // A lone surrogate cannot be stored as UTF-8.
                _append_utf8(out, (code >= 0xd800 && code <= 0xdfff) ? 0xfffd : static_cast<char32_t>(code));
                break;
            }
            default:
                _pos -= 2;
                _fail("invalid \\escape");
                return false;
            }
        }
    }

    Value _parse_number()
    {
        const std::size_t start = _pos;
        auto digit_at = [this](std::size_t at) { return at < _text.size() && _text[at] >= '0' && _text[at] <= '9'; };
        if (_text[_pos] == '-')
            ++_pos;
        if (!digit_at(_pos)) {
            _pos = start;
            _fail("expecting value");
            return nullptr;
        }
        if (_text[_pos] == '0') {
            ++_pos;
        } else {
            while (digit_at(_pos))
                ++_pos;
        }
        bool is_real = false;
        if (_pos < _text.size() && _text[_pos] == '.' && digit_at(_pos + 1)) {
            is_real = true;
            ++_pos;
            while (digit_at(_pos))
                ++_pos;
        }
        if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
            std::size_t at = _pos + 1;
            if (at < _text.size() && (_text[at] == '+' || _text[at] == '-'))
                ++at;
            if (digit_at(at)) {
                is_real = true;
                _pos = at;
                while (digit_at(_pos))
                    ++_pos;
            }
        }
        const std::string_view token = _text.substr(start, _pos - start);
        if (!is_real) {
            std::int64_t integer = 0;
            const auto result = std::from_chars(token.data(), token.data() + token.size(), integer);
            if (result.ec == std::errc() && result.ptr == token.data() + token.size())
                return integer;
            // Beyond int64: read as a real rather than refusing the whole document.
        }
        const auto real = py_text::parse_float(token);
        if (!real.has_value()) {
            _pos = start;
            _fail("invalid number");
            return nullptr;
        }
        return *real;
    }

    static inline const std::string DEPTH_FAULT = "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";

    std::string_view _text;
    std::size_t _pos = 0;
    bool _failed = false;
    std::string _error;
    std::size_t _error_pos = 0;
};

}   // namespace

std::optional<Value> try_parse(std::string_view text, std::string* error)
{
    return Parser(text).parse_document(error);
}

Value parse(std::string_view text)
{
    std::string error;
    std::optional<Value> value = Parser(text).parse_document(&error);
    if (!value)
        throw JsonError(error);
    return std::move(*value);
}

// ---------------------------------------------------------------------------------------------------------
// Writer

std::string_view line_end_for_system(std::string_view system_name)
{
    return system_name == "Windows" || system_name == "winnt" ? std::string_view("\r\n") : std::string_view("\n");
}

std::string_view native_line_end()
{
    static const std::string system_name = QSysInfo::kernelType().toStdString();
    return line_end_for_system(system_name);
}

namespace {

class Writer
{
public:
    Writer(const WriteOptions& options, std::string& out) : _options(options), _out(out) {}

    void write(const Value& value, int depth)
    {
        switch (value.type()) {
        case Value::value_t::null:
            _out.append("null");
            return;
        case Value::value_t::boolean:
            _out.append(value.get<bool>() ? "true" : "false");
            return;
        case Value::value_t::number_integer:
            _out.append(std::to_string(value.get<std::int64_t>()));
            return;
        case Value::value_t::number_unsigned:
            if (kind_of(value) == Kind::Integer)
                _out.append(std::to_string(value.get<std::uint64_t>()));
            else
                _write_real(static_cast<double>(value.get<std::uint64_t>()));
            return;
        case Value::value_t::number_float:
            _write_real(value.get<double>());
            return;
        case Value::value_t::string:
            _write_string(value.get_ref<const std::string&>());
            return;
        case Value::value_t::array:
            _write_array(value, depth + 1);
            return;
        case Value::value_t::object:
            _write_object(value, depth + 1);
            return;
        default:
            throw JsonError("value of kind " + std::string(value.type_name()) + " cannot be written as JSON");
        }
    }

private:
    void _write_real(double value)
    {
        if (std::isnan(value))
            _out.append("NaN");
        else if (std::isinf(value))
            _out.append(value < 0 ? "-Infinity" : "Infinity");
        else
            _out.append(py_text::float_repr(value));
    }

    void _newline(int depth)
    {
        _out.append(_options.line_end);
        _out.append(static_cast<std::size_t>(std::max(0, _options.indent)) * static_cast<std::size_t>(depth), ' ');
    }

    void _enter(int depth) const
    {
        if (depth > MAX_DEPTH)
            throw JsonError("value nests deeper than " + std::to_string(MAX_DEPTH) + " levels");
    }

    void _write_array(const Value& value, int depth)
    {
        _enter(depth);
        if (value.empty()) {
            _out.append("[]");
            return;
        }
        _out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                _out.push_back(',');
            first = false;
            _newline(depth);
            write(element, depth);
        }
        _newline(depth - 1);
        _out.push_back(']');
    }

    void _write_object(const Value& value, int depth)
    {
        _enter(depth);
        const auto& members = value.get_ref<const Value::object_t&>();
        if (members.empty()) {
            _out.append("{}");
            return;
        }
        _out.push_back('{');
        bool first = true;
        const auto write_member = [&](const Value::object_t::value_type& member) {
            if (!first)
                _out.push_back(',');
            first = false;
            _newline(depth);
            _write_string(member.first);
            _out.append(": ");
            write(member.second, depth);
        };
        if (_options.sort_keys) {
            std::vector<const Value::object_t::value_type*> order;
            order.reserve(members.size());
            for (const auto& member : members)
                order.push_back(&member);
            // std::string compares bytes as unsigned, and UTF-8 byte order is code-point order.
            std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first < b->first; });
            for (const auto* member : order)
                write_member(*member);
        } else {
            for (const auto& member : members)
                write_member(member);
        }
        _newline(depth - 1);
        _out.push_back('}');
    }

    void _write_escape(char32_t unit)
    {
        static constexpr char HEX[] = "0123456789abcdef";
        _out.append("\\u");
        for (int shift = 12; shift >= 0; shift -= 4)
            _out.push_back(HEX[(unit >> shift) & 0xf]);
    }

    void _write_string(const std::string& text)
    {
        _out.push_back('"');
        std::size_t pos = 0;
        while (pos < text.size()) {
            // A run of printable ASCII that needs no escape, appended at once.
            const std::size_t run_start = pos;
            while (pos < text.size()) {
                const auto plain = static_cast<unsigned char>(text[pos]);
                if (plain < 0x20 || plain >= 0x7f || plain == '"' || plain == '\\')
                    break;
                ++pos;
            }
            _out.append(text, run_start, pos - run_start);
            if (pos >= text.size())
                break;
            const auto c = static_cast<unsigned char>(text[pos]);
            if (c < 0x80) {
                ++pos;
                switch (c) {
                case '"':
                    _out.append("\\\"");
                    break;
                case '\\':
                    _out.append("\\\\");
                    break;
                case '\b':
                    _out.append("\\b");
                    break;
                case '\f':
                    _out.append("\\f");
                    break;
                case '\n':
                    _out.append("\\n");
                    break;
                case '\r':
                    _out.append("\\r");
                    break;
                case '\t':
                    _out.append("\\t");
                    break;
                default:
                    if (c < 0x20 || (c == 0x7f && _options.ensure_ascii))
                        _write_escape(c);
                    else
                        _out.push_back(static_cast<char>(c));
                }
                continue;
            }
            const auto decoded = py_text::next_code_point(text, pos);
            if (!decoded.has_value())
                throw JsonError("text is not valid UTF-8");
            const auto [code, length] = *decoded;
            if (!_options.ensure_ascii) {
                _out.append(text, pos, length);
            } else if (code < 0x10000) {
                _write_escape(code);
            } else {
                const char32_t offset = code - 0x10000;
                _write_escape(0xd800 + (offset >> 10));
                _write_escape(0xdc00 + (offset & 0x3ff));
            }
            pos += length;
        }
        _out.push_back('"');
    }

    const WriteOptions& _options;
    std::string& _out;
};

}   // namespace

std::string dump(const Value& value, const WriteOptions& options)
{
    std::string out;
    Writer(options, out).write(value, 0);
    if (options.trailing_newline)
        out.append(options.line_end);
    return out;
}

}   // namespace orvel_json
