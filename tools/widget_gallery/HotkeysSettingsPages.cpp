// The hotkeys and productivity pages in the settings window, filled from a fresh user settings store (the
// application's first fill) over the scripted input detector, and the input-access notice box on its own.
#include <memory>

#include <QCoreApplication>
#include <QVBoxLayout>

#include <corvane/input/scripted_detector.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "GallerySettingsWindow.h"
#include "GalleryStore.h"
#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"

namespace {

using corvane::input::KeyboardBackendKind;

// What lives as long as the page: the texts and the hotkeys manager the widgets use.
struct HotkeysGalleryWorld {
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
        return created;
    }();
    return *world;
}

std::unique_ptr<QWidget> _settingsPage(const GalleryContext& context, const QString& name, KeyboardBackendKind backend,
                                       SettingsContentTabEnum tab)
{
    HotkeysGalleryWorld& world = _world(backend);
    auto dialog = gallerySettingsWindow(name, world.texts.get(), galleryFirstFill(world.manager.get()));
    dialog->setCurrentTab(tab);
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
