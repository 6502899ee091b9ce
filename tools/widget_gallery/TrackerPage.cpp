// Pages of the camera and tracker page, filled with the first-run tracker and hotkey settings, the platform's
// screens and a game connection status; the detailed page also shows the head filter's parameter rows.
#include <QDialog>
#include <QScrollArea>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "GalleryScreenLayouts.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/GUI/TrackerSettingsWidget.h"

namespace {

// The values a first start stores.
TrackerSettingsConfig _firstRunTracker()
{
    const auto& constants = SettingsConstants::live();
    return TrackerSettingsConfig(constants.HEAD_TRACKING_FILTERING_DEFAULT_VALUE(),
                                 constants.GAZE_TRACKING_FILTERING_DEFAULT_VALUE(), -1.0, -1.0, -1.0, -1.0, 1.8, 1.0,
                                 11.0, 10.0, -1.0, 0.0, TrackedEyesUsage::USE_BOTH_EYES,
                                 CameraSettingsConfig(DeviceConfig("", "", true, "", false, NetworkConnectionMode::Hotspot,
                                                                 NETWORK_TRACKER_DEFAULT_MANUAL_IP), "", 0.0, CameraPosition::Top),
                                 constants.ONE_POINT_CALIBRATION_OVERLAY_OPACITY_DEFAULT_VALUE());
}

HotkeysSettingsConfig _firstRunHotkeys()
{
    const HotkeyActionHotkeys empty(HOTKEY_INVALID_SPECIFICATION, HOTKEY_INVALID_SPECIFICATION,
                                    HOTKEY_INVALID_SPECIFICATION);
    return HotkeysSettingsConfig(UserSettingsManager::_default_keyboard_hotkey_action_hotkeys(
                                     SettingsConstants::live().HOTKEY_DEFAULT_QUICK_CALIBRATION_NATIVE_CODE()),
                                 empty, empty, empty, empty, empty, empty, empty, empty, empty);
}

// Owns the texts and the hotkeys manager the key chips read their labels through, and removes the page before them.
class TrackerGalleryWindow : public QDialog
{
public:
    explicit TrackerGalleryWindow(bool detailed)
    {
        setWindowFlags(Qt::Window);
        resize(620, 900);
        galleryEnsureProductInfo();
        _texts = std::make_unique<LocalizedUIStrings>();
        _manager = std::make_unique<GlobalHotkeysManager>(_texts->global_hotkeys_manager_ui_strings);
        auto* layout = new QVBoxLayout(this);
        _area = new QScrollArea(this);
        _area->setWidgetResizable(true);
        auto* page = makeSettingsPage<TrackerSettingsWidget>(_texts.get(), detailed, nullptr);
        const auto [screens, layouts] = galleryScreensAt96Dpi();
        page->updateScreensStatus(screens, layouts);
        page->updateWithUserSettings(_firstRunTracker(), _firstRunHotkeys());
        page->updateCurrentGameConnectionStatus(false, "Default", GameCameraOutputMode::OPENTRACK_UDP);
        _area->setWidget(page);
        layout->addWidget(_area);
    }

    ~TrackerGalleryWindow() override { delete _area; }

private:
    std::unique_ptr<LocalizedUIStrings> _texts;
    std::unique_ptr<GlobalHotkeysManager> _manager;
    QScrollArea* _area = nullptr;
};

std::unique_ptr<QWidget> _trackerPage(bool detailed)
{
    return std::make_unique<TrackerGalleryWindow>(detailed);
}

GalleryPageRegistration _registration("tracker-page", [](const GalleryContext&) { return _trackerPage(false); });
GalleryPageRegistration _registration_detailed("tracker-page-detailed",
                                               [](const GalleryContext&) { return _trackerPage(true); });

}   // namespace
