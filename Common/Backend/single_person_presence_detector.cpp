#include "Common/Backend/single_person_presence_detector.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Results come many times a second while tracking runs. A pause between two of them longer than the whole duration
// (and than this) is a hold of the process, or a camera or engine that stalled: no frame saw the person then.
constexpr double SHORTEST_UNSEEN_GAP_SEC = 1.0;

double _steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}   // namespace

SinglePersonPresenceDetector::SinglePersonPresenceDetector(RemainingTimeCallback remaining_time_before_lock_cb,
                                                           Clock clock)
    : _clock(clock ? std::move(clock) : Clock(&_steady_seconds))
    , _remaining_time_before_lock_cb(std::move(remaining_time_before_lock_cb))
{
}

PersonPresenceStatus SinglePersonPresenceDetector::update_and_get_person_presence_status(bool lost)
{
    Held held(_lock);
    if (!_enabled)
        return PersonPresenceStatus::Unknown;

    const double now = _clock();
    const std::optional<double> previous_update = std::exchange(_last_update_timestamp, now);
    if (lost && _person_was_lost_in_last_frame && _first_frame_person_lost_timestamp.has_value() && previous_update) {
        const double gap = now - *previous_update;
        if (gap > std::max(_lost_duration_to_report_person_lost_in_sec, SHORTEST_UNSEEN_GAP_SEC))
            *_first_frame_person_lost_timestamp += gap;   // counts only what the frames saw
    }

    PersonPresenceStatus status = PersonPresenceStatus::Unknown;
    double remaining = _lost_duration_to_report_person_lost_in_sec;
    if (lost && _person_was_lost_in_last_frame && _first_frame_person_lost_timestamp.has_value()) {
        const double elapsed = _clock() - *_first_frame_person_lost_timestamp;
        remaining = _lost_duration_to_report_person_lost_in_sec - elapsed;
        if (elapsed > _lost_duration_to_report_person_lost_in_sec) {
            _first_frame_person_lost_timestamp.reset();
            status = PersonPresenceStatus::LostForMoreThanDuration;
        }
        if (_remaining_time_before_lock_cb)
            _remaining_time_before_lock_cb(remaining, status);
    } else if (lost != _person_was_lost_in_last_frame) {
        if (!lost) {
            _first_frame_person_lost_timestamp.reset();
            status = PersonPresenceStatus::Rediscovered;
        } else {
            _first_frame_person_lost_timestamp = _clock();
        }
        if (_remaining_time_before_lock_cb)
            _remaining_time_before_lock_cb(remaining, status);
    }
    if (status == PersonPresenceStatus::Unknown && !_first_frame_person_lost_timestamp.has_value())
        _first_frame_person_lost_timestamp = _clock();
    _person_was_lost_in_last_frame = lost;
    return status;
}

void SinglePersonPresenceDetector::set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec)
{
    Held held(_lock);
    _lost_duration_to_report_person_lost_in_sec = duration_in_sec;
    _reset_nolock(held);
}

void SinglePersonPresenceDetector::set_enabled_status(bool enabled)
{
    Held held(_lock);
    _enabled = enabled;
    _reset_nolock(held);
}

bool SinglePersonPresenceDetector::is_enabled()
{
    Held held(_lock);
    return _enabled;
}

void SinglePersonPresenceDetector::reset()
{
    Held held(_lock);
    _reset_nolock(held);
}

void SinglePersonPresenceDetector::_reset_nolock(const Held& /*held*/)
{
    _first_frame_person_lost_timestamp.reset();
    _last_update_timestamp.reset();
    _person_was_lost_in_last_frame = true;
}
