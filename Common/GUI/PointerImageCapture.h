#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>
#include <QPoint>

// A copy of the system pointer's image; the hot spot is in the image's pixels from its top-left corner.
struct PointerImage
{
    QImage image;
    QPoint hotspot;
};

// Copies the system pointer's current image where the platform lets a program do so. GUI thread only.
class PointerImageCapture
{
public:
    virtual ~PointerImageCapture() = default;

    // None while the pointer is hidden, and wherever its image cannot be copied.
    virtual std::optional<PointerImage> capture() = 0;

    // The capture the pointer clones use: the X server's on the xcb platform; elsewhere (Wayland, offscreen,
    // macOS, Windows here) one that never copies anything.
    static PointerImageCapture& current();
    // A fake for tests; nullptr puts the platform's capture back.
    static void setCurrentForTesting(std::shared_ptr<PointerImageCapture> capture);
};

// The X11 capture through the XFixes extension, on the connection of Qt's xcb platform.
class XFixesPointerImageCapture : public PointerImageCapture
{
public:
    std::optional<PointerImage> capture() override;

    // An XFixes cursor image (premultiplied ARGB, one 32-bit word per pixel); none for a hidden pointer: serial 0,
    // an empty image or no pixel that is not fully transparent.
    static std::optional<PointerImage> fromCursorImage(std::uint32_t cursor_serial, int width, int height,
                                                       int xhot, int yhot, const std::uint32_t* pixels);

private:
    bool _no_xfixes_logged = false;   // a server without XFixes is named once, not at every jump
};

// Where the pointer's image cannot be copied.
class NoPointerImageCapture : public PointerImageCapture
{
public:
    std::optional<PointerImage> capture() override { return std::nullopt; }
};
