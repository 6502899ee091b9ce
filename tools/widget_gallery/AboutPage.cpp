// The about page, shown where users see it: in the settings window on its About tab (version with build, the credits
// row and the legal line), filled with the application's first fill.
#include "GalleryPages.h"
#include "GallerySettingsWindow.h"
#include "GalleryStore.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"

namespace {

std::unique_ptr<QWidget> _aboutPage(const GalleryContext& context)
{
    // The variant's own facts, so the version and build read as the product's.
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    galleryEnsureVariantTexts();
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();   // the pages keep it
    auto dialog = gallerySettingsWindow("about-page", localized_ui_strings, galleryFirstFill());
    AboutSettingsWidget* page = dialog->_about_settings_widget;
    QObject::connect(page, &AboutSettingsWidget::privacyPolicyClicked, [] { galleryPrint("privacy policy clicked"); });
    QObject::connect(page, &AboutSettingsWidget::termsOfServiceClicked,
                     [] { galleryPrint("terms of service clicked"); });
    dialog->setCurrentTab(SettingsContentTabEnum::About);
    context.trace(dialog.get());
    return dialog;
}

GalleryPageRegistration _registration("about-page", _aboutPage);

}   // namespace
