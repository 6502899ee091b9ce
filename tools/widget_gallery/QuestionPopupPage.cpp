// Page of the question popup, as the FreeTrack notice uses it: two buttons and a don't-show-again box.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/QuestionPopupDialog.h"

namespace {

std::unique_ptr<QWidget> _questionPopupPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto popup = std::make_unique<QuestionPopupDialog>(
        nullptr, "Your system configuration has changed. Manage the tracker settings to reconfigure",
        "Gallery: question-popup", "Ignore", "Manage", QString("Don't show again"), false);
    popup->setWindowTitle("Gallery: question-popup");
    popup->setSignalFocusOut(false);
    context.trace(popup.get());
    return popup;
}

GalleryPageRegistration _registration("question-popup", _questionPopupPage);

}   // namespace
