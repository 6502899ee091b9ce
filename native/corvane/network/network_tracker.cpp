#include "corvane/network/network_tracker.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "Common/Utils/RegularFile.h"
#include "corvane/oculith_utils/serial_worker.h"

namespace corvane::network {

namespace {

struct PhoneState {
    testing::PhoneSpec spec;
    std::optional<bool> readers;
    bool rgbd = false;
};

struct Hub {
    std::mutex lock;
    std::map<std::string, PhoneState> phones;
    std::set<std::string> failing;
    std::deque<testing::TrackerConstruction> constructions;   // the newest RECORDS_KEPT
    std::deque<std::string> calls;                            // the newest RECORDS_KEPT
    std::vector<std::weak_ptr<PhoneLink>> links;
    int unreachable_delay_ms = 0;
    int connect_delay_ms = 0;
};

Hub& _hub()
{
    static Hub hub;
    return hub;
}

// The shipped program runs through this layer too: a phone that stays away is retried several times a second.
template <typename T>
void _keep_newest(std::deque<T>& records, T record)
{
    records.push_back(std::move(record));
    if (records.size() > testing::SimulatedPhones::RECORDS_KEPT)
        records.pop_front();
}

// Records the call; throws when the test asked this call to fail.
void _enter(const std::string& name)
{
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    _keep_newest(hub.calls, name);
    if (hub.failing.count(name) > 0)
        throw std::runtime_error("simulated phone link failure: " + name);
}

oculith::AffineTransform3D _default_phone_screen_pose()
{
    // Tilted and offset, so a pose that silently became identity shows.
    const double c = 0.995004165278026, s = 0.0998334166468282;   // 0.1 rad about x
    return oculith::AffineTransform3D(oculith::Matrix3D{{{{1.0, 0.0, 0.0}, {0.0, c, -s}, {0.0, s, c}}}},
                                      {0.0, 0.15, 0.02});
}

}   // namespace

// One established link to a simulated phone; shared with its worker threads.
class PhoneLink : public std::enable_shared_from_this<PhoneLink>
{
public:
    PhoneLink(std::string host, NetworkErrorCallback on_error, std::vector<oculith::ScreenConfig> screens)
        : host(std::move(host)), _on_error(std::move(on_error)), _screens(std::move(screens))
    {
    }

    const std::string host;

    void set_listener(oculith::TrackerListener* listener)
    {
        std::lock_guard held(_lock);
        _listener = listener;
    }

    void add_point(const oculith::CalibrationPoint& point, int samples, int delay_ms)
    {
        if (delay_ms <= 0) {
            _add_point(point, samples);
            return;
        }
        auto self = shared_from_this();
        _link_thread.post([self, point, samples, delay_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
            self->_add_point(point, samples);
        });
    }

    void push(const oculith::TrackingEvent& event)
    {
        oculith::TrackerListener* listener = nullptr;
        {
            std::lock_guard held(_lock);
            if (_closed || _broken)
                return;
            listener = _listener;
        }
        if (listener != nullptr)
            _report_thread.post([listener, event] { listener->on_track_ready(event); });
        _report_thread.wait_idle();
    }

private:
    void _add_point(const oculith::CalibrationPoint& point, int samples)
    {
        std::lock_guard held(_lock);
        if (samples <= 0)
            return;
        OneFrameCalibStats stats;
        stats.screen_id = point.screen_id;
        if (point.screen_id >= 0 && point.screen_id < static_cast<int>(_screens.size())) {
            const auto& screen = _screens[point.screen_id];
            stats.ground_truth_x = screen.resolution.width > 0 ? point.x * screen.width_in_meters / screen.resolution.width : 0.0;
            stats.ground_truth_y = screen.resolution.height > 0 ? point.y * screen.height_in_meters / screen.resolution.height : 0.0;
        }
        stats.prediction_x = stats.ground_truth_x + 0.01;
        stats.prediction_y = stats.ground_truth_y;
        for (int i = 0; i < samples; ++i)
            _stats.push_back(stats);
        if (point.final) {
            _state = oculith::CalibrationState::COMPLETE;
            _calibration_timestamp += 1.0;   // never goes back, not even with a reset
        }
    }

public:

    void reset()
    {
        std::lock_guard held(_lock);
        _stats.clear();
        _state = oculith::CalibrationState::COMMON_BASIC;
    }

    void save(const std::string& path)
    {
        nlohmann::json document;
        {
            std::lock_guard held(_lock);
            document = {{"format", "synthetic-phone-calibration"}, {"points", _stats.size()},
                        {"personal", _state == oculith::CalibrationState::COMPLETE}};
        }
        regular_file::write(path, document.dump() + '\n', 0644, "cannot write phone calibration");
    }

    void load(const std::string& path)
    {
        const std::string text = regular_file::read(path, "cannot read phone calibration");
        const auto document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.is_object()
            || document.value("format", "") != "synthetic-phone-calibration")
            throw std::runtime_error("phone calibration is invalid: " + path);
        std::lock_guard held(_lock);
        _state = document.value("personal", false) ? oculith::CalibrationState::COMPLETE
                                                   : oculith::CalibrationState::COMMON_BASIC;
    }

    oculith::CalibrationState state() const { std::lock_guard held(_lock); return _state; }
    double calibration_timestamp() const { std::lock_guard held(_lock); return _calibration_timestamp; }
    int sample_count() const { std::lock_guard held(_lock); return static_cast<int>(_stats.size()); }
    std::vector<OneFrameCalibStats> stats() const { std::lock_guard held(_lock); return _stats; }
    oculith::AffineTransform3D pose() const { std::lock_guard held(_lock); return _pose; }
    void set_pose(const oculith::AffineTransform3D& pose) { std::lock_guard held(_lock); _pose = pose; }

    void close()
    {
        std::lock_guard held(_lock);
        _closed = true;
    }

    void break_with(const std::string& error)
    {
        {
            std::lock_guard held(_lock);
            if (_closed || _broken)
                return;
            _broken = true;
        }
        auto callback = _on_error;
        _link_thread.post([callback, error] {
            if (callback)
                callback(error);
        });
    }

    void pump(int count)
    {
        for (int i = 0; i < count; ++i) {
            oculith::TrackingEvent event;
            oculith::TrackerListener* listener = nullptr;
            {
                std::lock_guard held(_lock);
                if (_closed || _broken)
                    return;
                event.frame_index = _results;
                event.timestamp = _results / 30.0;
                ++_results;
                oculith::TrackedPerson person;
                person.tracking_info.head_pose.is_lost = false;
                person.tracking_info.head_pose.transform.translation = {0.0, 0.0, 0.6};
                const int truth_screen = _screens.empty() ? -1 : 0;
                const double cx = _screens.empty() ? 0.0 : _screens[0].resolution.width / 2.0;
                const double cy = _screens.empty() ? 0.0 : _screens[0].resolution.height / 2.0;
                person.tracking_info.screen_gaze = oculith::synthetic_screen_gaze(_screens, truth_screen, cx, cy);
                event.people.push_back(person);
                listener = _listener;
            }
            if (listener != nullptr)
                _report_thread.post([listener, event] { listener->on_track_ready(event); });
        }
        _report_thread.wait_idle();
    }

    void wait_idle()
    {
        _link_thread.wait_idle();
        _report_thread.wait_idle();
    }

    std::vector<std::string> caught_errors() const
    {
        auto errors = _link_thread.caught_errors();
        auto more = _report_thread.caught_errors();
        errors.insert(errors.end(), more.begin(), more.end());
        return errors;
    }

private:
    NetworkErrorCallback _on_error;
    const std::vector<oculith::ScreenConfig> _screens;
    mutable std::mutex _lock;   // guards everything below
    oculith::TrackerListener* _listener = nullptr;
    std::vector<OneFrameCalibStats> _stats;
    oculith::CalibrationState _state = oculith::CalibrationState::COMMON_BASIC;
    oculith::AffineTransform3D _pose = _default_phone_screen_pose();
    std::int64_t _results = 0;
    double _calibration_timestamp = 0.0;
    bool _closed = false;
    bool _broken = false;
    oculith_utils::SerialWorker _link_thread{"network-link"};
    oculith_utils::SerialWorker _report_thread{"network-report"};
};

SinglePersonNetworkTracker::SinglePersonNetworkTracker(
    const oculith::AffineTransform3D& camera_pose, const std::string& hostname, int result_listener_port,
    int calibration_port, int connection_timeout_ms, int tracking_info_timeout_ms, int calibration_timeout_ms,
    NetworkErrorCallback on_error, const std::vector<oculith::ScreenConfig>& screen_watchlist, std::nullptr_t,
    bool eleventh)
{
    int delay_ms = 0;
    bool reachable = false;
    {
        auto& hub = _hub();
        std::lock_guard held(hub.lock);
        _keep_newest(hub.constructions, testing::TrackerConstruction{camera_pose, hostname, result_listener_port,
                                                                     calibration_port, connection_timeout_ms,
                                                                     tracking_info_timeout_ms, calibration_timeout_ms,
                                                                     static_cast<bool>(on_error), screen_watchlist,
                                                                     true, eleventh});
        const auto phone = hub.phones.find(hostname);
        reachable = phone != hub.phones.end() && phone->second.spec.results_port == result_listener_port
                    && phone->second.spec.calibration_port == calibration_port;
        delay_ms = std::min(reachable ? hub.connect_delay_ms : hub.unreachable_delay_ms, connection_timeout_ms);
    }
    _enter("construct");
    if (reachable && delay_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    if (!reachable) {
        if (delay_ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        throw std::runtime_error("no phone tracker answers at " + hostname + ":" + std::to_string(result_listener_port));
    }
    _link = std::make_shared<PhoneLink>(hostname, std::move(on_error), screen_watchlist);
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    std::erase_if(hub.links, [](const std::weak_ptr<PhoneLink>& link) { return link.expired(); });
    hub.links.push_back(_link);
}

SinglePersonNetworkTracker::~SinglePersonNetworkTracker()
{
    if (_link)
        _link->close();
}

void SinglePersonNetworkTracker::register_tracker_listener(oculith::TrackerListener* listener)
{
    _enter("register_tracker_listener");
    _link->set_listener(listener);
}

void SinglePersonNetworkTracker::unregister_tracker_listener()
{
    _enter("unregister_tracker_listener");
    _link->set_listener(nullptr);
}

void SinglePersonNetworkTracker::send_calibration_point(const oculith::CalibrationPoint& point)
{
    _enter("send_calibration_point");
    int samples = 1;
    int delay_ms = 0;
    {
        auto& hub = _hub();
        std::lock_guard held(hub.lock);
        if (auto phone = hub.phones.find(_link->host); phone != hub.phones.end()) {
            samples = phone->second.spec.samples_per_point;
            delay_ms = phone->second.spec.sample_delay_ms;
        }
    }
    _link->add_point(point, samples, delay_ms);
}

void SinglePersonNetworkTracker::reset_calibration()
{
    _enter("reset_calibration");
    _link->reset();
}

void SinglePersonNetworkTracker::save_calibration(const std::string& path)
{
    _enter("save_calibration");
    _link->save(path);
}

void SinglePersonNetworkTracker::load_calibration(const std::string& path)
{
    _enter("load_calibration");
    _link->load(path);
}

oculith::CalibrationState SinglePersonNetworkTracker::get_calibration_state() const { return _link->state(); }
int SinglePersonNetworkTracker::get_calibration_sample_count() const { return _link->sample_count(); }
double SinglePersonNetworkTracker::get_calibration_timestamp() const { return _link->calibration_timestamp(); }

std::vector<OneFrameCalibStats> SinglePersonNetworkTracker::get_calibration_stats() const
{
    _enter("get_calibration_stats");
    return _link->stats();
}

oculith::AffineTransform3D SinglePersonNetworkTracker::get_screen_pose_scs_to_wcs(int) const
{
    _enter("get_screen_pose_scs_to_wcs");
    return _link->pose();
}

void SinglePersonNetworkTracker::set_screen_pose_scs_to_wcs(int, const oculith::AffineTransform3D& pose)
{
    _enter("set_screen_pose_scs_to_wcs");
    _link->set_pose(pose);
}

void SinglePersonNetworkTracker::send_virtual_cam_readers_status(bool has_active_readers)
{
    _enter("send_virtual_cam_readers_status");
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    if (auto phone = hub.phones.find(_link->host); phone != hub.phones.end())
        phone->second.readers = has_active_readers;
}

void SinglePersonNetworkTracker::send_camera_streaming_mode_request()
{
    _enter("send_camera_streaming_mode_request");
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    if (auto phone = hub.phones.find(_link->host); phone != hub.phones.end())
        phone->second.rgbd = true;
}

void SinglePersonNetworkTracker::disconnect()
{
    _enter("disconnect");
    _link->close();
}

namespace testing {

namespace {

std::vector<std::shared_ptr<PhoneLink>> _live_links(const std::string& host)
{
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    std::vector<std::shared_ptr<PhoneLink>> links;
    for (auto it = hub.links.begin(); it != hub.links.end();) {
        if (auto link = it->lock()) {
            if (host.empty() || link->host == host)
                links.push_back(link);
            ++it;
        } else {
            it = hub.links.erase(it);
        }
    }
    return links;
}

}   // namespace

void SimulatedPhones::reset()
{
    auto& hub = _hub();
    std::lock_guard held(hub.lock);
    hub.phones.clear();
    hub.failing.clear();
    hub.constructions.clear();
    hub.calls.clear();
    hub.unreachable_delay_ms = 0;
    hub.connect_delay_ms = 0;
}

void SimulatedPhones::add_phone(const PhoneSpec& phone)
{
    std::lock_guard held(_hub().lock);
    _hub().phones[phone.host] = PhoneState{phone, std::nullopt, false};
}

void SimulatedPhones::remove_phone(const std::string& host)
{
    std::lock_guard held(_hub().lock);
    _hub().phones.erase(host);
}

void SimulatedPhones::set_unreachable_delay_ms(int delay_ms)
{
    std::lock_guard held(_hub().lock);
    _hub().unreachable_delay_ms = delay_ms;
}

void SimulatedPhones::set_connect_delay_ms(int delay_ms)
{
    std::lock_guard held(_hub().lock);
    _hub().connect_delay_ms = delay_ms;
}

void SimulatedPhones::set_calibration_counting(const std::string& host, int samples_per_point, int sample_delay_ms)
{
    std::lock_guard held(_hub().lock);
    if (auto phone = _hub().phones.find(host); phone != _hub().phones.end()) {
        phone->second.spec.samples_per_point = samples_per_point;
        phone->second.spec.sample_delay_ms = sample_delay_ms;
    }
}

void SimulatedPhones::push_event(const std::string& host, const oculith::TrackingEvent& event)
{
    for (const auto& link : _live_links(host))
        link->push(event);
}

void SimulatedPhones::fail_call(const std::string& name, bool fail)
{
    std::lock_guard held(_hub().lock);
    if (fail)
        _hub().failing.insert(name);
    else
        _hub().failing.erase(name);
}

void SimulatedPhones::break_link(const std::string& host, const std::string& error, int which)
{
    const auto links = _live_links(host);
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        if (which < 0 || which == i)
            links[static_cast<std::size_t>(i)]->break_with(error);
    }
}

void SimulatedPhones::pump_results(const std::string& host, int count)
{
    for (const auto& link : _live_links(host))
        link->pump(count);
}

void SimulatedPhones::wait_idle()
{
    for (const auto& link : _live_links(""))
        link->wait_idle();
}

std::vector<TrackerConstruction> SimulatedPhones::constructions()
{
    std::lock_guard held(_hub().lock);
    return {_hub().constructions.begin(), _hub().constructions.end()};
}

std::vector<std::string> SimulatedPhones::calls()
{
    std::lock_guard held(_hub().lock);
    return {_hub().calls.begin(), _hub().calls.end()};
}

std::size_t SimulatedPhones::links_tracked()
{
    std::lock_guard held(_hub().lock);
    return _hub().links.size();
}

int SimulatedPhones::live_links(const std::string& host)
{
    return static_cast<int>(_live_links(host).size());
}

std::optional<bool> SimulatedPhones::readers_status(const std::string& host)
{
    std::lock_guard held(_hub().lock);
    const auto phone = _hub().phones.find(host);
    return phone == _hub().phones.end() ? std::nullopt : phone->second.readers;
}

bool SimulatedPhones::rgbd_streaming(const std::string& host)
{
    std::lock_guard held(_hub().lock);
    const auto phone = _hub().phones.find(host);
    return phone != _hub().phones.end() && phone->second.rgbd;
}

bool SimulatedPhones::video_available(const std::string& host, int port)
{
    std::lock_guard held(_hub().lock);
    const auto phone = _hub().phones.find(host);
    return phone != _hub().phones.end() && phone->second.spec.video_port == port;
}

}   // namespace testing

}   // namespace corvane::network
