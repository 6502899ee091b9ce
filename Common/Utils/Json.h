#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QMetaType>
#include <nlohmann/json.hpp>

// The application's JSON values, reader and writer. Objects keep insertion order; integers, reals and
// booleans stay distinct kinds; NaN and the infinities are read and written as NaN, Infinity and -Infinity.
namespace orvel_json {

// Storage. nlohmann keeps unsigned integers apart; kind_of() and normalize() fold them into Integer.
using Value = nlohmann::ordered_json;

enum class Kind { None, Bool, Integer, Real, Text, Array, Object, Other };

// Documents from outside (community profiles) are refused beyond this nesting depth.
inline constexpr int MAX_DEPTH = 512;

// Parse and write failures; the message says what and where.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An unsigned integer counts as Integer when it fits int64, as Real beyond it (where the reader reads reals).
Kind kind_of(const Value& value);
const char* kind_name(Kind kind);

// Rewrites unsigned integers, at every depth, into the kind that kind_of() gives them.
void normalize(Value& value);

// Strict JSON plus NaN, Infinity and -Infinity. A number with a fraction or an exponent is a real (an
// infinity beyond the double range), any other an integer (a real beyond int64). A repeated key keeps
// its first place and takes the last value. A lone surrogate escape becomes U+FFFD; invalid UTF-8,
// a byte-order mark, unescaped control characters and trailing content are errors. Throws JsonError.
Value parse(std::string_view text);

// As parse(), without throwing: the value, or nothing and `error` (when given) set to the text parse() throws.
std::optional<Value> try_parse(std::string_view text, std::string* error = nullptr);

struct WriteOptions {
    int indent = 2;                  // spaces per level; every member and element on a line of its own
    bool ensure_ascii = false;       // escape everything outside U+0020..U+007E
    bool sort_keys = false;          // code-point order, every level
    bool trailing_newline = false;
    std::string_view line_end = "\n";
};

// The line end of a system name as QSysInfo::kernelType() or platform.system() give it.
std::string_view line_end_for_system(std::string_view system_name);

// The line end of the system this build runs on.
std::string_view native_line_end();

// Throws JsonError for a value it cannot write (binary, discarded, text that is not UTF-8, too deep).
std::string dump(const Value& value, const WriteOptions& options = {});

}   // namespace orvel_json

// Values travel through queued signals (settings changes).
Q_DECLARE_METATYPE(orvel_json::Value)
