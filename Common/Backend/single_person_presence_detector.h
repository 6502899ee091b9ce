#pragma once
#include <functional>
#include <mutex>
#include <optional>

enum class PersonPresenceStatus : int
{
    Unknown = 0,
    LostForMoreThanDuration = 1,
    Rediscovered = 2,
};

// Turns a per-frame "person lost" flag into lost-for-longer-than and came-back events. Only the time the frames saw
// counts: a pause between two lost frames longer than the duration (a hold of the process, a stalled camera) does
// not. Its own lock is held for every operation, and the callback runs under it: the callback must not call back
// into the same detector.
class SinglePersonPresenceDetector
{
public:
    using RemainingTimeCallback = std::function<void(double remaining_sec, PersonPresenceStatus status)>;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    explicit SinglePersonPresenceDetector(RemainingTimeCallback remaining_time_before_lock_cb = nullptr,
                                          Clock clock = nullptr);

    PersonPresenceStatus update_and_get_person_presence_status(bool is_person_lost_in_frame);
    void set_duration_lost_to_report_person_lost_in_sec(double duration_in_sec);
    void set_enabled_status(bool enabled);
    bool is_enabled();
    void reset();

private:
    using Held = std::lock_guard<std::mutex>;
    void _reset_nolock(const Held& held);

    const Clock _clock;
    const RemainingTimeCallback _remaining_time_before_lock_cb;
    std::mutex _lock;   // guards everything below
    bool _enabled = false;
    std::optional<double> _first_frame_person_lost_timestamp;   // none: no start time recorded
    std::optional<double> _last_update_timestamp;               // none: no update since the last reset
    bool _person_was_lost_in_last_frame = true;
    double _lost_duration_to_report_person_lost_in_sec = 3.0;
};
