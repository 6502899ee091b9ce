#include "Common/Utils/OS/keyboard_display_keymap.h"

#include <dlfcn.h>

#include <algorithm>
#include <barrier>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <corvane/input/hotkeys.h>

#include "KeymapTestLog.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::input;
namespace seams = keyboard_display_keymap_testing;

// Labels from a fixed table; counts refreshes.
class TableProvider : public _KeymapProvider
{
public:
    explicit TableProvider(std::map<int, std::string> labels = {{30, "a"}, {59, "F1"}, {8, "7"}, {65535, "last"}})
        : _labels(std::move(labels)) { _ready.store(true); }
    void refresh() override
    {
        ++refreshes;
        if (refresh_throws)
            throw std::runtime_error("layout service gone");
    }
    std::string key_label(int code) override
    {
        asked.push_back(code);
        auto found = _labels.find(code);
        return found != _labels.end() ? found->second : "";
    }
    std::string class_name() const override { return "TableProvider"; }

    int refreshes = 0;
    bool refresh_throws = false;
    std::vector<int> asked;

private:
    std::map<int, std::string> _labels;
};

class KeyboardDisplayKeymapTest : public ::testing::Test
{
protected:
    void SetUp() override { seams::reset(); }
    void TearDown() override { seams::reset(); }

    std::shared_ptr<TableProvider> store(std::shared_ptr<TableProvider> provider = std::make_shared<TableProvider>())
    {
        _set_provider_if_unset(provider);
        return provider;
    }

    KeymapTestLog log;
};

constexpr std::int64_t CTRL = KEYBOARD_NATIVE_MODIFIER_CONTROL;
constexpr std::int64_t SHIFT = KEYBOARD_NATIVE_MODIFIER_SHIFT;
constexpr std::int64_t ALT = KEYBOARD_NATIVE_MODIFIER_ALT_OR_OPTION;
constexpr std::int64_t META = KEYBOARD_NATIVE_MODIFIER_COMMAND_OR_META;

struct DisplayCase { const char* name; std::int64_t native_code; const char* text; };
class DisplayStringTest : public KeyboardDisplayKeymapTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayStringTest, ShowsModifierSymbolsThenTheLabel)
{
    store();
    EXPECT_EQ(keyboard_native_code_to_display_string(GetParam().native_code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayStringTest, ::testing::Values(
    DisplayCase{"Zero", 0, ""},
    DisplayCase{"ModifiersWithoutKey", CTRL | SHIFT, ""},
    DisplayCase{"PlainKeyKeepsItsCase", 30LL << 16, "a"},
    DisplayCase{"ControlShift", (30LL << 16) | CTRL | SHIFT, "\u2303\u21E7a"},
    DisplayCase{"AllFourInOrder", (59LL << 16) | META | ALT | SHIFT | CTRL, "\u2303\u21E7\u2325\u2318F1"},
    DisplayCase{"BitsAbove31Ignored", (1LL << 32) | (8LL << 16), "7"},
    DisplayCase{"HighestKeyCode", 0xFFFFLL << 16, "last"},
    DisplayCase{"NoLabelHidesModifiers", (99LL << 16) | CTRL, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardDisplayCompositionTest, WithModifiersJoinsWithoutSeparator)
{
    EXPECT_EQ(_with_modifiers(CTRL | SHIFT, "A"), "\u2303\u21E7A");
    EXPECT_EQ(_with_modifiers(META, "F12"), "\u2318F12");
    EXPECT_EQ(_with_modifiers(ALT | META, "Space"), "\u2325\u2318Space");
    EXPECT_EQ(_with_modifiers(0, "A"), "A");
}

struct NormalizeCase { const char* name; const char* text; int code; const char* label; };
class NormalizeKeyLabelTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeKeyLabelTest, NamesNonTextKeys)
{
    EXPECT_EQ(_normalize_key_label(GetParam().text, GetParam().code), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeKeyLabelTest, ::testing::Values(
    NormalizeCase{"Empty", "", 30, ""},
    NormalizeCase{"Space", " ", 57, "Space"},
    NormalizeCase{"Tab", "\t", 15, "Tab"},
    NormalizeCase{"CarriageReturn", "\r", 28, "Return"},
    NormalizeCase{"LineFeed", "\n", 28, "Return"},
    NormalizeCase{"CarriageReturnLineFeedUnchanged", "\r\n", 28, "\r\n"},
    NormalizeCase{"EscapeFromTable", "\x1b", 1, "Escape"},
    NormalizeCase{"ControlCharWithoutEntry", "\x1b", 30, ""},
    NormalizeCase{"LowerCaseStays", "q", 16, "q"},
    NormalizeCase{"NoTrim", " a", 30, " a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NonTextEvdevTableTest, HoldsTheFunctionAndNavigationKeys)
{
    const auto& table = _NON_TEXT_EVDEV_DISPLAY();
    EXPECT_EQ(table.size(), 41u);
    EXPECT_EQ(table.at(68), "F10");
    EXPECT_EQ(table.at(88), "F12");
    EXPECT_EQ(table.at(183), "F13");
    EXPECT_EQ(table.at(194), "F24");
    EXPECT_EQ(table.at(111), "Delete");
    EXPECT_EQ(table.at(139), "Menu");
    EXPECT_EQ(table.count(29), 0u);
}

TEST(LoadCdllTest, TriesNamesInOrderAndNamesThemAllOnFailure)
{
    EXPECT_NE(_load_cdll({"no-such-library-orvel", "libc.so.6"}), nullptr);
    EXPECT_EQ(_load_cdll({"c", "no-such-library-orvel"})->file_name(), "libc.so.6");   // short name through the folders
    try {
        _load_cdll({"no-such-a", "/nowhere/libb.so"});
        FAIL() << "no library should open";
    } catch (const _LibraryLoadError& error) {
        EXPECT_STREQ(error.what(), "Unable to load any of: no-such-a, /nowhere/libb.so");
    }
}

// A short name of a library the process has loaded: that copy, whatever file of the same prefix a library folder
// read first holds (here a decoy no dlopen can open).
struct LoadedLibraryCase {
    const char* name;
    const char* loaded_file;
    const char* decoy_file;
};

class LoadCdllLoadedLibraryTest : public ::testing::TestWithParam<LoadedLibraryCase>
{
};

TEST_P(LoadCdllLoadedLibraryTest, ShortNameTakesTheLoadedCopy)
{
    const LoadedLibraryCase& c = GetParam();
    ASSERT_NE(dlopen(c.loaded_file, RTLD_NOW | RTLD_NOLOAD), nullptr) << c.loaded_file << " is not loaded";
    const orvel_test::ScratchFolder folder;
    folder.write_file(c.decoy_file, "not a library");
    const orvel_test::ScopedEnv library_path("LD_LIBRARY_PATH", folder.path().string());
    const std::shared_ptr<_CLibrary> library = _load_cdll({c.name});
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->file_name(), c.loaded_file);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LoadCdllLoadedLibraryTest,
                         ::testing::Values(LoadedLibraryCase{"c", "libc.so.6", "libc.so.1"},
                                           LoadedLibraryCase{"m", "libm.so.6", "libm.so.0"},
                                           LoadedLibraryCase{"stdc++", "libstdc++.so.6", "libstdc++.so.5"},
                                           LoadedLibraryCase{"gcc_s", "libgcc_s.so.1", "libgcc_s.so.0"}),
                         // Named, so that the listed names stay the same from build to build.
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '+', 'p');
                             return name;
                         });

TEST(DecodeUtf8Test, ReplacesInvalidSequences)
{
    EXPECT_EQ(_decode_utf8_replacing("a\xC3\xA4"), "a\xC3\xA4");
    EXPECT_EQ(_decode_utf8_replacing("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(_decode_utf8_replacing("\xE2\x82"), "\xEF\xBF\xBD");
}

TEST_F(KeyboardDisplayKeymapTest, NullProviderAnswersEmptyAndRefreshesNothing)
{
    _set_provider_if_unset(std::make_shared<_NullKeymapProvider>());
    EXPECT_EQ(keyboard_native_code_to_display_string(30 << 16), "");
    refresh_keyboard_display_keymap();
    EXPECT_EQ(seams::prewarm_calls(), 0);
    EXPECT_FALSE(_get_provider_if_ready()->ready());
}

TEST_F(KeyboardDisplayKeymapTest, WithoutProviderDisplayStartsThePrewarmAndAnswersEmpty)
{
    std::shared_ptr<TableProvider> made = std::make_shared<TableProvider>();
    seams::set_provider_factory([&](const _ProviderContext&) { return made; });
    EXPECT_EQ(_get_provider_if_ready(), nullptr);
    EXPECT_EQ(_get_provider_if_ready(), nullptr);
    EXPECT_EQ(keyboard_native_code_to_display_string(30 << 16), "");
    EXPECT_TRUE(keyboard_display_keymap_prewarm_started());
    ASSERT_TRUE(seams::wait_prewarm_done(5.0));
    EXPECT_EQ(_get_provider_if_ready(), made);
    EXPECT_EQ(made->refreshes, 1);
    EXPECT_EQ(keyboard_native_code_to_display_string(30 << 16), "a");
}

TEST_F(KeyboardDisplayKeymapTest, RefreshGoesToTheStoredProviderOrToThePrewarm)
{
    seams::set_provider_factory([](const _ProviderContext&) { return std::make_shared<_NullKeymapProvider>(); });
    refresh_keyboard_display_keymap();
    EXPECT_EQ(seams::prewarm_calls(), 1);
    seams::reset();
    std::shared_ptr<TableProvider> provider = store();
    refresh_keyboard_display_keymap();
    EXPECT_EQ(provider->refreshes, 1);
    EXPECT_EQ(seams::prewarm_calls(), 0);
}

TEST_F(KeyboardDisplayKeymapTest, PrewarmRunsOncePerProcess)
{
    seams::set_provider_factory([](const _ProviderContext&) { return std::make_shared<TableProvider>(); });
    prewarm_keyboard_display_keymap();
    prewarm_keyboard_display_keymap();
    ASSERT_TRUE(seams::wait_prewarm_done(5.0));
    EXPECT_EQ(seams::prewarm_calls(), 2);
    EXPECT_EQ(log.count("Keyboard display keymap prewarm starting"), 0);   // debug lines are off
}

TEST_F(KeyboardDisplayKeymapTest, FirstStoredProviderWins)
{
    auto a = std::make_shared<TableProvider>();
    auto b = std::make_shared<TableProvider>();
    EXPECT_EQ(_set_provider_if_unset(a), a);
    EXPECT_EQ(_set_provider_if_unset(b), a);
    EXPECT_EQ(_get_provider(_ProviderContext{"xcb", "", ":0", ""}), a);
}

TEST_F(KeyboardDisplayKeymapTest, TwoThreadsRacingForTheFirstProviderGetTheSameOne)
{
    std::barrier both_creating(2);
    seams::set_provider_factory([&](const _ProviderContext&) {
        both_creating.arrive_and_wait();   // both are inside the creation at once
        return std::make_shared<TableProvider>();
    });
    std::shared_ptr<_KeymapProvider> first;
    std::shared_ptr<_KeymapProvider> second;
    std::thread one([&] { first = _get_provider(_ProviderContext{}); });
    std::thread two([&] { second = _get_provider(_ProviderContext{}); });
    one.join();
    two.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(_get_provider_if_ready(), first);
}

TEST_F(KeyboardDisplayKeymapTest, PrewarmFailureStoresTheNullProvider)
{
    Logger::ENABLE_DEBUG_LOG.store(true);
    seams::set_provider_factory([](const _ProviderContext&) -> std::shared_ptr<_KeymapProvider> {
        throw _LibraryLoadError("Unable to load any of: xkbcommon, libxkbcommon.so.0");
    });
    prewarm_keyboard_display_keymap();
    ASSERT_TRUE(seams::wait_prewarm_done(5.0));
    EXPECT_EQ(_get_provider_if_ready()->class_name(), "_NullKeymapProvider");
    EXPECT_EQ(log.count("Keyboard display keymap prewarm failed: Unable to load any of: xkbcommon, libxkbcommon.so.0"), 1);
}

TEST_F(KeyboardDisplayKeymapTest, FailedRefreshInThePrewarmKeepsTheStoredProvider)
{
    auto provider = std::make_shared<TableProvider>();
    provider->refresh_throws = true;
    seams::set_provider_factory([&](const _ProviderContext&) { return provider; });
    prewarm_keyboard_display_keymap();
    ASSERT_TRUE(seams::wait_prewarm_done(5.0));
    EXPECT_EQ(_get_provider_if_ready(), provider);
    EXPECT_EQ(log.count("Keyboard display keymap prewarm failed: layout service gone"), 1);
}

TEST_F(KeyboardDisplayKeymapTest, PrewarmLogsProviderAndReadiness)
{
    Logger::ENABLE_DEBUG_LOG.store(true);
    seams::set_provider_factory([](const _ProviderContext&) { return std::make_shared<_NullKeymapProvider>(); });
    prewarm_keyboard_display_keymap();
    ASSERT_TRUE(seams::wait_prewarm_done(5.0));
    EXPECT_EQ(log.count("Keyboard display keymap prewarm thread completed: provider=_NullKeymapProvider ready=False"), 1);
}

TEST(ProviderContextTest, CapturesTheEnvironmentAndFormatsUnsetValues)
{
    orvel_test::ScopedEnv session("XDG_SESSION_TYPE", "X11");
    orvel_test::ScopedEnv display("DISPLAY", ":7.0");
    orvel_test::ScopedEnv wayland("WAYLAND_DISPLAY", "Wayland-1");
    const _ProviderContext context = _capture_provider_context();
    EXPECT_EQ(context, (_ProviderContext{"", "x11", ":7.0", "Wayland-1"}));   // no GUI application here
    EXPECT_EQ(_format_provider_context(context), "platform=<unset>, session=x11, display=:7.0, wayland=Wayland-1");
    EXPECT_EQ(_format_provider_context(_ProviderContext{}),
              "platform=<unset>, session=<unset>, display=<unset>, wayland=<unset>");
}

struct ChoiceCase { const char* name; _ProviderContext context; const char* provider; };
class ProviderChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ProviderChoiceTest, FollowsPlatformThenSession)
{
    // No display server is reachable here: the real providers construct and stay unready.
    orvel_test::ScopedEnv wayland("WAYLAND_DISPLAY", "orvel-test-no-compositor");
    orvel_test::ScopedEnv display("DISPLAY", ":99999");
    orvel_test::ScratchFolder runtime;
    orvel_test::ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.path().string());
    KeymapTestLog log;
    EXPECT_EQ(_create_provider(GetParam().context)->class_name(), GetParam().provider);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProviderChoiceTest, ::testing::Values(
    ChoiceCase{"WaylandPlatform", {"wayland", "wayland", ":0", "wayland-0"}, "_WaylandKeymapProvider"},
    ChoiceCase{"XcbPlatform", {"xcb", "wayland", ":0", "wayland-0"}, "_X11KeymapProvider"},
    ChoiceCase{"WaylandSessionWithoutPlatform", {"", "wayland", ":0", "wayland-0"}, "_WaylandKeymapProvider"},
    ChoiceCase{"WaylandSessionWithoutDisplay", {"offscreen", "wayland", ":0", ""}, "_X11KeymapProvider"},
    ChoiceCase{"DisplaySet", {"offscreen", "", ":0", ""}, "_X11KeymapProvider"},
    ChoiceCase{"Nothing", {"offscreen", "tty", "", ""}, "_NullKeymapProvider"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
