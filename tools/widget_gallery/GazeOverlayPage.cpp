// The eye tracking overlay page of the settings window, filled with the user settings store's first-run values.
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/GazeOverlaySettingsWidget.h"

namespace {

std::unique_ptr<QWidget> _gazeOverlayPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: gaze-overlay-page");
    auto* page = makeSettingsPage<GazeOverlaySettingsWidget>(window.get());
    page->updateWithUserSettings(GazeOverlaySettingsConfig(false, false, 123, 97, 255, 255, 13));
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(page);
    window->resize(560, 520);
    context.trace(page);
    return window;
}

GalleryPageRegistration _registration("gaze-overlay-page", _gazeOverlayPage);

}   // namespace
