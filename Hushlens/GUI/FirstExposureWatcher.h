#pragma once
#include <functional>

#include <QObject>

class QWindow;

// Runs `then` from the event loop once `window` is exposed (its first frame is painted by then, and the window
// system has mapped it), or after WAIT_MS when no exposure comes; once. A child of `context`, so nothing runs
// once the context is gone. GUI thread only.
class FirstExposureWatcher : public QObject
{
public:
    static constexpr int WAIT_MS = 2000;

    FirstExposureWatcher(QWindow* window, std::function<void()> then, QObject* context);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _run();

    std::function<void()> _then;
};
