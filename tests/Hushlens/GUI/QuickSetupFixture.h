#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <corvane/input/scripted_detector.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Corvane/Core/engine_utils/oculith_kz_stream.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/QuickSetupDialog.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/ScratchFolder.h"

// A scratch HOME, the product facts, the application's texts and the hotkeys manager the recentre editor captures
// through (over the scripted input backend). Widgets made in a test are gone before the manager.
class QuickSetupTest : public orvel_test::ScratchHomeTest
{
protected:
    QuickSetupTest()
    {
        orvel_test::ensure_thin_windows_info();
        corvane::input::testing::reset();
        corvane::input::testing::use_scripted_backend(true);
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(_scratch / "no-package");
        localized = std::make_unique<LocalizedUIStrings>();
        manager = std::make_unique<GlobalHotkeysManager>(localized->global_hotkeys_manager_ui_strings);
    }
    ~QuickSetupTest() override
    {
        corvane::input::testing::wait_idle();
        QCoreApplication::processEvents();
        manager.reset();
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::nullopt);
        corvane::input::testing::reset();
    }

    static HotkeySpecification key(int native_code)
    {
        return HotkeySpecification{GameInputDeviceKind::Keyboard, native_code};
    }

    static HotkeySpecification default_recentre_key()
    {
        return key(static_cast<int>(SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE()));
    }

    static DeviceConfig webcam(const std::string& unique_id = "SYN-WEBCAM-0001")
    {
        return DeviceConfig(unique_id, unique_id, true, "640x480@30", false, NetworkConnectionMode::Hotspot,
                            NETWORK_TRACKER_DEFAULT_MANUAL_IP);
    }

    static CameraSettingsConfig camera(const DeviceConfig& device, const std::string& main_screen_uid = "",
                                       double camera_tilt = 0.0, CameraPosition position = CameraPosition::Top)
    {
        return CameraSettingsConfig(device, main_screen_uid, camera_tilt, position);
    }

    static TrackerSettingsConfig tracker(const std::optional<CameraSettingsConfig>& camera_settings)
    {
        return TrackerSettingsConfig(50, 40, -1.0, -1.0, -1.0, -1.0, 1.8, 1.0, 11.0, 10.0, -1.0, 0.0,
                                     TrackedEyesUsage::USE_BOTH_EYES, camera_settings, 30);
    }

    static HotkeysSettingsConfig hotkeys(const HotkeySpecification& first, const HotkeySpecification& second,
                                         const HotkeySpecification& third)
    {
        const HotkeySpecification none = HOTKEY_INVALID_SPECIFICATION;
        const HotkeyActionHotkeys no_hotkeys(none, none, none);
        return HotkeysSettingsConfig(HotkeyActionHotkeys(first, second, third), HotkeyActionHotkeys(key(9), none, none),
                                     no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys, no_hotkeys,
                                     no_hotkeys, no_hotkeys);
    }

    // The synthetic scenario's webcam and the phone app, as the backend lists them.
    static std::vector<CameraDescription> cameras()
    {
        return {CameraDescription("SYN-WEBCAM-0001", "SYN-WEBCAM-0001", {"640x480@30", "1280x720@30", "1280x720@60"}),
                CameraDescription(IOS_DEVICE_KZ_GUID, IOS_APP_DEVICE_FRIENDLY_NAME, {})};
    }

    std::unique_ptr<LocalizedUIStrings> localized;
    std::unique_ptr<GlobalHotkeysManager> manager;
};

// Every signal of a step controller as one line each, in emission order.
class QuickSetupIndexRecorder
{
public:
    explicit QuickSetupIndexRecorder(QuickSetupIndex& index)
    {
        const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
        QObject::connect(&index, &QuickSetupIndex::panelIndexChanged, &_context, [this](PanelIndex panel) {
            lines << QString("panel %1").arg(static_cast<int>(panel));
        });
        QObject::connect(&index, &QuickSetupIndex::calibrationCalled, &_context,
                         [this] { lines << "calibration"; });
        QObject::connect(&index, &QuickSetupIndex::requestTracking, &_context,
                         [this, flag](const TrackingRequest& request) {
            lines << "tracking " + flag(request.for_user_feedback) + flag(request.for_gaming)
                         + flag(request.show_overlay);
        });
        QObject::connect(&index, &QuickSetupIndex::requestSaveSettings, &_context, [this] { lines << "save"; });
        QObject::connect(&index, &QuickSetupIndex::enableHotkeys, &_context,
                         [this, flag](bool enable) { lines << "hotkeys " + flag(enable); });
        QObject::connect(&index, &QuickSetupIndex::finished, &_context, [this] { lines << "finished"; });
    }

    std::string joined() const { return lines.join(", ").toStdString(); }

    QStringList lines;

private:
    QObject _context;   // the connections end with the recorder
};
