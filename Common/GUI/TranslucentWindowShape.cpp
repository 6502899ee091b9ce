#include "Common/GUI/TranslucentWindowShape.h"

#include <utility>
#include <vector>

#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include "Common/GUI/X11CompositorWatch.h"
#include "Common/GUI/X11WindowShape.h"

namespace {

std::optional<TranslucentWindowShape::DisplayForTesting>& _display_override()
{
    static std::optional<TranslucentWindowShape::DisplayForTesting> display;
    return display;
}

}   // namespace

TranslucentWindowShape::TranslucentWindowShape(QWidget* window)
    : QObject(window), _window(window), _policy(policyForThisDisplay())
{
    window->installEventFilter(this);
    if (X11CompositorWatch* watch = X11CompositorWatch::instance()) {
        // Queued: the watch reports from inside Qt's handling of an X event.
        connect(watch, &X11CompositorWatch::compositorStateChanged, this,
                [this, watch] { followCompositor(watch->state()); }, Qt::QueuedConnection);
    }
}

OverlayPresentationPolicy TranslucentWindowShape::policyForThisDisplay()
{
    if (const std::optional<DisplayForTesting>& display = _display_override())
        return OverlayPresentationPolicy(display->display, display->compositor);
    const X11CompositorWatch* watch = X11CompositorWatch::instance();
    if (watch == nullptr)
        return OverlayPresentationPolicy({false, false}, CompositorState::Unknown);
    return OverlayPresentationPolicy({true, watch->hasShapeExtension()}, watch->state());
}

void TranslucentWindowShape::setDisplayForTesting(std::optional<DisplayForTesting> display)
{
    _display_override() = display;
}

QRegion TranslucentWindowShape::paintedRegionOf(const QImage& image, int min_alpha)
{
    // Alpha reads the same premultiplied or not, so a grab's pixels are scanned where they lie.
    const bool argb32 =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = argb32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    // The runs of one line; a line whose runs are those above it grows their band, so a window with round corners
    // gives a few bands rather than a rectangle a line.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> band;
    int band_top = 0;
    const auto close_band = [&](int bottom) {
        for (const auto& [left, end] : band)
            rects.emplace_back(left, band_top, end - left, bottom - band_top);
    };
    for (int y = 0; y < height; ++y) {
        // Unblended, an edge pixel of low alpha would show as a dark fringe.
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        runs.clear();
        for (int x = 0; x < width;) {
            while (x < width && qAlpha(line[x]) <= min_alpha)
                ++x;
            const int start = x;
            while (x < width && qAlpha(line[x]) > min_alpha)
                ++x;
            if (x > start)
                runs.emplace_back(start, x);
        }
        if (y == 0 || runs != band) {
            close_band(y);
            band.swap(runs);
            band_top = y;
        }
    }
    close_band(height);
    // Sorted by line then column, no two touching side by side, bands of one height: the form a region keeps.
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

void TranslucentWindowShape::reshape()
{
    if (!shaped() || !_window->isVisible())
        return;
    const QRegion painted = _paintedRegionNow();
    // A shrinking shape only uncovers the desktop; a growing one waits for the paint that fills it.
    if ((painted - _shape).isEmpty()) {
        _pending.reset();
        if (painted != _shape)
            _setShape(painted);
        return;
    }
    _pending = painted;
    _window->update();
}

void TranslucentWindowShape::followCompositor(CompositorState state)
{
    if (!_policy.setCompositorState(state))
        return;
    emit presentationChanged(presentation());
    _pending.reset();
    if (shaped()) {
        if (_window->isVisible())
            _setShape(_paintedRegionNow());
        // What was drawn for blending is drawn again for a screen that shows it unblended.
        _window->update();
        return;
    }
    _shape = QRegion();
    x11_window_shape::clear_bounding_region(_window->windowHandle());
    _window->update();
}

bool TranslucentWindowShape::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _window || !shaped() || _grabbing)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is mapped: its first paint draws all of it.
        _pending.reset();
        _setShape(_paintedRegionNow());
        break;
    case QEvent::Resize:
        // Once the layout has placed the children at the new size. The resize a first show sends ahead of it is
        // the show's own cut.
        if (_window->isVisible())
            QMetaObject::invokeMethod(this, [this] { reshape(); }, Qt::QueuedConnection);
        break;
    case QEvent::Paint:
        // Sent together with this paint's pixels.
        if (_pending) {
            _setShape(*_pending);
            _pending.reset();
        }
        break;
    default:
        break;
    }
    return false;
}

QRegion TranslucentWindowShape::_paintedRegionNow()
{
    _grabbing = true;
    QImage image = _window->grab().toImage();
    _grabbing = false;
    if (image.size() != _window->size())
        image = image.scaled(_window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return paintedRegionOf(image);
}

void TranslucentWindowShape::_setShape(const QRegion& region)
{
    _shape = region;
    x11_window_shape::set_bounding_region(_window->windowHandle(), region);
}
