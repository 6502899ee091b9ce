#include "Common/GUI/X11WindowState.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

#include <QGuiApplication>

#include "Common/GUI/X11Extensions.h"

namespace x11_window_state {
namespace {

struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};

// Names are interned once per connection's life, all missing ones in one round trip.
std::vector<xcb_atom_t> _atoms(xcb_connection_t* connection, const QByteArrayList& names)
{
    static std::map<QByteArray, xcb_atom_t> known;
    std::vector<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    for (const QByteArray& name : names)
        if (known.find(name) == known.end())
            asked.emplace_back(name, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()));
    for (const auto& [name, cookie] : asked) {
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        if (reply)
            known[name] = reply->atom;
    }
    std::vector<xcb_atom_t> atoms;
    for (const QByteArray& name : names)
        if (const auto found = known.find(name); found != known.end())
            atoms.push_back(found->second);
    return atoms;
}

}   // namespace

bool add_before_map(QWindow* window, const QByteArrayList& states)
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr || window == nullptr || window->handle() == nullptr)
        return false;
    const std::vector<xcb_atom_t> property = _atoms(connection, {"_NET_WM_STATE"});
    const std::vector<xcb_atom_t> wanted = _atoms(connection, states);
    if (property.empty() || wanted.size() != static_cast<std::size_t>(states.size()))
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, property[0], XCB_ATOM_ATOM, 0, 1024), nullptr));
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(first, first + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    }
    for (const xcb_atom_t atom : wanted)
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property[0], XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    return true;
}

bool set_type_before_map(QWindow* window, const QByteArray& type)
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr || window == nullptr || window->handle() == nullptr)
        return false;
    const std::vector<xcb_atom_t> atoms = _atoms(connection, {"_NET_WM_WINDOW_TYPE", type});
    if (atoms.size() != 2)
        return false;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atoms[0],
                        XCB_ATOM_ATOM, 32, 1, &atoms[1]);
    return true;
}

bool another_program_is_active()
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return false;
    int number = 0;
    const xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    const std::vector<xcb_atom_t> atoms = _atoms(connection, {"_NET_ACTIVE_WINDOW"});
    if (screen == nullptr || atoms.size() != 1)
        return false;
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, atoms[0], XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    const xcb_window_t active = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    if (active == XCB_NONE)
        return false;
    const QWindowList own = QGuiApplication::allWindows();
    return std::none_of(own.begin(), own.end(), [active](const QWindow* window) {
        return window->handle() != nullptr && static_cast<xcb_window_t>(window->winId()) == active;
    });
}

bool input_focus_on_no_window()
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return false;
    const std::unique_ptr<xcb_get_input_focus_reply_t, FreeDeleter> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!reply)
        return false;
    if (reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return true;
    int number = 0;
    const xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    return screen != nullptr && reply->focus == screen->root;
}

QByteArray window_manager_name()
{
    xcb_connection_t* connection = x11_extensions::application_connection();
    if (connection == nullptr)
        return {};
    int number = 0;
    const xcb_screen_t* screen = x11_extensions::default_screen(connection, &number);
    const std::vector<xcb_atom_t> atoms =
        _atoms(connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"});
    if (screen == nullptr || atoms.size() != 3)
        return {};
    const auto named_window = [&](xcb_window_t window) -> xcb_window_t {
        const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atoms[0], XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    };
    // A check window left by a window manager that has ended does not name itself (or is gone).
    const xcb_window_t check = named_window(screen->root);
    if (check == XCB_NONE || named_window(check) != check)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> name(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, check, atoms[1], atoms[2], 0, 256), nullptr));
    if (!name || name->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

OffScreenWindow managed_off_screen_window(const QByteArray& window_manager_name, bool wayland_session)
{
    if (wayland_session)
        return OffScreenWindow::PutOnAScreen;
    // As each names itself; IceWM adds its version and system ("IceWM 3.3.1 (Linux/x86_64)"), and MATE's and
    // Cinnamon's forks name the one they come from.
    if (window_manager_name.isEmpty() || window_manager_name == "Openbox" || window_manager_name == "Xfwm4"
        || window_manager_name == "KWin" || window_manager_name == "IceWM" || window_manager_name.startsWith("IceWM ")
        || window_manager_name == "Mutter" || window_manager_name == "GNOME Shell" || window_manager_name == "Metacity"
        || window_manager_name == "Metacity (Marco)" || window_manager_name == "Mutter (Muffin)")
        return OffScreenWindow::LeftThere;
    if (window_manager_name == "i3" || window_manager_name == "awesome" || window_manager_name == "Fluxbox"
        || window_manager_name == "JWM")
        return OffScreenWindow::PutOnAScreen;
    return OffScreenWindow::Unknown;
}

bool is_wayland_session(const char* session_type, const char* wayland_display)
{
    const QByteArray type = QByteArray(session_type != nullptr ? session_type : "").toLower();
    if (type == "wayland" || type == "x11")
        return type == "wayland";
    return wayland_display != nullptr && *wayland_display != '\0';
}

bool in_wayland_session()
{
    return is_wayland_session(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"));
}

}   // namespace x11_window_state
