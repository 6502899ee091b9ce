#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QTimer>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/StackCapturer.h"

struct ANREventData;

namespace ui_watchdog {
inline constexpr double TIMEOUT_SEC = 7.0;
inline constexpr int NUMBER_OF_HEARTBEATS_PER_TIMEOUT = 2;

// The freeze report of the thread `capturer` reads (none: no stack): "<what> at file:line in function" as a warning,
// and the event with the whole stack for the crash reports. Answers what it reported. Any thread; never throws.
ANREventData report_frozen_thread(StackCapturer* capturer, const std::string& what) noexcept;
}   // namespace ui_watchdog

// Detects a frozen GUI thread: a timer on it beats, a monitor thread "UIWatchdog" checks in windows of
// the time-out and reports each freeze once, then waits for a beat before it monitors again.
// The GUI thread calls every operation; the monitor thread holds its state through a shared_ptr, so the
// watchdog may go away while a report is still being sent.
class UIWatchdog
{
public:
    // Without a capturer, start creates one for the thread it is called on.
    explicit UIWatchdog(double timeout_sec = ui_watchdog::TIMEOUT_SEC,
                        std::shared_ptr<StackCapturer> capturer = nullptr);
    ~UIWatchdog();   // stops; does not wait for the monitor thread
    UIWatchdog(const UIWatchdog&) = delete;
    UIWatchdog& operator=(const UIWatchdog&) = delete;

    // Once per watchdog; the timer becomes a child of `parent`.
    void start_assuming_called_from_main_qt_thread(QObject* parent);
    void stop();

    static int heartbeat_interval_ms(double timeout_sec);

    // What the monitor reads at a window's start and at its wake, to tell its own lateness from a freeze.
    struct ClockReading {
        std::chrono::nanoseconds steady;     // stops while the machine is suspended
        std::chrono::nanoseconds boottime;   // counts a suspend
    };
    static ClockReading read_clocks();

    // Test seam, before start: the clocks the monitor judges its windows by.
    void set_clock_for_testing(std::function<ClockReading()> clock);

    // Test seam: true once the monitor thread has ended.
    bool wait_for_monitor_end_for_testing(std::chrono::milliseconds timeout) const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    QPointer<QTimer> _timer;
    bool _started = false;
};
