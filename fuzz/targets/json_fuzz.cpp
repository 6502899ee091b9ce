// The JSON reader in its strict form (orvel_json::try_parse, which the throwing parse wraps), the writer's round trip,
// and the lenient readers the settings and profile code put on top of it (coercions, member look-ups, merge).
#include "Common/Utils/Json.h"
#include "Common/Utils/JsonFileUtils.h"
#include "fuzz/FuzzTarget.h"

namespace {

using orvel_json::Value;

void _check_round_trip(const Value& value, const orvel_json::WriteOptions& options)
{
    const std::string written = orvel_json::dump(value, options);
    const std::optional<Value> again = orvel_json::try_parse(written);
    if (!again)
        orvel_fuzz::fail("written JSON does not read again");
    // Texts, not values: NaN is never equal to itself.
    orvel_fuzz::check(orvel_json::dump(*again, options) == written, "JSON round trip changed the value");
}

void _exercise_lenient(const Value& value)
{
    (void)JsonFileUtils::coerce_bool(value, true);
    (void)JsonFileUtils::coerce_int(value, 7);
    (void)JsonFileUtils::coerce_float(value, 0.5);
    // Prints the value (text_form) as well, but for null.
    (void)JsonFileUtils::coerce_str(value, "default");
    (void)JsonFileUtils::coerce_list_str(value, std::vector<std::string>{"a"});
    (void)JsonFileUtils::safe_list(value);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    std::optional<Value> parsed = orvel_json::try_parse(orvel_fuzz::as_text(data, size), &error);
    if (!parsed) {
        orvel_fuzz::check(error.find(": line ") != std::string::npos, "a refused document without its place");
        return 0;
    }
    Value& value = *parsed;
    orvel_fuzz::check(orvel_json::kind_of(value) != orvel_json::Kind::Other, "parse gave a value of no JSON kind");

    _check_round_trip(value, {});
    orvel_json::WriteOptions compact;
    compact.indent = 0;
    compact.ensure_ascii = true;
    compact.sort_keys = true;
    compact.line_end = "\r\n";
    _check_round_trip(value, compact);

    _exercise_lenient(value);
    const Value& mapping = JsonFileUtils::safe_mapping(value);
    for (const auto& [key, member] : mapping.items()) {
        _exercise_lenient(member);
        (void)JsonFileUtils::member(mapping, key);
    }
    if (value.is_object()) {
        Value defaults = Value::object();
        defaults["volume"] = 3;
        defaults["nested"] = Value::object();
        defaults["nested"]["keep"] = "yes";
        JsonFileUtils::deep_merge_preserve_unknown(defaults, value);
        orvel_fuzz::check(defaults.is_object(), "merge lost the object");
        _check_round_trip(defaults, {});
    }
    return 0;
}
