// "custom_wine_prefixes.json" as the prefix list reads it: a list gives its entries with a path, anything else
// reads as unusable (and is kept aside by the next write).
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvel_json::Value document;
    try {
        document = orvel_json::parse(orvel_fuzz::as_text(data, size));
    } catch (const orvel_json::JsonError&) {
        return 0;
    }
    const auto records = wpm::_custom_prefix_records_from_document(document);
    orvel_fuzz::check(records.has_value() == document.is_array(), "a list refused or another value taken");
    if (!records)
        return 0;
    orvel_fuzz::check(records->size() <= document.size(), "more records than entries");
    for (const wpm::CustomPrefixRecord& record : *records) {
        orvel_fuzz::check(!record.pfx_path.empty(), "a record without a prefix path");
    }
    return 0;
}
