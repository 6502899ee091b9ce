#include "corvane/streaming/scenario.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace corvane::streaming {

namespace {

using nlohmann::json;

[[noreturn]] void _bad(const std::string& what)
{
    throw std::runtime_error("scenario: " + what);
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

Scenario scenario_from_json(const std::string& text)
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
        } else if (listing.is_number_integer() && listing.get<int>() >= 0) {
            scenario.listing = Scenario::Listing::DELAYED;
            scenario.listing_delay_ms = listing.get<int>();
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
        for (const auto& entry : document["devices"]) {
            _only_keys(entry,
                       {"guid", "driver", "friendly_name", "formats", "depth", "create", "connect", "start", "source"},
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
                source.fps = _value<int>(entry["source"], "fps", 30, "a device's source");
                if (source.fps <= 0 || source.fps > 240)
                    _bad("bad value of 'fps' in a device's source");
                source.rotation = _value<int>(entry["source"], "rotation", 0, "a device's source");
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
            scenario.devices.push_back(device);
        }
    }
    if (document.contains("script")) {
        if (!document["script"].is_array() || document["script"].empty())
            _bad("bad value of 'script'");
        scenario.script.clear();
        for (const auto& entry : document["script"]) {
            _only_keys(entry, {"frame", "face", "engine_error", "head", "gaze"}, "a keyframe");
            ScenarioKeyframe keyframe;
            keyframe.frame = _value<int>(entry, "frame", 0, "a keyframe");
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
                keyframe.gaze_screen = _value<int>(entry["gaze"], "screen", 0, "a keyframe's gaze");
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
            phone.results_port = _value<int>(entry, "results_port", 8888, "a phone");
            phone.calibration_port = _value<int>(entry, "calibration_port", 8889, "a phone");
            phone.video_port = _value<int>(entry, "video_port", 8890, "a phone");
            scenario.phones.push_back(phone);
        }
    }
    return scenario;
}

Scenario load_scenario_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("scenario: cannot read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Scenario scenario;
    try {
        scenario = scenario_from_json(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    for (auto& device : scenario.devices) {
        if (device.source && std::filesystem::path(device.source->file).is_relative())
            device.source->file = (file.parent_path() / device.source->file).string();
    }
    return scenario;
}

}   // namespace corvane::streaming
