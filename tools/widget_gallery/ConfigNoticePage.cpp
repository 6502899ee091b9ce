// The configuration-required notice of the tooltip panel, reporting missing devices.
#include <QPushButton>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/GUI/ConfigurationRequiredWidget.h"

namespace {

std::unique_ptr<QWidget> _configNoticePage(const GalleryContext& context)
{
    galleryEnsureVariantTexts();
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: config-notice");
    auto* notice = new ConfigurationRequiredWidget(window.get());
    notice->setMissingRequiredSetting(RequiredSetting::DEVICES);
    QObject::connect(notice->_quick_setup_button, &QPushButton::clicked, [] { galleryPrint("guided setup clicked"); });
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(notice);
    layout->addStretch();
    window->resize(330, 260);
    context.trace(notice);
    return window;
}

GalleryPageRegistration _registration("config-notice", _configNoticePage);

}   // namespace
