#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Common/Updater/updater.h"
#include "tests/Common/Backend/LogCapture.h"
#include "tests/support/LongLines.h"
#include "tests/support/PlantedSearchPath.h"
#include "tests/support/ScratchFolder.h"

using namespace updater;
using orvel_test::ScratchFolder;

namespace {

struct BuildIdCase {
    const char* name;
    std::string text;
    std::int64_t value;
};

class BuildIdToIntTest : public ::testing::TestWithParam<BuildIdCase> {};

TEST_P(BuildIdToIntTest, ReadsBaseTenOrZero)
{
    EXPECT_EQ(_build_id_to_int(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildIdToIntTest, ::testing::Values(
    BuildIdCase{"Digits", "53112", 53112}, BuildIdCase{"WhiteSpace", " 53113\n", 53113},
    BuildIdCase{"Plus", "+7", 7}, BuildIdCase{"Minus", "-7", -7}, BuildIdCase{"Empty", "", 0},
    BuildIdCase{"Letters", "abc", 0}, BuildIdCase{"Fraction", "1.5", 0}, BuildIdCase{"TwoSigns", "+-1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct LocaleCase {
    const char* name;
    std::string release_notes;
    std::string locale;
    std::string url;
};

class ReleaseNotesUrlForLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ReleaseNotesUrlForLocaleTest, ChoosesTheAddress)
{
    EXPECT_EQ(_release_notes_url_for_locale(orvel_json::parse(GetParam().release_notes), GetParam().locale),
              GetParam().url);
}

const std::string DE_EN = R"({"locales": {"de_DE": "A", "en_US": "B"}})";

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesUrlForLocaleTest, ::testing::Values(
    LocaleCase{"SameLanguage", DE_EN, "de-CH", "A"},
    LocaleCase{"ExactIgnoringCase", DE_EN, "EN-us", "B"},
    LocaleCase{"DefaultFallback", DE_EN, "fr_FR", "B"},
    LocaleCase{"FallbackUnavailable", R"({"locales": {"de_DE": "A"}})", "fr_FR", ""},
    LocaleCase{"ExplicitFallback", R"({"locales": {"de_DE": "A"}, "fallback_locale": "de_DE"})", "fr_FR", "A"},
    LocaleCase{"HyphenKeyNeverMatches", R"({"locales": {"en-US": "H", "de_DE": "A"}})", "en_US", ""},
    LocaleCase{"HyphenKeyAsFallback", R"({"locales": {"en-US": "H"}, "fallback_locale": "en-US"})", "en_US", "H"},
    LocaleCase{"EmptyLocales", R"({"locales": {}})", "en_US", ""},
    LocaleCase{"LocalesList", R"({"locales": ["en_US"]})", "en_US", ""},
    LocaleCase{"NotAnObject", R"("https://x")", "en_US", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProgressCase {
    const char* name;
    std::string line;
    bool matches;
    std::int64_t percent;
    std::int64_t bytes;
    std::int64_t total;
};

class AppImageProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(AppImageProgressTest, TurnsToolLinesIntoProgressEvents)
{
    const auto& c = GetParam();
    const auto event = _appimageupdatetool_progress_event(c.line);
    ASSERT_EQ(event.has_value(), c.matches);
    if (!c.matches)
        return;
    EXPECT_EQ((*event)["event"], "download_progress");
    EXPECT_EQ((*event)["percent"], c.percent);
    EXPECT_EQ((*event)["bytes"], c.bytes);
    EXPECT_EQ((*event)["total_bytes"], c.total);
    EXPECT_EQ(event->begin().key(), "event");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppImageProgressTest, ::testing::Values(
    ProgressCase{"AllGroups", "12.5% done (1.25 of 10.00 MiB)\n", true, 12, 1310720, 10485760},
    ProgressCase{"PercentOnly", "42% done", true, 42, 0, 0},
    ProgressCase{"Truncated", "99.9% done", true, 99, 0, 0},
    ProgressCase{"TextBefore", "zsync: 7% done (0.5 of 2 MiB)", true, 7, 524288, 2097152},
    ProgressCase{"NoNumber", "% done", false, 0, 0, 0},
    ProgressCase{"Plain", "Checking for updates...", false, 0, 0, 0},
    ProgressCase{"MegabytesBefore", orvel_test::megabytes_of('.') + " 7% done (0.5 of 2 MiB)", true, 7, 524288, 2097152},
    ProgressCase{"MegabytesOfDigits", orvel_test::megabytes_of('9') + "% done", true,
                 std::numeric_limits<std::int64_t>::max(), 0, 0},
    ProgressCase{"Quotes", orvel_test::quotes_line(), false, 0, 0, 0},
    ProgressCase{"Braces", orvel_test::braces_line() + "% done", false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdaterFunctionsTest, PlatformKeysBySystemName)
{
    EXPECT_EQ(_platform_metadata_key("Darwin"), "macos");
    EXPECT_EQ(_platform_metadata_key("Linux"), "linux");
    EXPECT_EQ(_platform_metadata_key("Windows"), "windows");
    EXPECT_EQ(_platform_metadata_key(), "linux");
    EXPECT_EQ(_build_system_name(), "Linux");
}

class AppImageToolPathTest : public ::testing::Test
{
protected:
    std::filesystem::path _tool(const std::string& folder)
    {
        const auto path = scratch.write_file(folder + "/appimageupdatetool", "#!/bin/sh\nexit 0\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    ScratchFolder scratch;
};

TEST_F(AppImageToolPathTest, PayloadToolIsPreferred)
{
    const auto payload_tool = _tool("appdir/usr/libexec/orvel-updater");
    _tool("bin");
    const auto path = (scratch / "bin").string();
    EXPECT_EQ(_linux_appimageupdatetool_path(scratch / "appdir/usr", PackageTree::RuntimePackageKind::Source, path),
              payload_tool);
}

TEST_F(AppImageToolPathTest, PathIsSearchedOnlyForASourceRun)
{
    const auto path_tool = _tool("bin");
    const std::string path = (scratch / "empty").string() + ":" + (scratch / "bin").string();
    EXPECT_EQ(_linux_appimageupdatetool_path(std::nullopt, PackageTree::RuntimePackageKind::Source, path), path_tool);
    EXPECT_EQ(_linux_appimageupdatetool_path(std::nullopt, PackageTree::RuntimePackageKind::LinuxAppImage, path),
              std::nullopt);
    EXPECT_EQ(_linux_appimageupdatetool_path(scratch / "appdir/usr", PackageTree::RuntimePackageKind::LinuxAppImage, path),
              std::nullopt);
}

// An empty or relative PATH entry names the working folder: a tool planted there is never taken.
class AppImageToolPlantedSearchPathTest : public ::testing::TestWithParam<orvel_test::PlantedSearchPathRow>
{
protected:
    ScratchFolder _scratch;
    orvel_test::PlantedSearchPath _planted{_scratch, "appimageupdatetool", "#!/bin/sh\n"};
};

TEST_P(AppImageToolPlantedSearchPathTest, OnlyAbsoluteFoldersAreSearched)
{
    EXPECT_EQ(_linux_appimageupdatetool_path(std::nullopt, PackageTree::RuntimePackageKind::Source,
                                             _planted.path_value(GetParam())),
              _planted.expected(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, AppImageToolPlantedSearchPathTest,
                         ::testing::ValuesIn(orvel_test::planted_search_path_rows()),
                         [](const auto& info) { return info.param.name; });

TEST(UpdaterFunctionsTest, FileIdentityFollowsContentAndTime)
{
    ScratchFolder scratch;
    const auto file = scratch.write_file("a", "1");
    const auto before = _file_identity(file);
    EXPECT_EQ(_file_identity(file), before);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    EXPECT_NE(_file_identity(file), before);
    EXPECT_THROW(_file_identity(scratch / "absent"), std::filesystem::filesystem_error);
    EXPECT_EQ(_file_sha256_hex(scratch.write_file("abc", "abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

struct PathWithinCase {
    const char* name;
    std::string path;        // "@" stands for the scratch folder
    std::string directory;
    bool within;
};

class PathIsWithinTest : public ::testing::TestWithParam<PathWithinCase>
{
protected:
    PathIsWithinTest()
    {
        _scratch.write_file("mount/usr/lib/libqt.so", "x");
        std::filesystem::create_directories(_scratch.path() / "elsewhere");
        std::filesystem::create_directory_symlink(_scratch.path() / "mount", _scratch.path() / "link-into-mount");
        std::filesystem::create_directory_symlink(_scratch.path() / "elsewhere", _scratch.path() / "mount/link-out");
    }
    std::string expand(const std::string& text) const
    {
        std::string out = text;
        if (const auto at = out.find('@'); at != std::string::npos)
            out.replace(at, 1, _scratch.path().string());
        return out;
    }

    ScratchFolder _scratch;
};

TEST_P(PathIsWithinTest, ComparesResolvedWholeComponents)
{
    EXPECT_EQ(_path_is_within(expand(GetParam().path), expand(GetParam().directory)), GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathIsWithinTest, ::testing::Values(
    PathWithinCase{"DirectoryItself", "@/mount", "@/mount", true},
    PathWithinCase{"TrailingSeparator", "@/mount/", "@/mount", true},
    PathWithinCase{"FileBelow", "@/mount/usr/lib/libqt.so", "@/mount", true},
    PathWithinCase{"MissingFileBelow", "@/mount/etc/ssl/cert.pem", "@/mount", true},
    PathWithinCase{"SiblingWithLongerName", "/tmp/.mount_a12/x", "/tmp/.mount_a1", false},
    PathWithinCase{"DotDotLeaves", "/tmp/.mount_a1/../x", "/tmp/.mount_a1", false},
    PathWithinCase{"DotStays", "/tmp/.mount_a1/./usr", "/tmp/.mount_a1", true},
    PathWithinCase{"LinkIntoTheDirectory", "@/link-into-mount/usr", "@/mount", true},
    PathWithinCase{"LinkOutOfTheDirectory", "@/mount/link-out/cert.pem", "@/mount", false},
    PathWithinCase{"ParentOfTheDirectory", "@", "@/mount", false},
    PathWithinCase{"ZeroByte", std::string("/tmp/.mount_a1/x\0y", 18), "/tmp/.mount_a1", false},
    PathWithinCase{"ZeroByteInDirectory", "/tmp/x", std::string("/tmp\0/x", 7), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdaterFunctionsTest, RelativePathIsTakenAgainstTheWorkingFolder)
{
    const auto cwd = std::filesystem::current_path();
    EXPECT_TRUE(_path_is_within("some/file", cwd.string()));
    EXPECT_FALSE(_path_is_within("some/file", (cwd / "other").string()));
}

// What an interrupted stage left beside an AppImage in a folder whose name holds a control character.
enum class LeftBehind { StagingCopy, PreviousWithoutAppImage, PreviousBesideOtherAppImage };
struct OddStageCase { const char* name; const char* folder; LeftBehind left; };
class OddFolderStageTest : public ::testing::TestWithParam<OddStageCase> {};

TEST_P(OddFolderStageTest, RecoveryLogsOneLine)
{
    ScratchFolder scratch;
    const std::string folder = GetParam().folder;
    const std::filesystem::path appimage = scratch / folder / "Orvel.AppImage";
    const std::string previous = folder + "/Orvel.AppImage" + std::string(APPIMAGE_PREVIOUS_SUFFIX);
    switch (GetParam().left) {
    case LeftBehind::StagingCopy:
        scratch.write_file(folder + "/Orvel.AppImage", "new");
        scratch.write_file(folder + "/Orvel.AppImage" + std::string(APPIMAGE_STAGING_SUFFIX), "half");
        break;
    case LeftBehind::PreviousWithoutAppImage: scratch.write_file(previous, "old"); break;
    case LeftBehind::PreviousBesideOtherAppImage:
        scratch.write_file(folder + "/Orvel.AppImage", "new");
        scratch.write_file(previous, "old");
        break;
    }
    LogCapture log;
    _recover_interrupted_appimage_stage(appimage);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::none_of(lines[0].begin(), lines[0].end(), [](char c) { return c >= 0 && c < 0x20; }))
        << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, OddFolderStageTest, ::testing::Values(
    OddStageCase{"LineBreakStaging", "a\nforged", LeftBehind::StagingCopy},
    OddStageCase{"LineBreakRollBack", "a\nforged", LeftBehind::PreviousWithoutAppImage},
    OddStageCase{"EscapeRollBack", "a\x1b[2Jb", LeftBehind::PreviousWithoutAppImage},
    OddStageCase{"CarriageReturnKeptCopy", "a\rb", LeftBehind::PreviousBesideOtherAppImage}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
