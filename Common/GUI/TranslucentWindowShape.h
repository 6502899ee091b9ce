#pragma once
#include <optional>

#include <QObject>
#include <QRegion>

#include "Common/GUI/OverlayPresentationPolicy.h"

class QImage;
class QWidget;

// Cuts a translucent top-level window to what it paints while no compositing manager blends the X screen: there the
// X server shows the window's transparent pixels as black. It follows the compositor starting and stopping; with one,
// on Wayland and offscreen it leaves the window whole. Where the server cannot shape a window it is left as it is.
// A child of the window, GUI thread only.
class TranslucentWindowShape : public QObject
{
    Q_OBJECT

public:
    explicit TranslucentWindowShape(QWidget* window);

    OverlayPresentation presentation() const { return _policy.presentation(); }
    // Whether the window is cut to its painted pixels (nothing blends its translucent ones).
    bool shaped() const { return presentation() == OverlayPresentation::Shaped; }
    // While shaped, the region the window was last cut to, in its own coordinates.
    QRegion shapedRegion() const { return _shape; }
    // The window's content changed without a resize: it is cut again with its next paint.
    void reshape();
    // The compositor started, stopped or could not be told apart; the application's watch reports it here.
    void followCompositor(CompositorState state);

    // The pixels of `image` whose alpha is above `min_alpha` (0..255): by default all but the faintly painted.
    static QRegion paintedRegionOf(const QImage& image, int min_alpha = FAINT_ALPHA);
    static constexpr int FAINT_ALPHA = 16;

    // The presentation a window made now starts with: what the X server offers, or what a test set.
    static OverlayPresentationPolicy policyForThisDisplay();
    struct DisplayForTesting
    {
        OverlayPresentationPolicy::Display display;
        CompositorState compositor;
    };
    // What later windows take the display to be, instead of asking the X server (nullopt asks it again).
    static void setDisplayForTesting(std::optional<DisplayForTesting> display);

signals:
    // Sent before the window is cut again or made whole, so that it can drop or restore what cannot blend.
    void presentationChanged(OverlayPresentation presentation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRegion _paintedRegionNow();
    void _setShape(const QRegion& region);

    QWidget* _window;
    OverlayPresentationPolicy _policy;
    QRegion _shape;                    // the last bounding region set, while shaped
    std::optional<QRegion> _pending;   // set with the next paint, so that the server never shows undrawn pixels
    bool _grabbing = false;            // the paints a grab sends are not the window's
};
