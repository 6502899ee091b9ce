#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QString>

#include "Common/Utils/Json.h"

// Tolerant reading of JSON documents that users edit or older versions wrote, record conversion, merging
// new content into a document without losing unknown members, and reading and atomically writing files.
namespace JsonFileUtils {

using Value = orvel_json::Value;

// --- Tolerant coercion: never fails, never logs; whatever cannot be taken gives the default. ---------

bool coerce_bool(const Value& value, bool default_value = false);
// Through a double, truncated toward zero; beyond the int64 range it saturates.
std::int64_t coerce_int(const Value& value, std::int64_t default_value = 0);
double coerce_float(const Value& value, double default_value = 0.0);
std::string coerce_str(const Value& value, const std::string& default_value = {});
std::vector<std::string> coerce_list_str(const Value& value,
                                         const std::optional<std::vector<std::string>>& default_value = std::nullopt);

// The value itself when it is an object (an array), otherwise a shared empty one. Only for reading.
const Value& safe_mapping(const Value& value);
const Value& safe_list(const Value& value);
// A temporary would leave the answer dangling.
const Value& safe_mapping(Value&&) = delete;
const Value& safe_list(Value&&) = delete;

// The member `key` of an object, or a shared null when it is missing or `object` is not an object.
const Value& member(const Value& object, std::string_view key);

// Python's str() of a value: texts unchanged, True/False, None, float repr, lists and objects in Python's
// printed form ("[1, 'a', None]", "{'k': 2.0}"). None when it cannot be formed (nested too deep).
std::optional<std::string> text_form(const Value& value);

// --- Records -------------------------------------------------------------------------------------------

// One entry of a record's field table: its name and a data member or a getter.
template <typename Access>
struct Field {
    std::string_view name;
    Access access;
};
template <typename Access>
constexpr Field<Access> field(std::string_view name, Access access)
{
    return {name, access};
}

// A record lists its fields in declaration order:
//     static constexpr auto fields() { return std::make_tuple(JsonFileUtils::field("a", &R::a), ...); }
template <typename T>
concept Record = requires { T::fields(); };

// An enumeration is written as a text when an ADL function enum_text(E) gives its text, otherwise as its number.
template <typename E>
concept TextEnumeration = std::is_enum_v<E> && requires(E e) { std::string(enum_text(e)); };

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
concept MapLike = requires(const T& map) {
    typename T::key_type;
    typename T::mapped_type;
    map.begin()->first;
    map.begin()->second;
};

template <typename T>
concept ListLike = !MapLike<T> && !std::convertible_to<T, std::string_view> && requires(const T& list) {
    typename T::value_type;
    list.begin();
    list.end();
};

template <typename T>
struct IsFixedSequence : std::false_type {};
template <typename T, std::size_t N>
struct IsFixedSequence<std::array<T, N>> : std::true_type {};
template <typename... T>
struct IsFixedSequence<std::tuple<T...>> : std::true_type {};
template <typename A, typename B>
struct IsFixedSequence<std::pair<A, B>> : std::true_type {};

template <typename T>
Value convert(const T& object, bool record_as_array);

template <typename T>
std::string key_text(const T& key)
{
    if constexpr (std::same_as<T, bool>)
        return key ? "True" : "False";
    else if constexpr (TextEnumeration<T>)
        return std::string(enum_text(key));
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::int64_t>(key));
    else if constexpr (std::integral<T>)
        return std::to_string(key);
    else if constexpr (std::same_as<T, QString>)
        return key.toStdString();
    else
        return std::string(std::string_view(key));
}

template <typename T>
Value convert(const T& object, bool record_as_array)
{
    if constexpr (std::same_as<T, Value>) {
        return object;
    } else if constexpr (std::same_as<T, std::nullopt_t> || std::same_as<T, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return object.has_value() ? convert(*object, record_as_array) : Value(nullptr);
    } else if constexpr (std::same_as<T, bool>) {
        return object;
    } else if constexpr (TextEnumeration<T>) {
        return std::string(enum_text(object));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(object);
    } else if constexpr (std::integral<T>) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            Value value(static_cast<std::uint64_t>(object));
            orvel_json::normalize(value);
            return value;
        } else {
            return static_cast<std::int64_t>(object);
        }
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(object);
    } else if constexpr (std::same_as<T, QString>) {
        return object.toStdString();
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(std::string_view(object));
    } else if constexpr (Record<T>) {
        // Inside a fixed-size sequence a record is a sequence too: an array of its field values.
        Value result = record_as_array ? Value::array() : Value::object();
        std::apply(
            [&](const auto&... fields) {
                ((record_as_array
                      ? result.push_back(convert(std::invoke(fields.access, object), true))
                      : void(result[std::string(fields.name)] = convert(std::invoke(fields.access, object), false))),
                 ...);
            },
            T::fields());
        return result;
    } else if constexpr (IsFixedSequence<T>::value) {
        Value result = Value::array();
        std::apply([&](const auto&... elements) { (result.push_back(convert(elements, true)), ...); }, object);
        return result;
    } else if constexpr (MapLike<T>) {
        Value result = Value::object();
        for (const auto& [key, value] : object)
            result[key_text(key)] = convert(value, record_as_array);
        return result;
    } else if constexpr (ListLike<T>) {
        Value result = Value::array();
        for (const auto& element : object)
            result.push_back(convert(element, record_as_array));
        return result;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type; give a record a fields() table");
    }
}

}   // namespace detail

// Records become objects of their fields (declaration order), lists arrays, maps objects with text keys,
// enumerations their number or text; a fixed-size sequence (std::array, tuple, pair) becomes an array, and
// a record inside one an array of its field values.
template <typename T>
Value namedtuple_to_json_compatible(const T& object)
{
    return detail::convert(object, false);
}

// --- Documents -----------------------------------------------------------------------------------------

// Merges `src` into `dst` in place and answers `dst`: src wins on every key, objects present on both sides
// merge recursively, arrays are replaced whole, members only dst holds stay in place. Both must be objects
// (std::invalid_argument otherwise); orvel_json::JsonError beyond the nesting limit.
Value& deep_merge_preserve_unknown(Value& dst, const Value& src);

// The value the file holds, whatever its kind. Throws std::filesystem::filesystem_error when the file
// cannot be read, orvel_json::JsonError when its content is not JSON (invalid UTF-8 and a byte-order
// mark included).
Value read_json_file(const std::filesystem::path& path);

// Creates the folder, writes `data` to "<temp_prefix><8 random>.json" beside the target (owner read and
// write only), syncs it, renames it over the target and syncs the folder. On failure the temporary file
// is gone and the target unchanged; the error (filesystem_error or JsonError) reaches the caller. With
// `remove_stale_temporaries`, earlier writes' leftovers go first (AtomicWriteOptions says when that is safe).
void atomic_write_json_file(const std::filesystem::path& path, const Value& data, const std::string& temp_prefix,
                            int indent = 2, bool ensure_ascii = false, bool sort_keys = false,
                            bool trailing_newline = false, const std::string& temp_suffix = ".json",
                            bool remove_stale_temporaries = false);

}   // namespace JsonFileUtils
