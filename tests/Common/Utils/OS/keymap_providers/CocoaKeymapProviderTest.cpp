#include "Common/Utils/OS/keyboard_display_keymap_cocoa.h"

#include <latch>
#include <thread>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "fake_carbon.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"

namespace {

FakeCarbonControl& _control()
{
    static void* handle = dlopen(ORVEL_FAKE_CARBON_PATH, RTLD_NOW);
    return *static_cast<FakeCarbonControl*>(dlsym(handle, "fake_carbon_control"));
}

void _text(int vk, std::u16string text)
{
    std::copy(text.begin(), text.end(), _control().text[vk]);
    _control().text_length[vk] = text.size();
}

class CocoaKeymapProviderTest : public ::testing::Test
{
protected:
    CocoaKeymapProviderTest() { _control() = FakeCarbonControl{}; }

    std::unique_ptr<_CocoaKeymapProvider> make()
    {
        return std::make_unique<_CocoaKeymapProvider>(std::vector<std::string>{ORVEL_FAKE_CARBON_PATH},
                                                      std::vector<std::string>{ORVEL_FAKE_CARBON_PATH},
                                                      [this] { return now; });
    }

    KeymapTestLog log;
    double now = 10.0;
};

TEST_F(CocoaKeymapProviderTest, WithoutCarbonLabelsComeFromTheTable)
{
    _CocoaKeymapProvider provider({"Carbon-orvel-absent", "/nowhere/Carbon"}, {ORVEL_FAKE_CARBON_PATH});
    EXPECT_EQ(log.count("macOS keymap provider refresh failed: Unable to load any of: Carbon-orvel-absent, /nowhere/Carbon"), 1);
    EXPECT_TRUE(provider.table_only());
    EXPECT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_label(0), "A");
    EXPECT_EQ(provider.key_label(122), "F1");
    EXPECT_EQ(provider.key_label(52), "");
    provider.refresh();
    EXPECT_EQ(log.count("macOS keymap provider"), 1);
}

struct TranslationCase { const char* name; int vk; std::u16string text; const char* label; };
class CocoaTranslationTest : public CocoaKeymapProviderTest, public ::testing::WithParamInterface<TranslationCase> {};

TEST_P(CocoaTranslationTest, NormalisesTheLayoutText)
{
    _text(GetParam().vk, GetParam().text);
    EXPECT_EQ(make()->key_label(GetParam().vk), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, CocoaTranslationTest, ::testing::Values(
    TranslationCase{"Letter", 6, u"y", "y"},
    TranslationCase{"Space", 49, u" ", "Space"},
    TranslationCase{"Tab", 48, u"\t", "Tab"},
    TranslationCase{"CarriageReturn", 36, u"\r", "Return"},
    TranslationCase{"ControlCharFromTableEnd", 119, u"\x04", "End"},
    TranslationCase{"ControlCharFromTableF10", 109, u"\x10", "F10"},
    TranslationCase{"ControlCharWithoutEntry", 52, u"\x03", ""},
    TranslationCase{"TwoCharactersUnchanged", 12, u"qu", "qu"},
    TranslationCase{"EmptyFallsBackToTable", 1, u"", "S"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CocoaKeymapProviderTest, TranslatesFromItsOwnCopyWithDisplayActionAndEightUnits)
{
    _text(6, u"z");
    auto provider = make();
    _control().data_bytes[0] = 'X';   // the system's buffer changes; the copy does not
    EXPECT_EQ(provider->key_label(6), "z");
    EXPECT_EQ(_control().last_layout_first_byte, 'L');
    EXPECT_NE(_control().last_layout, static_cast<const void*>(_control().data_bytes));
    EXPECT_EQ(_control().last_capacity, 8u);
    EXPECT_EQ(_control().last_action, 3);
    EXPECT_EQ(_control().last_options, 1u);
    EXPECT_EQ(_control().last_keyboard_type, 40u);
    EXPECT_EQ(_control().releases, 1);
}

TEST_F(CocoaKeymapProviderTest, ReportedLengthAboveEightUsesEightUnits)
{
    _text(12, u"abcdefghij");
    _control().reported_length = 10;
    EXPECT_EQ(make()->key_label(12), "abcdefgh");
}

TEST_F(CocoaKeymapProviderTest, FailedTranslationFallsBackToTheTable)
{
    _text(0, u"q");
    _control().status = -50;
    EXPECT_EQ(make()->key_label(0), "A");
}

TEST_F(CocoaKeymapProviderTest, CoalescesLayoutQueriesWhileALayoutIsHeld)
{
    auto provider = make();   // queries once at 10.0
    now = 10.1;
    provider->key_label(0);
    EXPECT_EQ(_control().queries, 1);
    now = 10.35;
    provider->key_label(0);
    EXPECT_EQ(_control().queries, 2);
}

TEST_F(CocoaKeymapProviderTest, WithoutALayoutEveryRequestQueriesAndOneReasonLogsOnce)
{
    _control().data_null = true;
    auto provider = make();
    provider->key_label(0);
    provider->key_label(0);
    EXPECT_EQ(_control().queries, 3);
    EXPECT_EQ(_control().releases, 3);
    EXPECT_EQ(log.count("macOS keymap provider refresh failed: TISGetInputSourceProperty returned no Unicode layout data"), 1);
}

TEST_F(CocoaKeymapProviderTest, FailureAfterSuccessKeepsTheLayoutAndLogsItsReasonAgain)
{
    _control().source_null = true;
    auto provider = make();
    const std::string line = "macOS keymap provider refresh failed: TISCopyCurrentKeyboardLayoutInputSource returned null";
    EXPECT_EQ(log.count(line), 1);
    _control().source_null = false;
    _text(6, u"z");
    now = 11.0;
    EXPECT_EQ(provider->key_label(6), "z");
    _control().source_null = true;
    now = 12.0;
    EXPECT_EQ(provider->key_label(6), "z");
    EXPECT_EQ(log.count(line), 2);
}

TEST_F(CocoaKeymapProviderTest, EmptyLayoutDataIsAFailure)
{
    _control().data_length = 0;
    make();
    EXPECT_EQ(log.count("macOS keymap provider refresh failed: CFData keyboard layout data was empty"), 1);
}

TEST_F(CocoaKeymapProviderTest, BusyLockAnswersFromTheTableWithoutQuerying)
{
    _text(0, u"q");
    auto provider = make();
    std::latch held(1);
    std::latch done(1);
    std::thread holder([&] {
        std::lock_guard lock(provider->lock_for_testing());
        held.count_down();
        done.wait();
    });
    held.wait();
    now = 20.0;
    EXPECT_EQ(provider->key_label(0), "A");
    EXPECT_EQ(_control().queries, 1);
    done.count_down();
    holder.join();
    EXPECT_EQ(provider->key_label(0), "q");
}

}   // namespace
