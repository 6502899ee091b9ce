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

// A screen as Qt has it: its area in Qt's coordinates and its device pixel ratio.
struct ScreenScale {
    QRect geometry;
    double ratio = 1.0;
};

// What a panel that sets no strut keeps, read from where it stands (`dock`, in root pixels): the band from the
// edge it lies along (it touches that edge and is longer along it than across) to its far side, over its span, as
// the strut such a panel would set. The edge is the root's, else that of the screen holding most of the panel
// (`screens`; a bar along the bottom of a screen shorter than the root touches no edge of the root). Nothing for a
// window that lies along no edge.
std::optional<Strut> strut_of_dock(const QRect& dock, const QSize& root_size, const std::vector<ScreenScale>& screens);

// `screen` less every strut that reaches it; a strut whose span misses the screen, or that would leave it no room,
// takes nothing.
QRect free_area(const QRect& screen, const QSize& root_size, const std::vector<Strut>& struts);

// Qt scales each screen by its device pixel ratio about its top-left corner, a corner the root's pixels share; a
// ratio that is not above 0 counts as 1 here.
// free_area for a screen in Qt's coordinates (`screen`, scaled by `ratio`) with the struts in root pixels; the room
// in Qt's coordinates, rounded inward to the whole of Qt's pixels inside it.
QRect free_area_scaled(const QRect& screen, double ratio, const QSize& root_size, const std::vector<Strut>& struts);

// A rectangle in root pixels (a window's place as the X server gives it) in Qt's coordinates, scaled about the
// top-left corner of the screen that holds its centre; as it is where no screen does.
QRect from_root_pixels(const QRect& native, const std::vector<ScreenScale>& screens);
// Qt's screens now. GUI thread.
std::vector<ScreenScale> screen_scales();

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
