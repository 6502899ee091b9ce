// Page of the multi-point calibration on the primary screen, with a target a quarter into the screen.
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "Common/Utils/OS/display_utils.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

namespace {

// Sets the target once the dialog has taken its full-screen size, as the calibration flow does after showing it.
class FirstTargetOnFullScreen : public QObject
{
public:
    FirstTargetOnFullScreen(MultiplePointCalibrationDialog* dialog, QScreen* screen)
        : QObject(dialog)
        , _dialog(dialog)
        , _screen(screen)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == _dialog && event->type() == QEvent::Resize && !_done
            && _dialog->size() == _screen->geometry().size()) {
            _done = true;
            // After the dialog's own resize handler, which places the centre the arrow starts from.
            QTimer::singleShot(0, _dialog, [dialog = _dialog, screen = _screen] {
                const QSize device = get_screen_resolution_in_device_pixels(screen);
                dialog->setCalibrationTarget(device.width() / 4.0, device.height() / 4.0);
            });
        }
        return false;
    }

private:
    MultiplePointCalibrationDialog* _dialog;
    QScreen* _screen;
    bool _done = false;
};

std::unique_ptr<QWidget> _calibrationDialogPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    QScreen* screen = QGuiApplication::primaryScreen();
    auto dialog = std::make_unique<MultiplePointCalibrationDialog>(nullptr, screen, false);
    dialog->installEventFilter(new FirstTargetOnFullScreen(dialog.get(), screen));
    context.trace(dialog.get());
    dialog->show();
    return dialog;
}

GalleryPageRegistration _registration("calibration-dialog", _calibrationDialogPage);

}   // namespace
