#pragma once
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace orvel_test {

// What a toast's logo tile shows: the colour of the tile beside the logo, and how many near-white pixels the
// logo (drawn all in white) leaves on it.
struct LogoTileLook {
    QRgb ground = 0;
    int white_pixels = 0;
};

inline LogoTileLook logoTileLook(QWidget* toast)
{
    LogoTileLook look;
    auto* tile = toast->findChild<QFrame*>(QStringLiteral("LogoIconFrame"));
    if (tile == nullptr)
        return look;
    const QImage image = tile->grab().toImage();
    look.ground = image.pixel(3, image.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            look.white_pixels += qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230 ? 1 : 0;
        }
    return look;
}

inline bool isNearWhite(QRgb colour)
{
    return qRed(colour) > 230 && qGreen(colour) > 230 && qBlue(colour) > 230;
}

// The room the title has and the room its text needs, in pixels.
inline std::pair<int, int> titleRoomAndNeed(QWidget* toast)
{
    auto* title = toast->findChild<QLabel*>(QStringLiteral("TitleLabel"));
    if (title == nullptr)
        return {0, 1};
    return {title->contentsRect().width(), title->fontMetrics().horizontalAdvance(title->text())};
}

}   // namespace orvel_test
