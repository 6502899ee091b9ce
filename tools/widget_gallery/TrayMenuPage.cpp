// Page of the quick-access tray window without a tray icon, every feature off, Blur and Window.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/TrayMenu.h"

namespace {

std::unique_ptr<QWidget> _trayMenuPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    std::unique_ptr<TrayMenu> menu = makeTrayMenu<TrayMenu>(nullptr);
    menu->setWindowTitle("Gallery: tray-menu");
    // The gallery has no tray icon: keep the window open when it loses focus.
    menu->setSignalFocusOut(false);
    context.trace(menu.get());
    menu->updateWithUserSettings(TraySettingsConfig(FeaturesEnabledConfig(false, false, false, false, false, false),
                                                    PrivacyMode::Blur, VisibleAreaMode::Window));
    return menu;
}

GalleryPageRegistration _registration("tray-menu", _trayMenuPage);

}   // namespace
