#pragma once
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "tests/support/LoadScaledWait.h"

// Lets part of a running timer's interval pass without running the thread's events, so the timer cannot fire
// meanwhile however slow the machine is: returns once at most `remaining_ms` of it are left. For a test whose
// subject is what a second call does while the first one's timer still runs (a debounce started again).
namespace orvel_test {

inline void let_timer_run_down(const QTimer& timer, int remaining_ms)
{
    while (timer.isActive() && timer.remainingTime() > remaining_ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));   // the timer's clock, polled
}

// Runs this thread's events until a precise timer started now runs out after `interval_ms` and the 5 % a coarse
// timer may be moved by. Qt runs a thread's timers out in the order of their deadlines, equal ones in the order they
// were started, so by then every timer of this thread started before with no longer an interval (a debounce, a
// delayed show) has run out too, however late the machine let them run. For a test that shows such a timer was
// never started. Answers whether the run-out came within the load-scaled bound.
inline bool let_earlier_timers_run_out(int interval_ms)
{
    bool ran_out = false;
    QTimer later;
    later.setTimerType(Qt::PreciseTimer);
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&ran_out] { ran_out = true; });
    later.start(interval_ms + interval_ms / 20 + 1);
    QElapsedTimer waited;
    waited.start();
    while (!ran_out && waited.elapsed() < load_scaled_ms(interval_ms + 10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ran_out;
}

}   // namespace orvel_test
