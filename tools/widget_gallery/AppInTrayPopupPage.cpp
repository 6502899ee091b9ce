// The popup telling that the application keeps running in the tray; the close click is printed.
#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/AppInTrayPopupWidget.h"

namespace {

std::unique_ptr<QWidget> _appInTrayPopupPage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto popup = std::make_unique<AppInTrayPopupWidget>(nullptr);
    popup->setWindowTitle("Gallery: app-in-tray-popup");
    QObject::connect(popup.get(), &AppInTrayPopupWidget::closeClicked, [](bool dont_show_again) {
        galleryPrint(QString("close clicked dont_show_again=%1").arg(dont_show_again ? "true" : "false"));
    });
    context.trace(popup.get());
    return popup;
}

GalleryPageRegistration _registration("app-in-tray-popup", _appInTrayPopupPage);

}   // namespace
