// Page of the screen and camera placement picker over the platform's screens, the first one's top camera chosen.
#include <QVBoxLayout>

#include "Common/Backend/screen_manager.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "GalleryScreenLayouts.h"
#include "Hushlens/GUI/ScreenCameraPlacementWidget.h"

namespace {

std::unique_ptr<QWidget> _placementPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    auto window = makePageWindow();
    auto* layout = new QVBoxLayout(window.get());
    auto* picker = new ScreenCameraPlacementWidget(true, std::nullopt, window.get());
    layout->addWidget(picker);

    const auto [screens, layouts] = galleryScreensAt96Dpi();
    picker->interactive_widget->updateScreensStatus(screens, layouts);
    if (!screens.isEmpty())
        picker->interactive_widget->updateWithUserSettings(ScreenManager::get_screen_uid(screens.first()),
                                                           CameraPosition::Top);
    return window;
}

GalleryPageRegistration _registration("placement", _placementPage);

}   // namespace
