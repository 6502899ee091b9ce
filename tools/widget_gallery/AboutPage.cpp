// The about page of the settings window: version with build, the credits row and the legal line.
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/AboutSettingsWidget.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"

namespace {

std::unique_ptr<QWidget> _aboutPage(const GalleryContext& context)
{
    // The variant's own facts, so the version and build read as the product's.
    if (!Info::is_initialized())
        Info::initialize(AppInfo());
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: about-page");
    auto* page = makeSettingsPage<AboutSettingsWidget>(window.get());
    QObject::connect(page, &AboutSettingsWidget::privacyPolicyClicked, [] { galleryPrint("privacy policy clicked"); });
    QObject::connect(page, &AboutSettingsWidget::termsOfServiceClicked,
                     [] { galleryPrint("terms of service clicked"); });
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(page);
    window->resize(720, 400);
    context.trace(page);
    return window;
}

GalleryPageRegistration _registration("about-page", _aboutPage);

}   // namespace
