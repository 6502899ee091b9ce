#include "Common/GUI/X11StackingWatch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"

namespace {

// A window manager that pushes its windows back over ours would make each restack call for the next; past this many
// in a second the watch waits out the second, so the two never spin.
constexpr int MAX_RESTACKS_PER_SECOND = 10;
constexpr int BURST_MS = 1000;

constexpr uint8_t BAD_WINDOW = 3;
constexpr uint8_t BAD_MATCH = 8;

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

unsigned int _intern(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name).sequence;
}

// What can put a window over another: a map, a restack, a window coming back to the root.
bool _may_restack(uint8_t type)
{
    return type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY
        || type == XCB_REPARENT_NOTIFY;
}

}   // namespace

void X11StackingWatch::Disconnect::operator()(xcb_connection_t* connection) const
{
    xcb_disconnect(connection);
}

X11StackingWatch* X11StackingWatch::instance()
{
    static QPointer<X11StackingWatch> watch;
    static bool tried = false;
    if (watch || tried)
        return watch;
    if (x11_extensions::application_connection() == nullptr)
        return nullptr;
    tried = true;
    int number = 0;
    std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &number));
    if (xcb_connection_has_error(connection.get()) != 0) {
        Logger::logw("X11StackingWatch: no second connection to the X server; overlays are not kept above other"
                     " windows");
        return nullptr;
    }
    const xcb_screen_t* screen = x11_extensions::default_screen(connection.get(), &number);
    if (screen == nullptr) {
        Logger::logw("X11StackingWatch: no default screen; overlays are not kept above other windows");
        return nullptr;
    }
    watch = new X11StackingWatch(std::move(connection), screen->root, qGuiApp);
    return watch;
}

X11StackingWatch::X11StackingWatch(std::unique_ptr<xcb_connection_t, Disconnect> connection, std::uint32_t root,
                                   QObject* parent)
    : QObject(parent), _connection(std::move(connection)), _root(root)
{
    if (xcb_connection_t* own = x11_extensions::application_connection()) {
        const xcb_setup_t* setup = xcb_get_setup(own);
        _own_id_base = setup->resource_id_base;
        _own_id_mask = setup->resource_id_mask;
    }
    _check.setSingleShot(true);
    connect(&_check, &QTimer::timeout, this, &X11StackingWatch::restack);
    // This connection's own selection: what Qt selected on the root stays as it is.
    const uint32_t values[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(_connection.get(), _root, XCB_CW_EVENT_MASK, values);
    // Asked before any look: their replies are in once the root's children are.
    _wm_state_request = _intern(_connection.get(), "WM_STATE");
    _client_list_atom_request = _intern(_connection.get(), "_NET_CLIENT_LIST");
    xcb_flush(_connection.get());
    _readable = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(_connection.get()), QSocketNotifier::Read);
    connect(_readable.get(), &QSocketNotifier::activated, this, &X11StackingWatch::_onReadable);
}

X11StackingWatch::~X11StackingWatch() = default;

void X11StackingWatch::keepAbove(QWidget* window, Layer layer)
{
    if (window == nullptr)
        return;
    const auto known = std::find_if(_kept.begin(), _kept.end(), [&](const KeptWindow& kept) { return kept.window == window; });
    if (known != _kept.end())
        known->layer = layer;
    else
        _kept.push_back({window, layer});
}

std::vector<x11_stacking_order::Kept> X11StackingWatch::_keptNow()
{
    _kept.erase(std::remove_if(_kept.begin(), _kept.end(), [](const KeptWindow& kept) { return !kept.window; }),
                _kept.end());
    std::vector<x11_stacking_order::Kept> kept;
    for (const KeptWindow& entry : _kept) {
        const QWidget* window = entry.window;
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)
            && window->testAttribute(Qt::WA_WState_Created))
            kept.push_back({static_cast<std::uint32_t>(window->winId()), entry.layer});
    }
    return kept;
}

void X11StackingWatch::restack()
{
    if (_stage != Stage::Idle) {
        _look_again = true;
        return;
    }
    if (_keptNow().empty() || !_readable->isEnabled()) {
        emit stackingChecked();
        return;
    }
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
    _tree_request = xcb_query_tree(_connection.get(), _root).sequence;
    xcb_flush(_connection.get());
    _stage = Stage::Tree;
    // A flush that would block reads what the server sent meanwhile into the buffer, where the socket no longer
    // tells of it.
    QMetaObject::invokeMethod(this, &X11StackingWatch::_onReadable, Qt::QueuedConnection);
}

void X11StackingWatch::_onReadable()
{
    xcb_connection_t* connection = _connection.get();
    do {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Reply<xcb_generic_event_t> held(event);
            _handleEvent(*event);
        }
    } while (_advance());
    // Taking replies reads the socket, which may bring events nothing would tell of.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection)) {
        const Reply<xcb_generic_event_t> held(event);
        _handleEvent(*event);
    }
    if (xcb_connection_has_error(connection) != 0) {
        Logger::logw("X11StackingWatch: the connection to the X server broke; overlays are no longer kept above"
                     " other windows");
        _readable->setEnabled(false);
        _check.stop();
        _stage = Stage::Idle;
    }
}

void X11StackingWatch::_handleEvent(const xcb_generic_event_t& event)
{
    const uint8_t type = event.response_type & 0x7f;
    if (type == 0) {
        const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
        // A window read or stacked against may be gone by the time the server gets the request.
        if (error.error_code == BAD_WINDOW || error.error_code == BAD_MATCH) {
            Logger::logd("X11StackingWatch: a window went away while the overlays were restacked; error",
                         static_cast<int>(error.error_code));
        } else if (!_error_logged) {
            _error_logged = true;
            Logger::logw("X11StackingWatch: the X server refused a restack: error", static_cast<int>(error.error_code),
                         "request", static_cast<int>(error.major_code));
        }
        return;
    }
    if (_may_restack(type) && !_check.isActive())
        _check.start(0);
}

bool X11StackingWatch::_advance()
{
    xcb_connection_t* connection = _connection.get();
    if (_stage == Stage::Tree) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, _tree_request, &reply, &error) == 0)
            return false;
        std::free(error);
        const Reply<xcb_query_tree_reply_t> tree(static_cast<xcb_query_tree_reply_t*>(reply));
        if (!tree) {
            _finishLook();
            return true;
        }
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        _askAttributes(std::vector<std::uint32_t>(first, first + xcb_query_tree_children_length(tree.get())));
        return true;
    }
    if (_stage == Stage::Attributes)
        return _takeAttributes();
    if (_stage == Stage::Sizes)
        return _takeSizes();
    if (_stage == Stage::Holders)
        return _takeHolders();
    return false;
}

void X11StackingWatch::_takeAtom(std::optional<unsigned int>& request, std::uint32_t& atom)
{
    if (!request)
        return;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(_connection.get(), *request, &reply, &error) == 0)
        return;
    std::free(error);
    const Reply<xcb_intern_atom_reply_t> interned(static_cast<xcb_intern_atom_reply_t*>(reply));
    atom = interned ? interned->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    request.reset();
}

bool X11StackingWatch::_takeAttributes()
{
    xcb_connection_t* connection = _connection.get();
    bool progressed = false;
    while (_children.size() < _attribute_requests.size()) {
        const std::size_t next = _children.size();
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, _attribute_requests[next], &reply, &error) == 0)
            return progressed;
        std::free(error);   // gone meanwhile: neither viewable nor ours to stack over
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            static_cast<xcb_get_window_attributes_reply_t*>(reply));
        x11_stacking_order::Child& child = _children.emplace_back();
        child.id = _pending_ids[next];
        child.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        child.override_redirect = attributes && attributes->override_redirect != 0;
        progressed = true;
    }
    if (_client_list_request) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, *_client_list_request, &reply, &error) == 0)
            return progressed;
        std::free(error);
        _client_list_request.reset();
        const Reply<xcb_get_property_reply_t> property(static_cast<xcb_get_property_reply_t*>(reply));
        if (property && property->type == XCB_ATOM_WINDOW && property->format == 32) {
            const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
            _clients.assign(first, first + xcb_get_property_value_length(property.get()) / 4);
            std::sort(_clients.begin(), _clients.end());
        }
    }
    _askSizes();
    return true;
}

std::vector<std::size_t> X11StackingWatch::_unmanagedOnTop()
{
    const std::vector<x11_stacking_order::Kept> kept = _keptNow();
    std::vector<std::size_t> found;
    for (std::size_t child = _children.size(); child-- > 0;) {
        const x11_stacking_order::Child& candidate = _children[child];
        const bool is_kept = std::any_of(kept.begin(), kept.end(), [&](const auto& window) {
            return window.id == candidate.id;
        });
        if (!candidate.viewable || is_kept)
            continue;
        if (!candidate.override_redirect)
            break;
        found.push_back(child);
    }
    return found;
}

void X11StackingWatch::_askSizes()
{
    // Only another program's unmanaged window above the highest managed one can be a locker over the kept windows.
    _size_requests.clear();
    _sizes_taken = 0;
    for (const std::size_t child : _unmanagedOnTop()) {
        x11_stacking_order::Child& candidate = _children[child];
        candidate.ours = _own_id_mask != 0 && (candidate.id & ~_own_id_mask) == _own_id_base;
        if (!candidate.ours)
            _size_requests.emplace_back(child, 0);
    }
    if (_size_requests.empty()) {
        _askHolders();
        return;
    }
    // The root's first, as its reply is taken first.
    _root_size_request = xcb_get_geometry(_connection.get(), _root).sequence;
    for (auto& [child, request] : _size_requests)
        request = xcb_get_geometry(_connection.get(), _children[child].id).sequence;
    xcb_flush(_connection.get());
    _stage = Stage::Sizes;
}

bool X11StackingWatch::_takeSizes()
{
    xcb_connection_t* connection = _connection.get();
    bool progressed = false;
    if (_root_size_request) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, *_root_size_request, &reply, &error) == 0)
            return progressed;
        std::free(error);
        _root_size_request.reset();
        progressed = true;
        const Reply<xcb_get_geometry_reply_t> root(static_cast<xcb_get_geometry_reply_t*>(reply));
        _root_width = root ? root->width : 0;
        _root_height = root ? root->height : 0;
    }
    while (_sizes_taken < _size_requests.size()) {
        const auto [child, request] = _size_requests[_sizes_taken];
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection, request, &reply, &error) == 0)
            return progressed;
        std::free(error);   // gone meanwhile: it covers nothing
        ++_sizes_taken;
        progressed = true;
        const Reply<xcb_get_geometry_reply_t> size(static_cast<xcb_get_geometry_reply_t*>(reply));
        if (!size || _root_width == 0 || _root_height == 0)
            continue;
        const long outer = 2L * size->border_width;
        _children[child].covers_root = size->x <= 0 && size->y <= 0
            && size->x + static_cast<long>(size->width) + outer >= static_cast<long>(_root_width)
            && size->y + static_cast<long>(size->height) + outer >= static_cast<long>(_root_height);
    }
    _askHolders();
    return true;
}

void X11StackingWatch::_askAttributes(const std::vector<std::uint32_t>& children)
{
    // All asked at once: one round trip for the lot, whose replies come in order.
    _takeAtom(_wm_state_request, _wm_state);
    _takeAtom(_client_list_atom_request, _client_list);
    _pending_ids = children;
    _attribute_requests.clear();
    _children.clear();
    _clients.clear();
    for (const std::uint32_t child : children)
        _attribute_requests.push_back(xcb_get_window_attributes(_connection.get(), child).sequence);
    if (_client_list != XCB_ATOM_NONE)
        _client_list_request = xcb_get_property(_connection.get(), 0, _root, _client_list, XCB_ATOM_WINDOW, 0,
                                                std::numeric_limits<std::uint32_t>::max())
                                   .sequence;
    xcb_flush(_connection.get());
    _stage = Stage::Attributes;
}

void X11StackingWatch::_askHolders()
{
    // Only the unmanaged children above the highest managed one can change where the kept windows go.
    std::vector<Probe> probes;
    for (const std::size_t child : _unmanagedOnTop())
        probes.push_back({_children[child].id, child, std::nullopt, std::nullopt});
    _askProbes(std::move(probes));
}

void X11StackingWatch::_askProbes(std::vector<Probe> probes)
{
    for (const Probe& probe : probes)
        if (std::binary_search(_clients.begin(), _clients.end(), probe.window))
            _children[probe.child].holds_client = true;
    // A child found to hold a client needs no more asking, nor do those below it.
    std::size_t lowest = 0;
    for (std::size_t child = _children.size(); child-- > 0;) {
        if (_children[child].holds_client) {
            lowest = child + 1;
            break;
        }
    }
    probes.erase(std::remove_if(probes.begin(), probes.end(), [&](const Probe& probe) { return probe.child < lowest; }),
                 probes.end());
    _probes = std::move(probes);
    _probes_taken = 0;
    _next_probes.clear();
    if (_probes.empty()) {
        _applyMoves();
        _finishLook();
        return;
    }
    for (Probe& probe : _probes) {
        probe.tree_request = xcb_query_tree(_connection.get(), probe.window).sequence;
        if (_wm_state != XCB_ATOM_NONE)
            probe.state_request
                = xcb_get_property(_connection.get(), 0, probe.window, _wm_state, XCB_ATOM_ANY, 0, 0).sequence;
    }
    xcb_flush(_connection.get());
    _stage = Stage::Holders;
}

bool X11StackingWatch::_takeHolders()
{
    xcb_connection_t* connection = _connection.get();
    bool progressed = false;
    while (_probes_taken < _probes.size()) {
        Probe& probe = _probes[_probes_taken];
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (probe.tree_request) {
            if (xcb_poll_for_reply(connection, *probe.tree_request, &reply, &error) == 0)
                return progressed;
            std::free(error);   // gone meanwhile: it holds nothing
            probe.tree_request.reset();
            progressed = true;
            const Reply<xcb_query_tree_reply_t> tree(static_cast<xcb_query_tree_reply_t*>(reply));
            if (tree) {
                const xcb_window_t* first = xcb_query_tree_children(tree.get());
                for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                    _next_probes.push_back({first[i], probe.child, std::nullopt, std::nullopt});
            }
        }
        if (probe.state_request) {
            reply = nullptr;
            error = nullptr;
            if (xcb_poll_for_reply(connection, *probe.state_request, &reply, &error) == 0)
                return progressed;
            std::free(error);
            probe.state_request.reset();
            progressed = true;
            const Reply<xcb_get_property_reply_t> state(static_cast<xcb_get_property_reply_t*>(reply));
            if (state && state->type != XCB_ATOM_NONE)
                _children[probe.child].holds_client = true;
        }
        ++_probes_taken;
    }
    _askProbes(std::move(_next_probes));
    return true;
}

void X11StackingWatch::_applyMoves()
{
    // The kept windows as they are now: one hidden or gone since the look began is not stacked.
    const std::vector<x11_stacking_order::Move> moves = x11_stacking_order::moves(_children, _keptNow());
    for (const x11_stacking_order::Move& move : moves) {
        const uint32_t values[] = {move.sibling, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(_connection.get(), move.window,
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        ++_restack_count;
    }
    if (!moves.empty()) {
        ++_burst_restacks;
        xcb_flush(_connection.get());
    }
}

void X11StackingWatch::_finishLook()
{
    _stage = Stage::Idle;
    _attribute_requests.clear();
    _pending_ids.clear();
    _children.clear();
    _clients.clear();
    _client_list_request.reset();
    _root_size_request.reset();
    _size_requests.clear();
    _sizes_taken = 0;
    _probes.clear();
    _next_probes.clear();
    if (_look_again) {
        _look_again = false;
        if (!_check.isActive())
            _check.start(0);
    }
    emit stackingChecked();
}
