#include "Corvane/Core/engine_utils/oculith_tracker.h"

#include <utility>

OculithScreenDescription::OculithScreenDescription(std::string uid, std::string name)
    : _uid(std::move(uid))
    , _name(std::move(name))
{
}

OculithScreenConfig::OculithScreenConfig(OculithScreenDescription description,
                                         corvane::oculith::ScreenConfig screen_config)
    : _description(std::move(description))
    , _screen_config(std::move(screen_config))
{
}

ScreenCalibrationInput::ScreenCalibrationInput(int person_uid, int screen_id, int u, int v)
    : _person_uid(person_uid)
    , _screen_id(screen_id)
    , _u(u)
    , _v(v)
{
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "Common/Utils/MkstempLeftovers.h"
#include "Common/Utils/RegularFile.h"

namespace fs = std::filesystem;
using corvane::network::SinglePersonNetworkTracker;

namespace {

constexpr char SCREEN_POSE_MAGIC[8] = {'O', 'R', 'V', 'S', 'P', 'O', 'S', 'E'};
constexpr std::uint32_t SCREEN_POSE_VERSION = 1;
constexpr std::size_t SCREEN_POSE_SIZE = 8 + 4 + 12 * 8;

std::string _encode_screen_pose(const AffineTransform3D& pose)
{
    std::string bytes(SCREEN_POSE_MAGIC, sizeof(SCREEN_POSE_MAGIC));
    const auto put = [&bytes](const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);   // little-endian machines only
    };
    put(&SCREEN_POSE_VERSION, 4);
    for (const auto& row : pose.rotation.rows)
        for (double value : row)
            put(&value, 8);
    for (double value : {pose.translation.x, pose.translation.y, pose.translation.z})
        put(&value, 8);
    return bytes;
}

AffineTransform3D _decode_screen_pose(const std::string& bytes)
{
    std::uint32_t version = 0;
    if (bytes.size() != SCREEN_POSE_SIZE || std::memcmp(bytes.data(), SCREEN_POSE_MAGIC, 8) != 0)
        throw std::runtime_error("screen pose file is not a screen pose");
    std::memcpy(&version, bytes.data() + 8, 4);
    if (version != SCREEN_POSE_VERSION)
        throw std::runtime_error("screen pose file has an unknown version");
    double values[12];
    std::memcpy(values, bytes.data() + 12, sizeof(values));
    AffineTransform3D pose;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pose.rotation.rows[r][c] = values[r * 3 + c];
    pose.translation = {values[9], values[10], values[11]};
    return pose;
}

bool _is_regular_file(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A hidden, exclusive, owner-only file beside the target, closed at once; the writers open it by name. The saves run
// one at a time under the tracking manager's lock, in the one process that holds the user folder, so another name
// of this form is a killed save's and goes first.
std::string _create_temporary_beside(const std::string& target)
{
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string prefix = std::string(".").append(path.filename().string()).append(".");
    remove_mkstemp_leftovers(folder, prefix, ".tmp");
    std::string pattern = (folder / (prefix + "XXXXXX.tmp")).string();
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        throw fs::filesystem_error("Cannot create a temporary file", folder, std::error_code(errno, std::generic_category()));
    ::close(fd);
    return pattern;
}

void _remove_quietly(const std::optional<std::string>& path)
{
    if (!path)
        return;
    std::error_code ignored;
    if (fs::exists(*path, ignored))
        fs::remove(*path, ignored);
}

}   // namespace

void dummy_on_network_tracker_error(const std::string& error)
{
    std::cout << "Network tracker error: " << error << std::endl;
}

bool attempt_to_set_ios_device_in_rgbd_streaming_mode(const std::string& hostname, int result_listener_port,
                                                      int calibration_port)
{
    try {
        const std::vector<corvane::oculith::ScreenConfig> screens = {
            corvane::oculith::ScreenConfig{corvane::oculith::Resolution{1920, 1080}, 1.0, 1.0, AffineTransform3D()}};
        SinglePersonNetworkTracker tracker(AffineTransform3D(), hostname, result_listener_port, calibration_port, 3000,
                                           7000, 5000, dummy_on_network_tracker_error, screens, nullptr, false);
        tracker.send_camera_streaming_mode_request();
        return true;
    } catch (...) {
        return false;
    }
}

std::shared_ptr<EngineTracker> EngineTracker::single(std::shared_ptr<corvane::oculith::SinglePersonTracker> tracker)
{
    auto engine = std::make_shared<EngineTracker>();
    engine->_kind = Kind::SINGLE;
    engine->single_tracker = std::move(tracker);
    return engine;
}

std::shared_ptr<EngineTracker> EngineTracker::multi(std::shared_ptr<corvane::oculith::MultiPersonTracker> tracker)
{
    auto engine = std::make_shared<EngineTracker>();
    engine->_kind = Kind::MULTI;
    engine->multi_tracker = std::move(tracker);
    return engine;
}

std::shared_ptr<EngineTracker> EngineTracker::remote(std::shared_ptr<SinglePersonNetworkTracker> tracker)
{
    auto engine = std::make_shared<EngineTracker>();
    engine->_kind = Kind::REMOTE;
    engine->remote_tracker = std::move(tracker);
    return engine;
}

namespace {

// Calls f with the local engine tracker, whichever of the two kinds it is.
template <typename F>
decltype(auto) _with_local(const EngineTracker& tracker, F&& f)
{
    if (tracker.kind() == EngineTracker::Kind::MULTI)
        return f(*tracker.multi_tracker);
    return f(*tracker.single_tracker);
}

}   // namespace

OculithTracker::OculithTracker(const DeviceDescription& device,
                               const std::optional<std::vector<OculithScreenConfig>>& oc_screen_configs,
                               int max_num_people, bool calibrate_synchronously, std::shared_ptr<OculithContext> oc_context,
                               TrackingProfile tracking_profile,
                               const std::optional<PreferredAcceleratorInfo>& preferred_accelerator_info)
    : OculithRGBDProcessor(device)   // makes no engine object, so it may run first
    , _context(std::move(oc_context))
{
    if (max_num_people < 1)
        throw std::invalid_argument("max_num_people must be at least 1");
    if (oc_screen_configs) {
        for (const auto& config : *oc_screen_configs) {
            const auto& screen = config.screen_config();
            _screen_watchlist_config.push_back(screen);
            _screen_descriptions.push_back(config.description());
            _screens.emplace_back(corvane::oculith_utils::Size2D{screen.resolution.width, screen.resolution.height},
                                  corvane::oculith::Vector2D{screen.width_in_meters, screen.height_in_meters},
                                  AffineTransform3D(screen.transform_scs_to_wcs.rotation,
                                                    screen.transform_scs_to_wcs.translation));
        }
    }
    _max_num_people = max_num_people;
    if (const auto* remote = std::get_if<DummyDeviceForRemoteTracker>(&device)) {
        _is_external_network_tracker = true;
        _link_state->handler = remote->network_error_handler;
        if (remote->transform_from_texture_cam_cs_to_wcs)
            _network_tracker_transform_texture_cam_cs_to_wcs =
                AffineTransform3D(remote->transform_from_texture_cam_cs_to_wcs->rotation,
                                  remote->transform_from_texture_cam_cs_to_wcs->translation);
        start_network_tracker_connection(remote->network_config);
        notify_virtual_cam_readers_status(false);
        return;
    }
    const auto& cameras = std::get<KzCameras>(device);
    if (!_context)
        _context = std::make_shared<OculithContext>();
    const KzCamera texture_cam = cameras.texture_cam.value_or(KzCamera());
    const KzCamera* depth_cam = cameras.depth_cam ? &*cameras.depth_cam : nullptr;
    if (_max_num_people == 1)
        _set_tracker(EngineTracker::single(_context->create_single_person_tracker(
            texture_cam, depth_cam, tracking_profile, _screen_watchlist_config, calibrate_synchronously,
            preferred_accelerator_info)));
    else
        _set_tracker(EngineTracker::multi(_context->create_multi_person_tracker(
            texture_cam, depth_cam, _max_num_people, tracking_profile, _screen_watchlist_config,
            calibrate_synchronously, preferred_accelerator_info)));
}

OculithTracker::~OculithTracker()
{
    // A late link error finds the state closed and goes nowhere.
    _link_state->closed = true;
    _link_state->up = false;
}

std::shared_ptr<EngineTracker> OculithTracker::_current_tracker() const
{
    std::lock_guard held(_tracker_slot_lock);
    return _oculith_sdk_tracker;
}

void OculithTracker::_set_tracker(std::shared_ptr<EngineTracker> tracker)
{
    std::shared_ptr<EngineTracker> previous;
    {
        std::lock_guard held(_tracker_slot_lock);
        previous = std::exchange(_oculith_sdk_tracker, std::move(tracker));
    }
    // `previous` is released here, outside the slot's lock.
}

std::optional<std::string> OculithTracker::loaded_person_calibration_file() const
{
    std::lock_guard held(_file_lock);
    return _loaded_person_calibration_file;
}

void OculithTracker::_set_loaded_file(std::optional<std::string> path)
{
    std::lock_guard held(_file_lock);
    _loaded_person_calibration_file = std::move(path);
}

std::pair<double, double> OculithTracker::convert_screen_coords_to_meters(int screen_id, int x, int y) const
{
    if (screen_id < 0 || screen_id >= static_cast<int>(_screens.size()))
        return {0.0, 0.0};
    const auto point = _screens[static_cast<std::size_t>(screen_id)].get_3d_scs_point_from_screen_coordinate_point(
        {static_cast<double>(x), static_cast<double>(y)});
    return {point.x, point.y};
}

bool OculithTracker::is_network_tracker_connected() const
{
    return _is_external_network_tracker && !_link_state->closed && _link_state->up;
}

void OculithTracker::_on_network_tracker_error(const std::weak_ptr<LinkState>& weak_state, unsigned generation,
                                               const std::string& error)
{
    const auto state = weak_state.lock();
    if (!state || state->closed)
        return;
    // A late error of a replaced link leaves the new one up.
    if (state->generation != generation)
        return;
    state->broken_generation = generation;
    state->up = false;
    if (!state->handler)
        return;
    try {
        state->handler(error);
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "OculithTracker: network error handler failed: %s\n", caught.what());
    } catch (...) {
        std::fprintf(stderr, "OculithTracker: network error handler failed\n");
    }
}

void OculithTracker::_disconnect_network_tracker_no_lock(const std::unique_lock<std::mutex>&)
{
    if (!_is_external_network_tracker)
        return;
    if (auto tracker = _current_tracker(); tracker && tracker->remote_tracker)
        tracker->remote_tracker->disconnect();
}

bool OculithTracker::start_network_tracker_connection(const std::optional<NetworkTrackerConfig>& network_config)
{
    if (!_is_external_network_tracker)
        return false;
    std::optional<NetworkTrackerConfig> config;
    AffineTransform3D transform;
    std::vector<corvane::oculith::ScreenConfig> watchlist;
    unsigned generation = 0;
    {
        std::unique_lock held(_lock);
        if (_link_state->closed)
            return false;
        _disconnect_network_tracker_no_lock(held);
        _set_tracker(nullptr);
        if (network_config)
            _default_network_config = network_config;
        generation = ++_link_state->generation;
        _link_state->up = false;
        config = _default_network_config;
        transform = _network_tracker_transform_texture_cam_cs_to_wcs;
        watchlist = _screen_watchlist_config;
    }
    // Opening the link waits up to its connection time-out, so it is done without _lock: a disconnect meanwhile
    // need not wait for it, and the link it opened is dropped.
    std::shared_ptr<SinglePersonNetworkTracker> remote;
    try {
        if (!config)
            throw std::runtime_error("no network configuration");
        const std::weak_ptr<LinkState> weak_state = _link_state;
        remote = std::make_shared<SinglePersonNetworkTracker>(
            transform, config->hostname, config->result_listener_port, config->calibration_port,
            NETWORK_CONNECTION_TIMEOUT_MS, TRACKING_INFO_NETWORK_TIMEOUT_MS, CALIBRATION_NETWORK_TIMEOUT_MS,
            [weak_state, generation](const std::string& error) { _on_network_tracker_error(weak_state, generation, error); },
            watchlist, nullptr, false);
    } catch (...) {
        return false;
    }
    std::unique_lock held(_lock);   // released before `remote` goes, should it go here
    if (_link_state->closed || _link_state->generation != generation)
        return false;
    try {
        _set_tracker(EngineTracker::remote(remote));
        if (_sdk_tracker_listener != nullptr)
            remote->register_tracker_listener(_sdk_tracker_listener);
        if (const auto path = loaded_person_calibration_file()) {
            try {
                _load_calibration_no_lock(*path);
            } catch (...) {
                _set_loaded_file(std::nullopt);
            }
        } else {
            remote->reset_calibration();
        }
        remote->send_virtual_cam_readers_status(_network_tracker_has_active_readers);
        _link_state->up = _link_state->broken_generation != generation;
    } catch (...) {
        _disconnect_network_tracker_no_lock(held);   // its own errors pass to the caller
        _link_state->up = false;
    }
    return _link_state->up;
}

void OculithTracker::disconnect_network_tracker()
{
    // A local adapter keeps its engine tracker: nothing here is for it.
    if (!_is_external_network_tracker)
        return;
    std::unique_lock held(_lock);
    _link_state->closed = true;
    _link_state->up = false;
    _disconnect_network_tracker_no_lock(held);
    _set_tracker(nullptr);
}

void OculithTracker::notify_virtual_cam_readers_status(bool has_active_readers)
{
    if (!_is_external_network_tracker)
        return;
    _network_tracker_has_active_readers = has_active_readers;
    const auto tracker = _current_tracker();
    try {
        if (tracker && tracker->remote_tracker)
            tracker->remote_tracker->send_virtual_cam_readers_status(has_active_readers);
    } catch (...) {
        // The wish still reaches the next link.
    }
}

bool OculithTracker::is_calibration_possible() const
{
    if (_is_external_network_tracker)
        return true;
    const auto tracker = _current_tracker();
    return tracker && tracker->kind() == EngineTracker::Kind::SINGLE;
}

void OculithTracker::set_tracking_listener(TrackerListener* listener)
{
    std::lock_guard held(_lock);
    _sdk_tracker_listener = listener;
    const auto tracker = _current_tracker();
    if (!tracker)
        return;
    if (tracker->remote_tracker)
        tracker->remote_tracker->register_tracker_listener(listener);
    else
        _with_local(*tracker, [listener](auto& local) { local.register_tracker_listener(listener); });
}

TrackerListener* OculithTracker::get_tracking_listener() const
{
    std::lock_guard held(_lock);
    return _sdk_tracker_listener;
}

void OculithTracker::unregister_tracking_listener()
{
    std::lock_guard held(_lock);
    _sdk_tracker_listener = nullptr;
    const auto tracker = _current_tracker();
    if (!tracker)
        return;
    if (tracker->remote_tracker)
        tracker->remote_tracker->unregister_tracker_listener();
    else
        _with_local(*tracker, [](auto& local) { local.unregister_tracker_listener(); });
}

std::optional<CalibrationPoint> OculithTracker::_prepare_for_calibration_with_point(
    const std::optional<ScreenCalibrationInput>& input, bool finalize_gaze_calibration) const
{
    if (!input || !is_calibration_possible())
        return std::nullopt;
    CalibrationPoint point;
    point.screen_id = input->screen_id();
    point.x = input->u();
    point.y = input->v();
    point.final = finalize_gaze_calibration;
    return point;
}

void OculithTracker::submit_data_to_tracker(const corvane::streaming::DeviceFrame* frame_data,
                                            const std::optional<ScreenCalibrationInput>& input,
                                            bool finalize_gaze_calibration)
{
    const auto point = _prepare_for_calibration_with_point(input, finalize_gaze_calibration);
    if (_is_external_network_tracker) {
        if (!point)
            return;
        if (const auto tracker = _current_tracker(); tracker && tracker->remote_tracker)
            tracker->remote_tracker->send_calibration_point(*point);
        return;
    }
    std::lock_guard held(_lock);
    const auto tracker = _current_tracker();
    if (!tracker)
        throw std::logic_error("OculithTracker: no engine tracker to submit to");
    if (frame_data == nullptr)
        throw std::invalid_argument("OculithTracker: a local tracker needs a frame");
    const auto& texture = frame_data->get_texture_image2d();
    const auto& depth = frame_data->get_depth_image2d();
    const auto orientation = frame_data->get_data_orientation();
    _with_local(*tracker, [&](auto& local) {
        if (point && depth)
            local.process_frame_with_calibration(texture, *depth, frame_data->get_timestamp(), *point, orientation,
                                                 frame_data->get_detection_rectangle());
        else if (point)
            local.process_frame_with_calibration(texture, frame_data->get_timestamp(), *point, orientation,
                                                 frame_data->get_detection_rectangle());
        else if (depth)
            local.process_frame(texture, *depth, frame_data->get_timestamp(), orientation,
                                frame_data->get_detection_rectangle());
        else
            local.process_frame(texture, frame_data->get_timestamp(), orientation, frame_data->get_detection_rectangle());
    });
}

std::pair<std::string, std::string> OculithTracker::_split_filepath_for_network_tracker(const std::string& path)
{
    // By hand: std::filesystem reads "..bin" as an extension, the rule here does not.
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string stem = path;
    std::string extension;
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot >= start) {
        bool other_before = false;
        for (std::size_t i = start; i < dot; ++i)
            other_before = other_before || path[i] != '.';
        if (other_before) {
            stem = path.substr(0, dot);
            extension = path.substr(dot);
        }
    }
    return {stem + "_nt" + extension, stem + "_sp" + extension};
}

std::vector<std::string> OculithTracker::calibration_files(const std::string& person_calibration_file) const
{
    if (!_is_external_network_tracker)
        return {person_calibration_file};
    auto [calibration, pose] = _split_filepath_for_network_tracker(person_calibration_file);
    return {std::move(calibration), std::move(pose)};
}

bool OculithTracker::calibration_file_exists(const std::string& person_calibration_file) const
{
    return std::ranges::all_of(calibration_files(person_calibration_file), _is_regular_file);
}

bool OculithTracker::load_calibration(const std::string& person_calibration_file, CalibrationLoadFailure* failure)
{
    if (!is_calibration_possible())
        return false;
    if (_is_external_network_tracker) {
        // Under _lock, so a link coming up now either finds the file or is there for the load below.
        std::lock_guard held(_lock);
        if (!_current_tracker()) {
            // The phone is away: the link that comes up gets the calibration and its screen pose.
            _set_loaded_file(person_calibration_file);
            return true;
        }
    } else if (!_current_tracker()) {
        return false;
    }
    std::string reading = person_calibration_file;
    try {
        _load_calibration_no_lock(person_calibration_file, &reading);
    } catch (...) {
        _set_loaded_file(std::nullopt);
        if (failure != nullptr) {
            failure->file = reading;
            try {
                throw;
            } catch (const std::exception& error) {
                failure->reason = error.what();
            } catch (...) {
                failure->reason = "unknown error";
            }
        }
        return false;
    }
    _set_loaded_file(person_calibration_file);
    return true;
}

void OculithTracker::_load_calibration_no_lock(const std::string& person_calibration_file, std::string* reading)
{
    std::string path = person_calibration_file;
    if (_is_external_network_tracker) {
        const auto [calibration, pose] = _split_filepath_for_network_tracker(person_calibration_file);
        path = calibration;
        if (_is_regular_file(pose)) {
            if (reading != nullptr)
                *reading = pose;
            _load_screen_pose(0, pose);
        }
    }
    if (reading != nullptr)
        *reading = path;
    const auto tracker = _current_tracker();
    if (!tracker)
        throw std::logic_error("OculithTracker: no engine tracker to load into");
    const bool present = _is_regular_file(path);
    if (tracker->remote_tracker) {
        if (present)
            tracker->remote_tracker->load_calibration(path);
        else
            tracker->remote_tracker->reset_calibration();
        return;
    }
    _with_local(*tracker, [&](auto& local) {
        if (present)
            local.load_calibration(path);
        else
            local.reset_calibration();
    });
}

bool OculithTracker::save_calibration(const std::string& file_path)
{
    const auto tracker = _current_tracker();
    if (!is_calibration_possible() || !tracker)
        return false;
    _set_loaded_file(file_path);
    std::string calibration_target = file_path;
    std::optional<std::string> pose_target;
    if (_is_external_network_tracker) {
        auto [calibration, pose] = _split_filepath_for_network_tracker(file_path);
        calibration_target = calibration;
        pose_target = pose;
    }
    const std::optional<std::string> calibration_temporary = _create_temporary_beside(calibration_target);
    std::optional<std::string> pose_temporary;
    if (pose_target) {
        try {
            pose_temporary = _create_temporary_beside(*pose_target);
        } catch (...) {
            _remove_quietly(calibration_temporary);
            throw;
        }
    }
    try {
        const bool pose_written = pose_temporary && _save_screen_pose(0, *pose_temporary);
        if (tracker->remote_tracker)
            tracker->remote_tracker->save_calibration(*calibration_temporary);
        else
            _with_local(*tracker, [&](auto& local) { local.save_calibration(*calibration_temporary); });
        fs::rename(*calibration_temporary, calibration_target);
        if (pose_temporary) {
            // No pose: the previous pose file stays as it was rather than an empty one taking its name.
            if (pose_written)
                fs::rename(*pose_temporary, *pose_target);
            else
                _remove_quietly(pose_temporary);
        }
    } catch (...) {
        _remove_quietly(calibration_temporary);
        _remove_quietly(pose_temporary);
        throw;
    }
    return true;
}

std::optional<AffineTransform3D> OculithTracker::_get_screen_pose(int screen_id) const
{
    if (!_is_external_network_tracker)
        return std::nullopt;
    try {
        const auto tracker = _current_tracker();
        if (!tracker || !tracker->remote_tracker)
            return std::nullopt;
        return tracker->remote_tracker->get_screen_pose_scs_to_wcs(screen_id);
    } catch (...) {
        return std::nullopt;
    }
}

bool OculithTracker::_save_screen_pose(int screen_id, const std::string& file_path) const
{
    const auto pose = _get_screen_pose(screen_id);
    if (!pose)
        return false;
    regular_file::write(file_path, _encode_screen_pose(*pose), 0600, "Cannot write the screen pose file");
    return true;
}

void OculithTracker::_load_screen_pose(int screen_id, const std::string& file_path)
{
    if (!_is_external_network_tracker)
        return;
    // Read as the calibration is: what took the file's place since the look before it is refused, not waited on.
    const std::string bytes = regular_file::read(file_path, "Cannot open the screen pose file",
                                                "Cannot read the screen pose file");
    const auto pose = _decode_screen_pose(bytes);
    const auto tracker = _current_tracker();
    if (!tracker || !tracker->remote_tracker)
        throw std::logic_error("OculithTracker: no remote tracker for the screen pose");
    tracker->remote_tracker->set_screen_pose_scs_to_wcs(screen_id, pose);
}

void OculithTracker::set_power_mode(corvane::oculith::PowerMode power_mode)
{
    if (const auto tracker = _current_tracker(); tracker && tracker->single_tracker)
        tracker->single_tracker->set_power_mode(power_mode);
}

void OculithTracker::set_filtering(const Filtering& filtering)
{
    if (const auto tracker = _current_tracker(); tracker && tracker->single_tracker)
        tracker->single_tracker->set_filtering(filtering);
}

void OculithTracker::set_tracked_eyes_usage(TrackedEyesUsage tracked_eyes_usage)
{
    if (const auto tracker = _current_tracker(); tracker && tracker->single_tracker)
        tracker->single_tracker->set_tracked_eyes_usage(tracked_eyes_usage);
}

CalibrationState OculithTracker::get_calibration_state() const
{
    const auto tracker = _current_tracker();
    if (!is_calibration_possible() || !tracker)
        return CalibrationState::COMMON_BASIC;
    if (tracker->remote_tracker)
        return tracker->remote_tracker->get_calibration_state();
    return _with_local(*tracker, [](auto& local) { return local.get_calibration_state(); });
}

CalibrationResult OculithTracker::get_last_calibration_result() const
{
    const auto tracker = _current_tracker();
    if (!tracker || !tracker->single_tracker)
        return CalibrationResult::SUCCEEDED;
    return tracker->single_tracker->get_last_calibration_result();
}

int OculithTracker::get_calibration_sample_count() const
{
    const auto tracker = _current_tracker();
    if (!is_calibration_possible() || !tracker)
        return 0;
    if (tracker->remote_tracker)
        return tracker->remote_tracker->get_calibration_sample_count();
    return _with_local(*tracker, [](auto& local) { return local.get_calibration_sample_count(); });
}

double OculithTracker::get_calibration_timestamp() const
{
    const auto tracker = _current_tracker();
    if (!is_calibration_possible() || !tracker)
        return 0.0;
    if (tracker->remote_tracker)
        return tracker->remote_tracker->get_calibration_timestamp();
    return _with_local(*tracker, [](auto& local) { return local.get_calibration_timestamp(); });
}

CalibrationStats OculithTracker::get_calibration_stats() const
{
    std::vector<OneFrameCalibStats> stats;
    if (is_calibration_possible() && _is_external_network_tracker) {
        try {
            const auto tracker = _current_tracker();
            if (tracker && tracker->remote_tracker)
                stats = tracker->remote_tracker->get_calibration_stats();
        } catch (...) {
            stats.clear();
        }
    }
    return CalibrationStats(std::move(stats));
}

void OculithTracker::reset_calibration()
{
    std::lock_guard held(_lock);
    _set_loaded_file(std::nullopt);
    const auto tracker = _current_tracker();
    if (!tracker)
        return;
    if (tracker->remote_tracker)
        tracker->remote_tracker->reset_calibration();
    else
        _with_local(*tracker, [](auto& local) { local.reset_calibration(); });
}
