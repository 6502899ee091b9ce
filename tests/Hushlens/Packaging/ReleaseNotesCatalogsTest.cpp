#include <filesystem>
#include <optional>

#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;
using release_notes_test::u;

const std::filesystem::path FIXTURES = RELEASE_NOTES_FIXTURES;

QString fixture_source()
{
    return QString::fromStdString(orvel_test::ScratchFolder::read_file(FIXTURES / "release_notes.md"));
}

const QString SMALL = "<!-- release-note-id: intro -->\nHello\nworld\n\n<!-- release-note-id: fixes -->\n- Fix\n";

std::string catalog(const std::string& contexts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n" + contexts + "</TS>\n";
}

std::string message(const std::string& key, const std::string& source, const std::string& translation)
{
    return "<message><comment>" + key + "</comment><source>" + source + "</source><translation>" + translation
           + "</translation></message>\n";
}

TEST(ReleaseNotesCatalogsTest, OnlyCompleteAndCurrentCatalogsCount)
{
    const auto sources = localized_release_notes_sources(fixture_source(), FIXTURES);
    ASSERT_EQ(sources.size(), 3u);   // fr stale, es blank, ko malformed
    EXPECT_EQ(sources[0].first, "en_US");
    EXPECT_EQ(sources[0].second, fixture_source());
    EXPECT_EQ(sources[1].first, "de_DE");
    EXPECT_EQ(sources[2].first, "ja_JP");
    EXPECT_TRUE(sources[2].second.contains(u("\xf0\xa0\xae\xb7")));   // beyond the basic plane
}

TEST(ReleaseNotesCatalogsTest, WithoutFolderOnlyTheSourceIsReturnedUnparsed)
{
    const auto sources = localized_release_notes_sources("no identifiers at all", std::nullopt);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0], std::make_pair(QString("en_US"), QString("no identifiers at all")));
    orvel_test::ScratchFolder empty;
    EXPECT_EQ(localized_release_notes_sources(SMALL, empty.path() / "missing").size(), 1u);
}

TEST(ReleaseNotesCatalogsTest, FirstContextWinsLaterMessageWinsTranslationsStoredUntrimmed)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("translation_de_DE.qts", catalog(
        "<context><name>release_notes</name>\n"
        + message("RELEASE_NOTES_INTRO", "Hello world", "old")
        + message("RELEASE_NOTES_INTRO", "Hello world", "\n  Hallo &amp; <![CDATA[<Welt>]]>\n")
        + message("RELEASE_NOTES_FIXES", "Fix", "Korrektur") + message("RELEASE_NOTES_UNUSED", "x", "y")
        + "</context>\n<context><name>release_notes</name>\n"
        + message("RELEASE_NOTES_INTRO", "Hello world", "second context")
        + message("RELEASE_NOTES_FIXES", "Fix", "second context") + "</context>\n"));
    const auto units = extract_release_note_translation_units(SMALL);
    const auto translations = load_complete_release_note_translations(file, units);
    ASSERT_TRUE(translations);
    EXPECT_EQ(*translations, (Translations{{"intro", "\n  Hallo & <Welt>\n"}, {"fixes", "Korrektur"}}));
    EXPECT_EQ(translate_release_notes_source(SMALL, *translations),
              "<!-- release-note-id: intro -->\nHallo & <Welt>\n\n<!-- release-note-id: fixes -->\n- Korrektur\n");
}

struct CatalogCase { const char* name; std::string content; };
class UnusableCatalogTest : public ::testing::TestWithParam<CatalogCase> {};

TEST_P(UnusableCatalogTest, LeavesTheLocaleOut)
{
    orvel_test::ScratchFolder scratch;
    const auto file = scratch.write_file("translation_de_DE.qts", GetParam().content);
    EXPECT_FALSE(load_complete_release_note_translations(file, extract_release_note_translation_units(SMALL)));
}

const std::string FIXES = message("RELEASE_NOTES_FIXES", "Fix", "Korrektur");

INSTANTIATE_TEST_SUITE_P(Cases, UnusableCatalogTest, ::testing::Values(
    CatalogCase{"NotXml", "<TS><context>"},
    CatalogCase{"NoReleaseNotesContext", catalog("<context><name>other</name>" + FIXES + "</context>")},
    CatalogCase{"ContextNameNotDirectChild", catalog("<context><x><name>release_notes</name></x>" + FIXES + "</context>")},
    CatalogCase{"MissingUnit", catalog("<context><name>release_notes</name>" + FIXES + "</context>")},
    CatalogCase{"SourceWithoutFullStop", catalog("<context><name>release_notes</name>" + FIXES
        + message("RELEASE_NOTES_INTRO", "Hello world.", "Hallo") + "</context>")},
    CatalogCase{"SourceWithDoubledSpace", catalog("<context><name>release_notes</name>" + FIXES
        + message("RELEASE_NOTES_INTRO", "Hello  world", "Hallo") + "</context>")},
    CatalogCase{"BlankTranslation", catalog("<context><name>release_notes</name>" + FIXES
        + message("RELEASE_NOTES_INTRO", "Hello world", " \n\t ") + "</context>")},
    CatalogCase{"NoTranslation", catalog("<context><name>release_notes</name>" + FIXES
        + "<message><comment>RELEASE_NOTES_INTRO</comment><source>Hello world</source></message></context>")}),
    [](const auto& info) { return std::string(info.param.name); });

// Which elements a catalog's reader takes: the first context under the root whose first name is the release
// notes context, its direct messages, and of each the first comment, source and translation, each by its text
// before its first child element.
struct StructureCase { const char* name; std::string contexts; std::optional<QString> intro; };
class CatalogStructureTest : public ::testing::TestWithParam<StructureCase> {};

TEST_P(CatalogStructureTest, TakesOnlyTheElementsThatCount)
{
    const std::string bytes = catalog(GetParam().contexts);
    const auto translations = _complete_release_note_translations(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), extract_release_note_translation_units(SMALL));
    if (!GetParam().intro) {
        EXPECT_FALSE(translations);
        return;
    }
    ASSERT_TRUE(translations);
    EXPECT_EQ(translations->at("intro"), *GetParam().intro);
}

const std::string RELEASE_NOTES = "<name>release_notes</name>";
const std::string INTRO = message("RELEASE_NOTES_INTRO", "Hello world", "Hallo");

INSTANTIATE_TEST_SUITE_P(Cases, CatalogStructureTest, ::testing::Values(
    StructureCase{"OnlyTheFirstNameCounts", "<context><name>other</name>" + RELEASE_NOTES + FIXES + INTRO + "</context>",
                  std::nullopt},
    StructureCase{"ALaterContextOnItsOwn", "<context><name>other</name>" + INTRO + "</context><context>" + RELEASE_NOTES
                  + FIXES + message("RELEASE_NOTES_INTRO", "Hello world", "Zweite") + "</context>", QString("Zweite")},
    StructureCase{"NoMessagesFromAnotherContext", "<context><name>other</name>" + INTRO + "</context><context>"
                  + RELEASE_NOTES + FIXES + "</context>", std::nullopt},
    StructureCase{"ContextBelowTheRootsChildren", "<group><context>" + RELEASE_NOTES + FIXES + INTRO + "</context></group>",
                  std::nullopt},
    StructureCase{"MessageBelowTheContextsChildren", "<context>" + RELEASE_NOTES + FIXES + "<group>" + INTRO
                  + "</group></context>", std::nullopt},
    StructureCase{"SourceBelowTheMessagesChildren", "<context>" + RELEASE_NOTES + FIXES
                  + "<message><comment>RELEASE_NOTES_INTRO</comment><x><source>Hello world</source></x>"
                    "<translation>Hallo</translation></message></context>", std::nullopt},
    StructureCase{"TextEndsAtTheFirstChild", "<context>" + RELEASE_NOTES + FIXES
                  + message("RELEASE_NOTES_INTRO", "Hello world", "Hal<b>x</b>lo") + "</context>", QString("Hal")},
    StructureCase{"TextGoesOnAcrossAComment", "<context>" + RELEASE_NOTES + FIXES
                  + message("RELEASE_NOTES_INTRO", "Hello <!-- c -->world", "Hal<!-- c -->lo") + "</context>",
                  QString("Hallo")},
    StructureCase{"FirstOfEachChildCounts", "<context>" + RELEASE_NOTES + FIXES
                  + "<message><comment>RELEASE_NOTES_INTRO</comment><comment>OTHER</comment><source>Hello world"
                    "</source><source>Other</source><translation>Hallo</translation><translation>Zweite"
                    "</translation></message></context>", QString("Hallo")},
    StructureCase{"NamesWithoutTheirPrefix", "<q:context xmlns:q=\"urn:q\"><q:name>release_notes</q:name>" + FIXES
                  + INTRO + "</q:context>", QString("Hallo")},
    StructureCase{"BrokenAfterTheContext", "<context>" + RELEASE_NOTES + FIXES + INTRO + "</context><open>",
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesCatalogsTest, DefaultLocaleCatalogIsNeverRead)
{
    orvel_test::ScratchFolder scratch;
    scratch.write_file("translation_en_US.qts", catalog("<context><name>release_notes</name>"
        + message("RELEASE_NOTES_INTRO", "Hello world", "Howdy") + FIXES + "</context>"));
    const auto sources = localized_release_notes_sources(SMALL, scratch.path());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].second, SMALL);
}

TEST(ReleaseNotesCatalogsTest, TranslatingNeedsEveryBlock)
{
    const QString source = "<!-- release-note-id: intro -->\nA\n\n<!-- release-note-id: mid -->\nB\n\n"
                           "<!-- release-note-id: fixes -->\nC\n";
    EXPECT_EQ(failure_of([&] { translate_release_notes_source(source, {{"mid", "b"}, {"fixes", ""}}); }),
              "Missing release-note translations: intro, fixes");
    EXPECT_EQ(translate_release_notes_source("<!-- release-note-id: a -->\r\nOne\r\n  two\r\n```\r\nx\r\n```\r\n",
                                             {{"a", " Eins\nzwei "}}),
              "<!-- release-note-id: a -->\nEins\nzwei\n```\nx\n```\n");
}

}   // namespace
