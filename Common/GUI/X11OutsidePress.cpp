#include "Common/GUI/X11OutsidePress.h"

#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <corvane/input/x11_button_map.h>

#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// No window tree nests deeper than this between a client and the root (frame, wrapper, client).
constexpr int MAX_TREE_DEPTH = 16;
// Buttons 4 to 7, as the maps make them, are the wheel's steps: scrolling over another window is no click there.
constexpr int FIRST_WHEEL_BUTTON = 4;
constexpr int LAST_WHEEL_BUTTON = 7;

using x11_extensions::Reply;

}   // namespace

void X11OutsidePress::ConnectionDeleter::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

std::unique_ptr<X11OutsidePress> X11OutsidePress::make(QObject* parent)
{
    if (x11_extensions::application_connection() == nullptr)
        return nullptr;
    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
    std::unique_ptr<xcb_connection_t, ConnectionDeleter> owned(connection);
    if (xcb_connection_has_error(connection) != 0) {
        Logger::logw("X11OutsidePress.make: no connection to the X server; clicks elsewhere are not seen");
        return nullptr;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (extension == nullptr || extension->present == 0) {
        Logger::logw("X11OutsidePress.make: the X server has no XInput; clicks elsewhere are not seen");
        return nullptr;
    }
    // 2.1 and later send raw events while another client holds a grab (a window manager's click to focus).
    Reply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1)) {
        Logger::logw("X11OutsidePress.make: the X server's XInput is older than 2.1; clicks elsewhere are not seen");
        return nullptr;
    }
    xcb_screen_t* screen = x11_extensions::default_screen(connection, &screen_number);
    if (screen == nullptr)
        return nullptr;
    return std::unique_ptr<X11OutsidePress>(
        new X11OutsidePress(owned.release(), screen->root, *extension, parent));
}

X11OutsidePress::X11OutsidePress(xcb_connection_t* connection, std::uint32_t root,
                                 const xcb_query_extension_reply_t& xinput, QObject* parent)
    : QObject(parent)
    , _connection(connection)
    , _root(root)
    , _xinput_opcode(xinput.major_opcode)
    , _buttons(std::make_unique<corvane::input::X11ButtonMap>(connection, root, xinput))
{
    _notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &X11OutsidePress::_readEvents);
}

X11OutsidePress::~X11OutsidePress() = default;

void X11OutsidePress::start()
{
    if (_listening)
        return;
    _listening = true;
    _seen_own_press = false;
    qApp->installEventFilter(this);
    // The maps may have changed while nothing was listening.
    _buttons->follow_changes();
    _select(true);
}

void X11OutsidePress::stop()
{
    if (!_listening)
        return;
    _listening = false;
    qApp->removeEventFilter(this);
    _select(false);
    _buttons->stop_following();
}

bool X11OutsidePress::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && watched->isWidgetType()) {
        // On X11 a mouse event's timestamp is the server's time of the press, as in the raw event.
        _last_own_press_time = static_cast<std::uint32_t>(static_cast<QMouseEvent*>(event)->timestamp());
        _seen_own_press = true;
    }
    return QObject::eventFilter(watched, event);
}

void X11OutsidePress::_select(bool presses)
{
    struct
    {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = presses ? XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS : 0;
    xcb_input_xi_select_events(_connection.get(), _root, 1, &mask.head);
    xcb_flush(_connection.get());
}

void X11OutsidePress::_readEvents()
{
    bool pressed = false;
    std::uint32_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_poll_for_event(_connection.get())) {
        Reply<xcb_generic_event_t> owned(event);
        if (_buttons->take_change(event))
            continue;
        // Errors (a window gone before it was asked about) are expected and meaningless here.
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
            continue;
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        if (generic->extension != _xinput_opcode || generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
            continue;
        const auto* press = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
        const int button = _buttons->button(*press);
        if (button == 0 || (button >= FIRST_WHEEL_BUTTON && button <= LAST_WHEEL_BUTTON))
            continue;   // a button the maps turn off, or a wheel step
        pressed = true;
        time = press->time;
    }
    if (xcb_connection_has_error(_connection.get()) != 0) {
        Logger::logw("X11OutsidePress: the connection to the X server broke; clicks elsewhere are no longer seen");
        _notifier->setEnabled(false);
        _listening = false;
        return;
    }
    if (!pressed || !_listening)
        return;
    if (_seen_own_press && _last_own_press_time == time)
        return;   // Qt handed that press to a window of the application already
    if (!_pointerOnOwnWindow())
        emit pressedOutside(time);
}

bool X11OutsidePress::_pointerOnOwnWindow() const
{
    Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(_connection.get(), xcb_query_pointer(_connection.get(), _root), nullptr));
    if (!pointer)
        return false;
    if (_own_area && _own_area().contains(pointer->root_x, pointer->root_y))
        return true;
    return pointer->child != XCB_NONE && _isOwnRootChild(pointer->child);
}

bool X11OutsidePress::_isOwnRootChild(std::uint32_t root_child) const
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->internalWinId() == 0
            // The tray icon's root child is the panel that embeds it, which is no window of the application's.
            || window->objectName() == QLatin1String(x11_extensions::TRAY_ICON_WINDOW_NAME))
            continue;
        if (_rootChildOf(static_cast<std::uint32_t>(window->internalWinId())) == root_child)
            return true;
    }
    return false;
}

std::uint32_t X11OutsidePress::_rootChildOf(std::uint32_t window) const
{
    for (int depth = 0; depth < MAX_TREE_DEPTH && window != XCB_NONE; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(_connection.get(), xcb_query_tree(_connection.get(), window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == _root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

std::uint32_t X11OutsidePress::_atom(const char* name) const
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        _connection.get(),
        xcb_intern_atom(_connection.get(), 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<std::uint32_t>(XCB_ATOM_NONE);
}

void X11OutsidePress::giveFocusBack(std::uint32_t time)
{
    xcb_connection_t* connection = _connection.get();
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Moved already (the window manager took the click) or never ours: nothing to give back.
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == _root)
        return;
    const std::uint32_t focus_root_child = _rootChildOf(focus->focus);
    if (focus_root_child == XCB_NONE || !_isOwnRootChild(focus_root_child))
        return;
    std::uint32_t active = XCB_NONE;
    const std::uint32_t active_atom = _atom("_NET_ACTIVE_WINDOW");
    if (active_atom != XCB_ATOM_NONE) {
        Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, _root, active_atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (property && xcb_get_property_value_length(property.get()) >= 4)
            active = *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    }
    // The window manager's active window (a managed one of the program's) holds it: that is the manager's to move.
    if (active != XCB_NONE && _rootChildOf(active) == focus_root_child)
        return;
    // The press's own time: the window manager's answer to the same press, if it comes later, still wins.
    if (active != XCB_NONE) {
        Logger::logd("X11OutsidePress: the focus goes back to the active window ", active);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, active, time);
    } else {
        Logger::logd("X11OutsidePress: the focus goes back to the pointer's window");
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, time);
    }
    xcb_flush(connection);
}
