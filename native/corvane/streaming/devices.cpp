#include "corvane/streaming/devices.h"

#include <stdexcept>

namespace corvane::streaming {

namespace {

const char* const NAMES[] = {"UNKNOWN", "AMS_NETWORK", "AZURE_KINECT", "EVK_MELEXIS", "MEERECOMPANY",
                             "NETWORK_DEVICE", "ORBBEC_ASTRA", "PMD_ROYALE", "REALSENSE", "SONY_IU456", "VZENSE",
                             "OPENCV_CAPTURE_WEBCAM", "V4L2_WEBCAM", "ADVANCED_WEBCAM", "STMICRO", "CHRONOPTICS",
                             "DIRECTSHOW_WEBCAM", "AVFOUNDATION_WEBCAM"};
constexpr int COUNT = static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]));

}   // namespace

std::vector<Driver> all_drivers()
{
    std::vector<Driver> drivers;
    for (int code = 0; code < COUNT; ++code)
        drivers.push_back(static_cast<Driver>(code));
    return drivers;
}

std::string driver_member_name(Driver driver)
{
    const int code = static_cast<int>(driver);
    return code >= 0 && code < COUNT ? NAMES[code] : std::to_string(code);
}

std::optional<Driver> driver_from_member_name(const std::string& name)
{
    for (int code = 0; code < COUNT; ++code) {
        if (name == NAMES[code])
            return static_cast<Driver>(code);
    }
    return std::nullopt;
}

Driver driver_from_code(int code)
{
    if (code < 0 || code >= COUNT)
        throw std::invalid_argument(std::to_string(code) + " is not a valid Driver");
    return static_cast<Driver>(code);
}

}   // namespace corvane::streaming
