#include "Common/GUI/OverlayPresentationPolicy.h"

OverlayPresentationPolicy::OverlayPresentationPolicy(Display display, CompositorState compositor)
    : _display(display), _compositor(compositor), _presentation(decide(display, compositor))
{
}

OverlayPresentation OverlayPresentationPolicy::decide(Display display, CompositorState compositor)
{
    if (!display.x11 || compositor == CompositorState::Present)
        return OverlayPresentation::Translucent;
    // An unblended translucent window paints its transparent parts black over the whole screen.
    if (compositor == CompositorState::Absent && display.shape_extension)
        return OverlayPresentation::Shaped;
    return OverlayPresentation::Hidden;
}

bool OverlayPresentationPolicy::setCompositorState(CompositorState compositor)
{
    _compositor = compositor;
    const OverlayPresentation before = _presentation;
    _presentation = decide(_display, compositor);
    return _presentation != before;
}

QString OverlayPresentationPolicy::hiddenReason() const
{
    if (_presentation != OverlayPresentation::Hidden)
        return {};
    if (_compositor == CompositorState::Unknown)
        return "the X server could not tell whether a compositing manager runs";
    return "no compositing manager runs and the X server has no shape extension";
}
