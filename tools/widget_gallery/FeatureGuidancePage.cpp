// The setup guide window with three cards added A, B, C (C stands on top) and the don't-show-again box.
#include <QCheckBox>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"

namespace {

std::unique_ptr<QWidget> _featureGuidancePage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto dialog = std::make_unique<FeatureGuidanceDialog>("Eye Tracking Overlay", true);
    for (const char* name : {"A", "B", "C"}) {
        const QString title(name);
        dialog->addFeatureCardToTop(title, "What card " + title + " explains, in a few lines.", "Try " + title,
                                    ":/Icons/orvel_in_tray.gif",
                                    [title] { galleryPrint("card " + title + " clicked"); }, title == "B");
    }
    dialog->_dont_show_again_checkbox->setChecked(true);
    QObject::connect(dialog.get(), &FeatureGuidanceDialog::aboutToCloseWithDontShowThisAgain,
                     [] { galleryPrint("about to close with dont show this again"); });
    dialog->resize(1280, 790);
    dialog->setShadowEffectEnabled(false);
    context.trace(dialog.get());
    // Placed as the program places it, fitted into a small screen.
    if (!context.pos)
        dialog->attemptShowNormalOnPrimary(dialog->width(), dialog->height());
    return dialog;
}

GalleryPageRegistration _registration("feature-guidance", _featureGuidancePage);

}   // namespace
