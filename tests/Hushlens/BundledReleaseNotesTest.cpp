#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Hushlens/BundledReleaseNotes.h"
#include "Hushlens/Info.h"
#include "tests/Hushlens/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_test::ScratchFolder;

namespace {

const std::string GERMAN = "release-notes-standalone-linux-de_DE.html";
const std::string ENGLISH = "release-notes-standalone-linux-en_US.html";

nlohmann::ordered_json good_manifest()
{
    return {{"schema_version", 3},
            {"version", "2.06.0003"},
            {"whats_new_version", "2.06.0003"},
            {"fallback_locale", "en_US"},
            {"files", {{"standalone", {{"linux", {{"de_DE", GERMAN}, {"en_US", ENGLISH}}}}}}}};
}

// One fixture folder: a manifest (or none), its documents, and what loading with `locale` gives.
struct NotesCase {
    const char* name;
    std::function<void(nlohmann::ordered_json&)> change;   // applied to the good manifest
    const char* locale;
    const char* chosen;    // the document's locale, or nullptr for none
    const char* warning;   // the end of the warning line, or nullptr for none
};

class BundledReleaseNotesTest : public ::testing::Test
{
protected:
    BundledReleaseNotesTest()
    {
        Info::reset_for_testing();
        Info::initialize({{"version", QString("2.06.0003")},
                          {"whats_new_version", QString("2.06.0003")},
                          {"BUILD_ID", QString("53112")}});
        _scratch.write_file(GERMAN, "<p>Deutsch</p>\n");
        _scratch.write_file(ENGLISH, "<p>English</p>\n");
    }
    ~BundledReleaseNotesTest() override
    {
        Info::reset_for_testing();
        set_release_notes_platform_name_for_testing(std::nullopt);
    }

    void write_manifest(const std::string& text) { _scratch.write_file("manifest.json", text); }
    std::optional<BundledReleaseNotesDocument> load(const QString& locale = "en_US",
                                                    const std::optional<QString>& os = std::nullopt)
    {
        return load_bundled_release_notes("standalone", "stable", _scratch.path(), os, locale);
    }
    std::vector<std::string> warnings() const
    {
        std::vector<std::string> out;
        const std::string text = _log.text();
        for (std::size_t at = text.find("Unable to load bundled release notes: "); at != std::string::npos;
             at = text.find("Unable to load bundled release notes: ", at + 1)) {
            const std::size_t start = at + std::string("Unable to load bundled release notes: ").size();
            out.push_back(text.substr(start, text.find('\n', start) - start));
        }
        return out;
    }

    ScratchFolder _scratch;
    orvel_test::LogCapture _log;
};

class BundledReleaseNotesCaseTest : public BundledReleaseNotesTest, public ::testing::WithParamInterface<NotesCase> {};

}   // namespace

TEST_P(BundledReleaseNotesCaseTest, LoadsOrWarns)
{
    nlohmann::ordered_json manifest = good_manifest();
    GetParam().change(manifest);
    write_manifest(manifest.dump());
    const auto document = load(GetParam().locale);
    if (GetParam().chosen != nullptr) {
        ASSERT_TRUE(document) << _log.text();
        EXPECT_EQ(document->locale, GetParam().chosen);
    } else {
        EXPECT_FALSE(document);
    }
    if (GetParam().warning != nullptr) {
        EXPECT_EQ(warnings(), std::vector<std::string>{GetParam().warning});
    } else {
        EXPECT_TRUE(warnings().empty()) << _log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BundledReleaseNotesCaseTest, ::testing::Values(
    NotesCase{"Good", [](auto&) {}, "en_US", "en_US", nullptr},
    NotesCase{"HyphenLocale", [](auto&) {}, "de-DE", "de_DE", nullptr},
    NotesCase{"SwappedCase", [](auto&) {}, "DE_de", "de_DE", nullptr},
    NotesCase{"LowerCase", [](auto&) {}, "de-de", "de_DE", nullptr},
    NotesCase{"ByLanguage", [](auto&) {}, "de_AT", "de_DE", nullptr},
    NotesCase{"Fallback", [](auto&) {}, "xx_YY", "en_US", nullptr},
    NotesCase{"FallbackMissing", [](auto& m) { m["fallback_locale"] = "fr_FR"; }, "xx_YY", nullptr,
              "Release-note fallback locale is unavailable: 'fr_FR'"},
    NotesCase{"SchemaTwo", [](auto& m) { m["schema_version"] = 2; }, "en_US", nullptr, "unsupported manifest schema"},
    NotesCase{"SchemaText", [](auto& m) { m["schema_version"] = "3"; }, "en_US", nullptr, "unsupported manifest schema"},
    NotesCase{"SchemaAbsent", [](auto& m) { m.erase("schema_version"); }, "en_US", nullptr,
              "unsupported manifest schema"},
    NotesCase{"SchemaFloat", [](auto& m) { m["schema_version"] = 3.0; }, "en_US", "en_US", nullptr},
    NotesCase{"VersionWithoutZeros", [](auto& m) { m["version"] = "2.6.3"; }, "en_US", nullptr,
              "manifest version does not match the installed app"},
    NotesCase{"VersionNumber", [](auto& m) { m["version"] = 2; }, "en_US", nullptr,
              "manifest version does not match the installed app"},
    NotesCase{"WhatsNewOther", [](auto& m) { m["whats_new_version"] = "2.06.0002"; }, "en_US", nullptr,
              "manifest What's New version does not match the installed app"},
    NotesCase{"NoFiles", [](auto& m) { m.erase("files"); }, "en_US", nullptr, "invalid release-note file map"},
    NotesCase{"NoDistribution", [](auto& m) { m["files"] = {{"steam", nlohmann::ordered_json::object()}}; }, "en_US",
              nullptr, "invalid release-note distribution file map"},
    NotesCase{"NoOs", [](auto& m) { m["files"]["standalone"].erase("linux"); }, "en_US", nullptr,
              "invalid release-note operating-system file map"},
    NotesCase{"FolderPart", [](auto& m) { m["files"]["standalone"]["linux"]["en_US"] = "sub/" + ENGLISH; }, "en_US",
              nullptr, "invalid release-note file"},
    NotesCase{"NumberEntry", [](auto& m) { m["files"]["standalone"]["linux"]["en_US"] = 7; }, "en_US", nullptr,
              "invalid release-note file"},
    NotesCase{"NullEntry", [](auto& m) { m["files"]["standalone"]["linux"]["en_US"] = nullptr; }, "en_US", nullptr,
              "invalid release-note file"},
    NotesCase{"GermanUnderEnglish", [](auto& m) { m["files"]["standalone"]["linux"]["en_US"] = GERMAN; }, "en_US",
              nullptr, "unexpected release-note file"},
    NotesCase{"UnsupportedLocale",
              [](auto& m) { m["files"]["standalone"]["linux"]["nl_NL"] = "release-notes-standalone-linux-nl_NL.html"; },
              "nl_NL", nullptr, "Unsupported release-note locale: 'nl_NL'"},
    NotesCase{"MissingDocument", [](auto& m) { m["files"]["standalone"]["linux"]["ja_JP"] =
                                                   "release-notes-standalone-linux-ja_JP.html"; },
              "ja_JP", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundledReleaseNotesTest, DocumentCarriesTheInstalledBuildAndTheFileAsRead)
{
    write_manifest(good_manifest().dump());
    _scratch.write_file(ENGLISH, "  \r\n<p>a</p>\r\n<p>b</p>\r  ");
    const auto document = load("en_US");
    ASSERT_TRUE(document);
    EXPECT_EQ(*document, (BundledReleaseNotesDocument{"53112", "2.06.0003", "2.06.0003", "stable", "en_US",
                                                      "  \n<p>a</p>\n<p>b</p>\n  "}));
}

TEST_F(BundledReleaseNotesTest, NoManifestOrNoFolderIsSilent)
{
    EXPECT_FALSE(load());
    EXPECT_FALSE(load_bundled_release_notes("standalone", "stable", _scratch.path() / "missing"));
    EXPECT_EQ(_log.text(), "");
}

struct MalformedCase {
    const char* name;
    std::string manifest;
    const char* warning_start;   // nullptr: any reason
};

class BundledReleaseNotesMalformedTest : public BundledReleaseNotesTest,
                                         public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(BundledReleaseNotesMalformedTest, WarnsOnce)
{
    write_manifest(GetParam().manifest);
    EXPECT_FALSE(load());
    ASSERT_EQ(warnings().size(), 1u) << _log.text();
    if (GetParam().warning_start != nullptr) {
        EXPECT_TRUE(warnings()[0].starts_with(GetParam().warning_start)) << warnings()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BundledReleaseNotesMalformedTest, ::testing::Values(
    MalformedCase{"ByteOrderMark", "\xEF\xBB\xBF" + good_manifest().dump(), "Unexpected UTF-8 BOM"},
    MalformedCase{"Syntax", "{\"schema_version\": 3,", nullptr},
    MalformedCase{"InvalidUtf8", "{\"version\": \"\xff\"}", nullptr},
    MalformedCase{"TopLevelArray", "[1, 2]", "unsupported manifest schema"},
    MalformedCase{"TopLevelNull", "null", "unsupported manifest schema"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundledReleaseNotesTest, ManifestFolderInsteadOfFileWarns)
{
    fs::create_directory(_scratch / "manifest.json");
    EXPECT_FALSE(load());
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(BundledReleaseNotesTest, BlankDocumentIsEmpty)
{
    write_manifest(good_manifest().dump());
    _scratch.write_file(ENGLISH, " \n\t\r\n ");
    EXPECT_FALSE(load());
    EXPECT_EQ(warnings(), std::vector<std::string>{"release notes are empty"});
}

TEST_F(BundledReleaseNotesTest, GivenOsNameReplacesTheSystemsOne)
{
    nlohmann::ordered_json manifest = good_manifest();
    manifest["files"]["standalone"]["windows"] = {{"en_US", "release-notes-standalone-windows-en_US.html"}};
    write_manifest(manifest.dump());
    _scratch.write_file("release-notes-standalone-windows-en_US.html", "<p>Windows</p>");
    const auto document = load("en_US", QString("windows"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->html, "<p>Windows</p>");
    EXPECT_EQ(load("en_US", QString(""))->html, "<p>English</p>\n");
}

TEST_F(BundledReleaseNotesTest, UnknownSystemWarnsEvenWithoutManifest)
{
    set_release_notes_platform_name_for_testing("Plan9");
    EXPECT_FALSE(load());
    EXPECT_EQ(warnings(), std::vector<std::string>{"unsupported release-note operating system: 'Plan9'"});
    set_release_notes_platform_name_for_testing("Darwin");
    EXPECT_EQ(_release_notes_os_name(), "macos");
}

struct WhatsNewCase {
    const char* name;
    const char* previous;
    const char* current;
    const char* milestone;
    bool expected;
};

class WhatsNewDecisionTest : public ::testing::TestWithParam<WhatsNewCase> {};

TEST_P(WhatsNewDecisionTest, DecidesByMilestone)
{
    EXPECT_EQ(should_show_release_notes_for_version_change(GetParam().previous, GetParam().current,
                                                           GetParam().milestone),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhatsNewDecisionTest, ::testing::Values(
    WhatsNewCase{"Crossed", "2.05.0010", "2.06.0003", "2.06.0003", true},
    WhatsNewCase{"AlreadyThere", "2.06.0003", "2.06.0003", "2.06.0003", false},
    WhatsNewCase{"CrossedInside", "2.06.0001", "2.06.0005", "2.06.0003", true},
    WhatsNewCase{"AlreadyPast", "2.06.0004", "2.06.0005", "2.06.0003", false},
    WhatsNewCase{"MilestoneAhead", "2.05.0010", "2.06.0002", "2.06.0003", false},
    WhatsNewCase{"Downgrade", "3.0.0", "1.0.0", "2.0.0", false},
    WhatsNewCase{"LeadingZerosDoNotCount", "2.6.3", "2.06.0003", "2.06.0003", false},
    WhatsNewCase{"ShorterIsSmaller", "2.6.3", "2.6.3.1", "2.6.3.0", true},
    WhatsNewCase{"TwoPieces", "2.6", "2.06.0003", "2.06.0003", false},
    WhatsNewCase{"Empty", "", "2.06.0003", "2.06.0003", false},
    WhatsNewCase{"Letters", "2.06.x", "2.06.0003", "2.06.0003", false},
    WhatsNewCase{"BlanksAroundPieces", "2. 05 .0010", "2.06.0003", "2.06.0003", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseVersionTest, PiecesAndInvalidForms)
{
    EXPECT_EQ(parse_version("2.06.0003"), (std::vector<std::int64_t>{2, 6, 3}));
    EXPECT_EQ(parse_version("1.2.3.4"), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(parse_version("1_0.+2.-3"), (std::vector<std::int64_t>{10, 2, -3}));
    EXPECT_FALSE(parse_version("1..3"));
    EXPECT_FALSE(parse_version("2.06.3-beta"));
    EXPECT_FALSE(parse_version("1.2.99999999999999999999"));
}
