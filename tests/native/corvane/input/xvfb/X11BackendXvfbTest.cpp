#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/evdev_backend.h>
#include <corvane/input/input_thread.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::input;

struct NoDevices : EvdevAccess {
    std::string dir;
    std::string input_dir() const override { return dir; }
};

struct Seen {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> events;

    bool wait_for(std::size_t count)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)),
                                [&] { return events.size() >= count; });
    }
};

class X11BackendXvfbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.running());
        auto access = std::make_shared<NoDevices>();
        access->dir = (scratch.path() / "input").string();
        detector = std::make_unique<HotkeysDetector>(
            HotkeysDetector::Callbacks{[this](int id, bool pressed) {
                                           std::lock_guard held(seen.lock);
                                           seen.events.push_back(std::to_string(id) + (pressed ? " down " : " up ")
                                                                 + this_thread_name());
                                           seen.changed.notify_all();
                                       },
                                       [this](const CapturedInput& capture) {
                                           std::lock_guard held(seen.lock);
                                           seen.events.push_back("capture " + std::to_string(capture.spec.native_code));
                                           seen.changed.notify_all();
                                       }},
            HotkeysDetectorOptions{access, true});
        detector->set_qt_platform_name("xcb");
        ASSERT_TRUE(detector->start());
    }

    XvfbServer x;
    orvel_test::ScratchFolder scratch;
    Seen seen;
    std::unique_ptr<HotkeysDetector> detector;
};

constexpr int ALT_X = (45 << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;

TEST_F(X11BackendXvfbTest, AltXReportsPressAndReleaseOnTheX11Thread)
{
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, ALT_X});
    ASSERT_EQ(x.run("xdotool key alt+x"), 0);
    ASSERT_TRUE(seen.wait_for(2));
    std::lock_guard held(seen.lock);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"3 down CorvaneInputX11", "3 up CorvaneInputX11"}));
}

TEST_F(X11BackendXvfbTest, ControlAltXDoesNotMatchAnAltXBinding)
{
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, ALT_X});
    ASSERT_EQ(x.run("xdotool key ctrl+alt+x"), 0);
    ASSERT_EQ(x.run("xdotool key alt+x"), 0);   // in order after the first: only this one counts
    ASSERT_TRUE(seen.wait_for(2));
    std::lock_guard held(seen.lock);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"3 down CorvaneInputX11", "3 up CorvaneInputX11"}));
}

TEST_F(X11BackendXvfbTest, CapturesTheNextCombinationAndMouseButton)
{
    detector->begin_capture_next_input();
    ASSERT_EQ(x.run("xdotool key ctrl+shift+a"), 0);
    ASSERT_TRUE(seen.wait_for(1));
    detector->begin_capture_next_input();
    ASSERT_EQ(x.run("xdotool click 1 click 3"), 0);   // the left button is never captured
    ASSERT_TRUE(seen.wait_for(2));
    std::lock_guard held(seen.lock);
    EXPECT_EQ(seen.events.at(0), "capture " + std::to_string((30 << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL | KEYBOARD_NATIVE_MODIFIER_SHIFT));
    EXPECT_EQ(seen.events.at(1), "capture 0");
}

// One keyboard as a pipe in a folder of the test's own: it writes input_event records, and the backend reads
// them as a device node.
struct OneKeyboard : EvdevAccess {
    std::filesystem::path dir;
    int writer = -1;
    std::mutex lock;
    std::condition_variable changed;
    int keyboards = -1;

    ~OneKeyboard() override
    {
        if (writer >= 0)
            ::close(writer);
    }
    std::string input_dir() const override { return dir.string(); }
    std::optional<EvdevDeviceInfo> probe(int, const std::string&) override
    {
        return EvdevDeviceInfo{true, false, false, 0x046d, 0xc31c, "keyboard"};
    }
    void devices_changed(std::size_t, int count) override
    {
        std::lock_guard held(lock);
        keyboards = count;
        changed.notify_all();
    }
    bool wait_keyboards(int count)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)),
                                [&] { return keyboards == count; });
    }
    void key(int code, int value)
    {
        input_event events[2] = {};
        events[0].type = EV_KEY;
        events[0].code = static_cast<std::uint16_t>(code);
        events[0].value = value;
        events[1].type = EV_SYN;
        ASSERT_EQ(::write(writer, events, sizeof events), static_cast<ssize_t>(sizeof events));
    }
};

// Under XWayland X11 sees only the keys of its own clients, so a readable keyboard takes the keys; when it goes,
// X11 takes over, and the release of a key held on it must still end the binding evdev pressed.
TEST(X11BackendXwaylandTest, KeyHeldOnAKeyboardThatGoesIsReleased)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    orvel_test::ScopedEnv session("XDG_SESSION_TYPE", "wayland");
    orvel_test::ScratchFolder scratch;
    auto access = std::make_shared<OneKeyboard>();
    access->dir = scratch.path() / "input";
    std::filesystem::create_directories(access->dir);
    const std::filesystem::path node = access->dir / "event0";
    ASSERT_EQ(::mkfifo(node.c_str(), 0600), 0);
    access->writer = ::open(node.c_str(), O_RDWR | O_NONBLOCK);
    Seen seen;
    HotkeysDetector detector(HotkeysDetector::Callbacks{[&](int id, bool pressed) {
                                 std::lock_guard held(seen.lock);
                                 seen.events.push_back(std::to_string(id) + (pressed ? " down" : " up"));
                                 seen.changed.notify_all();
                             }},
                             HotkeysDetectorOptions{access, true});
    detector.set_qt_platform_name("xcb");
    ASSERT_TRUE(detector.start());
    ASSERT_TRUE(access->wait_keyboards(1));
    ASSERT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::LinuxEvdev);
    detector.register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F << 16});
    access->key(KEY_F, 1);
    ASSERT_TRUE(seen.wait_for(1));
    std::filesystem::remove(node);
    ASSERT_TRUE(access->wait_keyboards(0));
    EXPECT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    seen.wait_for(2);
    std::lock_guard held(seen.lock);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"3 down", "3 up"}));
}

// A key already down when the detector starts (the program launched or relaunched from a shortcut): the server
// knows it is held, so a modifier counts for the keys that follow, and any other key starts no hold of its own.
struct HeldAtStartCase {
    const char* name;
    const char* held;    // xdotool's name of the key down before the start
    int fired;           // the binding the next F press fires
};
void PrintTo(const HeldAtStartCase& row, std::ostream* out)
{
    *out << row.name;
}
class X11HeldAtStartTest : public ::testing::TestWithParam<HeldAtStartCase> {};

TEST_P(X11HeldAtStartTest, AKeyDownBeforeTheStartCountsAsHeld)
{
    XvfbServer x;
    ASSERT_TRUE(x.running());
    orvel_test::ScratchFolder scratch;
    auto access = std::make_shared<NoDevices>();
    access->dir = (scratch.path() / "input").string();
    Seen seen;
    HotkeysDetector detector(HotkeysDetector::Callbacks{[&](int id, bool pressed) {
                                 std::lock_guard held(seen.lock);
                                 seen.events.push_back(std::to_string(id) + (pressed ? " down" : " up"));
                                 seen.changed.notify_all();
                             }},
                             HotkeysDetectorOptions{access, true});
    detector.set_qt_platform_name("xcb");
    constexpr int F = 33 << 16;
    const int flags[] = {0, KEYBOARD_NATIVE_MODIFIER_CONTROL, KEYBOARD_NATIVE_MODIFIER_SHIFT,
                         KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION};
    for (int id = 1; id <= 4; ++id)
        detector.register_hotkey(id, HotkeySpecification{GameInputDeviceKind::Keyboard, F | flags[id - 1]});
    ASSERT_EQ(x.run(std::string("xdotool keydown ") + GetParam().held), 0);
    ASSERT_TRUE(detector.start());
    ASSERT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    ASSERT_EQ(x.run("xdotool key f"), 0);
    ASSERT_EQ(x.run(std::string("xdotool keyup ") + GetParam().held), 0);
    ASSERT_EQ(x.run("xdotool key f"), 0);   // after the release: F alone
    ASSERT_TRUE(seen.wait_for(4));
    std::lock_guard held(seen.lock);
    const std::string fired = std::to_string(GetParam().fired);
    EXPECT_EQ(seen.events, (std::vector<std::string>{fired + " down", fired + " up", "1 down", "1 up"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, X11HeldAtStartTest, ::testing::Values(
    HeldAtStartCase{"LeftControl", "Control_L", 2},
    HeldAtStartCase{"RightShift", "Shift_R", 3},
    HeldAtStartCase{"LeftAlt", "Alt_L", 4},
    HeldAtStartCase{"PlainKey", "a", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(X11BackendStopTest, StopsTwiceAndFallsBackWithoutServer)
{
    orvel_test::ScratchFolder scratch;
    auto access = std::make_shared<NoDevices>();
    access->dir = (scratch.path() / "input").string();
    orvel_test::ScopedEnv display("DISPLAY", ":99998");
    HotkeysDetector detector({}, HotkeysDetectorOptions{access, true});
    detector.set_qt_platform_name("xcb");
    detector.start();
    EXPECT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::InApp);
    detector.stop();
    detector.stop();
}

}   // namespace
