// The library's own system settings page, shown where users see it: in the settings window on its System tab,
// filled with the application's first fill.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "GallerySettingsWindow.h"
#include "GalleryStore.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"

namespace {

std::unique_ptr<QWidget> _systemPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();   // the pages keep it
    auto dialog = gallerySettingsWindow("system-page", localized_ui_strings, galleryFirstFill());
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    context.trace(dialog.get());
    return dialog;
}

GalleryPageRegistration _registration("system-page", _systemPage);

}   // namespace
