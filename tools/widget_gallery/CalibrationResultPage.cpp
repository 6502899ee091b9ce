// Page of the multi-point calibration's success screen, which closes by itself.
#include <QGuiApplication>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

namespace {

std::unique_ptr<QWidget> _calibrationResultPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto dialog = std::make_unique<MultiplePointCalibrationDialog>(nullptr, QGuiApplication::primaryScreen(), false);
    context.trace(dialog.get());
    dialog->show();
    dialog->showSuccessScreen();
    return dialog;
}

GalleryPageRegistration _registration("calibration-result", _calibrationResultPage);

}   // namespace
