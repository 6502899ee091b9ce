#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/evdev_backend.h>
#include <corvane/input/logs.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::input;
using orvel_test::ScratchFolder;

// A folder of pipes in place of /dev/input: the test writes recorded input_event records into them, and the
// capability table says what each node is.
class RecordedInput : public EvdevAccess
{
public:
    explicit RecordedInput(std::filesystem::path dir) : _dir(std::move(dir)) { std::filesystem::create_directories(_dir); }
    ~RecordedInput() override
    {
        for (auto& [name, fd] : _writers)
            ::close(fd);
    }

    std::string input_dir() const override { return _dir.string(); }

    int open_node(const std::string& path) override
    {
        if (_unreadable.count(std::filesystem::path(path).filename().string()) != 0)
            return -EACCES;
        return EvdevAccess::open_node(path);
    }

    std::optional<EvdevDeviceInfo> probe(int, const std::string& path) override
    {
        std::lock_guard held(_lock);
        auto found = _table.find(std::filesystem::path(path).filename().string());
        return found == _table.end() ? std::nullopt : std::optional(found->second);
    }

    void devices_changed(std::size_t devices, int) override
    {
        std::lock_guard held(_lock);
        _devices = devices;
        ++_changes;
        _changed.notify_all();
    }

    // Makes the node; the writing end stays open so the reader never sees a hang-up.
    void plug(const std::string& name, const EvdevDeviceInfo& info, bool readable = true)
    {
        {
            std::lock_guard held(_lock);
            _table[name] = info;
        }
        if (!readable)
            _unreadable.insert(name);
        const std::string path = (_dir / name).string();
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        _writers[name] = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    }

    void unplug(const std::string& name) { std::filesystem::remove(_dir / name); }

    // What the node's key state query answers from now on; without an answer, the query fails as on a pipe.
    void keys_down_answer(const std::string& name, std::optional<std::set<int>> down)
    {
        std::lock_guard held(_lock);
        _keys_down[name] = std::move(down);
    }

    std::optional<std::set<int>> keys_down(int fd, const std::string& path) override
    {
        {
            std::lock_guard held(_lock);
            auto found = _keys_down.find(std::filesystem::path(path).filename().string());
            if (found != _keys_down.end() && found->second)
                return found->second;
        }
        return EvdevAccess::keys_down(fd, path);
    }

    // A buffer overrun as the kernel reports it: SYN_DROPPED, what was left of the lost packet, then SYN_REPORT.
    void drop(const std::string& name, const std::vector<std::pair<int, int>>& partial = {})
    {
        std::vector<input_event> events(1);
        events[0].type = EV_SYN;
        events[0].code = SYN_DROPPED;
        for (const auto& [code, value] : partial) {
            input_event event{};
            event.type = EV_KEY;
            event.code = static_cast<std::uint16_t>(code);
            event.value = value;
            events.push_back(event);
        }
        events.push_back(input_event{});
        const auto size = static_cast<ssize_t>(events.size() * sizeof(input_event));
        ASSERT_EQ(::write(_writers.at(name), events.data(), static_cast<std::size_t>(size)), size);
    }

    void key(const std::string& name, int code, int value)
    {
        input_event events[2] = {};
        events[0].type = EV_KEY;
        events[0].code = static_cast<std::uint16_t>(code);
        events[0].value = value;
        events[1].type = EV_SYN;
        ASSERT_EQ(::write(_writers.at(name), events, sizeof events), static_cast<ssize_t>(sizeof events));
    }

    bool wait_devices(std::size_t count)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(5)), [&] { return _changes > 0 && _devices == count; });
    }

    // As wait_devices, for a count published after the `changes`-th scan.
    bool wait_devices_after(int changes, std::size_t count)
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(5)),
                                 [&] { return _changes > changes && _devices == count; });
    }

    int changes()
    {
        std::lock_guard held(_lock);
        return _changes;
    }

private:
    std::filesystem::path _dir;
    std::mutex _lock;   // guards the table and the counts
    std::condition_variable _changed;
    std::map<std::string, EvdevDeviceInfo> _table;
    std::size_t _devices = 0;
    int _changes = 0;
    std::set<std::string> _unreadable;
    std::map<std::string, std::optional<std::set<int>>> _keys_down;
    std::map<std::string, int> _writers;
};

struct Events {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<int, bool>> seen;
    std::vector<CapturedInput> captures;
    bool holding = false;   // the backend's thread waits in its next event until this is cleared

    void hold(bool on)
    {
        std::lock_guard held(lock);
        holding = on;
        changed.notify_all();
    }

    bool wait_for(std::size_t count)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(5)),
            [&] { return seen.size() + captures.size() >= count; });
    }
};

const EvdevDeviceInfo KEYBOARD{true, false, false, 0x046d, 0xc31c, "keyboard"};
const EvdevDeviceInfo MOUSE{false, true, false, 0x046d, 0xc077, "mouse"};
const EvdevDeviceInfo SONY_PAD{false, false, true, 0x054c, 0x0ce6, "DualSense"};
const EvdevDeviceInfo XBOX_PAD{false, false, true, 0x045e, 0x028e, "Xbox 360 pad"};

class EvdevBackendTest : public ::testing::Test
{
protected:
    void start(const std::vector<std::pair<std::string, EvdevDeviceInfo>>& devices, std::size_t readable,
               EvdevBackend::LevelThreeQuery key_is_level3_shift = {},
               EvdevBackend::ModifierStateQuery key_modifier_state = {})
    {
        for (const auto& [name, info] : devices)
            input->plug(name, info);
        make_detector(std::move(key_is_level3_shift), std::move(key_modifier_state));
        detector->start();
        ASSERT_TRUE(input->wait_devices(readable));
    }

    void make_detector(EvdevBackend::LevelThreeQuery key_is_level3_shift = {},
                       EvdevBackend::ModifierStateQuery key_modifier_state = {})
    {
        detector = std::make_unique<HotkeysDetector>(
            HotkeysDetector::Callbacks{[this](int id, bool pressed) {
                                           std::unique_lock held(events.lock);
                                           events.seen.emplace_back(id, pressed);
                                           events.changed.notify_all();
                                           events.changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(5)),
                                                                   [this] { return !events.holding; });
                                       },
                                       [this](const CapturedInput& capture) {
                                           std::lock_guard held(events.lock);
                                           events.captures.push_back(capture);
                                           events.changed.notify_all();
                                       }},
            HotkeysDetectorOptions{input, false, std::move(key_is_level3_shift), std::move(key_modifier_state)});
        detector->set_qt_platform_name("wayland");
    }

    ScratchFolder scratch;
    std::shared_ptr<RecordedInput> input = std::make_shared<RecordedInput>(scratch.path() / "input");
    Events events;
    std::unique_ptr<HotkeysDetector> detector;
};

TEST_F(EvdevBackendTest, KeyboardCombinationMatchesOnlyWithExactModifiers)
{
    start({{"event0", KEYBOARD}}, 1);
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxEvdev);
    detector->register_hotkey(5, HotkeySpecification{GameInputDeviceKind::Keyboard,
                                                     (KEY_X << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION});
    input->key("event0", KEY_LEFTCTRL, 1);
    input->key("event0", KEY_LEFTALT, 1);
    input->key("event0", KEY_X, 1);   // Ctrl+Alt+X: no match
    input->key("event0", KEY_X, 0);
    input->key("event0", KEY_LEFTCTRL, 0);
    input->key("event0", KEY_X, 1);   // Alt+X
    input->key("event0", KEY_X, 2);   // repeat
    input->key("event0", KEY_X, 0);
    ASSERT_TRUE(events.wait_for(3));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{5, true}, {5, true}, {5, false}}));
}

// The layout's answer for right Alt: AltGr (level 3) on German and French layouts, Alt on us, unknown without one.
// For Caps Lock: the X11 state bits it sets, Control (0x04) where the layout makes it Control, Lock (0x02) by default.
struct RightAltCase {
    const char* name;
    EvdevBackend::LevelThreeQuery layout;
    bool fires;
    int captured;
    int modifier_key = KEY_RIGHTALT;
    int flag = KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
    EvdevBackend::ModifierStateQuery modifiers = {};
};
void PrintTo(const RightAltCase& row, std::ostream* out)
{
    *out << row.name;
}

// altwin:swap_alt_win: the Alt keys give Super, the Super keys Alt.
std::optional<std::uint32_t> _swap_alt_win(int code)
{
    if (code == KEY_LEFTALT || code == KEY_RIGHTALT)
        return 0x40;
    if (code == KEY_LEFTMETA || code == KEY_RIGHTMETA)
        return 0x08;
    return 0;
}

// kr(kr104): right Alt is Hangul and right Ctrl Hanja, in no modifier; the left ones stay Alt and Control.
std::optional<std::uint32_t> _korean_104(int code)
{
    if (code == KEY_LEFTALT)
        return 0x08;
    if (code == KEY_LEFTCTRL)
        return 0x04;
    return 0;
}

class EvdevRightAltTest : public EvdevBackendTest, public ::testing::WithParamInterface<RightAltCase> {};

TEST_P(EvdevRightAltTest, RightAltIsAltUnlessTheLayoutMakesItLevelThree)
{
    const int modifier = GetParam().modifier_key;
    start({{"event0", KEYBOARD}}, 1, GetParam().layout, GetParam().modifiers);
    detector->register_hotkey(5, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_Q << 16) | GetParam().flag});
    detector->register_hotkey(6, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F12 << 16});
    for (auto [code, value] : std::vector<std::pair<int, int>>{
             {modifier, 1}, {modifier, 2}, {KEY_Q, 1}, {KEY_Q, 0}, {modifier, 0}, {KEY_F12, 1}, {KEY_F12, 0}})
        input->key("event0", code, value);
    const std::vector<std::pair<int, bool>> mark{{6, true}, {6, false}};
    ASSERT_TRUE(events.wait_for(GetParam().fires ? 4 : 2));
    {
        std::lock_guard held(events.lock);
        std::vector<std::pair<int, bool>> expected = GetParam().fires
            ? std::vector<std::pair<int, bool>>{{5, true}, {5, false}, {6, true}, {6, false}}
            : mark;
        EXPECT_EQ(events.seen, expected);
    }
    detector->begin_capture_next_input();
    input->key("event0", modifier, 1);
    input->key("event0", KEY_Q, 1);
    ASSERT_TRUE(events.wait_for(GetParam().fires ? 5 : 3));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.captures.at(0).spec.native_code, GetParam().captured);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevRightAltTest, ::testing::Values(
    RightAltCase{"NoLayoutKnownKeepsAlt", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    RightAltCase{"LayoutWithAltKeepsAlt", [](int) { return std::optional(false); }, true,
                 (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    RightAltCase{"LayoutWithoutAnswerKeepsAlt", [](int) { return std::optional<bool>(); }, true,
                 (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION},
    RightAltCase{"LevelThreeRightAltIsNotAlt", [](int code) { return std::optional(code == KEY_RIGHTALT); }, false,
                 KEY_Q << 16},
    RightAltCase{"CapsLockMadeControlIsControl", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 KEY_CAPSLOCK, KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 [](int code) { return std::optional<std::uint32_t>(code == KEY_CAPSLOCK ? 0x04 : 0); }},
    RightAltCase{"CapsLockInLockStaysAKey", {}, false, KEY_CAPSLOCK << 16, KEY_CAPSLOCK,
                 KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 [](int code) { return std::optional<std::uint32_t>(code == KEY_CAPSLOCK ? 0x02 : 0); }},
    RightAltCase{"NoLayoutKnownCapsLockStaysAKey", {}, false, KEY_CAPSLOCK << 16, KEY_CAPSLOCK,
                 KEYBOARD_NATIVE_MODIFIER_CONTROL, [](int) { return std::optional<std::uint32_t>(); }},
    // The fixed modifier keys hold what the layout makes them, as on X11 and in the window.
    RightAltCase{"AltSwappedWithSuperIsSuper", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META,
                 KEY_LEFTALT, KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META, _swap_alt_win},
    RightAltCase{"SuperSwappedWithAltIsAlt", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION,
                 KEY_LEFTMETA, KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, _swap_alt_win},
    RightAltCase{"LeftAltSwappedWithLeftControlIsControl", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 KEY_LEFTALT, KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 [](int code) {
                     return std::optional<std::uint32_t>(code == KEY_LEFTALT ? 0x04 : code == KEY_LEFTCTRL ? 0x08 : 0);
                 }},
    RightAltCase{"SuperMadeControlIsControl", {}, true, (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL, KEY_LEFTMETA,
                 KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 [](int code) { return std::optional<std::uint32_t>(code == KEY_LEFTMETA ? 0x04 : 0); }},
    RightAltCase{"LeftControlMadeCapsLockHoldsNoFlag", {}, false, KEY_Q << 16, KEY_LEFTCTRL,
                 KEYBOARD_NATIVE_MODIFIER_CONTROL,
                 [](int code) { return std::optional<std::uint32_t>(code == KEY_LEFTCTRL ? 0x02 : 0); }},
    RightAltCase{"AltGrByItsModifiersIsNotAlt", {}, false, KEY_Q << 16, KEY_RIGHTALT,
                 KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION,
                 [](int code) { return std::optional<std::uint32_t>(code == KEY_RIGHTALT ? 0x80 : 0); }},
    RightAltCase{"ModifiersWithoutAnswerKeepTheFixedFlag", {}, true,
                 (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, KEY_LEFTALT,
                 KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, [](int) { return std::optional<std::uint32_t>(); }},
    RightAltCase{"ModifiersQueryThatFailsKeepsTheFixedFlag", {}, true,
                 (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, KEY_LEFTALT,
                 KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION,
                 [](int) -> std::optional<std::uint32_t> { throw std::runtime_error("no keymap"); }},
    RightAltCase{"LevelThreeAnswerWithoutModifiersIsNotAlt",
                 [](int code) { return std::optional(code == KEY_RIGHTALT); }, false, KEY_Q << 16, KEY_RIGHTALT,
                 KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION,
                 [](int) { return std::optional<std::uint32_t>(); }},
    // A fixed modifier key the layout puts in no modifier is a key of its own.
    RightAltCase{"KoreanRightAltIsTheHangulKey", {}, false, KEY_RIGHTALT << 16, KEY_RIGHTALT,
                 KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION, _korean_104},
    RightAltCase{"KoreanRightControlIsTheHanjaKey", {}, false, KEY_RIGHTCTRL << 16, KEY_RIGHTCTRL,
                 KEYBOARD_NATIVE_MODIFIER_CONTROL, _korean_104}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout switch while a key is down: its release ends what its press began. Before the switch the Alt keys give
// Super and Caps Lock is Lock; after it Alt is Alt and Caps Lock is Control.
TEST_F(EvdevBackendTest, AReleaseFollowsItsPressAcrossALayoutChange)
{
    constexpr int CTRL = KEYBOARD_NATIVE_MODIFIER_CONTROL;
    constexpr int META = KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;
    std::atomic<bool> switched{false};
    start({{"event0", KEYBOARD}}, 1, {}, [&switched](int code) -> std::optional<std::uint32_t> {
        if (code == KEY_CAPSLOCK)
            return switched.load() ? 0x04 : 0x02;
        if (code == KEY_LEFTALT)
            return switched.load() ? 0x08 : 0x40;
        return 0;
    });
    detector->register_hotkey(1, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_Q << 16) | META});
    detector->register_hotkey(2, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_Q << 16});
    detector->register_hotkey(4, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_CAPSLOCK << 16});
    detector->register_hotkey(5, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_Q << 16) | CTRL});
    const auto keys = [&](const std::vector<std::pair<int, int>>& steps, std::size_t seen) {
        for (auto [code, value] : steps)
            input->key("event0", code, value);
        return events.wait_for(seen);
    };
    ASSERT_TRUE(keys({{KEY_CAPSLOCK, 1}, {KEY_LEFTALT, 1}, {KEY_Q, 1}, {KEY_Q, 0}}, 3));
    switched.store(true);
    ASSERT_TRUE(keys({{KEY_LEFTALT, 0}, {KEY_Q, 1}, {KEY_Q, 0}, {KEY_CAPSLOCK, 0}}, 6));
    ASSERT_TRUE(keys({{KEY_CAPSLOCK, 1}, {KEY_Q, 1}, {KEY_Q, 0}}, 8));
    switched.store(false);
    ASSERT_TRUE(keys({{KEY_CAPSLOCK, 0}, {KEY_Q, 1}, {KEY_Q, 0}}, 10));
    std::lock_guard held(events.lock);
    const std::vector<std::pair<int, bool>> expected{{4, true}, {1, true}, {1, false}, {2, true}, {2, false},
                                                     {4, false}, {5, true}, {5, false}, {2, true}, {2, false}};
    EXPECT_EQ(events.seen, expected);
}

// Right Alt down across a switch between the Korean layout, where it is Hangul, and us, where it is Alt.
TEST_F(EvdevBackendTest, AReleaseFollowsItsPressWhenRightAltChangesBetweenKeyAndModifier)
{
    constexpr int ALT = KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
    std::atomic<bool> korean{true};
    start({{"event0", KEYBOARD}}, 1, {}, [&korean](int code) -> std::optional<std::uint32_t> {
        if (code == KEY_RIGHTALT && !korean.load())
            return 0x08;
        return _korean_104(code);
    });
    detector->register_hotkey(1, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_RIGHTALT << 16});
    detector->register_hotkey(2, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_Q << 16) | ALT});
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_Q << 16});
    detector->register_hotkey(4, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_F12 << 16) | ALT});
    const auto keys = [&](const std::vector<std::pair<int, int>>& steps, std::size_t seen) {
        for (auto [code, value] : steps)
            input->key("event0", code, value);
        return events.wait_for(seen);
    };
    ASSERT_TRUE(keys({{KEY_RIGHTALT, 1}}, 1));
    korean.store(false);
    EXPECT_TRUE(keys({{KEY_RIGHTALT, 0}}, 2));
    ASSERT_TRUE(keys({{KEY_RIGHTALT, 1}, {KEY_F12, 1}, {KEY_F12, 0}}, 4));   // Alt+F12: right Alt was taken as Alt
    korean.store(true);
    EXPECT_TRUE(keys({{KEY_Q, 1}, {KEY_Q, 0}, {KEY_RIGHTALT, 0}, {KEY_Q, 1}, {KEY_Q, 0}}, 8));
    std::lock_guard held(events.lock);
    const std::vector<std::pair<int, bool>> expected{{1, true}, {1, false}, {4, true}, {4, false},
                                                     {2, true}, {2, false}, {3, true}, {3, false}};
    EXPECT_EQ(events.seen, expected);
}

struct PadCase { const char* name; EvdevDeviceInfo pad; int code; KzGameInputLabel label; std::uint32_t mask; };
class EvdevControllerTest : public EvdevBackendTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(EvdevControllerTest, CapturesAButtonWithLabelIdsAndMask)
{
    start({{"event3", GetParam().pad}}, 1);
    detector->begin_capture_next_input();
    input->key("event3", GetParam().code, 1);
    ASSERT_TRUE(events.wait_for(1));
    const HotkeySpecification spec = events.captures.at(0).spec;
    EXPECT_EQ(spec.kind, GameInputDeviceKind::Gamepad);
    EXPECT_EQ(spec.label, GetParam().label);
    EXPECT_EQ(spec.buttonMask, GetParam().mask);
    EXPECT_EQ(spec.vendorId, GetParam().pad.vendor);
    EXPECT_EQ(spec.productId, GetParam().pad.product);
    EXPECT_TRUE(hotkey_specification_is_well_formed(spec));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevControllerTest, ::testing::Values(
    PadCase{"SonyCross", SONY_PAD, BTN_SOUTH, KzGameInputLabel::GameInputLabelCross, 1u << 0},
    PadCase{"SonyTriangle", SONY_PAD, BTN_NORTH, KzGameInputLabel::GameInputLabelTriangle, 1u << 3},
    PadCase{"SonySquare", SONY_PAD, BTN_WEST, KzGameInputLabel::GameInputLabelSquare, 1u << 4},
    PadCase{"XboxA", XBOX_PAD, BTN_SOUTH, KzGameInputLabel::GameInputLabelXboxA, 1u << 0},
    PadCase{"XboxRightShoulder", XBOX_PAD, BTN_TR, KzGameInputLabel::GameInputLabelXboxRightShoulder, 1u << 7},
    PadCase{"XboxGuide", XBOX_PAD, BTN_MODE, KzGameInputLabel::GameInputLabelXboxGuide, 1u << 12},
    PadCase{"UnknownButton", XBOX_PAD, BTN_THUMBL, KzGameInputLabel::GameInputLabelNone, 1u << 13},
    PadCase{"JoystickTrigger", XBOX_PAD, BTN_TRIGGER, KzGameInputLabel::GameInputLabelNone, 1u << 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EvdevBackendTest, MouseSideButtonIsBoundAndLeftButtonIsNeverCaptured)
{
    start({{"event1", MOUSE}}, 1);
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
    detector->register_hotkey(9, HotkeySpecification{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 8});
    input->key("event1", BTN_SIDE, 1);
    input->key("event1", BTN_SIDE, 0);
    ASSERT_TRUE(events.wait_for(2));
    detector->begin_capture_next_input();
    input->key("event1", BTN_LEFT, 1);
    input->key("event1", BTN_LEFT, 0);
    input->key("event1", BTN_EXTRA, 1);
    ASSERT_TRUE(events.wait_for(3));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{9, true}, {9, false}}));
    EXPECT_EQ(events.captures.at(0).spec.buttonMask, 16u);
    EXPECT_EQ(events.captures.at(0).spec.kind, GameInputDeviceKind::Mouse);
}

TEST_F(EvdevBackendTest, FollowsPlugAndUnplug)
{
    start({}, 0);
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
    input->plug("event4", KEYBOARD);
    ASSERT_TRUE(input->wait_devices(1));
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxEvdev);
    input->unplug("event4");
    ASSERT_TRUE(input->wait_devices(0));
    EXPECT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
}

TEST_F(EvdevBackendTest, DeviceGoneInTheRoundOfItsReadIsRemovedOnce)
{
    start({{"event0", KEYBOARD}}, 1);
    detector->register_hotkey(9, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F12 << 16});
    // The backend's thread waits in the press while the keyboard gets more input and goes: its next round finds
    // both the removal and the input to read.
    events.hold(true);
    input->key("event0", KEY_F12, 1);
    ASSERT_TRUE(events.wait_for(1));
    input->key("event0", KEY_F12, 0);
    input->unplug("event0");
    const int changes = input->changes();
    events.hold(false);
    ASSERT_TRUE(input->wait_devices(0));
    input->plug("event1", MOUSE);   // a marker: the round of the removal is over once it is seen
    ASSERT_TRUE(input->wait_devices(1));
    EXPECT_EQ(input->changes(), changes + 2);
    ASSERT_TRUE(events.wait_for(2));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{9, true}, {9, false}}));
}

// A keyboard that goes while something is down on it (asleep, or re-enumerated after a suspend) never sends the
// releases. F12 is a marker: it fires 10 under Ctrl, 9 without, and its wait shows the keys before it were read.
struct UnplugStep {
    enum Op { Key, Unplug, Capture } op;
    const char* device = "";
    int code = 0;
    int value = 0;
    std::size_t wait = 0;   // outcomes seen so far, waited for after the step
};
struct UnplugCase {
    const char* name;
    std::vector<UnplugStep> steps;
    std::vector<std::pair<int, bool>> seen;
    int captured;
};
void PrintTo(const UnplugCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevUnplugWhileHeldTest : public EvdevBackendTest, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(EvdevUnplugWhileHeldTest, WhatTheKeyboardHeldGoesWithIt)
{
    constexpr int CTRL = KEYBOARD_NATIVE_MODIFIER_CONTROL;
    start({{"event0", KEYBOARD}, {"event1", KEYBOARD}}, 2);
    detector->register_hotkey(1, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_X << 16) | CTRL});
    detector->register_hotkey(2, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_X << 16});
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F << 16});
    detector->register_hotkey(9, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F12 << 16});
    detector->register_hotkey(10, HotkeySpecification{GameInputDeviceKind::Keyboard, (KEY_F12 << 16) | CTRL});
    std::size_t keyboards = 2;
    for (const UnplugStep& step : GetParam().steps) {
        if (step.op == UnplugStep::Unplug) {
            input->unplug(step.device);
            ASSERT_TRUE(input->wait_devices(--keyboards));
        } else if (step.op == UnplugStep::Capture) {
            detector->begin_capture_next_input();
        } else {
            input->key(step.device, step.code, step.value);
        }
        if (step.wait > 0)
            events.wait_for(step.wait);
    }
    ASSERT_TRUE(events.wait_for(GetParam().seen.size() + 1));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, GetParam().seen);
    ASSERT_EQ(events.captures.size(), 1u);
    EXPECT_EQ(events.captures[0].spec.native_code, GetParam().captured);
}

using S = UnplugStep;
INSTANTIATE_TEST_SUITE_P(Cases, EvdevUnplugWhileHeldTest, ::testing::Values(
    UnplugCase{"ModifierGoesWithItsKeyboard",
               {{S::Key, "event0", KEY_LEFTCTRL, 1}, {S::Key, "event0", KEY_F12, 1}, {S::Key, "event0", KEY_F12, 0, 2},
                {S::Unplug, "event0"}, {S::Key, "event1", KEY_X, 1}, {S::Key, "event1", KEY_X, 0, 4}, {S::Capture},
                {S::Key, "event1", KEY_Q, 1}},
               {{10, true}, {10, false}, {2, true}, {2, false}}, KEY_Q << 16},
    UnplugCase{"BoundKeyIsReleasedWithItsKeyboard",
               {{S::Key, "event0", KEY_F, 1, 1}, {S::Unplug, "event0"}, {S::Key, "event1", KEY_F, 1},
                {S::Key, "event1", KEY_F, 0, 4}, {S::Capture}, {S::Key, "event1", KEY_Q, 1}},
               {{3, true}, {3, false}, {3, true}, {3, false}}, KEY_Q << 16},
    UnplugCase{"CapturedKeyIsForgottenWithItsKeyboard",
               {{S::Capture}, {S::Key, "event0", KEY_F, 1, 1}, {S::Unplug, "event0"}, {S::Key, "event1", KEY_F, 1},
                {S::Key, "event1", KEY_F, 0}},
               {{3, true}, {3, false}}, KEY_F << 16},
    UnplugCase{"TwoKeyboardsHoldingOneModifier",
               {{S::Key, "event0", KEY_LEFTCTRL, 1}, {S::Key, "event1", KEY_LEFTCTRL, 1},
                {S::Key, "event1", KEY_F12, 1}, {S::Key, "event1", KEY_F12, 0, 2}, {S::Key, "event0", KEY_LEFTCTRL, 0},
                {S::Key, "event1", KEY_X, 1}, {S::Key, "event1", KEY_X, 0, 4}, {S::Unplug, "event0"},
                {S::Key, "event1", KEY_X, 1}, {S::Key, "event1", KEY_X, 0, 6}, {S::Capture},
                {S::Key, "event1", KEY_Q, 1}},
               {{10, true}, {10, false}, {1, true}, {1, false}, {1, true}, {1, false}},
               (KEY_Q << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL},
    // One key on two nodes (a mirror, a remapper, a keyboard on two interfaces): the last to let go ends it.
    UnplugCase{"KeyOnTwoKeyboardsEndsAtTheLastRelease",
               {{S::Key, "event0", KEY_F, 1, 1}, {S::Key, "event1", KEY_F, 1, 2}, {S::Key, "event0", KEY_F, 0},
                {S::Key, "event0", KEY_F12, 1}, {S::Key, "event0", KEY_F12, 0, 4}, {S::Key, "event1", KEY_F, 2, 5},
                {S::Key, "event1", KEY_F, 2}, {S::Key, "event1", KEY_F, 0, 7}, {S::Capture},
                {S::Key, "event1", KEY_Q, 1}},
               {{3, true}, {3, true}, {9, true}, {9, false}, {3, true}, {3, true}, {3, false}}, KEY_Q << 16},
    UnplugCase{"PressOnOneKeyboardEndedByTheOther",
               {{S::Key, "event0", KEY_F, 1, 1}, {S::Key, "event1", KEY_F, 2, 2}, {S::Key, "event1", KEY_F, 0, 3},
                {S::Key, "event0", KEY_F, 2}, {S::Key, "event0", KEY_F12, 1}, {S::Key, "event0", KEY_F12, 0, 5},
                {S::Capture}, {S::Key, "event0", KEY_Q, 1}},
               {{3, true}, {3, true}, {3, false}, {9, true}, {9, false}}, KEY_Q << 16},
    UnplugCase{"RepeatOfAKeyNobodyHoldsIsDropped",
               {{S::Key, "event0", KEY_F, 2}, {S::Key, "event0", KEY_F, 0}, {S::Key, "event0", KEY_F12, 1},
                {S::Key, "event0", KEY_F12, 0, 2}, {S::Capture}, {S::Key, "event0", KEY_Q, 1}},
               {{9, true}, {9, false}}, KEY_Q << 16}),
    [](const auto& info) { return std::string(info.param.name); });

// Events lost to a full buffer (a stalled reader) take releases with them: what the node holds is read again, and
// where it cannot be read nothing counts as held. F12 is a marker: 10 under Ctrl, 9 without.
struct DropCase {
    const char* name;
    std::vector<int> before;                    // pressed before the overrun
    std::vector<std::pair<int, int>> partial;   // what is left of the lost packet
    std::optional<std::set<int>> down;          // what the node says is down after it; none: it cannot say
    std::vector<std::pair<int, bool>> seen;
};
void PrintTo(const DropCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevDroppedEventsTest : public EvdevBackendTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EvdevDroppedEventsTest, WhatIsDownIsReadAgainAfterAnOverrun)
{
    start({{"event0", KEYBOARD}}, 1);
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F << 16});
    detector->register_hotkey(9, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F12 << 16});
    detector->register_hotkey(10, HotkeySpecification{GameInputDeviceKind::Keyboard,
                                                      (KEY_F12 << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL});
    for (int code : GetParam().before)
        input->key("event0", code, 1);
    input->keys_down_answer("event0", GetParam().down);
    input->drop("event0", GetParam().partial);
    input->key("event0", KEY_F12, 1);
    input->key("event0", KEY_F12, 0);
    ASSERT_TRUE(events.wait_for(GetParam().seen.size()));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevDroppedEventsTest, ::testing::Values(
    DropCase{"LostModifierReleaseUnreadable", {KEY_LEFTCTRL}, {}, std::nullopt, {{9, true}, {9, false}}},
    DropCase{"LostModifierReleaseRead", {KEY_LEFTCTRL}, {}, std::set<int>{}, {{9, true}, {9, false}}},
    DropCase{"ModifierStillDown", {KEY_LEFTCTRL}, {}, std::set<int>{KEY_LEFTCTRL}, {{10, true}, {10, false}}},
    DropCase{"ModifierPressedInTheLostPart", {}, {}, std::set<int>{KEY_LEFTCTRL}, {{10, true}, {10, false}}},
    DropCase{"LostKeyReleaseUnreadable", {KEY_F}, {}, std::nullopt, {{3, true}, {3, false}, {9, true}, {9, false}}},
    DropCase{"LostKeyReleaseRead", {KEY_F}, {}, std::set<int>{}, {{3, true}, {3, false}, {9, true}, {9, false}}},
    DropCase{"KeyStillDown", {KEY_F}, {}, std::set<int>{KEY_F}, {{3, true}, {9, true}, {9, false}}},
    DropCase{"KeyPressedInTheLostPart", {}, {}, std::set<int>{KEY_F}, {{3, true}, {9, true}, {9, false}}},
    // The rest of a broken packet says nothing sure: only the state read afterwards counts.
    DropCase{"PartOfTheLostPacketIsIgnored", {}, {{KEY_LEFTCTRL, 1}, {KEY_F, 1}}, std::set<int>{},
             {{9, true}, {9, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A key already down when the keyboard is first read (the program started from a shortcut): a modifier counts for
// the keys that follow until its release; any other key starts no hold. F12 is a marker: 10 under Ctrl, 9 without.
struct DownAtStartCase {
    const char* name;
    std::set<int> down;
    std::vector<std::pair<int, bool>> seen;
};
void PrintTo(const DownAtStartCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevDownAtStartTest : public EvdevBackendTest, public ::testing::WithParamInterface<DownAtStartCase> {};

TEST_P(EvdevDownAtStartTest, AModifierDownBeforeTheStartCountsUntilItsRelease)
{
    input->keys_down_answer("event0", GetParam().down);
    start({{"event0", KEYBOARD}}, 1);
    detector->register_hotkey(9, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F12 << 16});
    detector->register_hotkey(10, HotkeySpecification{GameInputDeviceKind::Keyboard,
                                                      (KEY_F12 << 16) | KEYBOARD_NATIVE_MODIFIER_CONTROL});
    input->key("event0", KEY_F12, 1);
    input->key("event0", KEY_F12, 0);
    for (int code : GetParam().down)
        input->key("event0", code, 0);
    input->key("event0", KEY_F12, 1);
    input->key("event0", KEY_F12, 0);
    ASSERT_TRUE(events.wait_for(GetParam().seen.size()));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevDownAtStartTest, ::testing::Values(
    DownAtStartCase{"ControlDown", {KEY_LEFTCTRL}, {{10, true}, {10, false}, {9, true}, {9, false}}},
    DownAtStartCase{"RightControlDown", {KEY_RIGHTCTRL}, {{10, true}, {10, false}, {9, true}, {9, false}}},
    DownAtStartCase{"PlainKeyDown", {KEY_A}, {{9, true}, {9, false}, {9, true}, {9, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a device holds when the detector stops (a restart, the quit) gets no release from it any more.
struct StopCase { const char* name; EvdevDeviceInfo device; int code; HotkeySpecification binding; };
void PrintTo(const StopCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevStopWhileHeldTest : public EvdevBackendTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(EvdevStopWhileHeldTest, WhatADeviceHoldsIsReleasedAtTheStop)
{
    start({{"event0", GetParam().device}}, 1);
    detector->register_hotkey(4, GetParam().binding);
    input->key("event0", GetParam().code, 1);
    ASSERT_TRUE(events.wait_for(1));
    detector->stop();
    ASSERT_TRUE(events.wait_for(2));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{4, true}, {4, false}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevStopWhileHeldTest, ::testing::Values(
    StopCase{"KeyboardKey", KEYBOARD, KEY_F, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F << 16}},
    StopCase{"MouseButton", MOUSE, BTN_SIDE,
             HotkeySpecification{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone, 8}},
    StopCase{"PadButton", XBOX_PAD, BTN_SOUTH,
             HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelXboxA, 1,
                                 XBOX_PAD.vendor, XBOX_PAD.product}}),
    [](const auto& info) { return std::string(info.param.name); });

// A keyboard that becomes readable takes the keys from the window: the release of a key pressed there still ends
// its binding.
TEST_F(EvdevBackendTest, KeyPressedInTheWindowBeforeAKeyboardAppearsIsReleased)
{
    start({}, 0);
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::InApp);
    detector->register_hotkey(7, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_X << 16});
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_X + 8, 'x', 0, true, false));
    ASSERT_TRUE(events.wait_for(1));
    input->plug("event4", KEYBOARD);   // another keyboard: the one holding X stays unreadable
    ASSERT_TRUE(input->wait_devices(1));
    ASSERT_EQ(detector->active_keyboard_backend(), KeyboardBackendKind::LinuxEvdev);
    EXPECT_TRUE(detector->inject_qt_key_event(KEY_X + 8, 'x', 0, false, false));
    EXPECT_FALSE(detector->inject_qt_key_event(KEY_X + 8, 'x', 0, true, false));   // the window's keys are not ours now
    ASSERT_TRUE(events.wait_for(2));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
}

TEST_F(EvdevBackendTest, UnreadableNodeMeansAccessMissing)
{
    input->plug("event9", SONY_PAD, false);
    start({}, 0);
    EXPECT_EQ(detector->gamepad_runtime_status(), GamepadRuntimeStatus::AccessMissing);
    input->plug("event2", XBOX_PAD);
    ASSERT_TRUE(input->wait_devices(1));
    EXPECT_EQ(detector->gamepad_runtime_status(), GamepadRuntimeStatus::Available);
}

// A folder the backend cannot watch (inotify instances or watches used up, neither it nor its parent there) leaves
// plugging unseen: the module's log says so once, with the system's reason.
TEST_F(EvdevBackendTest, AnInputFolderThatCannotBeWatchedIsLoggedWithTheReason)
{
    static const ScratchFolder logs;   // the module logs there for the rest of the run
    configure_logs(logs.path().string(), corvane::logging::LogSeverity::INFO);
    struct Unwatchable : RecordedInput {
        using RecordedInput::RecordedInput;
        std::string absent;
        std::string input_dir() const override { return absent; }
    };
    auto unwatchable = std::make_shared<Unwatchable>(scratch.path() / "input");
    unwatchable->absent = (scratch.path() / "absent" / "input").string();
    EvdevBackend backend(unwatchable, [](const InputEvent&, EvdevInputClass) {});
    backend.start();
    ASSERT_TRUE(unwatchable->wait_devices(0));
    backend.stop();
    std::ifstream log(logs.path() / "input.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("WARN corvane.input: EvdevLoop.run: cannot watch " + unwatchable->absent
                        + "; input devices plugged in later are not seen: No such file or directory"),
              std::string::npos)
        << text;
}

// The kernel makes the input folder with the first device and takes it away with the last: a machine started with
// none plugged, a KVM switch or a dock that takes every device away and gives them back. A keyboard plugged into
// the folder's new copy is read as any other.
struct FolderCase { const char* name; bool present_at_start; int gone_and_back; };
void PrintTo(const FolderCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevInputFolderTest : public EvdevBackendTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(EvdevInputFolderTest, AKeyboardInAFolderMadeAgainIsRead)
{
    const std::filesystem::path folder = input->input_dir();
    if (!GetParam().present_at_start)
        std::filesystem::remove(folder);
    start({}, 0);
    detector->register_hotkey(3, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_F << 16});
    std::size_t seen = 0;
    for (int round = 0; round <= GetParam().gone_and_back; ++round) {
        if (round > 0 || !GetParam().present_at_start) {
            ASSERT_TRUE(std::filesystem::create_directory(folder));
            // The folder's own watch is set up after its creation is seen: a node made before then is found by
            // the scan, one made after by the watch, so no wait is needed here.
        }
        const std::string node = "event" + std::to_string(round);
        input->plug(node, KEYBOARD);
        ASSERT_TRUE(input->wait_devices(1)) << "round " << round;
        input->key(node, KEY_F, 1);
        input->key(node, KEY_F, 0);
        seen += 2;
        ASSERT_TRUE(events.wait_for(seen)) << "round " << round;
        input->unplug(node);
        ASSERT_TRUE(input->wait_devices(0)) << "round " << round;
        ASSERT_TRUE(std::filesystem::remove(folder));   // empty now: it goes with its last node
    }
    std::lock_guard held(events.lock);
    std::vector<std::pair<int, bool>> expected;
    for (int round = 0; round <= GetParam().gone_and_back; ++round) {
        expected.emplace_back(3, true);
        expected.emplace_back(3, false);
    }
    EXPECT_EQ(events.seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevInputFolderTest, ::testing::Values(
    FolderCase{"AbsentAtTheStart", false, 0},
    FolderCase{"GoneWithTheLastDeviceAndBack", true, 1},
    FolderCase{"AbsentAtTheStartThenGoneAndBackTwice", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// At the process's thread limit a start fails without throwing, nothing claims to run (a device that cannot be
// opened still shows), and the next start reads the devices.
enum class RefusedSite { DetectorDispatch, EvdevReader };
struct RefusedThreadCase { const char* name; RefusedSite site; };
class EvdevRefusedThreadTest : public EvdevBackendTest, public ::testing::WithParamInterface<RefusedThreadCase> {};

TEST_P(EvdevRefusedThreadTest, FailsTheStartAndTheNextStartReads)
{
    input->plug("event9", SONY_PAD, false);
    std::unique_ptr<EvdevBackend> backend;
    if (GetParam().site == RefusedSite::DetectorDispatch)
        make_detector();
    else
        backend = std::make_unique<EvdevBackend>(input, [](const InputEvent&, EvdevInputClass) {});
    const auto start_site = [&] { return detector ? detector->start() : backend->start(); };
    const auto status = [&] { return detector ? detector->gamepad_runtime_status() : backend->status(); };
    {
        orvel_test::RefusedThreads refused;
        EXPECT_FALSE(start_site());
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(status(), GamepadRuntimeStatus::AccessMissing);
    EXPECT_EQ(input->changes(), 0);
    input->plug("event0", KEYBOARD);
    EXPECT_TRUE(start_site());
    ASSERT_TRUE(input->wait_devices(1));
    EXPECT_EQ(status(), GamepadRuntimeStatus::Available);
    if (!detector)
        return;
    detector->register_hotkey(5, HotkeySpecification{GameInputDeviceKind::Keyboard, KEY_X << 16});
    input->key("event0", KEY_X, 1);
    input->key("event0", KEY_X, 0);
    ASSERT_TRUE(events.wait_for(2));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{5, true}, {5, false}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevRefusedThreadTest, ::testing::Values(
    RefusedThreadCase{"DetectorDispatch", RefusedSite::DetectorDispatch},
    RefusedThreadCase{"EvdevReader", RefusedSite::EvdevReader}),
    [](const auto& info) { return std::string(info.param.name); });

// How often, in `samples` looks 10 ms apart, the reader thread was running rather than waiting for input.
int _reader_running_samples(int samples)
{
    int running = 0;
    for (int i = 0; i < samples; ++i) {
        std::error_code ignored;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name != std::string("CorvaneInputEvdev").substr(0, 15))
                continue;
            std::ifstream stat(task.path() / "stat");
            const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            const std::size_t close = line.rfind(')');
            if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R')
                ++running;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return running;
}

// A backend stopped and started again (a restart of hotkeys) waits for its devices as the first start did: the
// stop's wake-up must not leave the new reader spinning, and plugging and keys still reach it.
struct RestartCase { const char* name; int restarts; bool keyboard_at_stop; };
void PrintTo(const RestartCase& row, std::ostream* out)
{
    *out << row.name;
}
class EvdevRestartTest : public EvdevBackendTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(EvdevRestartTest, ARestartedReaderWaitsAndReads)
{
    if (GetParam().keyboard_at_stop)
        input->plug("event0", KEYBOARD);
    EvdevBackend backend(input, [this](const InputEvent& event, EvdevInputClass) {
        std::lock_guard held(events.lock);
        events.seen.emplace_back(event.spec.native_code >> 16, event.pressed);
        events.changed.notify_all();
    });
    const std::size_t at_start = GetParam().keyboard_at_stop ? 1 : 0;
    for (int i = 0; i < GetParam().restarts; ++i) {
        const int changes = input->changes();
        ASSERT_TRUE(backend.start());
        ASSERT_TRUE(input->wait_devices_after(changes, at_start));
        backend.stop();
    }
    const int changes = input->changes();
    ASSERT_TRUE(backend.start());
    ASSERT_TRUE(input->wait_devices_after(changes, at_start));
    EXPECT_LE(_reader_running_samples(30), 3);
    if (!GetParam().keyboard_at_stop)
        input->plug("event0", KEYBOARD);
    ASSERT_TRUE(input->wait_devices(1));
    input->key("event0", KEY_F, 1);
    ASSERT_TRUE(events.wait_for(1));
    input->unplug("event0");
    ASSERT_TRUE(events.wait_for(2));
    std::lock_guard held(events.lock);
    EXPECT_EQ(events.seen, (std::vector<std::pair<int, bool>>{{KEY_F, true}, {KEY_F, false}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EvdevRestartTest, ::testing::Values(
    RestartCase{"OnceWithoutDevices", 1, false},
    RestartCase{"OnceWithAKeyboard", 1, true},
    RestartCase{"ThreeTimes", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EvdevStatusTest, NoInputFolderMeansNoSupport)
{
    ScratchFolder scratch;
    struct Missing : EvdevAccess {
        std::string dir;
        std::string input_dir() const override { return dir; }
    };
    auto access = std::make_shared<Missing>();
    access->dir = (scratch.path() / "absent").string();
    HotkeysDetector detector({}, HotkeysDetectorOptions{access, false});
    EXPECT_EQ(detector.gamepad_runtime_status(), GamepadRuntimeStatus::NoSupport);
    detector.set_qt_platform_name("wayland");
    detector.start();
    EXPECT_EQ(detector.gamepad_runtime_status(), GamepadRuntimeStatus::NoSupport);
    EXPECT_EQ(detector.active_keyboard_backend(), KeyboardBackendKind::InApp);
}

}   // namespace
