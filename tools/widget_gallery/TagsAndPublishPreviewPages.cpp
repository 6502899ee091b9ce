// Pages "tags" (an editable set with three chips and the add chip, and a read-only set), "publish-preview" and
// "publish-preview-update" (published file id 123): the profile dialogs' tag sets and the publish preview.
#include <QLabel>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/TagsSetWidget.h"

namespace {

const QStringList GAME_TAGS{"Euro Truck Simulator 2", "DCS World", "Microsoft Flight Simulator", "Assetto Corsa",
                            "Elite Dangerous", "Other"};

std::unique_ptr<QWidget> _tagsPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    std::unique_ptr<QWidget> window = makePageWindow();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(new QLabel("Editable", window.get()));
    layout->addWidget(new TagsSetWidget({"Euro Truck Simulator 2", "DCS World", "Assetto Corsa"}, GAME_TAGS, true,
                                        window.get()));
    layout->addWidget(new QLabel("Read-only", window.get()));
    layout->addWidget(new TagsSetWidget({"Racing", "Simulation"}, {"Racing", "Simulation", "Flight"}, false,
                                        window.get()));
    layout->addStretch();
    window->resize(420, 220);
    return window;
}

// The dialog is the page window itself, so the grab shows it; without a parent it centres on the primary screen.
std::unique_ptr<QWidget> _publishPreviewPage(bool is_update)
{
    galleryEnsureProductInfo();
    std::optional<InGameCameraProfileSteamWorkshopInfo> workshop;
    if (is_update)
        workshop = InGameCameraProfileSteamWorkshopInfo(123);
    const InGameCameraProfileInfo info(
        InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("Race")), "Race", true,
        InGameCameraProfileMetadata("Quick turns for racing, a calm view on long straights.", "Orvel",
                                    {"Euro Truck Simulator 2", "Assetto Corsa"}, {"Racing", "Simulation"}),
        workshop);
    return std::make_unique<ProfileUploadPreviewDialog>(info, is_update);
}

GalleryPageRegistration _tags("tags", _tagsPage);
GalleryPageRegistration _publish("publish-preview", [](const GalleryContext&) { return _publishPreviewPage(false); });
GalleryPageRegistration _update("publish-preview-update",
                                [](const GalleryContext&) { return _publishPreviewPage(true); });

}   // namespace
