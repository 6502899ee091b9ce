#include "Common/Utils/JsonFileUtils.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/FileRead.h"
#include "Common/Utils/PyText.h"

namespace JsonFileUtils {

namespace {

using orvel_json::Kind;

constexpr std::string_view TRUE_WORDS[] = {"true", "1", "yes", "y", "on"};
constexpr std::string_view FALSE_WORDS[] = {"false", "0", "no", "n", "off"};
constexpr mode_t JSON_FILE_MODE = 0600;

std::string _ascii_lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// coerce_float's steps 2 and 3: numbers as they are, texts parsed; booleans and the rest have none.
std::optional<double> _number_or_text_as_double(const Value& value)
{
    switch (orvel_json::kind_of(value)) {
    case Kind::Integer:
        return value.is_number_unsigned() ? static_cast<double>(value.get<std::uint64_t>())
                                          : static_cast<double>(value.get<std::int64_t>());
    case Kind::Real:
        return value.get<double>();
    case Kind::Text:
        return py_text::parse_float(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

bool _append_printed(std::string& out, const Value& value, int depth)
{
    if (depth > orvel_json::MAX_DEPTH)
        return false;
    switch (orvel_json::kind_of(value)) {
    case Kind::Text:
        out += py_text::str_repr(value.get_ref<const std::string&>());
        return true;
    case Kind::Array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            out += first ? "" : ", ";
            first = false;
            if (!_append_printed(out, element, depth + 1))
                return false;
        }
        out += ']';
        return true;
    }
    case Kind::Object: {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            out += py_text::str_repr(key);
            out += ": ";
            if (!_append_printed(out, element, depth + 1))
                return false;
        }
        out += '}';
        return true;
    }
    default: {
        const auto text = text_form(value);
        if (!text.has_value())
            return false;
        out += *text;
        return true;
    }
    }
}

Value& _merge(Value& dst, const Value& src, int depth)
{
    if (depth > orvel_json::MAX_DEPTH)
        throw orvel_json::JsonError("documents nest deeper than " + std::to_string(orvel_json::MAX_DEPTH)
                                    + " levels");
    for (const auto& [key, value] : src.items()) {
        const auto found = dst.find(key);
        if (value.is_object() && found != dst.end() && found->is_object())
            _merge(*found, value, depth + 1);
        else
            dst[key] = value;   // an existing member keeps its place, a new one goes last
    }
    return dst;
}

}   // namespace

bool coerce_bool(const Value& value, bool default_value)
{
    switch (orvel_json::kind_of(value)) {
    case Kind::Bool:
        return value.get<bool>();
    case Kind::Integer:
    case Kind::Real:
        return *_number_or_text_as_double(value) != 0.0;   // NaN is not zero
    case Kind::Text: {
        const std::string word = _ascii_lower(py_text::strip(value.get_ref<const std::string&>()));
        for (auto candidate : TRUE_WORDS) {
            if (word == candidate)
                return true;
        }
        for (auto candidate : FALSE_WORDS) {
            if (word == candidate)
                return false;
        }
        return default_value;
    }
    default:
        return default_value;
    }
}

std::int64_t coerce_int(const Value& value, std::int64_t default_value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    const auto number = _number_or_text_as_double(value);
    if (!number.has_value() || !std::isfinite(*number))
        return default_value;
    const double truncated = std::trunc(*number);
    // 2^63 is exact as a double; casting anything at or beyond it would be undefined.
    constexpr double LIMIT = 9223372036854775808.0;
    if (truncated >= LIMIT)
        return std::numeric_limits<std::int64_t>::max();
    if (truncated < -LIMIT)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(truncated);
}

double coerce_float(const Value& value, double default_value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    return _number_or_text_as_double(value).value_or(default_value);
}

std::optional<std::string> text_form(const Value& value)
{
    switch (orvel_json::kind_of(value)) {
    case Kind::None:
        return std::string(py_text::NONE_TEXT);
    case Kind::Bool:
        return std::string(py_text::bool_text(value.get<bool>()));
    case Kind::Integer:
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : py_text::int_text(value.get<std::int64_t>());
    case Kind::Real:
        return py_text::float_repr(value.is_number_unsigned() ? static_cast<double>(value.get<std::uint64_t>())
                                                              : value.get<double>());
    case Kind::Text:
        return value.get<std::string>();
    case Kind::Array:
    case Kind::Object: {
        std::string out;
        if (!_append_printed(out, value, 0))
            return std::nullopt;
        return out;
    }
    case Kind::Other:
        break;
    }
    return std::nullopt;
}

std::string coerce_str(const Value& value, const std::string& default_value)
{
    if (value.is_null())
        return default_value;
    return text_form(value).value_or(default_value);
}

std::vector<std::string> coerce_list_str(const Value& value, const std::optional<std::vector<std::string>>& default_value)
{
    if (!value.is_array())
        return default_value.value_or(std::vector<std::string>{});
    std::vector<std::string> result;
    for (const auto& element : value) {
        if (element.is_null())
            continue;
        if (auto text = text_form(element); text.has_value())
            result.push_back(std::move(*text));
    }
    return result;
}

const Value& safe_mapping(const Value& value)
{
    static const Value EMPTY_OBJECT = Value::object();
    return value.is_object() ? value : EMPTY_OBJECT;
}

const Value& safe_list(const Value& value)
{
    static const Value EMPTY_ARRAY = Value::array();
    return value.is_array() ? value : EMPTY_ARRAY;
}

const Value& member(const Value& object, std::string_view key)
{
    static const Value NONE;
    if (!object.is_object())
        return NONE;
    const auto found = object.find(key);
    return found == object.end() ? NONE : *found;
}

Value& deep_merge_preserve_unknown(Value& dst, const Value& src)
{
    if (!dst.is_object() || !src.is_object())
        throw std::invalid_argument("deep_merge_preserve_unknown needs two objects");
    return _merge(dst, src, 1);
}

Value read_json_file(const std::filesystem::path& path)
{
    return orvel_json::parse(read_regular_file_bytes(path));
}

void atomic_write_json_file(const std::filesystem::path& path, const Value& data, const std::string& temp_prefix,
                            int indent, bool ensure_ascii, bool sort_keys, bool trailing_newline,
                            const std::string& temp_suffix, bool remove_stale_temporaries)
{
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        throw std::filesystem::filesystem_error("cannot create folder", path,
                                                std::error_code(ENOENT, std::generic_category()));
    }
    std::filesystem::create_directories(folder);

    orvel_json::WriteOptions options;
    options.indent = indent;
    options.ensure_ascii = ensure_ascii;
    options.sort_keys = sort_keys;
    options.trailing_newline = trailing_newline;
    options.line_end = orvel_json::native_line_end();
    const std::string text = orvel_json::dump(data, options);

    AtomicWriteOptions write_options;
    write_options.temp_prefix = temp_prefix;
    write_options.temp_suffix = temp_suffix;
    write_options.remove_stale_temporaries = remove_stale_temporaries;
    write_options.mode = JSON_FILE_MODE;
    atomic_write_file(path, text, write_options);
}

}   // namespace JsonFileUtils
