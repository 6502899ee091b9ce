#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchMount.h"

using namespace updater_test;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

UpdateCheckResult _result(const std::string& build, const std::string& html)
{
    return UpdateCheckResult("stable", "53112", build, "2.7.0", "n.html", html, "", true, "m", UpdateJson::object());
}

class ReleaseNotesTest : public UpdaterTest
{
protected:
    void run_as_build(const std::string& build)
    {
        Info::initialize({{"BUILD_ID", QString::fromStdString(build)}});
    }
    TestController controller{config(), nullptr, state_dir()};
};

TEST_F(ReleaseNotesTest, PendingNotesAreShownOnceTheirBuildRuns)
{
    _scratch.write_file("updates/release-notes-2.6.html", "old");
    controller._mark_release_notes_pending(_result("53113", "<p>new</p>"));
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "pending-release-notes.html"), "<p>new</p>");
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "pending-release-notes.json"),
              "{\n  \"build_id\": \"53113\",\n  \"version\": \"2.7.0\",\n  \"channel_id\": \"stable\",\n"
              "  \"file_name\": \"pending-release-notes.html\"\n}\n");
    EXPECT_FALSE(fs::exists(state_dir() / "release-notes-2.6.html"));
    EXPECT_EQ(controller.installed_release_notes(), std::nullopt);   // still build 53112

    run_as_build("53113");
    TestController next_run(config(), nullptr, state_dir());
    EXPECT_EQ(next_run.installed_release_notes(), ReleaseNotesDocument("53113", "2.7.0", "stable", "<p>new</p>"));
    next_run.mark_installed_release_notes_shown();
    EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.json"));
    EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.html"));
    EXPECT_TRUE(next_run.release_notes_were_viewed("stable", "53113"));
    EXPECT_EQ(next_run.installed_release_notes(), std::nullopt);
}

TEST_F(ReleaseNotesTest, NotesTheDiskCannotHoldLeaveNoPartAndThePreviousNotes)
{
    fs::create_directories(state_dir());
    const orvel_test::ScratchMount disk = orvel_test::ScratchMount::tmpfs(state_dir(), "64k");
    if (disk.failure())
        GTEST_SKIP() << *disk.failure();
    controller._mark_release_notes_pending(_result("53113", "<p>new</p>"));
    controller._mark_release_notes_pending(_result("53114", std::string(100 * 1024, 'x')));
    EXPECT_EQ(log.count("Unable to persist update release notes:"), 1) << log.text();
    EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.html.tmp"));
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "pending-release-notes.html"), "<p>new</p>");
    EXPECT_NE(ScratchFolder::read_file(state_dir() / "pending-release-notes.json").find("53113"), std::string::npos);
}

TEST_F(ReleaseNotesTest, AcknowledgedOrEmptyNotesAreNotKept)
{
    controller.mark_release_notes_viewed("stable", "53113");
    controller._mark_release_notes_pending(_result("53113", "<p>seen</p>"));
    controller._mark_release_notes_pending(_result("53114", ""));
    EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.json"));
    TestController stateless(config());
    stateless._mark_release_notes_pending(_result("53115", "<p>x</p>"));
    EXPECT_FALSE(stateless.release_notes_were_viewed("stable", "53113"));
}

TEST_F(ReleaseNotesTest, ViewedListKeepsTheNewestHundredWithoutDuplicates)
{
    for (int build = 1; build <= 101; ++build)
        controller.mark_release_notes_viewed("stable", std::to_string(build));
    controller.mark_release_notes_viewed("stable", "50");
    const auto viewed = controller._read_state_json("viewed-release-notes.json");
    ASSERT_TRUE(viewed);
    const auto& documents = (*viewed)["documents"];
    EXPECT_EQ(documents.size(), 100u);
    EXPECT_EQ(documents.front(), UpdateJson::object({{"channel_id", "stable"}, {"build_id", "2"}}));
    EXPECT_EQ(documents.back(), UpdateJson::object({{"channel_id", "stable"}, {"build_id", "50"}}));
    EXPECT_FALSE(controller.release_notes_were_viewed("stable", "1"));
    controller.mark_release_notes_viewed("", "3");
    controller.mark_release_notes_viewed("stable", "");
    EXPECT_EQ((*controller._read_state_json("viewed-release-notes.json"))["documents"].size(), 100u);
}

TEST_F(ReleaseNotesTest, DamagedPendingMetadataIsWarned)
{
    _scratch.write_file("updates/pending-release-notes.json", "[1]");
    EXPECT_EQ(controller.installed_release_notes(), std::nullopt);
    EXPECT_EQ(log.count("Unable to load pending update release notes:"), 1) << log.text();
    controller.mark_installed_release_notes_shown();
    EXPECT_EQ(log.count("Unable to clear displayed update release notes:"), 1) << log.text();
}

TEST_F(ReleaseNotesTest, RemovalNeverLeavesTheStateFolder)
{
    _scratch.write_file("outside.html", "keep");
    _scratch.write_file("updates/pending-release-notes.json",
                        R"({"build_id": "53113", "channel_id": "stable", "file_name": "../outside.html"})");
    controller.mark_release_notes_viewed("stable", "53113");
    EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.json"));
    EXPECT_TRUE(fs::exists(home() / "outside.html"));
}

struct MigrationCase {
    const char* name;
    std::string metadata;
    std::vector<std::pair<std::string, std::string>> files;
    bool metadata_kept;
    std::string document;   // content of pending-release-notes.html afterwards, "" when absent
};

class ReleaseNotesMigrationTest : public UpdaterTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(ReleaseNotesMigrationTest, ConstructionCarriesOldLayoutsOver)
{
    _scratch.write_file("updates/pending-release-notes.json", GetParam().metadata);
    for (const auto& [name, content] : GetParam().files)
        _scratch.write_file("updates/" + name, content);
    TestController controller(config(), nullptr, state_dir());
    EXPECT_EQ(fs::exists(state_dir() / "pending-release-notes.json"), GetParam().metadata_kept);
    const auto document = state_dir() / "pending-release-notes.html";
    EXPECT_EQ(fs::exists(document) ? ScratchFolder::read_file(document) : std::string(), GetParam().document);
    for (const auto& entry : fs::directory_iterator(state_dir()))
        EXPECT_NE(entry.path().filename().string().rfind("release-notes-", 0), 0u) << entry.path();
    if (GetParam().metadata_kept) {
        EXPECT_EQ((*controller._read_state_json("pending-release-notes.json"))["file_name"], "pending-release-notes.html");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesMigrationTest, ::testing::Values(
    MigrationCase{"OldDocumentCopied", R"({"build_id": "1", "file_name": "release-notes-2.7.html"})",
                  {{"release-notes-2.7.html", "<p>old</p>"}}, true, "<p>old</p>"},
    MigrationCase{"CurrentLayoutKept", R"({"build_id": "1", "file_name": "pending-release-notes.html"})",
                  {{"pending-release-notes.html", "<p>c</p>"}, {"release-notes-x.html", "x"}}, true, "<p>c</p>"},
    MigrationCase{"CurrentDocumentMissing", R"({"build_id": "1", "file_name": "pending-release-notes.html"})", {}, false, ""},
    MigrationCase{"OldDocumentMissing", R"({"build_id": "1", "file_name": "release-notes-9.html"})", {}, false, ""},
    MigrationCase{"NameOutsideTheFolder", R"({"build_id": "1", "file_name": "../x.html"})", {}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands at a temporary name the notes are written through (put there by the user or another program) is taken
// away, never written through or waited on, and the notes are kept; what a link led to keeps its bytes. A folder
// there keeps the notes out, with one warning.
struct StrayTemporaryCase {
    const char* temporary;
    std::optional<orvel_test::OddFile> kind;   // none: a link to a file of the user's
};

class ReleaseNotesStrayTemporaryTest : public ReleaseNotesTest,
                                       public ::testing::WithParamInterface<StrayTemporaryCase> {};

TEST_P(ReleaseNotesStrayTemporaryTest, IsReplacedNotWrittenThrough)
{
    const fs::path elsewhere = _scratch.write_file("elsewhere.txt", "mine");
    fs::create_directories(state_dir());
    const fs::path temporary = state_dir() / GetParam().temporary;
    if (GetParam().kind)
        orvel_test::make_odd_file(temporary, *GetParam().kind);
    else
        fs::create_symlink(elsewhere, temporary);

    controller._mark_release_notes_pending(_result("53113", "<p>new</p>"));

    EXPECT_EQ(ScratchFolder::read_file(elsewhere), "mine");
    if (GetParam().kind == orvel_test::OddFile::Folder) {
        EXPECT_EQ(log.count("Unable to persist update release notes:"), 1) << log.text();
        EXPECT_FALSE(fs::exists(state_dir() / "pending-release-notes.json"));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(temporary)));
        return;
    }
    EXPECT_EQ(log.count("Unable to persist update release notes:"), 0) << log.text();
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "pending-release-notes.html"), "<p>new</p>");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(state_dir() / "pending-release-notes.json")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    const auto kind = GetParam().kind;
    if (kind && orvel_test::odd_file_is_link(*kind) && kind != orvel_test::OddFile::DeviceLink) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary.string() + ".target")));
    }
}

std::vector<StrayTemporaryCase> _stray_temporary_cases()
{
    std::vector<StrayTemporaryCase> cases;
    for (const char* temporary : {"pending-release-notes.html.tmp", "pending-release-notes.tmp"}) {
        cases.push_back({temporary, std::nullopt});
        for (const orvel_test::OddFile kind : orvel_test::EVERY_ODD_FILE)
            cases.push_back({temporary, kind});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesStrayTemporaryTest, ::testing::ValuesIn(_stray_temporary_cases()),
                         [](const auto& info) {
                             const bool document =
                                 std::string_view(info.param.temporary).find(".html") != std::string_view::npos;
                             return std::string(document ? "Document" : "Metadata")
                                  + (info.param.kind ? orvel_test::odd_file_name(*info.param.kind) : "LinkToAFile");
                         });

// The state files lie in the user folder: a FIFO, a socket, a device or a folder at one, or a link to one, reads as
// no state at once, from the start on, and is left as it was.
struct OddStateCase {
    const char* file;
    orvel_test::OddFile kind;
};

class ReleaseNotesOddStateFileTest : public UpdaterTest, public ::testing::WithParamInterface<OddStateCase> {};

TEST_P(ReleaseNotesOddStateFileTest, ReadsAsNoStateWithoutWaiting)
{
    fs::create_directories(state_dir());
    const fs::path odd = state_dir() / GetParam().file;
    orvel_test::make_odd_file(odd, GetParam().kind);
    const fs::file_type kind = fs::symlink_status(odd).type();

    TestController controller(config(), nullptr, state_dir());
    EXPECT_EQ(controller._read_state_json(GetParam().file), std::nullopt);
    EXPECT_EQ(controller.installed_release_notes(), std::nullopt);
    EXPECT_FALSE(controller.release_notes_were_viewed("stable", "53113"));
    EXPECT_EQ(fs::symlink_status(odd).type(), kind);
}

std::vector<OddStateCase> _odd_state_cases()
{
    std::vector<OddStateCase> cases;
    for (const char* file : {"pending-release-notes.json", "viewed-release-notes.json"}) {
        for (const orvel_test::OddFile kind : orvel_test::EVERY_ODD_FILE)
            cases.push_back({file, kind});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesOddStateFileTest, ::testing::ValuesIn(_odd_state_cases()),
                         [](const auto& info) {
                             std::string name = info.param.file[0] == 'p' ? "Pending" : "Viewed";
                             return name + orvel_test::odd_file_name(info.param.kind);
                         });

}   // namespace
