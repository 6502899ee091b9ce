#include <filesystem>
#include <map>
#include <string>

#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;
namespace fs = std::filesystem;

const fs::path FIXTURES = RELEASE_NOTES_FIXTURES;

std::map<std::string, std::string> folder_contents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? orvel_test::ScratchFolder::read_file(entry.path()) : std::string("<folder>");
    return files;
}

QString headline_source(const QString& paragraph)
{
    return "<!-- release-note-id: release-headline -->\n" + paragraph + "\n";
}

struct HeadlineCase { const char* name; QString source; QString expected_version; QString headline; std::string error; };
class HeadlineTest : public ::testing::TestWithParam<HeadlineCase> {};

TEST_P(HeadlineTest, ChecksTheHeadline)
{
    QString got;
    EXPECT_EQ(failure_of([&] { got = extract_release_headline(GetParam().source, GetParam().expected_version); }),
              GetParam().error);
    EXPECT_EQ(got, GetParam().headline);
}

const QString LONG_160 = QString(159, 'a') + QString::fromUtf8("\xf0\x9f\x98\x80");   // 161 UTF-16 units, 160 code points

INSTANTIATE_TEST_SUITE_P(Cases, HeadlineTest, ::testing::Values(
    HeadlineCase{"Plain", headline_source("Version **1.2.3**\nis [out](https://x)"), "", "Version 1.2.3 is out", ""},
    HeadlineCase{"Missing", "<!-- release-note-id: a -->\nx", "", "",
                 "Release notes must contain exactly one 'release-headline' block"},
    HeadlineCase{"Twice", headline_source("a") + "\n" + headline_source("b"), "", "",
                 "Duplicate release-note translation identifier: 'release-headline'"},
    HeadlineCase{"Heading", headline_source("## Title"), "", "", "Release headline must be a plain paragraph"},
    HeadlineCase{"ListItem", headline_source("- item"), "", "", "Release headline must be a plain paragraph"},
    HeadlineCase{"OnlyMarks", headline_source("**"), "", "", "Release headline is empty"},
    HeadlineCase{"LengthInCodePoints", headline_source(LONG_160), "", LONG_160, ""},
    HeadlineCase{"TargetsDoNotCount", headline_source("[" + QString(160, 'b') + "](https://long/target)"), "",
                 QString(160, 'b'), ""},
    HeadlineCase{"TooLong", headline_source(LONG_160 + "a"), "", "", "Release headline exceeds 160 characters"},
    HeadlineCase{"NormalisedVersion", headline_source("Version 1.2.3 is out"), "1.02.0003", "Version 1.2.3 is out", ""},
    HeadlineCase{"LowerCaseVPrefix", headline_source("Now v1.02.3!"), "1.02.0003", "Now v1.02.3!", ""},
    HeadlineCase{"TooFewParts", headline_source("Version 1.2 is out"), "1.02.0003", "",
                 "Release headline does not contain version 1.02.0003"},
    HeadlineCase{"NoWordBoundary", headline_source("Version1.2.3"), "1.2.3", "",
                 "Release headline does not contain version 1.2.3"},
    HeadlineCase{"UnnormalisableExpected", headline_source("Version 1.2.3"), "1.2.3-beta", "",
                 "Release headline does not contain version 1.2.3-beta"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesPrepareTest, NormalisesVersionsLikeInt)
{
    EXPECT_EQ(_normalized_version("1.02.0003"), "1.2.3");
    EXPECT_EQ(_normalized_version("1.2.3-beta"), "1.2.3-beta");
    EXPECT_EQ(_normalized_version("1.2.x"), "1.2.x");
    EXPECT_EQ(_normalized_version("1..2"), "1..2");
    EXPECT_EQ(_normalized_version("v1.2.3"), "v1.2.3");
    EXPECT_EQ(_normalized_version("1_0.+2. 3"), "10.2.3");
    EXPECT_EQ(_normalized_version("99999999999999999999999.0"), "99999999999999999999999.0");
}

class PreparedFolderTest : public orvel_test::ScratchHomeTest {};

TEST_F(PreparedFolderTest, BundledFolderMatchesTheGoldenFolder)
{
    const auto dest = _scratch / "out" / "release_notes";
    prepare_bundled_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", "2.6.0", FIXTURES);
    EXPECT_EQ(folder_contents(dest), folder_contents(FIXTURES / "bundled"));
    EXPECT_EQ(folder_contents(dest.parent_path()).size(), 1u);   // nothing left beside it
}

TEST_F(PreparedFolderTest, GlobalFolderMatchesTheGoldenFolder)
{
    const auto dest = _scratch / "global";
    prepare_global_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", FIXTURES);
    EXPECT_EQ(folder_contents(dest), folder_contents(FIXTURES / "global"));
}

TEST_F(PreparedFolderTest, WithoutTranslationsSixEnglishDocuments)
{
    const auto dest = _scratch / "notes";
    prepare_bundled_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", "2.6.3");
    const auto files = folder_contents(dest);
    EXPECT_EQ(files.size(), 7u);
    EXPECT_NE(files.at("manifest.json").find("\"locales\": [\n    \"en_US\"\n  ],"), std::string::npos);
}

TEST_F(PreparedFolderTest, RunningAgainReplacesEveryFileAndDropsStaleLocales)
{
    const auto dest = _scratch / "notes";
    prepare_bundled_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", "2.6.0", FIXTURES);
    _scratch.write_file("notes/stray.html", "old");
    prepare_bundled_release_notes(FIXTURES / "release_notes.md", dest, "2.6.4", "2.6.4");
    const auto files = folder_contents(dest);
    EXPECT_EQ(files.size(), 7u);
    EXPECT_EQ(files.count("stray.html"), 0u);
    EXPECT_EQ(files.count("release-notes-steam-linux-de_DE.html"), 0u);
    EXPECT_NE(files.at("manifest.json").find("\"version\": \"2.6.4\""), std::string::npos);
    EXPECT_EQ(folder_contents(_scratch.path()).size(), 1u);
}

TEST_F(PreparedFolderTest, FailedRunLeavesThePreviousFolderExactlyAsItWas)
{
    const auto dest = _scratch / "global";
    prepare_global_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", FIXTURES);
    const auto before = folder_contents(dest);
    // The English headline passes; the German one lacks the version, after the English document was written.
    std::string german = orvel_test::ScratchFolder::read_file(FIXTURES / "translation_de_DE.qts");
    german.replace(german.find("Version **2.6.3** kalibriert"), 28, "Version kalibriert");
    _scratch.write_file("translations/translation_de_DE.qts", german);
    EXPECT_EQ(failure_of([&] {
        prepare_global_release_notes(FIXTURES / "release_notes.md", dest, "2.6.3", _scratch / "translations");
    }), "Release headline does not contain version 2.6.3");
    EXPECT_EQ(folder_contents(dest), before);
    EXPECT_EQ(folder_contents(_scratch.path()).size(), 2u);   // global and translations, no staging folder
}

TEST_F(PreparedFolderTest, AFileOrLinkInPlaceIsRefusedBeforeWriting)
{
    const auto file = _scratch.write_file("notes", "not a folder");
    EXPECT_THROW(prepare_bundled_release_notes(FIXTURES / "release_notes.md", file, "1", "1"), fs::filesystem_error);
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(file), "not a folder");

    const auto target = _scratch / "real";
    fs::create_directories(target);
    _scratch.write_file("real/keep.txt", "keep");
    fs::create_symlink(target, _scratch / "link");
    EXPECT_THROW(prepare_bundled_release_notes(FIXTURES / "release_notes.md", _scratch / "link", "1", "1"),
                 fs::filesystem_error);
    EXPECT_EQ(folder_contents(target), (std::map<std::string, std::string>{{"keep.txt", "keep"}}));
    EXPECT_EQ(folder_contents(_scratch.path()).size(), 3u);
}

TEST_F(PreparedFolderTest, RendersOneFileCreatingItsFolder)
{
    const auto dest = _scratch / "a" / "b" / "view.html";
    render_release_notes_file(FIXTURES / "release_notes.md", dest, QString("steam"), QString("linux"));
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(dest),
              orvel_test::ScratchFolder::read_file(FIXTURES / "bundled" / "release-notes-steam-linux-en_US.html"));
    EXPECT_THROW(render_release_notes_file(_scratch / "missing.md", dest), fs::filesystem_error);
    // A source that opens but whose read fails (EIO) is refused the same way, and nothing is written.
    fs::create_symlink("/proc/self/mem", _scratch / "unreadable.md");
    EXPECT_THROW(render_release_notes_file(_scratch / "unreadable.md", _scratch / "c" / "view.html"),
                 fs::filesystem_error);
    EXPECT_FALSE(fs::exists(_scratch / "c" / "view.html"));
}

}   // namespace
