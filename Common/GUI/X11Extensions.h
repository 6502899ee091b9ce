#pragma once

struct xcb_connection_t;
struct xcb_screen_t;

// Whether an X extension can be used on a connection. GUI thread (Qt's connection).
namespace x11_extensions {

// The X server answers XFixes requests only after the client has named the version it speaks; the first call on a
// connection does that.
bool xfixes_ready(xcb_connection_t* connection);
bool shape_present(xcb_connection_t* connection);
// Qt's own connection to the X server; null when the application does not run on X11.
xcb_connection_t* application_connection();
// The screen a connection uses by default, as xcb_connect reads it from DISPLAY, and its number; null when the
// server has no such screen.
xcb_screen_t* default_screen(xcb_connection_t* connection, int* number);

}   // namespace x11_extensions
