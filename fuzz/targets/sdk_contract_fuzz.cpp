// The SDK contract file "orv_comms.json" as the client library reads it; what it accepts is written and read
// back to the same contract.
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "fuzz/FuzzTarget.h"

using corvane::orvel_eye_tracker::SdkContract;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(orvel_fuzz::as_text(data, size));
    const std::optional<SdkContract> contract = corvane::orvel_eye_tracker::parse_sdk_contract(bytes);
    if (!contract)
        return 0;
    const std::string written = corvane::orvel_eye_tracker::serialize_sdk_contract(*contract);
    const std::optional<SdkContract> again = corvane::orvel_eye_tracker::parse_sdk_contract(written);
    orvel_fuzz::check(again.has_value(), "a written contract does not read again");
    SdkContract expected = *contract;
    expected.schema_version = again->schema_version;   // the writer always writes its own version
    orvel_fuzz::check(*again == expected, "contract round trip changed the contract");
    return 0;
}
