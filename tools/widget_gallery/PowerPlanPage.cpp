// Page of the power plan chooser alone.
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/PowerPlanWidget.h"

namespace {

std::unique_ptr<QWidget> _powerPlanPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    auto window = makePageWindow();
    window->resize(560, 300);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new PowerPlanWidget(window.get()));
    layout->addStretch();
    return window;
}

GalleryPageRegistration _registration("power-plan", _powerPlanPage);

}   // namespace
