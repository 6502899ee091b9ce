// Page of the question popup with the optional don't-show-again box, as the FreeTrack notice uses it.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"

namespace {

std::unique_ptr<QWidget> _questionPopupPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto popup = std::make_unique<QuestionPopupDialog>(
        nullptr, "Your system configuration has changed. Manage the tracker settings to reconfigure",
        "Orvel Eye Zevarez is disabled", "Ignore", "Manage", QString("Don't show this again"), false);
    popup->setWindowTitle("Gallery: questionpopup");
    popup->setSignalFocusOut(false);
    context.trace(popup.get());
    return popup;
}

GalleryPageRegistration _registration("questionpopup", _questionPopupPage);

}   // namespace
