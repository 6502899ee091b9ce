// The settings window, filled once with a complete record of plain values, without and with the privacy notice.
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsDialog.h"

namespace {

SettingsConfig _gallerySettings()
{
    const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
    const HotkeyActionHotkeys no_hotkeys(none, none, none);
    const HotkeysSettingsConfig hotkeys(HotkeyActionHotkeys(HotkeySpecification{GameInputDeviceKind::Keyboard, 54},
                                                            none, none),
                                        no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys,
                                        no_hotkeys, no_hotkeys, no_hotkeys);
    const CameraSettingsConfig camera(DeviceConfig("SYN-WEBCAM-0001", "Synthetic webcam", true, "640x480@30", false,
                                                   NetworkConnectionMode::Hotspot, NETWORK_TRACKER_DEFAULT_MANUAL_IP),
                                      "", 0.0, CameraPosition::Top);
    return SettingsConfig(
        TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                              TrackedEyesUsage::USE_BOTH_EYES, camera, 30),
        SystemSettingsConfig(PowerMode::HighPerformance, "", false, true, "System Default"), hotkeys,
        GazeOverlaySettingsConfig(false, false, 123, 97, 255, 128, 5),
        InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, std::string("default"))),
        GameConnectionsSettingsConfig(GameCameraOutputMode::OPENTRACK_UDP, 4242, NPClientInterfaceMode::NOT_INSTALLED),
        ProductivityAndPrivacySettingsConfig(true, true, false, 300, MouseJumpDestinationMode::NewScreenCenter,
                                             MouseJumpVisualizationMode::NoVisualization, false, false,
                                             PrivacyMode::Blur, VisibleAreaMode::Circular, false, 50, 20, 50, 20, 400,
                                             300, 300, 10));
}

std::unique_ptr<QWidget> _settingsDialogPage(const GalleryContext& context, bool show_privacy_info_once,
                                             const QString& name)
{
    galleryEnsureProductInfo();
    // Outlives the window: the pages keep a pointer to it.
    static LocalizedUIStrings* const localized_ui_strings = new LocalizedUIStrings();
    auto dialog = std::make_unique<SettingsDialog>(nullptr, localized_ui_strings, show_privacy_info_once);
    dialog->setWindowTitle("Gallery: " + name);
    dialog->updateWithUserSettings(_gallerySettings());
    dialog->resize(1300, 800);
    context.trace(dialog.get());
    return dialog;
}

GalleryPageRegistration _registration("settings-dialog", [](const GalleryContext& context) {
    return _settingsDialogPage(context, false, "settings-dialog");
});
GalleryPageRegistration _registration_privacy("settings-dialog-privacy", [](const GalleryContext& context) {
    return _settingsDialogPage(context, true, "settings-dialog-privacy");
});

}   // namespace
