#include "Common/Utils/OS/keyboard_display_keymap_xkb.h"

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "KeymapTestKeymaps.h"
#include "KeymapTestLog.h"

namespace {

// Stand-ins for single library entries; they keep what they were asked in these globals.
std::vector<std::uint32_t> g_keycodes_asked;
std::string g_fake_text;
int g_keymap_unrefs = 0;
int g_state_unrefs = 0;
std::int32_t g_device_id = 3;
int g_context_unrefs = 0;
void (*g_real_context_unref)(void*) = nullptr;

void _counting_context_unref(void* context)
{
    ++g_context_unrefs;
    g_real_context_unref(context);
}

int _fake_get_utf8(void*, std::uint32_t key, char* buffer, std::size_t size)
{
    g_keycodes_asked.push_back(key);
    const std::size_t n = std::min(size - 1, g_fake_text.size());
    std::copy_n(g_fake_text.data(), n, buffer);
    buffer[n] = '\0';
    return static_cast<int>(g_fake_text.size());
}
void* _fake_null_state(void*) { return nullptr; }
void* _fake_null_state_x11(void*, void*, std::int32_t) { return nullptr; }
void* _fake_keymap_x11(void*, void*, std::int32_t, int) { return reinterpret_cast<void*>(0x1000); }
void _fake_keymap_unref(void*) { ++g_keymap_unrefs; }
void (*g_real_keymap_unref)(void*) = nullptr;
void _counting_keymap_unref(void* keymap)
{
    ++g_keymap_unrefs;
    g_real_keymap_unref(keymap);
}
void _fake_state_unref(void*) { ++g_state_unrefs; }
int _fake_setup(void*, std::uint16_t, std::uint16_t, int, std::uint16_t*, std::uint16_t*, std::uint8_t*, std::uint8_t*) { return 1; }
std::int32_t _fake_device_id(void*) { return g_device_id; }

class XkbNativeLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_keycodes_asked.clear();
        g_keymap_unrefs = g_state_unrefs = 0;
        g_device_id = 3;
    }

    _XkbPair compile(_XkbNativeLibrary& xkb, const char* layout, const char* options = "")
    {
        const std::string text = keymap_text_for_layout(layout, options);
        EXPECT_FALSE(text.empty());
        return xkb.compile_keymap_string(text);
    }

    KeymapTestLog log;
};

struct LabelCase { const char* name; const char* layout; int evdev; const char* label; };
class XkbLabelTest : public XkbNativeLibraryTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(XkbLabelTest, LabelsKeysUnderTheLayout)
{
    _XkbNativeLibrary xkb;
    const auto [keymap, state] = compile(xkb, GetParam().layout);
    ASSERT_NE(state, 0u);
    EXPECT_EQ(xkb.key_label(state, GetParam().evdev), GetParam().label);
    xkb.unref_state(state);
    xkb.unref_keymap(keymap);
}

INSTANTIATE_TEST_SUITE_P(Cases, XkbLabelTest, ::testing::Values(
    LabelCase{"UsY", "us", 21, "y"},
    LabelCase{"GermanZ", "de", 21, "z"},
    LabelCase{"UsA", "us", 30, "a"},
    LabelCase{"GermanUmlaut", "de", 39, "\xC3\xB6"},
    LabelCase{"SpaceNamed", "us", 57, "Space"},
    LabelCase{"EscapeNamed", "us", 1, "Escape"},
    LabelCase{"F1WithoutText", "us", 59, "F1"},
    LabelCase{"LeftControlHasNoLabel", "us", 29, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Right Alt (100) is AltGr on German and French layouts and Alt on us; left Alt (56) is Alt everywhere.
struct LevelThreeCase { const char* name; const char* layout; int evdev; bool level3; };
void PrintTo(const LevelThreeCase& row, std::ostream* out)
{
    *out << row.name;
}
class XkbLevelThreeTest : public XkbNativeLibraryTest, public ::testing::WithParamInterface<LevelThreeCase> {};

TEST_P(XkbLevelThreeTest, TellsAltGrFromAlt)
{
    _XkbNativeLibrary xkb;
    const auto [keymap, state] = compile(xkb, GetParam().layout);
    ASSERT_NE(state, 0u);
    EXPECT_EQ(xkb.key_is_level3_shift(keymap, state, GetParam().evdev), std::optional(GetParam().level3));
    xkb.unref_state(state);
    xkb.unref_keymap(keymap);
}

INSTANTIATE_TEST_SUITE_P(Cases, XkbLevelThreeTest, ::testing::Values(
    LevelThreeCase{"GermanRightAlt", "de", 100, true},
    LevelThreeCase{"FrenchRightAlt", "fr", 100, true},
    LevelThreeCase{"UsRightAlt", "us", 100, false},
    LevelThreeCase{"GermanLeftAlt", "de", 56, false},
    LevelThreeCase{"FrenchLeftAlt", "fr", 56, false},
    LevelThreeCase{"UsLeftAlt", "us", 56, false},
    LevelThreeCase{"GermanLetter", "de", 16, false},
    LevelThreeCase{"CodeOutsideTheKeymap", "de", 0x7000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XkbNativeLibraryTest, LevelThreeWithoutAKeymapHasNoAnswer)
{
    _XkbNativeLibrary xkb;
    xkb.functions.xkb_state_key_get_layout = nullptr;   // would crash if called
    EXPECT_EQ(xkb.key_is_level3_shift(0, 0, 100), std::nullopt);
}

TEST_F(XkbNativeLibraryTest, GroupOneOfATwoLayoutKeymapMakesRightAltAltGr)
{
    _XkbNativeLibrary xkb;
    const auto [keymap, state] = compile(xkb, "us,de");
    ASSERT_NE(state, 0u);
    EXPECT_EQ(xkb.key_is_level3_shift(keymap, state, 100), std::optional(false));
    xkb.update_modifiers(state, 0, 0, 0, 1);
    EXPECT_EQ(xkb.key_is_level3_shift(keymap, state, 100), std::optional(true));
    xkb.unref_state(state);
    xkb.unref_keymap(keymap);
}

// What a key held alone sets in the state's layout group, as X11 state bits: Shift 0x01, Lock 0x02, Control 0x04,
// Mod1 (Alt) 0x08, Mod2 (NumLock) 0x10, Mod4 (Super) 0x40, Mod5 (AltGr) 0x80.
struct ModifierStateCase {
    const char* name;
    const char* layout;
    const char* options;
    int evdev;
    std::uint32_t mods;
    std::uint32_t group = 0;
};
void PrintTo(const ModifierStateCase& row, std::ostream* out)
{
    *out << row.name;
}
class XkbModifierStateTest : public XkbNativeLibraryTest, public ::testing::WithParamInterface<ModifierStateCase> {};

TEST_P(XkbModifierStateTest, GivesTheModifiersTheLayoutMakesTheKeySet)
{
    _XkbNativeLibrary xkb;
    const auto [keymap, state] = compile(xkb, GetParam().layout, GetParam().options);
    ASSERT_NE(state, 0u);
    xkb.update_modifiers(state, 0, 0, 0, GetParam().group);
    EXPECT_EQ(xkb.key_modifier_state(keymap, state, GetParam().evdev), std::optional(GetParam().mods));
    // The state asked stays as it was: the key is pressed in one of its own.
    EXPECT_EQ(xkb.functions.xkb_state_serialize_mods(reinterpret_cast<void*>(state), _XKB_STATE_MODS_DEPRESSED), 0u);
    xkb.unref_state(state);
    xkb.unref_keymap(keymap);
}

INSTANTIATE_TEST_SUITE_P(Cases, XkbModifierStateTest, ::testing::Values(
    ModifierStateCase{"CapsLockIsLock", "us", "", 58, 0x02},
    ModifierStateCase{"CapsLockMadeControl", "us", "ctrl:nocaps", 58, 0x04},
    ModifierStateCase{"CapsLockMadeSuper", "us", "caps:super", 58, 0x40},
    ModifierStateCase{"LeftControlSwappedWithCapsLockIsLock", "us", "ctrl:swapcaps", 29, 0x02},
    ModifierStateCase{"LeftAltSwappedWithSuperIsSuper", "us", "altwin:swap_alt_win", 56, 0x40},
    ModifierStateCase{"RightAltSwappedWithSuperIsSuper", "us", "altwin:swap_alt_win", 100, 0x40},
    ModifierStateCase{"SuperSwappedWithAltIsAlt", "us", "altwin:swap_alt_win", 125, 0x08},
    ModifierStateCase{"LeftAltSwappedWithLeftControlIsControl", "us", "ctrl:swap_lalt_lctl", 56, 0x04},
    ModifierStateCase{"LeftControlSwappedWithLeftAltIsAlt", "us", "ctrl:swap_lalt_lctl", 29, 0x08},
    ModifierStateCase{"SuperMadeControl", "us", "altwin:ctrl_win", 125, 0x04},
    ModifierStateCase{"LeftShift", "us", "", 42, 0x01},
    ModifierStateCase{"RightShift", "us", "", 54, 0x01},
    ModifierStateCase{"LeftControl", "us", "", 29, 0x04},
    ModifierStateCase{"RightControl", "us", "", 97, 0x04},
    ModifierStateCase{"LeftAlt", "us", "", 56, 0x08},
    ModifierStateCase{"LeftSuper", "us", "", 125, 0x40},
    ModifierStateCase{"RightSuper", "us", "", 126, 0x40},
    ModifierStateCase{"GermanLeftAlt", "de", "", 56, 0x08},
    ModifierStateCase{"UsRightAltIsAlt", "us", "", 100, 0x08},
    ModifierStateCase{"GermanAltGrIsLevelThree", "de", "", 100, 0x80},
    ModifierStateCase{"NumLock", "us", "", 69, 0x10},
    ModifierStateCase{"FirstOfTwoLayoutsRightAltIsAlt", "us,de", "", 100, 0x08, 0},
    ModifierStateCase{"SecondOfTwoLayoutsRightAltIsLevelThree", "us,de", "", 100, 0x80, 1},
    ModifierStateCase{"Letter", "us", "", 16, 0},
    ModifierStateCase{"CodeOutsideTheKeymap", "us", "", 0x7000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XkbNativeLibraryTest, ModifierStateWithoutAKeymapHasNoAnswer)
{
    _XkbNativeLibrary xkb;
    xkb.functions.xkb_state_new = nullptr;   // would crash if called
    EXPECT_EQ(xkb.key_modifier_state(0, 0, 58), std::nullopt);
}

TEST_F(XkbNativeLibraryTest, PassesEvdevPlusEightAndReplacesInvalidUtf8)
{
    _XkbNativeLibrary xkb;
    xkb.functions.xkb_state_key_get_utf8 = &_fake_get_utf8;
    g_fake_text = "a\xFF";
    EXPECT_EQ(xkb.key_label(0x2000, 30), "a\xEF\xBF\xBD");
    EXPECT_EQ(g_keycodes_asked, std::vector<std::uint32_t>{38});
    EXPECT_EQ(xkb.key_label(0, 30), "");
    EXPECT_EQ(g_keycodes_asked.size(), 1u);   // state 0 asks nothing
}

TEST_F(XkbNativeLibraryTest, TextThatDoesNotCompileGivesNothingAndNoLine)
{
    _XkbNativeLibrary xkb;
    EXPECT_EQ(xkb.compile_keymap_string("xkb_keymap { this is not a keymap"), (_XkbPair{0, 0}));
    EXPECT_EQ(log.text().find("WARNING"), std::string::npos);
}

TEST_F(XkbNativeLibraryTest, StateFailureReleasesTheKeymapOnce)
{
    _XkbNativeLibrary xkb;
    xkb.functions.xkb_state_new = &_fake_null_state;
    g_real_keymap_unref = xkb.functions.xkb_keymap_unref;
    xkb.functions.xkb_keymap_unref = &_counting_keymap_unref;
    EXPECT_EQ(compile(xkb, "us"), (_XkbPair{0, 0}));
    EXPECT_EQ(g_keymap_unrefs, 1);
}

TEST_F(XkbNativeLibraryTest, WithoutX11SupportTheServerPathGivesNothing)
{
    _XkbNativeLibrary xkb;
    EXPECT_FALSE(xkb.has_x11());
    EXPECT_EQ(xkb.compile_keymap_from_x11(0x1234), (_XkbPair{0, 0}));
    EXPECT_EQ(log.text(), "");
}

TEST_F(XkbNativeLibraryTest, X11FailuresWarnAndReleaseWhatWasMade)
{
    _XkbNativeLibrary xkb(true);
    xkb.functions.xkb_x11_setup_xkb_extension = &_fake_setup;
    xkb.functions.xkb_x11_get_core_keyboard_device_id = &_fake_device_id;
    xkb.functions.xkb_x11_keymap_new_from_device = &_fake_keymap_x11;
    xkb.functions.xkb_x11_state_new_from_device = &_fake_null_state_x11;
    xkb.functions.xkb_keymap_unref = &_fake_keymap_unref;
    g_device_id = -1;
    EXPECT_EQ(xkb.compile_keymap_from_x11(0x1234), (_XkbPair{0, 0}));
    EXPECT_EQ(log.count("xkbcommon-x11 returned invalid keyboard device id: -1"), 1);
    g_device_id = 3;
    EXPECT_EQ(xkb.compile_keymap_from_x11(0x1234), (_XkbPair{0, 0}));
    EXPECT_EQ(log.count("xkbcommon-x11 state_new_from_device returned null"), 1);
    EXPECT_EQ(g_keymap_unrefs, 1);
}

TEST_F(XkbNativeLibraryTest, ReleasesAndUpdatesOfNoHandleCallNothing)
{
    _XkbNativeLibrary xkb;
    xkb.functions.xkb_keymap_unref = &_fake_keymap_unref;
    xkb.functions.xkb_state_unref = &_fake_state_unref;
    xkb.functions.xkb_state_update_mask = nullptr;   // would crash if called
    xkb.unref_keymap(0);
    xkb.unref_state(0);
    xkb.update_modifiers(0, 1, 2, 3, 1);
    EXPECT_EQ(g_keymap_unrefs + g_state_unrefs, 0);
}

TEST_F(XkbNativeLibraryTest, TheContextIsReleasedOnceWithTheLibrary)
{
    g_context_unrefs = 0;
    {
        _XkbNativeLibrary xkb;
        ASSERT_NE(xkb.context, 0u);
        g_real_context_unref = xkb.functions.xkb_context_unref;
        xkb.functions.xkb_context_unref = &_counting_context_unref;
        EXPECT_EQ(g_context_unrefs, 0);
    }
    EXPECT_EQ(g_context_unrefs, 1);
}

TEST_F(XkbNativeLibraryTest, MissingLibraryNamesBothNames)
{
    try {
        _XkbNativeLibrary xkb(false, {"xkbcommon-orvel-absent", "libxkbcommon-orvel-absent.so.0"});
        FAIL() << "the library should not open";
    } catch (const _LibraryLoadError& error) {
        EXPECT_STREQ(error.what(), "Unable to load any of: xkbcommon-orvel-absent, libxkbcommon-orvel-absent.so.0");
    }
}

TEST_F(XkbNativeLibraryTest, GroupOneOfATwoLayoutKeymapGivesTheSecondLayout)
{
    _XkbNativeLibrary xkb;
    const auto [keymap, state] = compile(xkb, "us,de");
    ASSERT_NE(state, 0u);
    EXPECT_EQ(xkb.key_label(state, 21), "y");
    xkb.update_modifiers(state, 0, 0, 0, 1);
    EXPECT_EQ(xkb.key_label(state, 21), "z");
    xkb.unref_state(state);
    xkb.unref_keymap(keymap);
}

}   // namespace
