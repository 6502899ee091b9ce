// The standard output of `wine reg query KEY /v NAME` (or /ve) as the wiring reads back a value: input parts are
// the value name and the output. A value found is always a piece of the output.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = orvel_fuzz::split_parts(orvel_fuzz::as_text(data, size), 2);
    const std::string name = parts.size() > 1 ? parts[0] : std::string("Path");
    const std::string output = parts.empty() ? std::string() : parts.back();
    for (const std::string& value_name : {name, std::string()}) {
        if (const auto value = wpm::_registry_value_from_query_output(output, value_name))
            orvel_fuzz::check(output.find(*value) != std::string::npos, "a text value that is not in the output");
        if (const auto value = wpm::_registry_dword_value_from_query_output(output, value_name)) {
            orvel_fuzz::check(output.find(*value) != std::string::npos, "a number value that is not in the output");
            (void)wpm::_registry_dword_values_match(value, "0x10");
        }
    }
    return 0;
}
