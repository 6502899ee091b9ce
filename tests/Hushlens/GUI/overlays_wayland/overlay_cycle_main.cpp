// A Wayland client for the overlay tests: one window (`gaze`: the gaze overlay; `info`: a shadowed info window;
// `popup`: a tray popup and `dialog`: a dialog, each drawing at every frame, as the quick-access window and the
// settings do with the eyes indicator while tracking; `popup-escaped` and `popup-closed`: the popup gone by Esc or by
// its own close, as an answer closes a question popup; `dialog-closed` and `dialog-rejected`: the dialog gone by its
// title bar's close button or by a reject; each instead of a hide) shown, hidden and shown again at once, as the
// program does when the screens change, then hidden, moved off the top (a new native window) and shown once more,
// each step once the last is on screen; every time Qt makes the window a new surface. Last it is hidden and deleted
// later, as the program does with its toasts. A hide on Wayland waits for the window's last frame, so each step waits
// for the hide too. Then it waits to be ended.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include <QPointer>
#include <QVBoxLayout>

#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/TrayWidget.h"

namespace {

constexpr int POLL_MS = 20;

// Counts the hides a widget has been through, and whether it has painted since the last: a hide on Wayland waits for
// the window's last frame, and a new surface is exposed (configured) before it draws.
class HideCount : public QObject
{
public:
    explicit HideCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int hides = 0;
    bool painted = false;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            ++hides;
            painted = false;
        } else if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

// Runs `then` once `widget` has been hidden `hides` times and has drawn since on an exposed surface (or is hidden).
void _when(QWidget* widget, const HideCount* count, int hides, bool drawn, std::function<void()> then)
{
    auto* poll = new QTimer(widget);
    QObject::connect(poll, &QTimer::timeout, widget, [widget, count, hides, drawn, poll, then] {
        const bool exposed = widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
        if (count->hides < hides || (drawn ? !exposed || !count->painted : widget->isVisible()))
            return;
        poll->deleteLater();
        then();
    });
    poll->start(POLL_MS);
}

// Draws at every frame the window may send, as the eyes indicator does at every pose.
class Ticker : public QLabel
{
public:
    explicit Ticker(QWidget* parent) : QLabel("Drawn at every frame", parent) { setMinimumSize(240, 60); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QTimer::singleShot(0, this, [this] { update(); });
    }
};

// Each step on standard error, beside the protocol: where a failed run stopped.
void _say(const char* step)
{
    std::fprintf(stderr, "overlay_cycle: %s\n", step);
}

}   // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the program's: a window closed is not the end.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget* overlay = nullptr;
    std::function<void()> off_the_top;
    std::function<void()> hide = [&overlay] { overlay->hide(); };
    std::function<void()> show = [&overlay] { overlay->show(); };
    if (kind == "gaze") {
        auto* gaze = new GazeOverlayWidget("Cycle: gaze");
        gaze->changeScreen(QGuiApplication::primaryScreen());
        off_the_top = [gaze] { gaze->setShowOnTop(false); };
        // The gaze overlay's own, as the program calls them: the hide draws the bubble away first.
        hide = [gaze] { gaze->hide(); };
        show = [gaze] { gaze->show(); };
        overlay = gaze;
    } else if (kind == "info") {
        auto* info = new ShadowedInfoWindow(new QLabel("An info window"), nullptr);
        info->setWindowTitle("Cycle: info");
        // A new native window, as a change of its flags makes.
        off_the_top = [info] { info->setWindowFlag(Qt::WindowStaysOnTopHint, false); };
        overlay = info;
    } else if (kind == "popup" || kind == "popup-escaped" || kind == "popup-closed") {
        auto* popup = new TrayWidget(nullptr);
        popup->setWindowTitle("Cycle: popup");
        (new QVBoxLayout(popup))->addWidget(new Ticker(popup));
        off_the_top = [popup] { popup->setWindowFlag(Qt::WindowStaysOnTopHint, false); };
        if (kind == "popup-escaped") {
            hide = [popup] {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(popup, &escape);
            };
        } else if (kind == "popup-closed") {
            hide = [popup] { popup->close(); };
        }
        overlay = popup;
    } else if (kind == "dialog" || kind == "dialog-closed" || kind == "dialog-rejected") {
        auto* dialog = new FramelessCustomWindow();
        dialog->setWindowTitle("Cycle: dialog");
        dialog->setCentralWidget(new Ticker(dialog));
        dialog->resize(400, 300);
        // A new native window, as a change of its flags makes.
        off_the_top = [dialog] { dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true); };
        if (kind == "dialog-closed")
            hide = [dialog] { dialog->findChild<QAbstractButton*>("CloseButton")->click(); };
        else if (kind == "dialog-rejected")
            hide = [dialog] { dialog->reject(); };
        overlay = dialog;
    } else {
        std::fprintf(stderr, "overlay_cycle: gaze, info, popup, popup-escaped, popup-closed, dialog, dialog-closed or "
                             "dialog-rejected\n");
        return 2;
    }
    const auto* count = new HideCount(overlay);
    show();
    _when(overlay, count, 0, true, [overlay, count, off_the_top, hide, show] {
        _say("drawn; hidden and shown again");
        hide();
        show();
        _when(overlay, count, 1, true, [overlay, count, off_the_top, hide, show] {
            _say("drawn again; hidden");
            hide();
            _when(overlay, count, 2, false, [overlay, count, off_the_top, hide, show] {
                _say("hidden; shown with other flags");
                off_the_top();
                show();
                _when(overlay, count, 2, true, [overlay, hide] {
                    _say("drawn a third time; hidden and deleted later");
                    const QPointer<QWidget> going(overlay);
                    hide();
                    overlay->deleteLater();
                    auto* poll = new QTimer(QCoreApplication::instance());
                    QObject::connect(poll, &QTimer::timeout, [going, poll] {
                        if (!going.isNull())
                            return;
                        poll->deleteLater();
                        _say("gone");
                    });
                    poll->start(POLL_MS);
                });
            });
        });
    });
    return app.exec();
}
