#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <QCoreApplication>

#include <corvane/input/scripted_detector.h>

#include "Common/GUI/HotkeyLabelWidget.h"
#include "Common/GUI/ModifiableHotkeyWidget.h"
#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "tests/support/ScratchFolder.h"

// Key labels from a table the test may change; counts re-reads.
class HotkeyWidgetsTestKeymap : public _KeymapProvider
{
public:
    HotkeyWidgetsTestKeymap() { _ready.store(true); }
    void refresh() override
    {
        std::lock_guard held(_lock);
        ++_refreshes;
    }
    std::string key_label(int code) override
    {
        std::lock_guard held(_lock);
        const auto found = _labels.find(code);
        return found != _labels.end() ? found->second : "";
    }
    void set_label(int code, const std::string& label)
    {
        std::lock_guard held(_lock);
        _labels[code] = label;
    }
    int refreshes()
    {
        std::lock_guard held(_lock);
        return _refreshes;
    }

private:
    std::mutex _lock;   // guards everything below
    std::map<int, std::string> _labels{{37, "k"}, {45, "x"}, {30, "a"}, {88, "F12"}, {13, "+"}};
    int _refreshes = 0;
};

// A scratch HOME, the scripted detector, a table keymap and the hotkeys manager the widgets fetch.
class HotkeyWidgetsFixture : public orvel_test::ScratchHomeTest
{
protected:
    HotkeyWidgetsFixture()
    {
        corvane::input::testing::reset();
        corvane::input::testing::use_scripted_backend(true);
        keyboard_display_keymap_testing::reset();
        _set_provider_if_unset(keymap);
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(_scratch / "no-package");
        manager = std::make_unique<GlobalHotkeysManager>(GlobalHotkeysManagerUIStrings{});
    }
    ~HotkeyWidgetsFixture() override
    {
        corvane::input::testing::wait_idle();
        QCoreApplication::processEvents();
        manager.reset();
        GlobalHotkeysManager::_set_linux_install_package_dir_for_testing(std::nullopt);
        keyboard_display_keymap_testing::reset();
        corvane::input::testing::reset();
    }

    // The scripted steps delivered, the manager's hand-over and the widget's own queued handler run.
    static void settle()
    {
        corvane::input::testing::wait_idle();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static int calls_of(const std::string& op)
    {
        int count = 0;
        for (const auto& call : corvane::input::testing::calls())
            count += call.op == op ? 1 : 0;
        return count;
    }

    static HotkeyLabelWidgetUIStrings label_texts()
    {
        return HotkeyLabelWidgetUIStrings{"GAMEPAD", "ARCADE STICK", "FLIGHT STICK", "RACING WHEEL", "MOUSE", "CONTROLLER",
                                          "Button",
                                          "This binding is specific to the device with vendorID: VID_{:04X} and "
                                          "productID: PID_{:04X}"};
    }

    static ModifiableHotkeyWidgetUIStrings editor_texts()
    {
        return ModifiableHotkeyWidgetUIStrings{"PRESS A KEY OR SHORTCUT", "Add Hotkey", "Add description", "Set Default",
                                               "Default description", "Unassign", "Unassign description"};
    }

    std::shared_ptr<HotkeyWidgetsTestKeymap> keymap = std::make_shared<HotkeyWidgetsTestKeymap>();
    std::unique_ptr<GlobalHotkeysManager> manager;
};
