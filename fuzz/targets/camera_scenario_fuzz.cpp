// A camera scenario file as the camera layer reads it: a document that cannot be used is refused with a reason, and
// with the devices' problems collected no bad device ends the reading; what is kept is a usable device.
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/streaming/scenario.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orvel_fuzz::as_text(data, size));
    std::vector<std::string> problems;
    try {
        const corvane::streaming::Scenario scenario = corvane::streaming::scenario_from_json(text, &problems);
        for (const auto& device : scenario.devices) {
            orvel_fuzz::check(!device.descriptor.guid.empty(), "a device kept without a guid");
            if (device.source) {
                orvel_fuzz::check(!device.source->file.empty(), "a file webcam kept without a file");
                orvel_fuzz::check(device.source->fps >= 1 && device.source->fps <= 240, "a frame rate out of range");
            }
        }
    } catch (const std::runtime_error& refused) {
        orvel_fuzz::check(std::string(refused.what()).rfind("scenario: ", 0) == 0, "a refusal without its reason");
    }
    return 0;
}
