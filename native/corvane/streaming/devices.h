#pragma once
#include <string>

// Camera devices of the camera layer. Format texts are plain strings passed through unchanged.
namespace corvane::streaming {

enum class Driver : int
{
    UNKNOWN = 0,
};

struct DeviceDescriptor
{
    Driver driver = Driver::UNKNOWN;
    std::string device_id;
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

struct DeviceFrame;

}   // namespace corvane::streaming
