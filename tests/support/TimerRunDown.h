#pragma once
#include <chrono>
#include <thread>

#include <QTimer>

// Lets part of a running timer's interval pass without running the thread's events, so the timer cannot fire
// meanwhile however slow the machine is: returns once at most `remaining_ms` of it are left. For a test whose
// subject is what a second call does while the first one's timer still runs (a debounce started again).
namespace orvel_test {

inline void let_timer_run_down(const QTimer& timer, int remaining_ms)
{
    while (timer.isActive() && timer.remainingTime() > remaining_ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));   // the timer's clock, polled
}

}   // namespace orvel_test
