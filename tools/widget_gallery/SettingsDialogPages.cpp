// The settings window, filled once with a complete record of plain values, without and with the privacy notice.
#include "GalleryPages.h"
#include "GallerySettings.h"
#include "GallerySettingsWindow.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"

namespace {

std::unique_ptr<QWidget> _settingsDialogPage(const GalleryContext& context, bool show_privacy_info_once,
                                             const QString& name)
{
    galleryEnsureProductInfo();
    // Outlives the window: the pages keep a pointer to it.
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();
    auto dialog = gallerySettingsWindow(name, localized_ui_strings, gallerySettings(), show_privacy_info_once);
    context.trace(dialog.get());
    // Placed as the tray's settings item places it, fitted into a small screen.
    if (!context.pos)
        dialog->attemptShowNormalOnPrimary(dialog->width(), dialog->height());
    return dialog;
}

GalleryPageRegistration _registration("settings-dialog", [](const GalleryContext& context) {
    return _settingsDialogPage(context, false, "settings-dialog");
});
GalleryPageRegistration _registration_privacy("settings-dialog-privacy", [](const GalleryContext& context) {
    return _settingsDialogPage(context, true, "settings-dialog-privacy");
});

}   // namespace
