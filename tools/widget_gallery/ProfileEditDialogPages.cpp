// Pages "profile-edit-add", "profile-edit-duplicate" (current name "Race", "Race Copy" taken) and
// "profile-edit-delete": the profile edit dialog on its own.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/ProfileEditDialog.h"

namespace {

// The dialog is the page window itself, so the grab shows it; without a parent it centres on the primary screen.
std::unique_ptr<QWidget> _profileEditPage(const GalleryContext&, ProfileEditAction action, const QStringList& existing,
                                          const std::optional<QString>& current)
{
    galleryEnsureProductInfo();
    std::optional<InGameCameraProfileId> id;
    std::optional<InGameCameraProfileMetadata> metadata;
    if (current) {
        id = InGameCameraProfileId(InGameCameraProfileSource::LOCAL, current->toStdString());
        metadata = InGameCameraProfileMetadata("Quick turns for racing.", "Orvel", {"Euro Truck Simulator 2"},
                                               {"Racing"});
    }
    return std::make_unique<ProfileEditDialog>(action, existing, QStringList{"Euro Truck Simulator 2", "DCS World"},
                                               QStringList{"Racing", "Flight"}, id, current, metadata);
}

GalleryPageRegistration _add("profile-edit-add", [](const GalleryContext& context) {
    return _profileEditPage(context, ProfileEditAction::ADD, {"Default Profile"}, std::nullopt);
});
GalleryPageRegistration _duplicate("profile-edit-duplicate", [](const GalleryContext& context) {
    return _profileEditPage(context, ProfileEditAction::DUPLICATE, {"Race", "Race Copy"},
                            QString("Race"));
});
GalleryPageRegistration _delete("profile-edit-delete", [](const GalleryContext& context) {
    return _profileEditPage(context, ProfileEditAction::DELETE, {"Race"}, QString("Race"));
});

}   // namespace
