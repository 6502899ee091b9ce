#pragma once
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QScreen;

// The room the panels leave on a screen: what each one keeps along an edge of the root window
// (_NET_WM_STRUT_PARTIAL, or _NET_WM_STRUT for the whole edge). Window managers that publish no work area (i3)
// still leave the panels' struts to them, so a popup that keeps off the panels reads these itself.
namespace panel_struts {

// In root pixels, as the property holds them: thickness from each edge of the root, then the span along it.
struct Strut {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int left_start_y = 0;
    int left_end_y = 0;
    int right_start_y = 0;
    int right_end_y = 0;
    int top_start_x = 0;
    int top_end_x = 0;
    int bottom_start_x = 0;
    int bottom_end_x = 0;
};

// What a panel that sets no strut keeps, read from where it stands (`dock`, in root pixels): the band from the
// root's edge it lies along (it touches that edge and is longer along it than across) to its far side, over its
// span. Nothing for a window that lies along no edge.
std::optional<Strut> strut_of_dock(const QRect& dock, const QSize& root_size);

// `screen` less every strut that reaches it; a strut whose span misses the screen, or that would leave it no room,
// takes nothing.
QRect free_area(const QRect& screen, const QSize& root_size, const std::vector<Strut>& struts);

// The same for a screen in Qt's coordinates (`screen`, which Qt scales by `ratio` about its top-left corner, a
// corner the root's pixels share) with the struts in root pixels; the room in Qt's coordinates, rounded inward.
QRect free_area_scaled(const QRect& screen, double ratio, const QSize& root_size, const std::vector<Strut>& struts);

// Whether a point of `screen` lies on a panel: outside the room the panels leave there (`room`, free_area's).
bool on_a_panel(const QPoint& point, const QRect& screen, const QRect& room);

// The struts of the mapped windows on the X server (panels, docks), read on the application's own connection, and
// for a dock that sets none, the one its place gives (strut_of_dock); empty off X11. GUI thread.
std::vector<Strut> read_x11();

// The root window's size, or an empty size off X11. GUI thread.
QSize x11_root_size();

// Where a window the program places itself may stand on `screen`: Qt's available area (the work area where the
// window manager publishes one, the whole screen where not) less every panel's strut, in Qt's coordinates whatever
// the screen's scale. GUI thread.
QRect room_off_panels(const QScreen* screen);

}   // namespace panel_struts
