#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/evdev_backend.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XTestKeys.h"
#include "XvfbServer.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::input;

constexpr int X_LEFT_ALT = 64;
constexpr int X_RIGHT_ALT = 108;   // AltGr where the layout has one, Hangul on a Korean 104-key layout
constexpr int X_RIGHT_CONTROL = 105;   // Hanja on a Korean 104-key layout
constexpr int X_Q = 24;
constexpr int X_0 = 19;
constexpr int X_F12 = 96;
constexpr int X_CAPS_LOCK = 66;
constexpr int X_C = 54;
constexpr int X_X = 53;
constexpr int X_LEFT_SHIFT = 50;
constexpr int X_NUM_LOCK = 77;
constexpr int ALT = KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
constexpr int CONTROL = KEYBOARD_NATIVE_MODIFIER_CONTROL;
constexpr int META = KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
constexpr int BOUND_ID = 1;
constexpr int MARK_ID = 99;   // F12 alone: once it is seen, every key before it was handled

struct LayoutCase {
    const char* name;
    const char* layout;
    const char* layout_while_running;   // nullptr: none; else the keys are Alt before it and checked after
    std::vector<int> keys;
    int binding;
    bool fires;
    int captured;
};

void PrintTo(const LayoutCase& row, std::ostream* out)
{
    *out << row.name;
}

class DetectorOnXvfb : public ::testing::Test
{
protected:
    struct NoDevices : EvdevAccess {
        std::string dir;
        std::string input_dir() const override { return dir; }
    };

    void SetUp() override
    {
        ASSERT_TRUE(x.running());
        ASSERT_TRUE(keys.usable());
        auto access = std::make_shared<NoDevices>();
        access->dir = (scratch.path() / "input").string();
        detector = std::make_unique<HotkeysDetector>(
            HotkeysDetector::Callbacks{[this](int id, bool pressed) {
                                           std::lock_guard held(lock);
                                           events.push_back(std::to_string(id) + (pressed ? " down" : " up"));
                                           changed.notify_all();
                                       },
                                       [this](const CapturedInput& capture) {
                                           std::lock_guard held(lock);
                                           events.push_back("capture " + std::to_string(capture.spec.native_code));
                                           changed.notify_all();
                                       }},
            HotkeysDetectorOptions{access, true});
        detector->set_qt_platform_name("xcb");
    }

    bool wait_for(const std::string& event)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(10)), [&] {
            return std::find(events.begin(), events.end(), event) != events.end();
        });
    }

    // The bound keys, then the mark: what the bound keys raised.
    std::vector<std::string> press_bound_keys(const std::vector<int>& bound)
    {
        {
            std::lock_guard held(lock);
            events.clear();
        }
        EXPECT_TRUE(keys.chord(bound));
        EXPECT_TRUE(keys.chord({X_F12}));
        EXPECT_TRUE(wait_for(std::to_string(MARK_ID) + " up"));
        std::lock_guard held(lock);
        return events;
    }

    XvfbServer x;
    XTestKeys keys{x.display};
    orvel_test::ScratchFolder scratch;
    std::mutex lock;   // guards events
    std::condition_variable changed;
    std::vector<std::string> events;
    std::unique_ptr<HotkeysDetector> detector;
};

class LayoutModifierTest : public DetectorOnXvfb, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LayoutModifierTest, RightAltIsAltOnlyWhereTheLayoutSaysSo)
{
    const LayoutCase& row = GetParam();
    ASSERT_EQ(x.run(std::string("setxkbmap ") + row.layout), 0);
    ASSERT_TRUE(detector->start());
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    detector->register_hotkey(BOUND_ID, HotkeySpecification{GameInputDeviceKind::Keyboard, row.binding});
    detector->register_hotkey(MARK_ID, HotkeySpecification{GameInputDeviceKind::Keyboard, 88 << 16});
    const std::vector<std::string> fired{"1 down", "1 up", "99 down", "99 up"};
    const std::vector<std::string> not_fired{"99 down", "99 up"};
    if (row.layout_while_running != nullptr) {
        EXPECT_EQ(press_bound_keys(row.keys), fired);
        ASSERT_EQ(x.run(std::string("setxkbmap ") + row.layout_while_running), 0);
    }
    EXPECT_EQ(press_bound_keys(row.keys), row.fires ? fired : not_fired);

    detector->begin_capture_next_input();
    ASSERT_TRUE(keys.chord(row.keys));
    const std::string capture = "capture " + std::to_string(row.captured);
    EXPECT_TRUE(wait_for(capture)) << "seen: " << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutModifierTest, ::testing::Values(
    LayoutCase{"UsRightAltIsAlt", "us", nullptr, {X_RIGHT_ALT, X_Q}, (16 << 16) | ALT, true, (16 << 16) | ALT},
    LayoutCase{"GermanAltGrIsNotAlt", "de", nullptr, {X_RIGHT_ALT, X_Q}, (16 << 16) | ALT, false, 16 << 16},
    LayoutCase{"FrenchAltGrDigitIsNotAlt", "fr", nullptr, {X_RIGHT_ALT, X_0}, (11 << 16) | ALT, false, 11 << 16},
    LayoutCase{"GermanLeftAltStaysAlt", "de", nullptr, {X_LEFT_ALT, X_Q}, (16 << 16) | ALT, true, (16 << 16) | ALT},
    LayoutCase{"SwitchToGermanWhileRunning", "us", "de", {X_RIGHT_ALT, X_Q}, (16 << 16) | ALT, false, 16 << 16},
    // A key the layout makes a modifier is one: Caps Lock made Control holds Control, and is no key of its own.
    LayoutCase{"CapsLockMadeControlIsControl", "us -option ctrl:nocaps", nullptr, {X_CAPS_LOCK, X_C},
               (46 << 16) | CONTROL, true, (46 << 16) | CONTROL},
    LayoutCase{"CapsLockInLockStaysAKey", "us", nullptr, {X_CAPS_LOCK}, 58 << 16, true, 58 << 16},
    // Alt swapped with Super holds Super, as on evdev.
    LayoutCase{"AltSwappedWithSuperIsSuper", "us -option altwin:swap_alt_win", nullptr, {X_LEFT_ALT, X_Q},
               (16 << 16) | META, true, (16 << 16) | META},
    // A key the layout makes no modifier is a key of its own: the Korean input method's Hangul and Hanja keys.
    LayoutCase{"KoreanRightAltIsTheHangulKey", "kr -variant kr104", nullptr, {X_RIGHT_ALT}, 100 << 16, true,
               100 << 16},
    LayoutCase{"KoreanRightControlIsTheHanjaKey", "kr -variant kr104", nullptr, {X_RIGHT_CONTROL}, 97 << 16, true,
               97 << 16},
    LayoutCase{"UsRightAltMadeHangulIsTheHangulKey", "us -option korean:ralt_hangul", nullptr, {X_RIGHT_ALT},
               100 << 16, true, 100 << 16}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout's second group may make a key what the first does not: with "us,de" right Alt is Alt in the US group and
// AltGr in the German one, though the core modifier map, one for every group, keeps it in Mod1.
struct GroupCase {
    const char* name;
    const char* layout;
    std::vector<std::vector<int>> before_start;    // chords pressed before the detector starts
    const char* command_while_running;             // nullptr: none; else run once the detector started
    std::vector<std::vector<int>> while_running;   // and after it, before the bound keys
    std::vector<int> keys;
    int binding;
    bool fires;
    int captured;
};

void PrintTo(const GroupCase& row, std::ostream* out)
{
    *out << row.name;
}

class LayoutGroupTest : public DetectorOnXvfb, public ::testing::WithParamInterface<GroupCase>
{
};

// Shift then Alt: the next group where grp:alt_shift_toggle is on.
const std::vector<int> NEXT_GROUP{X_LEFT_SHIFT, X_LEFT_ALT};
const char* const US_DE = "-layout us,de -option grp:alt_shift_toggle";

TEST_P(LayoutGroupTest, ModifiersAreTheGroupsInForce)
{
    const GroupCase& row = GetParam();
    ASSERT_EQ(x.run(std::string("setxkbmap ") + row.layout), 0);
    for (const std::vector<int>& chord : row.before_start)
        ASSERT_TRUE(keys.chord(chord));
    ASSERT_TRUE(detector->start());
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    detector->register_hotkey(BOUND_ID, HotkeySpecification{GameInputDeviceKind::Keyboard, row.binding});
    detector->register_hotkey(MARK_ID, HotkeySpecification{GameInputDeviceKind::Keyboard, 88 << 16});
    if (row.command_while_running != nullptr)
        ASSERT_EQ(x.run(row.command_while_running), 0);
    for (const std::vector<int>& chord : row.while_running)
        ASSERT_TRUE(keys.chord(chord));
    const std::vector<std::string> fired{"1 down", "1 up", "99 down", "99 up"};
    const std::vector<std::string> not_fired{"99 down", "99 up"};
    EXPECT_EQ(press_bound_keys(row.keys), row.fires ? fired : not_fired);

    detector->begin_capture_next_input();
    ASSERT_TRUE(keys.chord(row.keys));
    const std::string capture = "capture " + std::to_string(row.captured);
    EXPECT_TRUE(wait_for(capture)) << "seen: " << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGroupTest, ::testing::Values(
    GroupCase{"GermanGroupAltGrIsNotAlt", US_DE, {}, nullptr, {NEXT_GROUP}, {X_RIGHT_ALT, X_Q}, (16 << 16) | ALT,
              false, 16 << 16},
    GroupCase{"GermanGroupAtTheStartAltGrIsNotAlt", US_DE, {NEXT_GROUP}, nullptr, {}, {X_RIGHT_ALT, X_Q},
              (16 << 16) | ALT, false, 16 << 16},
    GroupCase{"BackInTheUsGroupRightAltIsAlt", US_DE, {NEXT_GROUP}, nullptr, {NEXT_GROUP}, {X_RIGHT_ALT, X_Q},
              (16 << 16) | ALT, true, (16 << 16) | ALT},
    // Polish AltGr+X types a letter: never the Alt+X default.
    GroupCase{"PolishGroupAltGrXIsNotAltX", "-layout us,pl -option grp:alt_shift_toggle", {}, nullptr,
              {NEXT_GROUP}, {X_RIGHT_ALT, X_X}, (45 << 16) | ALT, false, 45 << 16},
    GroupCase{"FrenchGroupAltGrDigitIsNotAlt", "-layout us,fr -option grp:alt_shift_toggle", {}, nullptr,
              {NEXT_GROUP}, {X_RIGHT_ALT, X_0}, (11 << 16) | ALT, false, 11 << 16},
    // A binding is its key whatever the group and the locks: Alt+X fires in the Russian group with Caps Lock and
    // Num Lock on.
    GroupCase{"RussianGroupWithLocksOnLeftAltXIsAltX", "-layout us,ru -option grp:alt_shift_toggle",
              {{X_CAPS_LOCK}, {X_NUM_LOCK}}, nullptr, {NEXT_GROUP}, {X_LEFT_ALT, X_X}, (45 << 16) | ALT, true,
              (45 << 16) | ALT},
    // xmodmap's change while running reaches the detector as the server's XKB keymap: right Alt made AltGr.
    GroupCase{"XmodmapMakesRightAltAltGrWhileRunning", "us", {},
              "xmodmap -e 'remove mod1 = Alt_R' -e 'keycode 108 = ISO_Level3_Shift' -e 'add mod5 = ISO_Level3_Shift'",
              {}, {X_RIGHT_ALT, X_Q}, (16 << 16) | ALT, false, 16 << 16}),
    [](const auto& info) { return std::string(info.param.name); });

class HeldAcrossLayoutChangeTest : public LayoutModifierTest
{
};

// A key down while the layout changes ends as its press began: Hangul pressed on the Korean layout gives its
// binding's release as right Alt on us, and right Alt pressed as Alt on us holds Alt until its release on Korean.
TEST_F(HeldAcrossLayoutChangeTest, AReleaseFollowsItsPressWhenRightAltChangesBetweenKeyAndModifier)
{
    ASSERT_EQ(x.run("setxkbmap kr -variant kr104"), 0);
    ASSERT_TRUE(detector->start());
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxXRecord);
    detector->register_hotkey(1, HotkeySpecification{GameInputDeviceKind::Keyboard, 100 << 16});
    detector->register_hotkey(2, HotkeySpecification{GameInputDeviceKind::Keyboard, (16 << 16) | ALT});
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, 16 << 16});
    ASSERT_TRUE(keys.keys({{X_RIGHT_ALT, true}}));
    ASSERT_TRUE(wait_for("1 down"));
    ASSERT_EQ(x.run("setxkbmap us"), 0);
    ASSERT_TRUE(keys.keys({{X_RIGHT_ALT, false}}));
    EXPECT_TRUE(wait_for("1 up"));
    ASSERT_TRUE(keys.keys({{X_RIGHT_ALT, true}}));
    ASSERT_EQ(x.run("setxkbmap kr -variant kr104"), 0);
    ASSERT_TRUE(keys.keys({{X_Q, true}, {X_Q, false}, {X_RIGHT_ALT, false}, {X_Q, true}, {X_Q, false}}));
    EXPECT_TRUE(wait_for("3 up"));
    std::lock_guard held(lock);
    EXPECT_EQ(events, (std::vector<std::string>{"1 down", "1 up", "2 down", "2 up", "3 down", "3 up"}));
}

}   // namespace
