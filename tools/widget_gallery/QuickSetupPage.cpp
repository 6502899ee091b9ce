// Pages "quick-setup" and "quick-setup-done": the first-run wizard as the application shows it (normal, centred on
// the primary screen), without the privacy notice, filled with the records a first run starts from, the platform's
// screens and the synthetic scenario's camera list; the second page moves it to its last step.
#include <QGuiApplication>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Variant/Common/variant_app_color_definitions.h"
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace {

TrackerSettingsConfig _firstRunTracker()
{
    const CameraSettingsConfig camera(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                                   NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                      "", 0.0, CameraPosition::Top);
    return TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                                 TrackedEyesUsage::USE_BOTH_EYES, camera, 30);
}

HotkeysSettingsConfig _firstRunHotkeys()
{
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeyActionHotkeys no_hotkeys(none, none, none);
    const HotkeySpecification recentre{
        GameInputDeviceKind::Keyboard,
        static_cast<int>(SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE())};
    return HotkeysSettingsConfig(HotkeyActionHotkeys(recentre, none, none), no_hotkeys, no_hotkeys, no_hotkeys,
                                 no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys);
}

// The platform's screens side by side at 96 dpi, as the placement page draws them.
void _feedScreens(QuickSetupDialog& wizard)
{
    QList<QPointer<QScreen>> screens;
    ScreenLayoutsMm layouts;
    double left_mm = 0.0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->size();
        const QRectF rect(left_mm, 0.0, size.width() * 25.4 / 96.0, size.height() * 25.4 / 96.0);
        screens.append(screen);
        layouts.insert(screen, rect);
        left_mm += rect.width();
    }
    wizard.updateScreensStatus(screens, layouts);
}

std::unique_ptr<QWidget> _quickSetupPage(const GalleryContext& context, std::optional<PanelIndex> step)
{
    galleryEnsureProductInfo();
    if (!Info::has_colors())
        Info::initialize_colors_module(variant_tandel::StylesheetColors(), CommonStyleSheetColors());
    // Outlive the window: the wizard keeps the texts, and its recentre editor captures through the manager.
    static LocalizedUIStrings* const localized = new LocalizedUIStrings();
    static GlobalHotkeysManager* const manager = new GlobalHotkeysManager(localized->global_hotkeys_manager_ui_strings);
    (void)manager;
    auto wizard = std::make_unique<QuickSetupDialog>(*localized, false);
    _feedScreens(*wizard);
    wizard->updateWithUserSettings(_firstRunTracker(), _firstRunHotkeys());
    wizard->updateCamerasList({CameraDescription("SYN-WEBCAM-0001", "SYN-WEBCAM-0001",
                                                 {"640x480@30", "1280x720@30", "1280x720@60"}),
                               CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})});
    wizard->setMainScreenAvailable(true);
    context.trace(wizard.get());
    if (context.pos) {
        wizard->move(*context.pos);
        wizard->show();
    } else {
        wizard->attemptShowNormalOnPrimary();
    }
    if (step)
        wizard->quickSetupIndex()->setPanelIndex(*step);
    return wizard;
}

GalleryPageRegistration _registration("quick-setup", [](const GalleryContext& context) {
    return _quickSetupPage(context, std::nullopt);
});
GalleryPageRegistration _registration_done("quick-setup-done", [](const GalleryContext& context) {
    return _quickSetupPage(context, PanelIndex::DONE);
});

}   // namespace
