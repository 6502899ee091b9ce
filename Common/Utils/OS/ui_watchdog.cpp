#include "Common/Utils/OS/ui_watchdog.h"

#include <pthread.h>
#include <string>
#include <system_error>
#include <thread>
#include <time.h>

#include "Common/Utils/OS/LinuxStackCapturer.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

struct UIWatchdog::Shared {
    double timeout_sec = ui_watchdog::TIMEOUT_SEC;
    EventFlag heartbeat;
    EventFlag stopped;
    EventFlag monitor_ended;
    std::shared_ptr<StackCapturer> capturer;
    std::function<UIWatchdog::ClockReading()> clock = &UIWatchdog::read_clocks;
};

namespace {

constexpr const char* NO_STACK_TEXT = "<unable to capture main thread stack>";

std::chrono::duration<double> _window(const UIWatchdog::Shared& shared)
{
    return std::chrono::duration<double>(shared.timeout_sec);
}

void _wait_for_recovery(UIWatchdog::Shared& shared)
{
    for (;;) {
        if (shared.stopped.is_set())
            return;
        shared.heartbeat.clear();
        shared.stopped.wait_for(_window(shared));
        if (shared.stopped.is_set())
            return;
        if (shared.heartbeat.is_set()) {
            Logger::logd("UI recovered from freeze");
            return;
        }
    }
}

std::string _stack_entry(const StackFrame& frame)
{
    return "  File \"" + frame.file + "\", line " + std::to_string(frame.line) + ", in " + frame.function + "\n";
}

std::chrono::milliseconds _beat(const UIWatchdog::Shared& shared)
{
    return std::chrono::milliseconds(UIWatchdog::heartbeat_interval_ms(shared.timeout_sec));
}

// A wait that ends this little past its time ran on time; a later one may have ended with a hold of the whole
// process, out of which the GUI thread comes together with the monitor. Kept small: a wake late for another reason
// (a busy machine) only puts a report off by a beat.
constexpr std::chrono::milliseconds ON_TIME_MARGIN(2);

// A wait of `span` is judged only when the monitor itself ran about on time: after a long hold of the whole process
// (steal time, swap, a stopped process) or a suspend, both threads resume together and the GUI thread's overdue beat
// has not run yet.
bool _monitor_was_held(const UIWatchdog::Shared& shared, std::chrono::duration<double> span,
                       const UIWatchdog::ClockReading& start, const UIWatchdog::ClockReading& wake)
{
    const auto beat = _beat(shared);
    const auto steady = wake.steady - start.steady;
    const auto boottime = wake.boottime - start.boottime;
    if (steady <= span + beat && boottime - steady <= beat)
        return false;
    const auto seconds = [](std::chrono::nanoseconds taken) {
        return py_text::fixed_text(std::chrono::duration<double>(taken).count(), 1);
    };
    Logger::logd("UIWatchdog: the monitor woke " + seconds(steady) + "s (" + seconds(boottime)
                 + "s counting a suspend) into a " + py_text::float_repr(span.count())
                 + "s window; starting a fresh window");
    return true;
}

bool _woke_late(const UIWatchdog::Shared& shared, const UIWatchdog::ClockReading& start,
                const UIWatchdog::ClockReading& wake)
{
    return wake.steady - start.steady > _window(shared) + ON_TIME_MARGIN;
}

void _report_frozen_ui(UIWatchdog::Shared& shared)
{
    ui_watchdog::report_frozen_thread(shared.capturer.get(), "UI frozen (ANR)");
    _wait_for_recovery(shared);
}

void _monitor(const std::shared_ptr<UIWatchdog::Shared>& shared)
{
    pthread_setname_np(pthread_self(), "UIWatchdog");
    try {
        if (shared->capturer)
            shared->capturer->prepare();
        for (;;) {
            if (shared->stopped.is_set())
                break;
            const UIWatchdog::ClockReading start = shared->clock();
            shared->heartbeat.clear();
            shared->stopped.wait_for(_window(*shared));
            if (shared->stopped.is_set())
                break;
            const UIWatchdog::ClockReading wake = shared->clock();
            if (_monitor_was_held(*shared, _window(*shared), start, wake))
                continue;
            if (!shared->heartbeat.is_set() && _woke_late(*shared, start, wake)) {
                // Perhaps woken by the end of a short hold of the whole process, before the GUI thread's overdue
                // beat: it gets one beat more, so a freeze seen by a late monitor is reported a beat later.
                shared->stopped.wait_for(_beat(*shared));
                if (shared->stopped.is_set())
                    break;
                if (_monitor_was_held(*shared, _beat(*shared), wake, shared->clock()))
                    continue;
            }
            if (!shared->heartbeat.is_set())
                _report_frozen_ui(*shared);
        }
    } catch (const std::exception& e) {
        Logger::logw("UIWatchdog: monitor stopped:", e.what());
    } catch (...) {
        Logger::logw("UIWatchdog: monitor stopped");
    }
    shared->monitor_ended.set();
}

}   // namespace

ANREventData ui_watchdog::report_frozen_thread(StackCapturer* capturer, const std::string& what) noexcept
{
    ANREventData data;
    try {
        std::optional<std::vector<StackFrame>> frames;
        try {
            if (capturer != nullptr)
                frames = capturer->capture();
        } catch (...) {
            frames.reset();
        }
        data.stack_text = NO_STACK_TEXT;
        data.message = what;
        if (frames) {
            data.stack_text.clear();
            for (const StackFrame& frame : *frames)
                data.stack_text += _stack_entry(frame);
            if (!frames->empty()) {
                const StackFrame& innermost = frames->back();
                data.message += " at " + innermost.file + ":" + std::to_string(innermost.line) + " in "
                    + innermost.function;
                data.function_name = innermost.function;
                data.filename = innermost.file;
            }
        }
        Logger::logw(data.message);
    } catch (...) {
        return data;   // out of memory: nothing more can be said
    }
    Logger::report_anr_event(data);
    return data;
}

UIWatchdog::UIWatchdog(double timeout_sec, std::shared_ptr<StackCapturer> capturer)
    : _shared(std::make_shared<Shared>())
{
    _shared->timeout_sec = timeout_sec;
    _shared->capturer = std::move(capturer);
}

UIWatchdog::~UIWatchdog()
{
    stop();
}

int UIWatchdog::heartbeat_interval_ms(double timeout_sec)
{
    return static_cast<int>(timeout_sec * 1000.0 / ui_watchdog::NUMBER_OF_HEARTBEATS_PER_TIMEOUT);
}

UIWatchdog::ClockReading UIWatchdog::read_clocks()
{
    timespec boottime{};
    ::clock_gettime(CLOCK_BOOTTIME, &boottime);
    return {std::chrono::steady_clock::now().time_since_epoch(),
            std::chrono::seconds(boottime.tv_sec) + std::chrono::nanoseconds(boottime.tv_nsec)};
}

void UIWatchdog::set_clock_for_testing(std::function<ClockReading()> clock)
{
    _shared->clock = std::move(clock);
}

void UIWatchdog::start_assuming_called_from_main_qt_thread(QObject* parent)
{
    if (_started)
        return;
    _started = true;
    if (!_shared->capturer)
        _shared->capturer = std::make_shared<LinuxStackCapturer>();
    // Given to `parent` once the monitor runs: a refused monitor leaves no timer behind.
    auto timer = std::make_unique<QTimer>();
    std::weak_ptr<Shared> weak = _shared;
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [weak] {
        if (auto shared = weak.lock())
            shared->heartbeat.set();
    });
    timer->start(heartbeat_interval_ms(_shared->timeout_sec));
    try {
        std::thread(_monitor, _shared).detach();
    } catch (const std::system_error& error) {
        // Runs inside the main window's deferred build, which must still finish.
        _started = false;
        Logger::logw("UIWatchdog.start: the monitor thread did not start; no UI watchdog runs: "
                     + std::string(error.what()));
        return;
    }
    timer->setParent(parent);
    _timer = timer.release();
    Logger::logd("UI watchdog started (timeout=" + py_text::float_repr(_shared->timeout_sec) + "s)");
}

void UIWatchdog::stop()
{
    _shared->stopped.set();
    if (_timer) {
        _timer->stop();
        _timer = nullptr;
    }
}

bool UIWatchdog::wait_for_monitor_end_for_testing(std::chrono::milliseconds timeout) const
{
    return _shared->monitor_ended.wait_for(timeout);
}
