#include "corvane/streaming/scenario.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Common/Utils/RegularFile.h"
#include "corvane/streaming/video_file_header.h"

namespace corvane::streaming {

namespace {

using nlohmann::json;

[[noreturn]] void _bad(const std::string& what)
{
    throw std::runtime_error("scenario: " + what);
}

std::string _without_prefix(const std::string& what)
{
    const std::string prefix = "scenario: ";
    return what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
}

void _only_keys(const json& object, const std::set<std::string>& allowed, const std::string& where)
{
    if (!object.is_object())
        _bad("'" + where + "' must be an object");
    for (const auto& [key, value] : object.items()) {
        if (allowed.count(key) == 0)
            _bad("unknown key '" + key + "' in " + where);
    }
}

template <typename T>
T _value(const json& object, const std::string& key, T fallback, const std::string& where)
{
    if (!object.contains(key))
        return fallback;
    try {
        return object.at(key).get<T>();
    } catch (const json::exception&) {
        _bad("bad value of '" + key + "' in " + where);
    }
}

// A whole number in [low, high]: taken as a 64-bit value first, so that one beyond 32 bits is refused, not wrapped.
int _integer(const json& object, const std::string& key, int fallback, std::int64_t low, std::int64_t high,
             const std::string& where)
{
    if (!object.contains(key))
        return fallback;
    const json& value = object.at(key);
    if (!value.is_number_integer())
        _bad("bad value of '" + key + "' in " + where + ": not a whole number");
    const bool too_large = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
    if (too_large || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high)
        _bad("bad value of '" + key + "' in " + where + ": " + value.dump() + " is out of range (" + std::to_string(low)
             + " to " + std::to_string(high) + ")");
    return static_cast<int>(value.get<std::int64_t>());
}

std::string _choice(const json& object, const std::string& key, const std::string& fallback,
                    const std::set<std::string>& allowed, const std::string& where)
{
    const auto value = _value<std::string>(object, key, fallback, where);
    if (allowed.count(value) == 0)
        _bad("bad value of '" + key + "' in " + where + ": " + value);
    return value;
}

Driver _driver(const json& value, const std::string& where)
{
    if (!value.is_string())
        _bad("bad driver in " + where);
    const auto driver = driver_from_member_name(value.get<std::string>());
    if (!driver)
        _bad("unknown driver '" + value.get<std::string>() + "' in " + where);
    return *driver;
}

ScenarioDevice _device(const json& entry)
{
    _only_keys(entry, {"guid", "driver", "friendly_name", "formats", "depth", "create", "connect", "start", "source",
                       "hang_after_frames"},
               "a device");
    ScenarioDevice device;
    device.descriptor.guid = _value<std::string>(entry, "guid", "", "a device");
    if (device.descriptor.guid.empty())
        _bad("a device needs a 'guid'");
    device.descriptor.driver = entry.contains("driver") ? _driver(entry["driver"], "a device") : Driver::V4L2_WEBCAM;
    device.descriptor.device_id = 0;
    device.descriptor.friendly_name = _value<std::string>(entry, "friendly_name", device.descriptor.guid, "a device");
    if (entry.contains("source")) {
        _only_keys(entry["source"], {"file", "loop", "fps", "rotation"}, "a device's source");
        FileSource source;
        source.file = _value<std::string>(entry["source"], "file", "", "a device's source");
        if (source.file.empty())
            _bad("a device's source needs a 'file'");
        source.loop = _value<bool>(entry["source"], "loop", true, "a device's source");
        source.fps = _integer(entry["source"], "fps", 30, 1, 240, "a device's source");
        source.rotation = _integer(entry["source"], "rotation", 0, 0, 270, "a device's source");
        if (source.rotation != 0 && source.rotation != 90 && source.rotation != 180 && source.rotation != 270)
            _bad("bad value of 'rotation' in a device's source");
        device.source = source;
    }
    device.formats = _value<std::vector<std::string>>(
        entry, "formats", device.source ? std::vector<std::string>{} : std::vector<std::string>{"640x480@30"},
        "a device");
    device.depth = _value<bool>(entry, "depth", false, "a device");
    device.create = _choice(entry, "create", "ok", {"ok", "none", "throw"}, "a device");
    device.connect = _choice(entry, "connect", "ok", {"ok", "fail", "throw"}, "a device");
    device.start = _choice(entry, "start", "ok", {"ok", "fail", "throw"}, "a device");
    if (entry.contains("hang_after_frames"))
        device.hang_after_frames =
            _integer(entry, "hang_after_frames", 0, 0, std::numeric_limits<int>::max(), "a device");
    return device;
}

// How a problem names a device: by its guid when it has a usable one, else by its place in the list.
std::string _device_name(const json& entry, int number)
{
    if (entry.is_object() && entry.contains("guid") && entry["guid"].is_string() && !entry["guid"].get<std::string>().empty())
        return "device '" + entry["guid"].get<std::string>() + "'";
    return "device " + std::to_string(number);
}

}   // namespace

Scenario default_scenario()
{
    Scenario scenario;
    scenario.drivers = {Driver::NETWORK_DEVICE, Driver::V4L2_WEBCAM};
    ScenarioDevice webcam;
    webcam.descriptor = {Driver::V4L2_WEBCAM, 0, "Synthetic Webcam", "SYN-WEBCAM-0001"};
    webcam.formats = {"640x480@30", "1280x720@30", "1280x720@60"};
    scenario.devices = {webcam};
    ScenarioKeyframe start;
    ScenarioKeyframe later;
    later.frame = 600;
    later.u = 1020.0;
    later.v = 570.0;
    scenario.script = {start, later};   // the gaze drifts slowly on screen 0
    return scenario;
}

Scenario hardware_scenario()
{
    Scenario scenario = default_scenario();
    scenario.devices.clear();
    scenario.v4l2_webcams = true;
    return scenario;
}

Scenario scenario_from_json(const std::string& text, std::vector<std::string>* device_problems)
{
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        _bad("not valid JSON");
    _only_keys(document, {"drivers", "listing", "list_unstarted_drivers", "frames", "frame_carries_cameras",
                          "formats_after_unplug", "devices", "script", "engine", "phones"},
               "the scenario");
    Scenario scenario = default_scenario();
    if (document.contains("drivers")) {
        if (!document["drivers"].is_array())
            _bad("bad value of 'drivers'");
        scenario.drivers.clear();
        for (const auto& driver : document["drivers"])
            scenario.drivers.push_back(_driver(driver, "'drivers'"));
    }
    if (document.contains("listing")) {
        const auto& listing = document["listing"];
        if (listing.is_string() && listing == "during_start") {
            scenario.listing = Scenario::Listing::DURING_START;
        } else if (listing.is_string() && listing == "never") {
            scenario.listing = Scenario::Listing::NEVER;
        } else if (listing.is_number_integer()) {
            scenario.listing = Scenario::Listing::DELAYED;
            scenario.listing_delay_ms = _integer(document, "listing", 0, 0, std::numeric_limits<int>::max(), "the scenario");
        } else {
            _bad("bad value of 'listing'");
        }
    }
    scenario.list_unstarted_drivers = _value<bool>(document, "list_unstarted_drivers", false, "the scenario");
    scenario.realtime_frames = _choice(document, "frames", "realtime", {"realtime", "manual"}, "the scenario") == "realtime";
    scenario.frame_carries_cameras = _value<bool>(document, "frame_carries_cameras", true, "the scenario");
    scenario.formats_after_unplug_throw =
        _choice(document, "formats_after_unplug", "empty", {"empty", "throw"}, "the scenario") == "throw";
    if (document.contains("devices")) {
        if (!document["devices"].is_array())
            _bad("bad value of 'devices'");
        scenario.devices.clear();
        int number = 0;
        for (const auto& entry : document["devices"]) {
            ++number;
            try {
                scenario.devices.push_back(_device(entry));
            } catch (const std::runtime_error& error) {
                if (device_problems == nullptr)
                    throw;
                device_problems->push_back(_device_name(entry, number) + " is left out: " + _without_prefix(error.what()));
            }
        }
    }
    if (document.contains("script")) {
        if (!document["script"].is_array() || document["script"].empty())
            _bad("bad value of 'script'");
        scenario.script.clear();
        for (const auto& entry : document["script"]) {
            _only_keys(entry, {"frame", "face", "engine_error", "head", "gaze"}, "a keyframe");
            ScenarioKeyframe keyframe;
            keyframe.frame = _integer(entry, "frame", 0, 0, std::numeric_limits<int>::max(), "a keyframe");
            keyframe.face = _value<bool>(entry, "face", true, "a keyframe");
            keyframe.engine_error = _value<bool>(entry, "engine_error", false, "a keyframe");
            if (entry.contains("head")) {
                const auto head = _value<std::vector<double>>(entry, "head", {}, "a keyframe");
                if (head.size() != 6)
                    _bad("bad value of 'head' in a keyframe");
                std::copy(head.begin(), head.end(), keyframe.head);
            }
            if (entry.contains("gaze")) {
                _only_keys(entry["gaze"], {"screen", "u", "v"}, "a keyframe's gaze");
                keyframe.gaze_screen = _integer(entry["gaze"], "screen", 0, 0, 255, "a keyframe's gaze");
                keyframe.u = _value<double>(entry["gaze"], "u", 960.0, "a keyframe's gaze");
                keyframe.v = _value<double>(entry["gaze"], "v", 540.0, "a keyframe's gaze");
            }
            scenario.script.push_back(keyframe);
        }
        std::stable_sort(scenario.script.begin(), scenario.script.end(),
                         [](const auto& a, const auto& b) { return a.frame < b.frame; });
    }
    if (document.contains("engine")) {
        _only_keys(document["engine"], {"bias_px"}, "'engine'");
        const auto bias = _value<std::vector<double>>(document["engine"], "bias_px", {40.0, -25.0}, "'engine'");
        if (bias.size() != 2)
            _bad("bad value of 'bias_px' in 'engine'");
        scenario.bias_px[0] = bias[0];
        scenario.bias_px[1] = bias[1];
    }
    if (document.contains("phones")) {
        if (!document["phones"].is_array())
            _bad("bad value of 'phones'");
        for (const auto& entry : document["phones"]) {
            _only_keys(entry, {"host", "results_port", "calibration_port", "video_port"}, "a phone");
            network::testing::PhoneSpec phone;
            phone.host = _value<std::string>(entry, "host", "", "a phone");
            if (phone.host.empty())
                _bad("a phone needs a 'host'");
            phone.results_port = _integer(entry, "results_port", 8888, 1, 65535, "a phone");
            phone.calibration_port = _integer(entry, "calibration_port", 8889, 1, 65535, "a phone");
            phone.video_port = _integer(entry, "video_port", 8890, 1, 65535, "a phone");
            scenario.phones.push_back(phone);
        }
    }
    return scenario;
}

ScenarioReading read_scenario_file(const std::filesystem::path& file)
{
    ScenarioReading reading;
    reading.scenario = default_scenario();
    reading.scenario.devices.clear();
    const std::string name = "camera scenario " + file.string() + ": ";
    const auto refuse = [&](const std::string& what) {
        reading.problems = {name + what + "; none of its cameras is used"};
        return reading;
    };
    if (const auto problem = file_read_problem(file.string()))
        return refuse(*problem);
    std::string text;
    try {
        text = regular_file::read(file, "cannot read");
    } catch (const std::filesystem::filesystem_error&) {
        return refuse("cannot read");
    }
    std::vector<std::string> device_problems;
    try {
        reading.scenario = scenario_from_json(text, &device_problems);
    } catch (const std::exception& error) {
        return refuse(_without_prefix(error.what()));
    }
    for (const auto& problem : device_problems)
        reading.problems.push_back(name + problem);
    for (auto& device : reading.scenario.devices) {
        if (device.source && std::filesystem::path(device.source->file).is_relative())
            device.source->file = (file.parent_path() / device.source->file).string();
    }
    return reading;
}

}   // namespace corvane::streaming
