// Page of the product's quick-access window with account management and a signed-in account.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/GUI/VimraTrayMenu.h"

namespace {

// The variant's own texts, as the product installs them at start; read from its table without linking the
// variant's start-up code into the gallery.
void _installVariantTexts()
{
    if (UIStrings::contains("TRAY_JOIN_DISCORD_TEXT"))
        return;
    const NamedTexts texts = {
#define ORVEL_VARIANT_UI_TEXT(n, t) {#n, QString::fromUtf8(t)},
#include "Hushlens/Variant/Tandel/variant_ui_strings.def"
#undef ORVEL_VARIANT_UI_TEXT
    };
    UIStrings::replace_with_variant_ui_strings(texts);
}

std::unique_ptr<QWidget> _trayVariantPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    _installVariantTexts();
    std::unique_ptr<VimraTrayMenu> menu = makeTrayMenu<VimraTrayMenu>(nullptr, true);
    menu->setWindowTitle("Gallery: tray-variant");
    menu->setSignalFocusOut(false);
    context.trace(menu.get());
    menu->updateWithUserProfile(QString("user@example.invalid"));
    return menu;
}

GalleryPageRegistration _registration("tray-variant", _trayVariantPage);

}   // namespace
