#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSocketNotifier>

struct xcb_connection_t;
struct xcb_query_extension_reply_t;
class QWidget;

namespace corvane::input {
class X11ButtonMap;
}

// Tells a popup of the application that the user pressed a pointer button outside every window of the
// application, on X11, whatever the window manager makes of that press: some (icewm, i3) leave the focus where it
// is when the click lands in the window they already count as active, so the popup sees no focus loss. The presses
// come as XInput 2 raw events on the root, which the server sends whoever holds a grab, on a connection of its own
// (Qt's keeps its own XInput selections). It listens only between start() and stop(), so a program that waits in
// the tray is not woken by every click on the desktop. GUI thread only.
class X11OutsidePress : public QObject
{
    Q_OBJECT

public:
    // Null where the application does not run on X11 or the server lacks XInput 2.2.
    static std::unique_ptr<X11OutsidePress> make(QObject* parent = nullptr);
    ~X11OutsidePress() override;

    void start();
    void stop();
    bool listening() const { return _listening; }

    // Presses within the rectangle `area` gives (global, e.g. the tray icon of the application, embedded in a panel)
    // count as the application's own. Asked at each press: a panel may move the icon while the watch runs.
    void setOwnArea(std::function<QRect()> area) { _own_area = std::move(area); }

    // Where the X input focus is in one of the application's windows other than the one the window manager counts
    // as active (_NET_ACTIVE_WINDOW), hands it to that active window, or to the pointer's window where none is
    // named: an unmanaged window that took the focus gives it back. `time` is the press's server time.
    void giveFocusBack(std::uint32_t time);

signals:
    // A press of a button (not a wheel step, as the mouse's own map and then the server's pointer map make it)
    // outside every visible window of the application; time: the server's.
    void pressedOutside(std::uint32_t time);

protected:
    // Notes the server time of each press Qt hands to a window of the application while listening.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    X11OutsidePress(xcb_connection_t* connection, std::uint32_t root, const xcb_query_extension_reply_t& xinput,
                    QObject* parent);

    void _select(bool presses);
    void _readEvents();
    bool _pointerOnOwnWindow() const;
    bool _isOwnRootChild(std::uint32_t root_child) const;
    std::uint32_t _rootChildOf(std::uint32_t window) const;
    std::uint32_t _atom(const char* name) const;

    struct ConnectionDeleter
    {
        void operator()(xcb_connection_t* connection) const;
    };
    std::unique_ptr<xcb_connection_t, ConnectionDeleter> _connection;
    std::uint32_t _root = 0;
    std::uint8_t _xinput_opcode = 0;
    std::unique_ptr<corvane::input::X11ButtonMap> _buttons;
    std::unique_ptr<QSocketNotifier> _notifier;
    std::function<QRect()> _own_area;
    bool _listening = false;
    // The press Qt delivered last to one of the application's windows: that window may be gone by the time the raw
    // event is read here (a close button closes at the release), so the pointer no longer tells.
    std::uint32_t _last_own_press_time = 0;
    bool _seen_own_press = false;
};
