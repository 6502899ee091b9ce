#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Common/Utils/OS/StackCapturer.h"

namespace quit_deadline {
// Room for the quit's own bounded waits one after another on a busy machine (the install-scope worker's 2 s, a
// camera's 1 s and its thread's 2 s, the phone link's 2 s, a crash report's 5 s flush), and short enough that the
// user's next start finds the single-instance claim free.
inline constexpr double TIMEOUT_SEC = 20.0;
// The report's own bound once TIMEOUT_SEC has passed: the GUI thread's stack (the capturer's two tries of 1 s), its
// symbols and the crash report's 5 s flush. A log whose writes block cannot hold the process past it.
inline constexpr double REPORT_TIMEOUT_SEC = 10.0;
// The longest from a quit's first instant to the process's end, its report included: what a start waiting for this
// one to end must outlast.
inline constexpr double LONGEST_QUIT_SEC = TIMEOUT_SEC + REPORT_TIMEOUT_SEC;
// A quit cut short at its bound; apart from 1 (an error escaped the start) and 2 (a bad command line).
inline constexpr int EXIT_STATUS = 3;
// A watcher that wakes this much past the bound, or across a suspend, was held with the whole process (a stopped
// process, steal time, swap): the GUI thread resumed with it and gets this long for its next steps.
inline constexpr double HELD_GRACE_SEC = 1.0;
// Tests shorten the bound, in seconds (more than 0, at most TIMEOUT_SEC), so that a hung quit ends soon.
inline constexpr const char* TIMEOUT_VARIABLE = "ORVEL_QUIT_TIMEOUT_SEC";

// TIMEOUT_SEC, or the variable's value where it is valid; an invalid one is logged and left aside.
double timeout_sec_from_environment();
}   // namespace quit_deadline

// Bounds the quit, which waits for what other threads still use and frees none of it. Armed when the quit
// begins, the thread "QuitDeadline" waits for finish(); past the bound it logs one line naming what the quit waits
// for (also on the standard error), writes the freeze report of the arming thread as the UI watchdog does, and
// ends the process with EXIT_STATUS, running no destructor and no exit handler. The report runs on a thread of its
// own: past REPORT_TIMEOUT_SEC the process ends without the rest of it, so a log whose writes block cannot hold it.
// A watcher held past the bound with the whole process gives the quit HELD_GRACE_SEC after the resume first.
// The program has one bound for the whole process (process_bound): armed at the quit's first instant, a
// termination signal during the start included, and held until the process ends.
// arm and finish on the GUI thread, waiting_for on any; the threads hold the state through a shared_ptr.
class QuitDeadline
{
public:
    // Ends the process. Tests record the status, and the thread then ends.
    using Ending = std::function<void(int status)>;

    // The program's main, first thing, on its main thread: from now on the default ending is _exit, and the process
    // has its own bound, whose thread waits from here for the quit's first instant and whose report is of this
    // thread. Until then a bound only logs that the process goes on, so that a test program building windows is
    // never ended by one of their quits.
    static void let_the_bound_end_the_process() noexcept;
    // The process's bound; null until the program's main has made it. Never finished: it holds until the process
    // ends, through the main window's teardown, the application's and the static destructors.
    static QuitDeadline* process_bound() noexcept;
    // A termination signal arms the process's bound, counted from the signal's first asking (TerminationRequest).
    // Async-signal-safe; nothing without a process bound.
    static void arm_process_bound_from_signal() noexcept;
    // What the process's bound waits for from now on (a step of the start or of the teardown); nothing without one.
    static void process_waits_for(std::string what);

    // Without a capturer, arm creates one for the thread it is called on.
    explicit QuitDeadline(double timeout_sec = quit_deadline::timeout_sec_from_environment(),
                          std::shared_ptr<StackCapturer> capturer = nullptr, Ending ending = nullptr,
                          double report_timeout_sec = quit_deadline::REPORT_TIMEOUT_SEC);
    ~QuitDeadline();   // finishes; does not wait for the thread
    QuitDeadline(const QuitDeadline&) = delete;
    QuitDeadline& operator=(const QuitDeadline&) = delete;

    void arm();                            // once
    void waiting_for(std::string what);    // what the quit waits for from now on, e.g. "the tracking manager's stop"
    void finish();

    double timeout_sec() const;

    // What the watcher reads when it begins and at its wake, to tell a held process from a hung quit.
    struct ClockReading {
        std::chrono::nanoseconds steady;     // stops while the machine is suspended
        std::chrono::nanoseconds boottime;   // counts a suspend
    };
    static ClockReading read_clocks();

    // Test seam, before arm and never on the process's bound: the clocks the watcher judges its wake by.
    void set_clock_for_testing(std::function<ClockReading()> clock);

    // Test seam: true once the thread has ended.
    bool wait_for_thread_end_for_testing(std::chrono::milliseconds timeout) const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    bool _armed = false;
};
