#pragma once
#include <cstdlib>
#include <memory>
#include <optional>

#include <QRect>

struct xcb_connection_t;
struct xcb_screen_t;

// Whether an X extension can be used on a connection. GUI thread (Qt's connection).
namespace x11_extensions {

// The object name of the window Qt shows a tray icon in where a panel embeds it (XEmbed): a top-level widget of the
// application that a panel, not the window manager, holds.
inline constexpr const char* TRAY_ICON_WINDOW_NAME = "QSystemTrayIconSys";

// An answer of xcb's, which the caller frees.
struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The X server answers XFixes requests only after the client has named the version it speaks; the first call on a
// connection does that.
bool xfixes_ready(xcb_connection_t* connection);
bool shape_present(xcb_connection_t* connection);
// SHAPE with input shapes (1.1 on); asked once per connection.
bool shape_input_ready(xcb_connection_t* connection);
// Qt's own connection to the X server; null when the application does not run on X11.
xcb_connection_t* application_connection();
// The screen a connection uses by default, as xcb_connect reads it from DISPLAY, and its number; null when the
// server has no such screen.
xcb_screen_t* default_screen(xcb_connection_t* connection, int* number);
// Where a window of the application that stands inside another window than the root (a tray icon a panel has
// taken in) is on the root, as the X server has it now (root pixels): Qt learns of a panel's embed and its moves
// only as their events come in, and until then reports the icon at the root's origin. Nothing where the window
// stands on the root itself, is not on screen (it, or the panel's window holding it, unmapped), is gone, or off X11.
std::optional<QRect> embedded_geometry(unsigned long window);

}   // namespace x11_extensions
