// The hotkeys and productivity pages in the settings window, filled from a fresh user settings store (its first-run
// values) over the scripted input detector, and the input-access notice box on its own.
#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <corvane/input/scripted_detector.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/Backend/UserSettingsManager.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/MainWindow_store.h"
#include "Hushlens/GUI/SettingsDialog.h"

namespace {

using corvane::input::KeyboardBackendKind;
using main_window_store::stored_bool;
using main_window_store::stored_int;
using main_window_store::stored_text;

// What lives as long as the page: a scratch store folder, the texts and the hotkeys manager the widgets use.
struct HotkeysGalleryWorld {
    QTemporaryDir folder;
    std::unique_ptr<LocalizedUIStrings> texts;
    std::unique_ptr<GlobalHotkeysManager> manager;
};

HotkeysGalleryWorld& _world(KeyboardBackendKind backend)
{
    static HotkeysGalleryWorld* const world = [backend] {
        galleryEnsureProductInfo();
        auto* created = new HotkeysGalleryWorld();   // left to the end of the run: the pages keep pointers
        namespace script = corvane::input::testing;
        script::use_scripted_backend(true);
        script::set_keyboard_backend(backend);
        script::wait_idle();
        created->texts = std::make_unique<LocalizedUIStrings>();
        created->manager = std::make_unique<GlobalHotkeysManager>(created->texts->global_hotkeys_manager_ui_strings);
        UserSettingsManager::instance(created->folder.path().toStdString(),
                                      UserSettingsManager::ConfigureBackwardsCompatibilitySettings(),
                                      std::string("gallery"));
        return created;
    }();
    return *world;
}

HotkeysSettingsConfig _stored_hotkeys(UserSettingsManager& store)
{
    const auto load = [&store](const char* property) {
        const UserSettingsManager::ConvertedValue value = store.getProperty(property);
        if (const auto* hotkeys = std::get_if<HotkeyActionHotkeys>(&value))
            return *hotkeys;
        return UserSettingsManager::_storage_value_to_hotkey_action_hotkeys({});
    };
    using U = UserSettingsManager;
    return HotkeysSettingsConfig(load(U::HotkeyQuickRecalibrationActionHotkeys), load(U::HotkeyTogglePrivacyViewActionHotkeys),
                                 load(U::HotkeyOpenTrayActionHotkeys), load(U::HotkeyMouseWarpingActionHotkeys),
                                 load(U::HotkeyToggleInGameCameraActiveActionHotkeys),
                                 load(U::HotkeyToggleInGameCameraZeroedActionHotkeys),
                                 load(U::HotkeyToggleEyeTrackingOverlayActionHotkeys),
                                 load(U::HotkeyToggleInGameCameraEyeTrackingEnabledActionHotkeys),
                                 load(U::HotkeyToggleInGameCameraHeadTrackingEnabledActionHotkeys),
                                 load(U::HotkeyToggleTrackerActionHotkeys));
}

ProductivityAndPrivacySettingsConfig _stored_productivity(UserSettingsManager& store)
{
    using U = UserSettingsManager;
    return ProductivityAndPrivacySettingsConfig(
        stored_bool(store, U::WindowSwitchingEnabled), stored_bool(store, U::MouseJumpEnabled),
        stored_bool(store, U::MouseWarpingEnabled), stored_int(store, U::WindowSwitchingDelay),
        static_cast<MouseJumpDestinationMode>(stored_int(store, U::MouseJumpMode)),
        static_cast<MouseJumpVisualizationMode>(stored_int(store, U::MouseJumpPreviousVisualizationMode)),
        stored_bool(store, U::MouseWarpingWarpOnTouchpadTouch), stored_bool(store, U::PrivacyViewEnabled),
        TextEnum<PrivacyMode>::fromString(stored_text(store, U::EffectMode)).value_or(PrivacyMode::Blur),
        TextEnum<VisibleAreaMode>::fromString(stored_text(store, U::EffectShape)).value_or(VisibleAreaMode::Circular),
        stored_bool(store, U::PresenceDetectionEnabled), stored_int(store, U::EffectBlurIntensity),
        stored_int(store, U::EffectBlurFade), stored_int(store, U::EffectDimIntensity), stored_int(store, U::EffectDimFade),
        stored_int(store, U::EffectRectangleWidth), stored_int(store, U::EffectRectangleHeight),
        stored_int(store, U::EffectDiameter), stored_int(store, U::SystemLockTimeout));
}

std::unique_ptr<QWidget> _settingsPage(const GalleryContext& context, const QString& name, KeyboardBackendKind backend,
                                       SettingsContentTabEnum tab)
{
    HotkeysGalleryWorld& world = _world(backend);
    UserSettingsManager& store = UserSettingsManager::instance();
    auto dialog = std::make_unique<SettingsDialog>(nullptr, world.texts.get(), false);
    dialog->setWindowTitle("Gallery: " + name);
    dialog->updateWithUserSettings(SettingsConfig(std::nullopt, std::nullopt, _stored_hotkeys(store), std::nullopt,
                                                  std::nullopt, std::nullopt, _stored_productivity(store)));
    dialog->setCurrentTab(tab);
    dialog->resize(1300, 800);
    context.trace(dialog.get());
    return dialog;
}

GalleryPageRegistration _hotkeys("hotkeys-page", [](const GalleryContext& context) {
    return _settingsPage(context, "hotkeys-page", KeyboardBackendKind::LinuxXRecord, SettingsContentTabEnum::Hotkeys);
});
GalleryPageRegistration _hotkeys_inapp("hotkeys-page-inapp", [](const GalleryContext& context) {
    return _settingsPage(context, "hotkeys-page-inapp", KeyboardBackendKind::InApp, SettingsContentTabEnum::Hotkeys);
});
GalleryPageRegistration _productivity("productivity-page", [](const GalleryContext& context) {
    return _settingsPage(context, "productivity-page", KeyboardBackendKind::LinuxXRecord,
                         SettingsContentTabEnum::ProductivityAndPrivacy);
});

GalleryPageRegistration _input_access_box("input-access-box", [](const GalleryContext& context) {
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: input-access-box");
    auto* layout = new QVBoxLayout(window.get());
    InputAccessInfoBoxWidget::Options options;
    options.commands = QStringList{"first command", "second command"};
    options.action_text = QStringLiteral("Act");
    options.action_callback = [] { galleryPrint("input-access-box action"); };
    options.learn_more_text = QStringLiteral("More");
    options.learn_more_callback = [] { galleryPrint("input-access-box learn more"); };
    options.add_close_button = true;
    options.severity = QStringLiteral("warning");
    auto* box = new InputAccessInfoBoxWidget("Message", options, window.get());
    layout->addWidget(box);
    layout->addStretch();
    window->resize(560, 300);
    context.trace(window.get());
    return window;
});

}   // namespace
