#include "Common/GUI/X11StackingWatch.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// A window manager that pushes its windows back over ours would make each restack call for the next; past this many
// in a second the watch waits out the second, so the two never spin.
constexpr int MAX_RESTACKS_PER_SECOND = 10;
constexpr int BURST_MS = 1000;

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The notify events SubstructureNotify brings share this head: the window they are reported on, then their subject
// (for CreateNotify: the parent, then the new window).
struct NotifyHead
{
    uint8_t response_type;
    uint8_t pad0;
    uint16_t sequence;
    xcb_window_t event;
    xcb_window_t window;
};

bool _is_substructure_event(uint8_t type)
{
    switch (type) {
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
        return true;
    default:
        return false;
    }
}

// What can put a window over another: a map, a restack, a window coming back to the root.
bool _may_restack(uint8_t type)
{
    return type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY
        || type == XCB_REPARENT_NOTIFY;
}

}   // namespace

X11StackingWatch* X11StackingWatch::instance()
{
    static QPointer<X11StackingWatch> watch;
    if (watch)
        return watch;
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return nullptr;
    watch = new X11StackingWatch(connection, qGuiApp);
    return watch;
}

X11StackingWatch::X11StackingWatch(xcb_connection_t* connection, QObject* parent)
    : QObject(parent), _connection(connection)
{
    _check.setSingleShot(true);
    connect(&_check, &QTimer::timeout, this, &X11StackingWatch::restack);
    int number = 0;
    const xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    if (screen == nullptr) {
        Logger::logw("X11StackingWatch: no default screen; overlays are not kept above other windows");
        return;
    }
    _root = screen->root;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, _root), nullptr));
    if (!attributes) {
        Logger::logw("X11StackingWatch: the root window cannot be read; overlays are not kept above other windows");
        return;
    }
    // The mask is this client's own on the root: what Qt selected stays selected.
    const uint32_t mask = attributes->your_event_mask;
    if ((mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY) == 0) {
        _swallow_root_children_events = true;
        const uint32_t values[] = {mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(connection, _root, XCB_CW_EVENT_MASK, values);
        xcb_flush(connection);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11StackingWatch::keepAbove(QWidget* window)
{
    if (window != nullptr && std::find(_kept.begin(), _kept.end(), window) == _kept.end())
        _kept.emplace_back(window);
}

bool X11StackingWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
    if (_root == 0 || event_type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const NotifyHead*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (!_is_substructure_event(type) || event->event != _root || event->window == _root)
        return false;
    if (_may_restack(type) && !_check.isActive())
        _check.start(0);
    // Qt's handlers read these by the window they are reported on; the root's children are no window of Qt's.
    return _swallow_root_children_events;
}

void X11StackingWatch::restack()
{
    std::vector<std::uint32_t> kept;
    _kept.erase(std::remove(_kept.begin(), _kept.end(), nullptr), _kept.end());
    for (const QPointer<QWidget>& window : _kept)
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && window->testAttribute(Qt::WA_WState_Created))
            kept.push_back(static_cast<std::uint32_t>(window->winId()));
    if (kept.empty() || _root == 0)
        return;
    if (!_burst.isValid() || _burst.elapsed() >= BURST_MS) {
        _burst.start();
        _burst_restacks = 0;
    } else if (_burst_restacks >= MAX_RESTACKS_PER_SECOND) {
        if (!_fight_logged) {
            _fight_logged = true;
            Logger::logw("X11StackingWatch: another program keeps stacking windows over the overlays; they are put"
                         " back above at most", MAX_RESTACKS_PER_SECOND, "times a second");
        }
        _check.start(static_cast<int>(BURST_MS - _burst.elapsed()));
        return;
    }

    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(_connection, xcb_query_tree(_connection, _root), nullptr));
    if (!tree)
        return;
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    std::vector<std::uint32_t> children(first, first + xcb_query_tree_children_length(tree.get()));
    bool restacked = false;
    for (const std::uint32_t window : kept) {
        const auto at = std::find(children.begin(), children.end(), window);
        if (at == children.end())
            continue;   // not a child of the root: not ours to stack
        // Children come bottom first: what is stacked over the window lies after it.
        std::vector<std::uint32_t> above;
        for (auto child = at + 1; child != children.end(); ++child)
            if (std::find(kept.begin(), kept.end(), *child) == kept.end())
                above.push_back(*child);
        const std::uint32_t managed = _highestManaged(above);
        if (managed == 0)
            continue;
        const uint32_t values[] = {managed, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(_connection, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        restacked = true;
        ++_restack_count;
    }
    if (restacked) {
        ++_burst_restacks;
        xcb_flush(_connection);
    }
}

std::uint32_t X11StackingWatch::_highestManaged(const std::vector<std::uint32_t>& above) const
{
    // All asked at once, one round trip for the lot.
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(above.size());
    for (const std::uint32_t child : above)
        cookies.push_back(xcb_get_window_attributes(_connection, child));
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < above.size(); ++i) {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(_connection, cookies[i], nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && attributes->override_redirect == 0)
            highest = above[i];
    }
    return highest;
}
