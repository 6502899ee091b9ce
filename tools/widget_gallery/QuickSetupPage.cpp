// Page of the first-run set-up wizard, shown as the application shows it: normal, centred on the primary screen.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/QuickSetupDialog.h"

namespace {

// The wizard keeps the texts it is given for its whole life.
class GalleryQuickSetupDialog : public QuickSetupDialog
{
public:
    explicit GalleryQuickSetupDialog(std::unique_ptr<LocalizedUIStrings> localized)
        : QuickSetupDialog(*localized, true)
        , _localized(std::move(localized))
    {
    }

private:
    std::unique_ptr<LocalizedUIStrings> _localized;
};

std::unique_ptr<QWidget> _quickSetupPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    auto wizard = std::make_unique<GalleryQuickSetupDialog>(std::make_unique<LocalizedUIStrings>());
    context.trace(wizard.get());
    if (context.pos) {
        wizard->move(*context.pos);
        wizard->show();
    } else {
        wizard->attemptShowNormalOnPrimary();
    }
    return wizard;
}

GalleryPageRegistration _registration("quick-setup", _quickSetupPage);

}   // namespace
