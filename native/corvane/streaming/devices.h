#pragma once
#include <optional>
#include <string>
#include <vector>

// Camera devices of the camera layer. Format texts are plain strings passed through unchanged.
namespace corvane::streaming {

enum class Driver : int
{
    UNKNOWN = 0,
    AMS_NETWORK = 1,
    AZURE_KINECT = 2,
    EVK_MELEXIS = 3,
    MEERECOMPANY = 4,
    NETWORK_DEVICE = 5,
    ORBBEC_ASTRA = 6,
    PMD_ROYALE = 7,
    REALSENSE = 8,
    SONY_IU456 = 9,
    VZENSE = 10,
    OPENCV_CAPTURE_WEBCAM = 11,
    V4L2_WEBCAM = 12,
    ADVANCED_WEBCAM = 13,
    STMICRO = 14,
    CHRONOPTICS = 15,
    DIRECTSHOW_WEBCAM = 16,
    AVFOUNDATION_WEBCAM = 17,
};

// Every driver in code order, UNKNOWN first.
std::vector<Driver> all_drivers();
// The member name ("V4L2_WEBCAM"); integer conversion: static_cast both ways.
std::string driver_member_name(Driver driver);
std::optional<Driver> driver_from_member_name(const std::string& name);
// Driver(code): throws std::invalid_argument for a code that names no driver.
Driver driver_from_code(int code);

struct DeviceDescriptor
{
    Driver driver = Driver::UNKNOWN;
    int device_id = 0;   // the driver's index of the device
    std::string friendly_name;
    std::string guid;

    bool operator==(const DeviceDescriptor&) const = default;
};

enum class DeviceFailureType : int
{
    DISCONNECTION,
    UNSUPPORTED_FORMAT,
    STREAM_ERROR,
};

class DeviceFrame;

}   // namespace corvane::streaming
