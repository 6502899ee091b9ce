#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/evdev_backend.h>
#include <corvane/input/input_thread.h>
#include <corvane/input/scripted_detector.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::input;
using orvel_test::ScratchFolder;
namespace script = corvane::input::testing;

constexpr int ALT = KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
constexpr int CTRL = KEYBOARD_NATIVE_MODIFIER_CONTROL;
constexpr std::uint32_t X11_ALT = 0x08;
constexpr std::uint32_t X11_CTRL = 0x04;
constexpr int KEY_X = 45;
constexpr int KEY_Q = 16;

HotkeySpecification _key(int evdev, int flags = 0)
{
    return HotkeySpecification{GameInputDeviceKind::Keyboard, (evdev << 16) | flags};
}

// What the callbacks saw, with the thread each came on.
struct Seen {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> lines;
    std::vector<std::string> threads;
    std::vector<CapturedInput> captures;

    void add(const std::string& line, std::optional<CapturedInput> capture = {})
    {
        std::lock_guard held(lock);
        lines.push_back(line);
        threads.push_back(this_thread_name());
        if (capture)
            captures.push_back(*capture);
        changed.notify_all();
    }

    bool wait_for(std::size_t count)
    {
        std::unique_lock held(lock);
        return changed.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(5)), [&] { return lines.size() >= count; });
    }

    std::vector<std::string> snapshot()
    {
        std::lock_guard held(lock);
        return lines;
    }
};

HotkeysDetector::Callbacks _callbacks(Seen& seen)
{
    return {[&seen](int id, bool pressed) { seen.add(std::to_string(id) + (pressed ? " down" : " up")); },
            [&seen](const CapturedInput& capture) { seen.add("capture " + to_string(capture.spec), capture); }};
}

class ScriptedDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override { script::reset(); script::use_scripted_backend(true); }
    void TearDown() override { script::reset(); }
};

TEST_F(ScriptedDetectorTest, EventsAndCapturesArriveOnTheScriptThread)
{
    Seen seen;
    HotkeysDetector detector(_callbacks(seen));
    ASSERT_TRUE(detector.start());
    detector.register_hotkey(4, _key(KEY_X, ALT));
    script::press(_key(KEY_X, ALT));
    script::release(_key(KEY_X, ALT));
    script::wait_idle();
    detector.begin_capture_next_input();
    script::press(_key(30, CTRL));
    script::wait_idle();
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"4 down", "4 up", "capture " + to_string(_key(30, CTRL))}));
    for (const std::string& thread : seen.threads)
        EXPECT_EQ(thread, "CorvaneInputScript");
}

TEST_F(ScriptedDetectorTest, RegisterAndUnregisterFromInsideOnEventDoNotDeadlock)
{
    Seen seen;
    HotkeysDetector* self = nullptr;
    HotkeysDetector detector({[&](int id, bool pressed) {
                                  self->unregister_hotkey(id);
                                  self->register_hotkey(id + 10, _key(KEY_X, ALT));
                                  seen.add(std::to_string(id) + (pressed ? " down" : " up"));
                              },
                              {}});
    self = &detector;
    detector.start();
    detector.register_hotkey(1, _key(KEY_X, ALT));
    script::press(_key(KEY_X, ALT));
    script::release(_key(KEY_X, ALT));
    script::press(_key(KEY_X, ALT));
    script::wait_idle();
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"1 down", "11 down"}));
}

TEST_F(ScriptedDetectorTest, RecordsCallsAndOddCallsAreHarmless)
{
    Seen seen;
    HotkeysDetector detector(_callbacks(seen));
    detector.start();
    EXPECT_FALSE(detector.unregister_hotkey(77));
    EXPECT_FALSE(detector.cancel_capture());
    detector.inject_qt_key_event(53, 120, X11_ALT, true, false);
    detector.stop();
    detector.stop();
    std::vector<std::string> ops;
    for (const auto& call : script::calls())
        ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"start", "unregister", "cancel_capture", "inject", "stop"}));
    EXPECT_EQ(script::calls()[3].scan_code, 53u);
}

TEST_F(ScriptedDetectorTest, StatesChangeInScriptOrderAndSwitchesThrow)
{
    Seen seen;
    HotkeysDetector detector(_callbacks(seen));
    detector.start();
    script::set_keyboard_backend(KeyboardBackendKind::InApp);
    script::set_gamepad_status(GamepadRuntimeStatus::AccessMissing);
    script::wait_idle();
    EXPECT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::InApp);
    EXPECT_EQ(detector.gamepad_runtime_status(), GamepadRuntimeStatus::AccessMissing);
    script::set_register_throws(true);
    script::set_inject_throws(true);
    EXPECT_THROW(detector.register_hotkey(1, _key(KEY_X)), std::runtime_error);
    EXPECT_THROW(detector.inject_qt_key_event(53, 0, 0, true, false), std::runtime_error);
    script::set_start_throws(true);
    HotkeysDetector second(_callbacks(seen));
    EXPECT_THROW(second.start(), std::runtime_error);
}

// The in-window backend on a Wayland session with no readable device.
class InWindowDetectorTest : public ::testing::Test
{
protected:
    InWindowDetectorTest() { make_detector({}); }

    void make_detector(std::function<std::optional<std::uint32_t>(int)> key_modifier_state)
    {
        auto access = std::make_shared<EmptyInput>((scratch.path() / "input").string());
        detector = std::make_unique<HotkeysDetector>(
            _callbacks(seen), HotkeysDetectorOptions{access, false, {}, std::move(key_modifier_state)});
        detector->set_qt_platform_name("wayland");
        detector->start();
    }

    struct EmptyInput : EvdevAccess {
        explicit EmptyInput(std::string dir) : dir(std::move(dir)) {}
        std::string input_dir() const override { return dir; }
        std::string dir;
    };

    ScratchFolder scratch;
    Seen seen;
    std::unique_ptr<HotkeysDetector> detector;
};

constexpr std::uint32_t SCAN_X = KEY_X + 8;

TEST_F(InWindowDetectorTest, MatchingKeyIsConsumedAndReportedOnTheDispatchThread)
{
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
    detector->register_hotkey(7, _key(KEY_X, ALT));
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false));
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, false, false));
    ASSERT_TRUE(seen.wait_for(2));
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"7 down", "7 up"}));
    EXPECT_EQ(seen.threads[0], "CorvaneInputDispatch");
}

TEST_F(InWindowDetectorTest, KeyWithOtherModifiersIsNotConsumed)
{
    detector->register_hotkey(7, _key(KEY_X, ALT));
    EXPECT_FALSE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT | X11_CTRL, true, false));
    EXPECT_FALSE(detector->inject_qt_key_event(SCAN_X, 'x', 0, true, false));
    EXPECT_FALSE(detector->inject_qt_key_event(56 + 8, 0, 0, true, false));   // Alt itself
}

TEST_F(InWindowDetectorTest, RepeatsWhileHeldArePresses)
{
    detector->register_hotkey(2, _key(KEY_X, ALT));
    detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false);
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, false, true));   // X11's repeat pair
    detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, true);
    detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, false, false);
    ASSERT_TRUE(seen.wait_for(3));
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"2 down", "2 down", "2 up"}));
}

TEST_F(InWindowDetectorTest, EscapeCaptureGivesTheEscapeCode)
{
    detector->begin_capture_next_input();
    EXPECT_FALSE(detector->inject_qt_key_event(29 + 8, 0, 0, true, false));   // Ctrl alone is no capture
    EXPECT_TRUE(detector->inject_qt_key_event(1 + 8, 0, 0, true, false));
    ASSERT_TRUE(seen.wait_for(1));
    EXPECT_EQ(seen.captures.at(0).spec, _key(1));
    EXPECT_EQ(seen.captures.at(0).spec.native_code, KEYBOARD_ESCAPE_NATIVE_CODE);
}

TEST_F(InWindowDetectorTest, CaptureConsumesItsKeyAndRaisesNoEvent)
{
    detector->register_hotkey(3, _key(KEY_X, ALT));
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false));
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, false, false));
    detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false);   // the next press is a hotkey again
    ASSERT_TRUE(seen.wait_for(2));
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"capture " + to_string(_key(KEY_X, ALT)), "3 down"}));
}

TEST_F(InWindowDetectorTest, KeysDownWhenTheWindowsLoseTheKeyboardAreReleased)
{
    detector->register_hotkey(7, _key(KEY_X, ALT));
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_Q + 8, 'q', 0, true, false));   // captured, its release swallowed
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false));
    detector->release_injected_keys();   // both releases went to another window
    detector->release_injected_keys();   // nothing is down any more
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false));
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_Q + 8, 'q', 0, true, false));   // a new capture, not a repeat
    ASSERT_TRUE(seen.wait_for(5));
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"capture " + to_string(_key(KEY_Q)), "7 down", "7 up",
                                                         "7 down", "capture " + to_string(_key(KEY_Q))}));
}

TEST_F(InWindowDetectorTest, KeysDownWhenTheDetectorStopsAreReleased)
{
    detector->register_hotkey(7, _key(KEY_X, ALT));
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_Q + 8, 'q', 0, true, false));
    EXPECT_TRUE(detector->inject_qt_key_event(SCAN_X, 'x', X11_ALT, true, false));
    ASSERT_TRUE(seen.wait_for(2));
    detector->stop();   // the releases will not reach a stopped detector
    ASSERT_TRUE(seen.wait_for(3));
    detector->start();
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_Q + 8, 'q', 0, true, false));   // a new capture, not a repeat
    ASSERT_TRUE(seen.wait_for(4));
    EXPECT_EQ(seen.snapshot(), (std::vector<std::string>{"capture " + to_string(_key(KEY_Q)), "7 down", "7 up",
                                                         "capture " + to_string(_key(KEY_Q))}));
}

TEST_F(InWindowDetectorTest, CancelledCaptureTakesNothing)
{
    detector->begin_capture_next_input();
    EXPECT_TRUE(detector->cancel_capture());
    EXPECT_FALSE(detector->inject_qt_key_event(SCAN_X, 'x', 0, true, false));
}

// What the layout makes of Caps Lock, as X11 state bits (none: no layout known), and the state a key pressed while it
// is held carries. A capture that takes Caps Lock itself leaves the Q after it to the binding.
struct InWindowCapsLockCase {
    const char* name;
    std::optional<std::uint32_t> caps_lock;
    std::uint32_t state_while_held;
    bool fires;
    HotkeySpecification captured;
    bool fires_after_capture;
};

void PrintTo(const InWindowCapsLockCase& row, std::ostream* out)
{
    *out << row.name;
}

class InWindowCapsLockTest : public InWindowDetectorTest, public ::testing::WithParamInterface<InWindowCapsLockCase>
{
};

TEST_P(InWindowCapsLockTest, CapsLockIsAModifierWhereTheLayoutMakesItOne)
{
    constexpr std::uint32_t SCAN_CAPS_LOCK = 58 + 8;
    constexpr std::uint32_t SCAN_Q = KEY_Q + 8;
    const InWindowCapsLockCase& row = GetParam();
    make_detector([caps_lock = row.caps_lock](int code) { return code == 58 ? caps_lock : std::optional(0u); });
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
    detector->register_hotkey(7, _key(KEY_Q, CTRL));
    EXPECT_FALSE(detector->inject_qt_key_event(SCAN_CAPS_LOCK, 0, 0, true, false));
    EXPECT_EQ(detector->inject_qt_key_event(SCAN_Q, 'q', row.state_while_held, true, false), row.fires);
    EXPECT_EQ(detector->inject_qt_key_event(SCAN_Q, 'q', row.state_while_held, false, false), row.fires);
    EXPECT_FALSE(detector->inject_qt_key_event(SCAN_CAPS_LOCK, 0, row.state_while_held, false, false));
    detector->begin_capture_next_input();
    detector->inject_qt_key_event(SCAN_CAPS_LOCK, 0, 0, true, false);
    detector->inject_qt_key_event(SCAN_Q, 'q', row.state_while_held, true, false);
    std::vector<std::string> expected;
    if (row.fires)
        expected = {"7 down", "7 up"};
    expected.push_back("capture " + to_string(row.captured));
    if (row.fires_after_capture)
        expected.push_back("7 down");
    ASSERT_TRUE(seen.wait_for(expected.size()));
    EXPECT_EQ(seen.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InWindowCapsLockTest, ::testing::Values(
    InWindowCapsLockCase{"MadeControlIsControl", 0x04, X11_CTRL, true, _key(KEY_Q, CTRL), false},
    InWindowCapsLockCase{"InLockStaysAKey", 0x02, 0x02, false, _key(58), false},
    InWindowCapsLockCase{"NoLayoutKnownStaysAKey", std::nullopt, X11_CTRL, true, _key(58), true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the layout makes of right Alt, as X11 state bits: Hangul in no modifier on the Korean layout, AltGr in Mod5 on
// German, no answer without a layout. A capture of right Alt then Q takes right Alt where it is a key of its own.
struct InWindowRightAltCase {
    const char* name;
    std::optional<std::uint32_t> right_alt;
    std::uint32_t state_while_held;
    bool is_key;
    HotkeySpecification captured;
};

void PrintTo(const InWindowRightAltCase& row, std::ostream* out)
{
    *out << row.name;
}

class InWindowRightAltTest : public InWindowDetectorTest, public ::testing::WithParamInterface<InWindowRightAltCase>
{
};

TEST_P(InWindowRightAltTest, RightAltIsAKeyWhereTheLayoutPutsItInNoModifier)
{
    constexpr int KEY_RIGHTALT = 100;
    constexpr std::uint32_t SCAN_RIGHT_ALT = KEY_RIGHTALT + 8;
    const InWindowRightAltCase& row = GetParam();
    make_detector(
        [right_alt = row.right_alt](int code) { return code == KEY_RIGHTALT ? right_alt : std::optional(0u); });
    detector->register_hotkey(1, _key(KEY_RIGHTALT));
    EXPECT_EQ(detector->inject_qt_key_event(SCAN_RIGHT_ALT, 0, 0, true, false), row.is_key);
    EXPECT_EQ(detector->inject_qt_key_event(SCAN_RIGHT_ALT, 0, row.state_while_held, false, false), row.is_key);
    detector->begin_capture_next_input();
    detector->inject_qt_key_event(SCAN_RIGHT_ALT, 0, 0, true, false);
    detector->inject_qt_key_event(KEY_Q + 8, 'q', row.state_while_held, true, false);
    std::vector<std::string> expected;
    if (row.is_key)
        expected = {"1 down", "1 up"};
    expected.push_back("capture " + to_string(row.captured));
    ASSERT_TRUE(seen.wait_for(expected.size()));
    EXPECT_EQ(seen.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InWindowRightAltTest, ::testing::Values(
    InWindowRightAltCase{"KoreanHangulIsAKey", 0x00, 0x00, true, _key(100)},
    InWindowRightAltCase{"GermanAltGrStaysAModifier", 0x80, 0x80, false, _key(KEY_Q)},
    InWindowRightAltCase{"NoLayoutKnownStaysAlt", std::nullopt, X11_ALT, false, _key(KEY_Q, ALT)}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the keys come from: an X server that sees every key first; XWayland, which sees only its own clients' keys,
// only where no input device's keyboard can be read.
struct SourceCase {
    const char* name;
    bool x11_healthy;
    bool x11_sees_every_key;
    int readable_keyboards;
    KeyboardBackendKind source;
};

void PrintTo(const SourceCase& row, std::ostream* out)
{
    *out << row.name;
}

class KeyboardSourceTest : public ::testing::TestWithParam<SourceCase>
{
};

TEST_P(KeyboardSourceTest, PrefersWhatSeesEveryKey)
{
    const SourceCase& row = GetParam();
    EXPECT_EQ(keyboard_source(row.x11_healthy, row.x11_sees_every_key, row.readable_keyboards), row.source);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardSourceTest,
    ::testing::Values(SourceCase { "X11SessionWithDevices", true, true, 2, KeyboardBackendKind::LinuxXRecord },
        SourceCase { "X11SessionWithoutDevices", true, true, 0, KeyboardBackendKind::LinuxXRecord },
        SourceCase { "XWaylandWithDevices", true, false, 1, KeyboardBackendKind::LinuxEvdev },
        SourceCase { "XWaylandWithoutDevices", true, false, 0, KeyboardBackendKind::LinuxXRecord },
        SourceCase { "BrokenX11WithDevices", false, true, 1, KeyboardBackendKind::LinuxEvdev },
        SourceCase { "NoX11WithDevices", false, false, 3, KeyboardBackendKind::LinuxEvdev },
        SourceCase { "NothingButTheOwnWindows", false, false, 0, KeyboardBackendKind::InApp }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
