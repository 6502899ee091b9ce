#include "Common/GUI/X11CompositorWatch.h"

#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "Common/GUI/X11Extensions.h"
#include "Common/Utils/OS/Logger.h"

namespace {

const char* _state_name(CompositorState state)
{
    switch (state) {
    case CompositorState::Present: return "present";
    case CompositorState::Absent: return "absent";
    case CompositorState::Unknown: break;
    }
    return "unknown";
}

}   // namespace

X11CompositorWatch* X11CompositorWatch::instance()
{
    static QPointer<X11CompositorWatch> watch;
    if (watch)
        return watch;
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return nullptr;
    watch = new X11CompositorWatch(connection, qGuiApp);
    return watch;
}

X11CompositorWatch::X11CompositorWatch(xcb_connection_t* connection, QObject* parent)
    : QObject(parent), _connection(connection)
{
    _shape_extension = x11_extensions::shape_present(connection);
    int number = 0;
    xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    const std::string name = "_NET_WM_CM_S" + std::to_string(number);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    if (atom != nullptr)
        _selection = atom->atom;
    std::free(atom);
    if (screen != nullptr && _selection != 0 && x11_extensions::xfixes_ready(connection)) {
        _xfixes_first_event = xcb_get_extension_data(connection, &xcb_xfixes_id)->first_event;
        xcb_xfixes_select_selection_input(connection, screen->root, _selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xcb_flush(connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    _state = _queryOwner();
    Logger::logi(QString("X11CompositorWatch: compositing manager ") + _state_name(_state) + " (" + name.c_str()
                 + "), shape extension " + (_shape_extension ? "present" : "absent"));
}

CompositorState X11CompositorWatch::_queryOwner() const
{
    if (_selection == 0)
        return CompositorState::Unknown;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(_connection, xcb_get_selection_owner(_connection, _selection), nullptr);
    if (reply == nullptr)
        return CompositorState::Unknown;
    const CompositorState state = reply->owner != XCB_NONE ? CompositorState::Present : CompositorState::Absent;
    std::free(reply);
    return state;
}

bool X11CompositorWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
    if (_xfixes_first_event < 0 || event_type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != _xfixes_first_event + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != _selection)
        return false;
    const CompositorState state = notify->owner != XCB_NONE ? CompositorState::Present : CompositorState::Absent;
    if (state != _state) {
        _state = state;
        Logger::logi(QString("X11CompositorWatch: compositing manager ") + _state_name(state));
        emit compositorStateChanged(state);
    }
    return false;   // Qt's own selection handling still sees it
}
