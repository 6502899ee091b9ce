#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "tests/support/x11/WindowManagerSession.h"

// What the X server itself shows, read on Qt's own connection: top-level windows, their shapes, the root's pixels.
namespace orvel_test::x11 {

struct TopLevelWindow
{
    std::uint32_t id = 0;
    QRect geometry;
    bool viewable = false;
    std::uint32_t pid = 0;   // _NET_WM_PID, 0 when not set
    QString type;            // the first _NET_WM_WINDOW_TYPE atom's name
    QString name;            // WM_NAME
    std::uint32_t frame = 0;          // the root's child that holds it: a window manager's frame, or itself
    bool override_redirect = false;   // left alone by the window manager
};

// The root's children, bottom first.
std::vector<TopLevelWindow> top_level_windows();
// The windows programs made, bottom first: the root's children, or under a window manager the clients its frames
// hold (the windows with WM_STATE), with their geometry on the screen.
std::vector<TopLevelWindow> client_windows();

// What a window manager tells taskbars, pagers and Alt+Tab: the clients it manages (_NET_CLIENT_LIST, empty
// without one), a window's _NET_WM_STATE atoms by name, and the focused client (0 when none is named).
std::vector<std::uint32_t> managed_clients();
QStringList net_wm_states(std::uint32_t window);
std::uint32_t active_window();

// Where the window takes pointer input, in its own coordinates: its input shape, or all of it while unshaped.
QRegion input_region(std::uint32_t window);
// The root's child that holds the pointer, input shapes considered: what a click there reaches first.
std::uint32_t top_level_under_pointer();

struct BoundingShape
{
    bool shaped = false;   // false: the whole window is drawn
    QRegion region;        // what is drawn while shaped
};

BoundingShape bounding_shape(std::uint32_t window);

// The root window's pixels as the server holds them.
QImage grab_root();

// The share of pixels outside `excluded` that are pure white.
double white_share_outside(const QImage& image, const QRegion& excluded);

// A plain white window over the whole primary screen, below everything the program under test maps.
class WhiteDesktop : public QWidget
{
public:
    WhiteDesktop();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A bare X server's desktop: no window manager, so no work area, and one panel that sets no strut (a window at
// `dock` that names itself a dock and nothing else).
class BareDesktopWithADock
{
public:
    explicit BareDesktopWithADock(const QRect& dock);
    // Empty once the dock is viewable where it was put; otherwise what went wrong and what stands on the server.
    const std::string& failure() const { return _failure; }

private:
    WindowManagerSession _session{Desktop::Bare};
    QWidget _dock;
    std::string _failure;
};

}   // namespace orvel_test::x11
