#pragma once
#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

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
};

std::vector<TopLevelWindow> top_level_windows();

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

}   // namespace orvel_test::x11
