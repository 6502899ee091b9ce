#pragma once
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/GUI/SystemSettingsWidget.h"

// The graphics device the system page offers for the store's default, as the start-up writes it back to the store.
inline std::string galleryGraphicsDevice()
{
    const GraphicsDeviceSelectionUIMapping devices;
    return devices.getGuidFromUIArrayIndex(devices.getUIArrayIndexFromGuid(GraphicsDevice::DEFAULT_GPU_GUID));
}

// The settings window's record in the gallery: a complete record of plain values. The language look test fills the
// window with the same record, so its findings are what the gallery's grabs show.
inline SettingsConfig gallerySettings()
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
        SystemSettingsConfig(PowerMode::HighPerformance, galleryGraphicsDevice(), false, true, "System Default"), hotkeys,
        GazeOverlaySettingsConfig(false, false, 123, 97, 255, 128, 5),
        InGameCameraSettingsConfig(InGameCameraProfileId(InGameCameraProfileSource::MEMORY, std::string("Default Profile"))),
        GameConnectionsSettingsConfig(GameCameraOutputMode::OPENTRACK_UDP, 4242, NPClientInterfaceMode::NOT_INSTALLED),
        ProductivityAndPrivacySettingsConfig(true, true, false, 300, MouseJumpDestinationMode::NewScreenCenter,
                                             MouseJumpVisualizationMode::NoVisualization, false, false,
                                             PrivacyMode::Blur, VisibleAreaMode::Circular, false, 50, 20, 50, 20, 50,
                                             50, 50, 10));
}
