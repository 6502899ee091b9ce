#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;

struct LocaleCase { const char* name; QString request; QStringList available; QString fallback; QString result; std::string error; };
class ResolveLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ResolveLocaleTest, PicksExactThenLanguageThenFallback)
{
    const auto& row = GetParam();
    QString got;
    EXPECT_EQ(failure_of([&] { got = resolve_release_notes_locale(row.request, row.available, row.fallback); }), row.error);
    EXPECT_EQ(got, row.result);
}

const QString EN = DEFAULT_RELEASE_NOTES_LOCALE;
const std::string NO_EN = "Release-note fallback locale is unavailable: 'en_US'";

INSTANTIATE_TEST_SUITE_P(Cases, ResolveLocaleTest, ::testing::Values(
    LocaleCase{"Exact", "de_DE", RELEASE_NOTES_LOCALES, EN, "de_DE", ""},
    LocaleCase{"ExactHyphenMixedCase", "DE-de", RELEASE_NOTES_LOCALES, EN, "de_DE", ""},
    LocaleCase{"LanguageOnly", "en", RELEASE_NOTES_LOCALES, EN, "en_US", ""},
    LocaleCase{"OtherTerritory", "pt_PT", RELEASE_NOTES_LOCALES, EN, "pt_BR", ""},
    LocaleCase{"Chinese", "zh_TW", RELEASE_NOTES_LOCALES, EN, "zh_CN", ""},
    LocaleCase{"Encoding", "de_DE.UTF-8", RELEASE_NOTES_LOCALES, EN, "de_DE", ""},
    LocaleCase{"Unsupported", "nl_NL", RELEASE_NOTES_LOCALES, EN, "en_US", ""},
    LocaleCase{"EmptyRequest", "", RELEASE_NOTES_LOCALES, EN, "en_US", ""},
    LocaleCase{"MixedCaseRequest", "EN_us", {"en_US"}, EN, "en_US", ""},
    LocaleCase{"FallbackAmongTwo", "fr_FR", {"en_US", "de_DE"}, EN, "en_US", ""},
    LocaleCase{"FallbackMissing", "fr_FR", {"de_DE"}, EN, "", NO_EN},
    LocaleCase{"NothingAvailable", "en_US", {}, EN, "", NO_EN},
    LocaleCase{"HyphenatedNeverMatches", "en_US", {"EN-US"}, EN, "", NO_EN},
    LocaleCase{"HyphenatedAsExactFallback", "en", {"EN-US"}, "EN-US", "EN-US", ""},
    LocaleCase{"FallbackIsCaseSensitive", "fr", {"en_US"}, "en_us", "", "Release-note fallback locale is unavailable: 'en_us'"},
    LocaleCase{"EmptyFallback", "fr", {"en_US"}, "", "", "Release-note fallback locale is unavailable: ''"},
    LocaleCase{"EmptyFallbackWithLanguageMatch", "en_GB", {"de_DE", "en_US"}, "", "en_US", ""},
    LocaleCase{"FirstOfSameLanguageWins", "en", {"de_DE", "en_GB", "en_US"}, EN, "en_GB", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesVocabularyTest, PackagedFileNamesCheckDistributionThenOsThenLocale)
{
    EXPECT_EQ(bundled_release_notes_file_name("standalone", "macos", "en_US"), "release-notes-standalone-macos-en_US.html");
    EXPECT_EQ(global_release_notes_file_name("ja_JP"), "release-notes-ja_JP.html");
    EXPECT_EQ(failure_of([] { bundled_release_notes_file_name("Steam", "macos", "en_US"); }),
              "Unsupported release-note distribution: 'Steam'");
    EXPECT_EQ(failure_of([] { bundled_release_notes_file_name("beta", "amiga", "xx"); }),
              "Unsupported release-note distribution: 'beta'");
    EXPECT_EQ(failure_of([] { bundled_release_notes_file_name("steam", "amiga", "xx"); }),
              "Unsupported release-note os: 'amiga'");
    EXPECT_EQ(failure_of([] { bundled_release_notes_file_name("steam", "linux", "en_us"); }),
              "Unsupported release-note locale: 'en_us'");
    EXPECT_EQ(failure_of([] { global_release_notes_file_name("it's"); }), "Unsupported release-note locale: \"it's\"");
}

TEST(ReleaseNotesVocabularyTest, PackagedFileMapCoversEveryDistributionAndOs)
{
    const auto all = bundled_release_notes_files();
    EXPECT_EQ(all.size(), 66u);
    const auto one = bundled_release_notes_files({"en_US", "en_US"});
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(one.front(), (BundledFileEntry{"standalone", "windows", "en_US", "release-notes-standalone-windows-en_US.html"}));
    EXPECT_EQ(one[1].os_name, "linux");
    EXPECT_EQ(one[2].os_name, "macos");
    EXPECT_EQ(one.back(), (BundledFileEntry{"steam", "macos", "en_US", "release-notes-steam-macos-en_US.html"}));
    EXPECT_EQ(failure_of([] { bundled_release_notes_files({"en_US", "nl_NL"}); }),
              "Unsupported release-note locale: 'nl_NL'");
}

}   // namespace
