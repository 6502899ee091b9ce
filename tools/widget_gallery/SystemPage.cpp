// Page of the system settings page, filled with the first-run system settings.
#include <QScrollArea>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"
#include "Hushlens/UIStrings.h"

namespace {

std::unique_ptr<QWidget> _systemPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    auto window = makePageWindow();
    window->resize(620, 760);
    auto* layout = new QVBoxLayout(window.get());
    auto* area = new QScrollArea(window.get());
    area->setWidgetResizable(true);
    auto* page = makeSettingsPage<SystemSettingsWidget>(nullptr);
    page->updateWithUserSettings(SystemSettingsConfig(PowerMode::SystemDetermined, "", false, false,
                                                      UIStrings::LOCALIZATION_DEFAULT_LANGUAGE().toStdString()));
    area->setWidget(page);
    layout->addWidget(area);
    return window;
}

GalleryPageRegistration _registration("system-page", _systemPage);

}   // namespace
