#pragma once

struct xcb_connection_t;

// Whether an X extension can be used on a connection. GUI thread (Qt's connection).
namespace x11_extensions {

// The X server answers XFixes requests only after the client has named the version it speaks; the first call on a
// connection does that.
bool xfixes_ready(xcb_connection_t* connection);
bool shape_present(xcb_connection_t* connection);

}   // namespace x11_extensions
