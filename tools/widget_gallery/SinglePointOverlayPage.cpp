// Page "single-point-overlay": the quick recalibration overlay on the primary screen, holding its target with the
// success colour (the grab is taken with the fade-in at its end).
#include <QGuiApplication>

#include "Common/GUI/SinglePointCalibrationDialog.h"
#include "GalleryPages.h"

namespace {

std::unique_ptr<QWidget> _singlePointOverlayPage(const GalleryContext& context)
{
    auto overlay = std::make_unique<SinglePointCalibrationDialog>(QGuiApplication::primaryScreen());
    overlay->setWindowTitle("Gallery: single-point-overlay");
    context.trace(overlay.get());
    overlay->preparePassiveOverlay();
    overlay->beginCalibrationOverlay();
    overlay->setSuccessStatus(true);
    return overlay;
}

GalleryPageRegistration _registration("single-point-overlay", _singlePointOverlayPage);

}   // namespace
