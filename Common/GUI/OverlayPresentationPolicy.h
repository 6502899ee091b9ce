#pragma once
#include <QString>

// Whether a compositing manager blends windows on the X screen: the owner of the screen's _NET_WM_CM_S selection.
enum class CompositorState { Present, Absent, Unknown };

// How an overlay reaches the screen: blended by the compositor, cut to its painted parts, or not mapped at all.
enum class OverlayPresentation { Translucent, Shaped, Hidden };

// Decides an overlay's presentation from what the display offers and follows the compositor starting and
// stopping. Without X11 (Wayland, offscreen) the window system blends, so the overlay stays translucent.
class OverlayPresentationPolicy
{
public:
    struct Display
    {
        bool x11 = false;
        bool shape_extension = false;
    };

    explicit OverlayPresentationPolicy(Display display, CompositorState compositor = CompositorState::Unknown);

    OverlayPresentation presentation() const { return _presentation; }
    CompositorState compositorState() const { return _compositor; }
    // Answers whether the presentation changed.
    bool setCompositorState(CompositorState compositor);
    // Why the overlay is not shown; empty unless hidden.
    QString hiddenReason() const;

    static OverlayPresentation decide(Display display, CompositorState compositor);

private:
    Display _display;
    CompositorState _compositor;
    OverlayPresentation _presentation;
};
