// Page "progress-bar": the wizard's six steps in the wizard's colours, moved on to the third step (uid 2), so the
// row shows reached, current and coming steps.
#include <QVBoxLayout>

#include "Common/GUI/WizardProgressBar.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

std::unique_ptr<QWidget> _progressBarPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    if (!Info::has_colors())
        Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: progress-bar");
    auto* layout = new QVBoxLayout(window.get());
    auto* bar = new WizardProgressBar(QuickSetupDialog::_createProgressBarSteps(),
                                      QColor(Info::Colors().QuickSetupProgressBarActiveColor()),
                                      QColor(Info::Colors().QuickSetupProgressBarInactiveColor()), window.get());
    bar->setFixedWidth(900);
    bar->setCurrentStep(1);
    bar->setCurrentStep(2);
    layout->addWidget(bar);
    window->resize(940, 100);
    return window;
}

GalleryPageRegistration _registration("progress-bar", _progressBarPage);

}   // namespace
