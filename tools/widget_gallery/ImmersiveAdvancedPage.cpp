// Page "immersive-advanced": the settings window on its Immersive Camera tab, filled with the application's first
// fill, in the advanced view and scrolled to the page's foot, where the output section is.
#include <QScrollArea>
#include <QScrollBar>

#include "Common/GUI/DropPushButton.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "GallerySettingsWindow.h"
#include "GalleryStore.h"
#include "Hushlens/GUI/InGameCameraSettingsWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"

namespace {

std::unique_ptr<QWidget> _immersiveAdvancedPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();   // the pages keep it
    auto dialog = gallerySettingsWindow("immersive-advanced", localized_ui_strings, galleryFirstFill());
    dialog->setCurrentTab(SettingsContentTabEnum::InGameCamera);
    InGameCameraSettingsWidget* page = dialog->_in_game_camera_settings_widget;
    page->_show_advanced_settings_button->click();
    QWidget* ancestor = page->parentWidget();
    while (ancestor != nullptr && qobject_cast<QScrollArea*>(ancestor) == nullptr)
        ancestor = ancestor->parentWidget();
    if (auto* scroll_area = qobject_cast<QScrollArea*>(ancestor)) {
        // Held at the foot while the page's layout settles, however many turns that takes.
        QScrollBar* bar = scroll_area->verticalScrollBar();
        QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int maximum) { bar->setValue(maximum); });
    }
    context.trace(dialog.get());
    return dialog;
}

GalleryPageRegistration _registration("immersive-advanced", _immersiveAdvancedPage);

}   // namespace
