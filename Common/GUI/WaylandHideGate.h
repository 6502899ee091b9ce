#pragma once
#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTimer>

class QCloseEvent;
class QWidget;
class QWindow;

// Holds a top-level window's hide on Wayland until its last frame is done. Qt 6.4's Wayland platform destroys a
// hidden window's pending frame callback while its frame thread may be destroying the same callback as the
// compositor's "done" comes in, unlocked on both sides; the two meet now and then, more often on a busy machine, and
// libwayland aborts the program. A window that draws all the time (an overlay; while tracking, a window with the eyes
// indicator or a camera preview) nearly always has a frame on its way. The window paints nothing while it waits; once
// it has no frame left on its way (its second update request comes), the gate hides it. A compositor that holds the
// frame back (a covered window) is waited for at most MAX_WAIT_MS. A show asked meanwhile follows the hide: the window
// is mapped again on a new surface, as a hide and a show at once would do. A delete later (deleteLater()) waits for
// the hide too, and hides a window that shows first: a window destroyed with its surface goes the same way, as does
// one Qt closes (a dialog's end), so such a step can be asked to follow the hide. Off Wayland it holds nothing. GUI
// thread only.
class WaylandHideGate : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_WAIT_MS = 200;

    // For `window`, which owns it; `hide` hides the window at once, past its own setVisible.
    WaylandHideGate(QWidget* window, std::function<void()> hide);

    // Whether a hide of the window waits for its last frame: the gate then hides it later, and calls `then` after
    // (a dialog's end, which would destroy the native window at once). true also while one waits.
    bool holdsHide(std::function<void()> then = {});
    // Whether a show waits for a hide that waits: `show` is called once the gate has hidden the window. A later
    // hide drops it.
    bool holdsShow(std::function<void()> show);
    bool hiding() const { return _hiding; }

    // For a dialog, whose end (QDialog::done) and accepted close Qt follows with its native window's destroy at once.
    // Its own close and the compositor's wait for the hide, the dialog's end following it; the close Qt's quit sends
    // goes at once, since Qt's quit gives up at a refused close. The window's own close: `close` is the base's.
    bool closeOwn(const std::function<bool()>& close);
    // From the dialog's done(): `done`, the base's, at once or once hidden.
    void endDialog(const std::function<void()>& done);
    // From the dialog's closeEvent(): `base` is the base's.
    void closeEvent(QCloseEvent* event, const std::function<void()>& base);
    // Whether the dialog's end waits for the hide: closed already, as far as its owners go.
    bool endWaits() const { return _end_waits; }

    // Before Qt's quit, whose close of every window destroys its surface at once: hides every window that shows and,
    // once no hide waits for a last frame, closes them and calls `then` (from the event loop; at once off Wayland).
    static void hideEveryWindowThen(std::function<void()> then);
    // At the program's end, after its event loop, before its windows are destroyed with their surfaces: the same,
    // waiting here. Off Wayland it hides nothing.
    static void hideEveryWindowBeforeTheEnd();

    // Whether `window` shows and stays: false while a hide of it waits with no show to follow, true for a window
    // without a gate that shows.
    static bool shows(const QWidget* window);

    // Whether the gate takes the platform for Wayland (nullopt: Qt's platform name says).
    static void setOnWaylandForTesting(std::optional<bool> on_wayland);
    static bool onWayland();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every top-level window that shows, each through its gate if it has one; those it hid.
    static std::vector<QPointer<QWidget>> _hideEveryWindow();
    static bool _anyHideWaits();      // whether any window's hide still waits for its last frame
    void _release();

    QWidget* _window;
    std::function<void()> _hide;
    std::function<void()> _show_after;
    std::vector<std::function<void()>> _after_hide;
    QPointer<QWindow> _native_window;
    QTimer _wait_bound;
    bool _hiding = false;
    bool _updates_were_enabled = true;   // before the wait: no paint while it lasts
    bool _delete_after = false;
    bool _closing_itself = false;
    bool _in_close_that_goes_at_once = false;
    bool _close_follows_hide = false;   // the last close event was refused for the hide to go first
    bool _end_waits = false;            // a dialog's end follows the hide
    int _update_requests_left = 0;
};
