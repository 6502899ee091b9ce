// Page "pointer-clones": the multi-screen pointer clones over the application's screens, shown semi-transparent;
// every 500 ms a jump is simulated in place and the pre-jump answer printed.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/MultiScreenPointerWidget.h"
#include "GalleryPages.h"

namespace {

constexpr int JUMP_PERIOD_MS = 500;

std::unique_ptr<QWidget> _pointerClonesPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: pointer-clones");
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel("A clone of the pointer is left where it is every 500 ms\n"
                                 "and hidden within 50 ms, since the pointer stays on its screen."));

    auto* pointer = new MultiScreenPointerWidget(window.get());
    QList<QPointer<QScreen>> qt_screens;
    for (QScreen* screen : QGuiApplication::screens())
        qt_screens.append(screen);
    pointer->reinitialize(ScreenInfos({}, {}, qt_screens, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, {}, {}, {}, {}, std::nullopt, {}, {}, {}));
    pointer->show(MouseJumpVisualizationMode::SemiTransparentPointerClone);

    auto* jumps = new QTimer(window.get());
    QObject::connect(jumps, &QTimer::timeout, pointer, [pointer] {
        const bool visible = pointer->update_for_upcoming_mouse_position();
        galleryPrint(QString("pre-jump visible=%1").arg(visible ? "true" : "false"));
        pointer->mouse_position_was_changed();
    });
    jumps->start(JUMP_PERIOD_MS);
    return window;
}

GalleryPageRegistration _registration("pointer-clones", _pointerClonesPage);

}   // namespace
