// Page of the quick-access tray window, filled with a mix of switched-on features.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

std::unique_ptr<QWidget> _trayMenuPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto menu = std::make_unique<TrayMenu>(nullptr);
    menu->setWindowTitle("Gallery: tray-menu");
    // The gallery has no tray icon: keep the window open when it loses focus.
    menu->setSignalFocusOut(false);
    menu->updateWithUserSettings(TraySettingsConfig(FeaturesEnabledConfig(true, false, true, false, true, false),
                                                    PrivacyMode::Blur, VisibleAreaMode::Circular));
    menu->setTrackerChecked(true);
    context.trace(menu.get());
    return menu;
}

GalleryPageRegistration _registration("tray-menu", _trayMenuPage);

}   // namespace
