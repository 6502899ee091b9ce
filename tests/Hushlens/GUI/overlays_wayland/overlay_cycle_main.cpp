// A Wayland client for the overlay tests: one overlay (`gaze`: the gaze overlay; `info`: a shadowed info window)
// shown, hidden and shown again, then moved off the top (a new native window) and shown once more, each step once
// the last is on screen; every time Qt makes the overlay a new surface. Then it waits to be ended.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"

namespace {

constexpr int POLL_MS = 20;

// Runs `then` once `widget` is exposed.
void _whenExposed(QWidget* widget, std::function<void()> then)
{
    auto* poll = new QTimer(widget);
    QObject::connect(poll, &QTimer::timeout, widget, [widget, poll, then] {
        if (widget->windowHandle() == nullptr || !widget->windowHandle()->isExposed())
            return;
        poll->deleteLater();
        then();
    });
    poll->start(POLL_MS);
}

}   // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget* overlay = nullptr;
    std::function<void()> off_the_top;
    if (kind == "gaze") {
        auto* gaze = new GazeOverlayWidget("Cycle: gaze");
        gaze->changeScreen(QGuiApplication::primaryScreen());
        off_the_top = [gaze] { gaze->setShowOnTop(false); };
        overlay = gaze;
    } else if (kind == "info") {
        auto* info = new ShadowedInfoWindow(new QLabel("An info window"), nullptr);
        info->setWindowTitle("Cycle: info");
        // A new native window, as a change of its flags makes.
        off_the_top = [info] { info->setWindowFlag(Qt::WindowStaysOnTopHint, false); };
        overlay = info;
    } else {
        std::fprintf(stderr, "overlay_cycle: gaze or info\n");
        return 2;
    }
    overlay->show();
    _whenExposed(overlay, [overlay, off_the_top] {
        overlay->hide();
        overlay->show();
        _whenExposed(overlay, [overlay, off_the_top] {
            off_the_top();
            overlay->show();
            _whenExposed(overlay, [] { std::fputs("cycled\n", stdout); std::fflush(stdout); });
        });
    });
    return app.exec();
}
