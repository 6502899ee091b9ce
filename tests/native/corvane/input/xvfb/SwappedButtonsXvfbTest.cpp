#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/evdev_backend.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <gtest/gtest.h>

#include "XTestKeys.h"
#include "XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/x11/ButtonMaps.h"

namespace {

using namespace corvane::input;
using orvel_test::x11::device_id;
using orvel_test::x11::set_first_device_buttons;
using orvel_test::x11::set_first_pointer_buttons;

struct NoDevices : EvdevAccess {
    std::string dir;
    std::string input_dir() const override { return dir; }
};

// As a left-handed set-up has it (xmodmap -e 'pointer = 3 2 1 ...'): the physical buttons 1 and 3 trade their
// meaning for every program.
bool set_pointer_buttons_swapped(const std::string& display, bool swapped)
{
    return set_first_pointer_buttons(
        display, swapped ? std::array<std::uint8_t, 3> { 3, 2, 1 } : std::array<std::uint8_t, 3> { 1, 2, 3 });
}

// A second pointer plugged in, as its own master with an XTEST slave ("<name> XTEST pointer"), whose clicks `keys`
// then sends.
bool add_pointer_for(XTestKeys& keys, const std::string& name)
{
    xcb_connection_t* connection = keys.connection();
    struct {
        xcb_input_add_master_t head;
        char name[8];
    } change{};
    static_assert(sizeof change == 16);
    change.head.type = XCB_INPUT_HIERARCHY_CHANGE_TYPE_ADD_MASTER;
    change.head.len = sizeof change / 4;
    change.head.name_len = static_cast<std::uint16_t>(name.size());
    change.head.send_core = 1;
    change.head.enable = 1;
    if (name.size() > sizeof change.name)
        return false;
    std::copy(name.begin(), name.end(), change.name);
    xcb_generic_error_t* error = xcb_request_check(connection,
        xcb_input_xi_change_hierarchy_checked(
            connection, 1, reinterpret_cast<const xcb_input_hierarchy_change_t*>(&change)));
    const int master = error == nullptr ? device_id(connection, name + " pointer") : 0;
    std::free(error);
    if (master == 0)
        return false;
    error = xcb_request_check(connection,
        xcb_input_xi_set_client_pointer_checked(connection, XCB_NONE, static_cast<xcb_input_device_id_t>(master)));
    std::free(error);
    return error == nullptr;
}

// Each test has an X server of its own: the pointer map it sets ends with it.
class SwappedButtonsXvfbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.running());
        ASSERT_NO_FATAL_FAILURE(start_detector());
    }

    void start_detector()
    {
        auto access = std::make_shared<NoDevices>();
        access->dir = (scratch.path() / "input").string();
        HotkeysDetectorOptions options;
        options.evdev = access;
        detector = std::make_unique<HotkeysDetector>(
            HotkeysDetector::Callbacks { [this](int id, bool pressed) {
                                            if (pressed)
                                                _add("hotkey " + std::to_string(id));
                                        },
                [this](const CapturedInput& capture) {
                    _add("capture " + to_string(capture.spec.kind) + " " + std::to_string(capture.spec.buttonMask));
                } },
            options);
        detector->set_qt_platform_name("xcb");
        ASSERT_TRUE(detector->start());
    }

    bool wait_for(std::size_t count)
    {
        std::unique_lock held(lock);
        return changed.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(10)), [&] { return events.size() >= count; });
    }

    bool wait_for(const std::string& event)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)),
            [&] { return !events.empty() && events.back() == event; });
    }

    XvfbServer x;
    orvel_test::ScratchFolder scratch;
    std::unique_ptr<HotkeysDetector> detector;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> events;

private:
    void _add(const std::string& event)
    {
        std::lock_guard held(lock);
        events.push_back(event);
        changed.notify_all();
    }
};

constexpr int LEFT_BINDING = 1;
constexpr int RIGHT_BINDING = 2;
constexpr int MIDDLE_BINDING = 3;

HotkeySpecification mouse_button(std::uint32_t mask)
{
    return HotkeySpecification { GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, mask };
}

// The binding names the button as programs see it: with the buttons swapped the left button is the physical
// button 3, which the user clicks with for everything.
TEST_F(SwappedButtonsXvfbTest, BindingsFollowTheButtonsAsTheServerMapsThem)
{
    struct Case {
        bool swapped;
        int physical_button;
        std::string fired;
    };
    const std::vector<Case> cases {
        { false, 1, "hotkey 1" },
        { false, 3, "hotkey 2" },
        { true, 3, "hotkey 1" },
        { true, 1, "hotkey 2" },
    };
    detector->register_hotkey(
        LEFT_BINDING, HotkeySpecification { GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 1 });
    detector->register_hotkey(
        RIGHT_BINDING, HotkeySpecification { GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 2 });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("swapped " + std::to_string(c.swapped) + ", physical button " + std::to_string(c.physical_button));
        ASSERT_TRUE(set_pointer_buttons_swapped(x.display, c.swapped));
        ASSERT_EQ(x.run("xdotool click " + std::to_string(c.physical_button)), 0);
        ASSERT_TRUE(wait_for(i + 1));
        std::lock_guard held(lock);
        EXPECT_EQ(events.at(i), c.fired);
    }
}

// The left button is how the user clicks the binding editor; for a left-handed user that is the physical button 3.
TEST_F(SwappedButtonsXvfbTest, CaptureSkipsThePrimaryButtonOfALeftHandedUser)
{
    ASSERT_TRUE(set_pointer_buttons_swapped(x.display, true));
    detector->begin_capture_next_input();
    ASSERT_EQ(x.run("xdotool click 3 key x"), 0);
    ASSERT_TRUE(wait_for(1));
    std::lock_guard held(lock);
    EXPECT_EQ(events, (std::vector<std::string> { "capture Keyboard 0" }));
}

// Their physical left button is what every program takes for the right one, and it can be bound as such.
TEST_F(SwappedButtonsXvfbTest, CaptureTakesTheSecondaryButtonOfALeftHandedUserAsTheRightOne)
{
    ASSERT_TRUE(set_pointer_buttons_swapped(x.display, true));
    detector->begin_capture_next_input();
    ASSERT_EQ(x.run("xdotool click 1 key x"), 0);
    ASSERT_TRUE(wait_for(1));
    std::lock_guard held(lock);
    EXPECT_EQ(events.at(0), "capture Mouse 2");
}

// A session that swaps the buttons at login does so before the program starts; a map entry 0 turns the button off for
// every program. The middle button, never moved, marks the end of each case's clicks.
TEST_F(SwappedButtonsXvfbTest, BindingsFollowTheMapTheServerHasAtTheStart)
{
    struct Case {
        std::array<std::uint8_t, 3> map;
        int physical_button;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases {
        { { 1, 2, 3 }, 1, { "hotkey 1", "hotkey 3" } },
        { { 1, 2, 3 }, 3, { "hotkey 2", "hotkey 3" } },
        { { 3, 2, 1 }, 3, { "hotkey 1", "hotkey 3" } },
        { { 3, 2, 1 }, 1, { "hotkey 2", "hotkey 3" } },
        { { 0, 2, 3 }, 1, { "hotkey 3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map[0]) + " " + std::to_string(c.map[1]) + " " + std::to_string(c.map[2])
            + ", physical button " + std::to_string(c.physical_button));
        detector.reset();
        {
            std::lock_guard held(lock);
            events.clear();
        }
        ASSERT_TRUE(set_first_pointer_buttons(x.display, c.map));
        ASSERT_NO_FATAL_FAILURE(start_detector());
        detector->register_hotkey(LEFT_BINDING, mouse_button(1));
        detector->register_hotkey(RIGHT_BINDING, mouse_button(2));
        detector->register_hotkey(MIDDLE_BINDING, mouse_button(4));
        ASSERT_EQ(x.run("xdotool click " + std::to_string(c.physical_button) + " click 2"), 0);
        ASSERT_TRUE(wait_for("hotkey 3"));
        std::lock_guard held(lock);
        EXPECT_EQ(events, c.fired);
    }
}

constexpr int MARKER_BINDING = 4;

// A user who swaps one mouse's buttons (`xinput set-button-map <mouse> 3 2 1`) has every program see them through
// that map first and then through the server's, whose entry 0 turns the button off. The maps change while the
// detector runs, after presses that came through the earlier ones; the button 8, moved by neither, ends each case.
TEST_F(SwappedButtonsXvfbTest, BindingsFollowTheMouseOwnButtonMapBeforeTheServerMap)
{
    struct Case {
        std::array<std::uint8_t, 3> device_map;
        std::array<std::uint8_t, 3> server_map;
        int physical_button;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases {
        { { 1, 2, 3 }, { 1, 2, 3 }, 1, { "hotkey 1", "hotkey 4" } },
        { { 3, 2, 1 }, { 1, 2, 3 }, 1, { "hotkey 2", "hotkey 4" } },
        { { 3, 2, 1 }, { 1, 2, 3 }, 3, { "hotkey 1", "hotkey 4" } },
        { { 3, 2, 1 }, { 3, 2, 1 }, 1, { "hotkey 1", "hotkey 4" } },
        { { 2, 1, 3 }, { 1, 3, 2 }, 1, { "hotkey 2", "hotkey 4" } },
        { { 2, 1, 3 }, { 1, 3, 2 }, 2, { "hotkey 1", "hotkey 4" } },
        { { 0, 2, 3 }, { 1, 2, 3 }, 1, { "hotkey 4" } },
        { { 3, 2, 1 }, { 0, 2, 3 }, 3, { "hotkey 4" } },
        { { 3, 2, 1 }, { 0, 2, 3 }, 1, { "hotkey 2", "hotkey 4" } },
        { { 1, 2, 3 }, { 1, 2, 3 }, 3, { "hotkey 2", "hotkey 4" } },
    };
    detector->register_hotkey(LEFT_BINDING, mouse_button(1));
    detector->register_hotkey(RIGHT_BINDING, mouse_button(2));
    detector->register_hotkey(MIDDLE_BINDING, mouse_button(4));
    detector->register_hotkey(MARKER_BINDING, mouse_button(8));
    for (const Case& c : cases) {
        SCOPED_TRACE("device map " + std::to_string(c.device_map[0]) + " " + std::to_string(c.device_map[1]) + " "
            + std::to_string(c.device_map[2]) + ", server map " + std::to_string(c.server_map[0]) + " "
            + std::to_string(c.server_map[1]) + " " + std::to_string(c.server_map[2]) + ", physical button "
            + std::to_string(c.physical_button));
        {
            std::lock_guard held(lock);
            events.clear();
        }
        ASSERT_TRUE(set_first_device_buttons(x.display, c.device_map));
        ASSERT_TRUE(set_first_pointer_buttons(x.display, c.server_map));
        ASSERT_EQ(x.run("xdotool click " + std::to_string(c.physical_button) + " click 8"), 0);
        ASSERT_TRUE(wait_for("hotkey 4"));
        std::lock_guard held(lock);
        EXPECT_EQ(events, c.fired);
    }
}

// A mouse swapped before the program starts: the binding editor skips its physical right button, the one the user
// clicks with, and takes its physical left button for the right one.
TEST_F(SwappedButtonsXvfbTest, CaptureFollowsTheMouseOwnButtonMap)
{
    struct Case {
        int physical_button;
        std::string captured;
    };
    const std::vector<Case> cases {
        { 3, "capture Keyboard 0" },
        { 1, "capture Mouse 2" },
    };
    ASSERT_TRUE(set_first_device_buttons(x.display, std::array<std::uint8_t, 3> { 3, 2, 1 }));
    for (const Case& c : cases) {
        SCOPED_TRACE("physical button " + std::to_string(c.physical_button));
        detector.reset();
        {
            std::lock_guard held(lock);
            events.clear();
        }
        ASSERT_NO_FATAL_FAILURE(start_detector());
        detector->begin_capture_next_input();
        ASSERT_EQ(x.run("xdotool click " + std::to_string(c.physical_button) + " key x"), 0);
        ASSERT_TRUE(wait_for(1));
        std::lock_guard held(lock);
        EXPECT_EQ(events.at(0), c.captured);
    }
}

// A mouse plugged in while the program runs is followed too, and so is its map's change after its first clicks.
TEST_F(SwappedButtonsXvfbTest, BindingsFollowTheOwnButtonMapOfAMouseAddedLater)
{
    struct Case {
        std::array<std::uint8_t, 3> device_map;
        int physical_button;
        std::vector<std::string> fired;
    };
    const std::vector<Case> cases {
        { { 1, 2, 3 }, 1, { "hotkey 1", "hotkey 4" } },
        { { 3, 2, 1 }, 1, { "hotkey 2", "hotkey 4" } },
        { { 3, 2, 1 }, 3, { "hotkey 1", "hotkey 4" } },
    };
    detector->register_hotkey(LEFT_BINDING, mouse_button(1));
    detector->register_hotkey(RIGHT_BINDING, mouse_button(2));
    detector->register_hotkey(MARKER_BINDING, mouse_button(8));
    XTestKeys second(x.display);
    ASSERT_TRUE(second.usable());
    ASSERT_TRUE(add_pointer_for(second, "second"));
    for (const Case& c : cases) {
        SCOPED_TRACE("device map " + std::to_string(c.device_map[0]) + " " + std::to_string(c.device_map[1]) + " "
            + std::to_string(c.device_map[2]) + ", physical button " + std::to_string(c.physical_button));
        {
            std::lock_guard held(lock);
            events.clear();
        }
        ASSERT_TRUE(set_first_device_buttons(x.display, c.device_map, "second XTEST pointer"));
        ASSERT_TRUE(second.click(c.physical_button));
        ASSERT_TRUE(second.click(8));
        ASSERT_TRUE(wait_for("hotkey 4"));
        std::lock_guard held(lock);
        EXPECT_EQ(events, c.fired);
    }
}

}   // namespace
