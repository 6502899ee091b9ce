// Page of the gaze overlay: one overlay on the primary screen and one placed off every screen for streaming,
// both fed a gaze sample every 20 ms on a slow circle. The page window shows what each overlay draws.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "Common/GUI/GazeEffects/GazeEffects.h"
#include "GalleryPages.h"

namespace {

constexpr int SAMPLE_INTERVAL_MS = 20;
constexpr int PREVIEW_INTERVAL_MS = 200;
constexpr double TURN_SECONDS = 8.0;

GazeOverlayWidget* _makeOverlay(QWidget* parent, const QString& title, bool streaming)
{
    auto* overlay = new GazeOverlayWidget(title, parent);
    overlay->setObjectName(streaming ? "GalleryStreamingOverlay" : "GalleryGazeOverlay");
    if (QScreen* screen = QGuiApplication::primaryScreen())
        overlay->changeScreen(screen, streaming);
    overlay->setBubbleAppearance(123, 97, 255, 255, 7.0);
    overlay->show();
    return overlay;
}

QLabel* _makePreview(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& name)
{
    layout->addWidget(new QLabel(caption, parent));
    auto* preview = new QLabel(parent);
    preview->setObjectName(name);
    preview->setFixedSize(480, 270);
    preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(preview);
    return preview;
}

std::unique_ptr<QWidget> _overlaysPage(const GalleryContext&)
{
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: overlays");
    auto* layout = new QVBoxLayout(window.get());
    QLabel* gaze_preview = _makePreview(window.get(), layout, "Gaze overlay (primary screen)", "GalleryGazePreview");
    QLabel* streaming_preview =
        _makePreview(window.get(), layout, "Streaming overlay (off every screen)", "GalleryStreamingPreview");

    GazeOverlayWidget* gaze = _makeOverlay(window.get(), "Gallery: overlays gaze", false);
    GazeOverlayWidget* streaming = _makeOverlay(window.get(), "Gallery: overlays streaming", true);

    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto feed = [gaze, streaming, started] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return;
        const QSize size = screen->size() * screen->devicePixelRatio();
        const double angle = 2 * M_PI * (started->elapsed() / 1000.0) / TURN_SECONDS;
        gaze->setCenter(size.width() * (0.5 + 0.3 * std::cos(angle)), size.height() * (0.5 + 0.3 * std::sin(angle)));
        streaming->setCenter(size.width() * (0.5 + 0.3 * std::cos(angle)),
                             size.height() * (0.5 + 0.3 * std::sin(angle)));
    };
    auto* samples = new QTimer(window.get());
    QObject::connect(samples, &QTimer::timeout, window.get(), feed);
    samples->start(SAMPLE_INTERVAL_MS);

    auto refresh = [gaze, streaming, gaze_preview, streaming_preview] {
        gaze_preview->setPixmap(gaze->grab().scaled(gaze_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        streaming_preview->setPixmap(
            streaming->grab().scaled(streaming_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    auto* previews = new QTimer(window.get());
    QObject::connect(previews, &QTimer::timeout, window.get(), refresh);
    previews->start(PREVIEW_INTERVAL_MS);
    // A first sample and preview before the first paint, so a grab shows the bubble.
    feed();
    refresh();
    return window;
}

GalleryPageRegistration _registration("overlays", _overlaysPage);

}   // namespace
