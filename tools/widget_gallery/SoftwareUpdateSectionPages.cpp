// The standalone System page with its Software Update section, shown where users see it (the settings window on
// its System tab), in three moments: idle with stored settings, a new version on offer, a download in progress.
#include "GalleryPages.h"
#include "GallerySettingsWindow.h"
#include "GalleryStore.h"
#include "Hushlens/Info.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace {

enum class SectionMoment { Idle, Available, Downloading };

std::unique_ptr<QWidget> _softwareUpdatePage(const GalleryContext& context, SectionMoment moment, const QString& name)
{
    // The variant's own facts, so the installed version reads as the product's.
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();   // the pages keep it
    StandaloneSystemSettingsWidget* page = nullptr;
    auto dialog = gallerySettingsWindow(name, localized_ui_strings, galleryFirstFill(), false,
                                        [&page](QWidget* parent) {
                                            page = makeSettingsPage<StandaloneSystemSettingsWidget>(parent);
                                            return page;
                                        });
    page->setWhatsNewAvailable(true);
    page->updateWithSoftwareUpdateSettings(SoftwareUpdateSettingsConfig(false, "stable"));
    page->initializeSoftwareUpdates(false, std::nullopt);
    if (moment != SectionMoment::Idle) {
        page->softwareUpdateCheckStarted("stable");
        page->softwareUpdateCheckFinished(
            UpdateCheckResult("stable", Info::BUILD_ID().toStdString(), "53200", "2.07.0001", "",
                              "<h2>Orvel Eye Zevarez 2.7.1</h2><p>Steadier head tracking.</p>", "", true, "", {}),
            true, std::nullopt);
    }
    if (moment == SectionMoment::Downloading) {
        page->softwareUpdateStageStarted("stable", std::nullopt);
        page->softwareUpdateDownloadProgress("stable", 42);
    }
    dialog->setCurrentTab(SettingsContentTabEnum::System);
    context.trace(dialog.get());
    context.trace(page);
    return dialog;
}

GalleryPageRegistration _idle("software-update-section", [](const GalleryContext& context) {
    return _softwareUpdatePage(context, SectionMoment::Idle, "software-update-section");
});
GalleryPageRegistration _available("software-update-available", [](const GalleryContext& context) {
    return _softwareUpdatePage(context, SectionMoment::Available, "software-update-available");
});
GalleryPageRegistration _downloading("software-update-downloading", [](const GalleryContext& context) {
    return _softwareUpdatePage(context, SectionMoment::Downloading, "software-update-downloading");
});

}   // namespace
