#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "corvane/network/network_tracker.h"
#include "corvane/streaming/devices.h"

// The synthetic camera layer's scenario: which drivers and devices exist, how they list, how frames come
// and what the face in them does. JSON, every key optional; see scenario_from_json for the keys.
namespace corvane::streaming {

// A webcam whose pictures come from a video or image file, in real time at `fps`.
struct FileSource
{
    std::string file;
    bool loop = true;
    int fps = 30;
    int rotation = 0;   // degrees clockwise, 0, 90, 180 or 270: the camera is mounted turned, and says so
    bool operator==(const FileSource&) const = default;
};

struct ScenarioDevice
{
    DeviceDescriptor descriptor;
    std::vector<std::string> formats;   // empty for a file webcam: the file's size at its rate
    std::optional<FileSource> source;
    bool depth = false;
    std::string create = "ok";    // "ok", "none", "throw"
    std::string connect = "ok";   // "ok", "fail", "throw"
    std::string start = "ok";     // "ok", "fail", "throw"
    // The device thread hangs for good in the delivery of the frame with this index of a start, as a driver held
    // in a call does; none: it never hangs.
    std::optional<int> hang_after_frames;
};

struct ScenarioKeyframe
{
    int frame = 0;
    bool face = true;
    bool engine_error = false;
    double head[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.6};   // yaw, pitch, roll (radians), x, y, z (metres)
    int gaze_screen = 0;
    double u = 960.0;
    double v = 540.0;
};

struct Scenario
{
    enum class Listing { DURING_START, NEVER, DELAYED };

    std::vector<Driver> drivers;
    Listing listing = Listing::DURING_START;
    int listing_delay_ms = 0;
    bool list_unstarted_drivers = false;
    bool realtime_frames = true;
    bool frame_carries_cameras = true;
    bool formats_after_unplug_throw = false;
    std::vector<ScenarioDevice> devices;
    std::vector<ScenarioKeyframe> script;
    double bias_px[2] = {40.0, -25.0};
    std::vector<network::testing::PhoneSpec> phones;
    bool v4l2_webcams = false;   // the machine's own cameras stand behind V4L2_WEBCAM
};

// What every scenario document starts from: the synthetic webcam and the phone's network device.
Scenario default_scenario();
// The world without a scenario: the machine's own V4L2 webcams and the phone's network device.
Scenario hardware_scenario();
// Keys missing from the document take the default. Throws std::runtime_error naming a bad key or value; with
// `device_problems`, a bad device is left out instead and what is wrong with it appended there.
Scenario scenario_from_json(const std::string& text, std::vector<std::string>* device_problems = nullptr);

// A scenario file as read, and what was wrong in it: one line each, naming the file.
struct ScenarioReading
{
    Scenario scenario;
    std::vector<std::string> problems;
};

// Never throws: a file that cannot be read or is not a valid scenario gives the scenario without cameras, a bad
// device is left out. A file webcam's relative path is taken from the scenario file's folder.
ScenarioReading read_scenario_file(const std::filesystem::path& file);

}   // namespace corvane::streaming
