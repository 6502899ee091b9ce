#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/ScratchMount.h"

using namespace updater_test;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// What the fake tool does, by ORVEL_FAKE_TOOL_MODE: "write" the signed build, write it unless the file already
// holds it ("current", as the real tool does), "wrong" bytes, leave the file ("touch" nothing), or "fail" half-way;
// or write the signed build while the user puts another file at the AppImage's place ("replaced") or moves the
// AppImage away ("moved"). It records its arguments and APPIMAGE_EXTRACT_AND_RUN. With ORVEL_FAKE_TOOL_FIFO set it
// holds on after its write, where a kill would leave things: it makes $ORVEL_FAKE_TOOL_LOG.held and ends once a line
// comes through that FIFO (opened at once, read and write).
const std::string FAKE_TOOL = R"(#!/bin/sh
hold() {
  [ -n "$ORVEL_FAKE_TOOL_FIFO" ] || return 0
  exec 3<> "$ORVEL_FAKE_TOOL_FIFO"; : > "$ORVEL_FAKE_TOOL_LOG.held"; read go <&3
}
printf '%s\n' "$@" > "$ORVEL_FAKE_TOOL_LOG"
printf 'extract=%s\n' "${APPIMAGE_EXTRACT_AND_RUN-unset}" >> "$ORVEL_FAKE_TOOL_LOG"
for last; do :; done
if [ "$ORVEL_FAKE_TOOL_MODE" = fail ]; then printf 'half' > "$last"; hold; echo 'zsync failed' >&2; exit 4; fi
printf 'Checking for updates...\n'
printf '10%% done (1.00 of 10.00 MiB)\r50%% done (5.00 of 10.00 MiB)\r'
case "$ORVEL_FAKE_TOOL_MODE" in
  write) printf 'NEW BUILD' > "$last.new" && mv "$last.new" "$last" ;;
  current) grep -qx 'NEW BUILD' "$last" || { printf 'NEW BUILD' > "$last.new" && mv "$last.new" "$last"; } ;;
  wrong) printf 'EVIL BUILD' > "$last.new" && mv "$last.new" "$last" ;;
  replaced) printf 'NEW BUILD' > "$last" && printf 'USERS BUILD' > "$APPIMAGE.user" && mv "$APPIMAGE.user" "$APPIMAGE" ;;
  moved) printf 'NEW BUILD' > "$last" && mv "$APPIMAGE" "$APPIMAGE.moved" ;;
esac
hold
printf '100%% done (10.00 of 10.00 MiB)\n'
)";

std::string _sha256(const std::string& text)
{
    ScratchFolder scratch;
    return updater::_file_sha256_hex(scratch.write_file("x", text));
}

class LinuxStageTest : public UpdaterTest
{
protected:
    LinuxStageTest()
    {
        appimage = _scratch.write_file("apps/Orvel.AppImage", "OLD BUILD");
        const auto tool = _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool", FAKE_TOOL);
        fs::permissions(tool, fs::perms::owner_all);
        entry = linux_entry("53113");
        entry["sha256"] = _sha256("NEW BUILD");
        recorder.attach(controller);
    }

    std::string stage() { return controller._stage_linux_update("stable", entry); }
    fs::path staging() const { return appimage.string() + ".orvel-staging"; }
    std::string tool_log() { return ScratchFolder::read_file(home() / "tool.log"); }
    std::string failure()
    {
        try {
            stage();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "staged";
    }

    // The signed build staged while its record cannot be written, as on a full disk.
    void stage_without_the_record()
    {
        feed.put_signed("/orvel/channels.json", channels_document(entry));
        fs::create_directories(state_dir() / "staged-update.json.tmp" / "blocker");
        controller.stage_update("stable");
        ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
        ASSERT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[1].error();
    }
    // The installation's last status, relaunch left out.
    UpdateApplyStatus install()
    {
        controller.install_staged_update(false);
        if (!wait_until([&] { return !recorder.applies.empty() && finished(recorder.applies.back().phase()); }))
            return UpdateApplyStatus(SoftwareUpdateOperationPhase::STARTED, std::nullopt, "the installation never ended");
        return recorder.applies.back();
    }

    fs::path appimage;
    UpdateJson entry;
    TestController controller{config(), nullptr, state_dir()};
    Recorder recorder;
    ScopedEnv appimage_env{"APPIMAGE", (home() / "apps/Orvel.AppImage").string()};
    ScopedEnv appdir_env{"APPDIR", (home() / "appdir").string()};
    ScopedEnv tool_log_env{"ORVEL_FAKE_TOOL_LOG", (home() / "tool.log").string()};
    ScopedEnv mode_env{"ORVEL_FAKE_TOOL_MODE", std::string("write")};
    ScopedEnv extract_env{"APPIMAGE_EXTRACT_AND_RUN", std::nullopt};
};

// The user replaced or moved the AppImage during the download: the stage keeps their file and leaves no copy.
struct ChangedDuringTheStageCase {
    const char* name;
    const char* mode;
    std::optional<std::string> appimage_after;   // none: nothing at the path
    std::optional<std::string> moved_after;
};

class LinuxStageChangedTest : public LinuxStageTest, public ::testing::WithParamInterface<ChangedDuringTheStageCase>
{
};

TEST_P(LinuxStageChangedTest, TheUsersFileIsKeptAndTheStageFails)
{
    const ScopedEnv mode("ORVEL_FAKE_TOOL_MODE", std::string(GetParam().mode));
    EXPECT_NE(failure(), "staged");
    if (GetParam().appimage_after)
        EXPECT_EQ(ScratchFolder::read_file(appimage), *GetParam().appimage_after);
    else
        EXPECT_FALSE(fs::exists(fs::symlink_status(appimage)));
    const fs::path moved = appimage.string() + ".moved";
    if (GetParam().moved_after)
        EXPECT_EQ(ScratchFolder::read_file(moved), *GetParam().moved_after);
    else
        EXPECT_FALSE(fs::exists(moved));
    EXPECT_FALSE(fs::exists(staging()));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinuxStageChangedTest, ::testing::Values(
    ChangedDuringTheStageCase{"Replaced", "replaced", std::string("USERS BUILD"), std::nullopt},
    ChangedDuringTheStageCase{"Moved", "moved", std::nullopt, std::string("OLD BUILD")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxStageTest, SignedBuildReplacesTheAppImage)
{
    EXPECT_EQ(stage(), appimage.string());
    EXPECT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous"));
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_EQ(tool_log(), "--overwrite\n--remove-old\n" + staging().string() + "\nextract=1\n");
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.progress.size(), 3u);
    EXPECT_EQ(recorder.progress[0], UpdateStageProgressStatus("stable", 10, 1048576, 10485760));
    EXPECT_EQ(recorder.progress[1], UpdateStageProgressStatus("stable", 50, 5242880, 10485760));
    EXPECT_EQ(log.count("done"), 0) << log.text();
    EXPECT_EQ(log.count("Software updater helper: Checking for updates..."), 1) << log.text();
}

TEST_F(LinuxStageTest, ExtractAndRunAlreadySetIsKept)
{
    ScopedEnv zero("APPIMAGE_EXTRACT_AND_RUN", std::string("0"));
    stage();
    EXPECT_NE(tool_log().find("extract=0\n"), std::string::npos) << tool_log();
}

TEST_F(LinuxStageTest, MismatchingBuildIsRolledBack)
{
    ScopedEnv wrong("ORVEL_FAKE_TOOL_MODE", std::string("wrong"));
    EXPECT_EQ(failure(), "Updated AppImage does not match the signed update metadata.");
    EXPECT_EQ(ScratchFolder::read_file(appimage), "OLD BUILD");
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous"));
    EXPECT_FALSE(fs::exists(staging()));
}

TEST_F(LinuxStageTest, FailedToolRunIsRolledBack)
{
    ScopedEnv fail("ORVEL_FAKE_TOOL_MODE", std::string("fail"));
    EXPECT_EQ(failure(), "Native updater exited with code 4: zsync failed");
    EXPECT_EQ(ScratchFolder::read_file(appimage), "OLD BUILD");
    EXPECT_FALSE(fs::exists(staging()));
}

TEST_F(LinuxStageTest, UnchangedFileIsNotInstalled)
{
    ScopedEnv touch("ORVEL_FAKE_TOOL_MODE", std::string("touch"));
    EXPECT_EQ(failure(), "Update was not installed.");
    EXPECT_EQ(ScratchFolder::read_file(appimage), "OLD BUILD");
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous"));
    EXPECT_FALSE(fs::exists(staging()));
}

// The tool held at its end, where a kill of the program or the tool would leave things: until its file is checked
// the AppImage holds the old build, and afterwards only a checked one.
struct HeldToolCase {
    const char* name;
    const char* mode;
    bool finished;
    std::string appimage_after;
};

class HeldToolTest : public LinuxStageTest, public ::testing::WithParamInterface<HeldToolCase> {};

TEST_P(HeldToolTest, TheAppImageHoldsTheOldBuildUntilTheCheck)
{
    const fs::path fifo = home() / "hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    ScopedEnv mode("ORVEL_FAKE_TOOL_MODE", std::string(GetParam().mode));
    ScopedEnv hold("ORVEL_FAKE_TOOL_FIFO", fifo.string());
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return fs::exists(home() / "tool.log.held"); }));
    EXPECT_EQ(ScratchFolder::read_file(appimage), "OLD BUILD");
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);   // the tool holds it open already
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::write(fd, "go\n", 3), 3);
    ::close(fd);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[1].phase() == SoftwareUpdateOperationPhase::FINISHED, GetParam().finished)
        << recorder.stages[1].error();
    EXPECT_EQ(ScratchFolder::read_file(appimage), GetParam().appimage_after);
    EXPECT_FALSE(fs::exists(staging()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldToolTest, ::testing::Values(
    HeldToolCase{"SignedBuild", "write", true, "NEW BUILD"},
    HeldToolCase{"WrongBytes", "wrong", false, "OLD BUILD"},
    HeldToolCase{"HalfWay", "fail", false, "OLD BUILD"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RequirementCase {
    const char* name;
    const char* appimage;   // "fixture", "unset", "empty" or "missing"
    std::string digest;                    // "keep", "absent" or a value
    bool with_payload_tool;
    std::string error_part;
};

class LinuxStageRequirementTest : public LinuxStageTest, public ::testing::WithParamInterface<RequirementCase> {};

TEST_P(LinuxStageRequirementTest, FailsBeforeTheToolRuns)
{
    const auto& c = GetParam();
    const std::string which = c.appimage;
    std::optional<ScopedEnv> appimage_override;
    if (which == "unset")
        appimage_override.emplace("APPIMAGE", std::nullopt);
    else if (which == "empty")
        appimage_override.emplace("APPIMAGE", std::string());
    else if (which == "missing")
        appimage_override.emplace("APPIMAGE", (home() / "nothing").string());
    if (c.digest == "absent")
        entry.erase("sha256");
    else if (c.digest != "keep")
        entry["sha256"] = c.digest;
    if (!c.with_payload_tool)
        fs::remove_all(home() / "appdir");
    EXPECT_NE(failure().find(c.error_part), std::string::npos) << failure();
    EXPECT_FALSE(fs::exists(home() / "tool.log"));
    EXPECT_EQ(ScratchFolder::read_file(appimage), "OLD BUILD");
}

INSTANTIATE_TEST_SUITE_P(Cases, LinuxStageRequirementTest, ::testing::Values(
    RequirementCase{"NoAppImage", "unset", "keep", true, "Linux AppImage update requires running from an AppImage."},
    RequirementCase{"EmptyAppImage", "empty", "keep", true, "Linux AppImage update requires running from an AppImage."},
    RequirementCase{"MissingFile", "missing", "keep", true, "No such file or directory"},
    RequirementCase{"NoDigest", "fixture", "absent", true, "Linux update metadata has no AppImage digest."},
    RequirementCase{"ShortDigest", "fixture", "abc123", true, "Linux update metadata has no AppImage digest."},
    RequirementCase{"NoPayloadTool", "fixture", "keep", false, "AppImageUpdate tool was not found on PATH."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxStageTest, StagingRecordsTheAppImage)
{
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    ASSERT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[1].error();
    const StagedUpdate expected("stable", "53113", "2.7.0", "Linux", entry, appimage.string(), "", "",
                                updater::_file_identity_json(appimage));
    EXPECT_EQ(recorder.stages[1].staged_update(), expected);
    EXPECT_EQ(controller.staged_update("stable"), expected);
}

// A second request during the stage, as when automatic updates are switched on during a download: the tool, which
// leaves an AppImage already at the signed build alone, must not run again once that build is staged.
// A stage asked for once its build is staged (queued during its stage, or from a notification still shown after it)
// runs no second stage: the tool, like the real one, leaves an AppImage that is already the new build alone.
class StagedBuildRequestTest : public LinuxStageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StagedBuildRequestTest, IsDroppedOnceItsBuildIsStaged)
{
    const bool after_the_stage = GetParam();
    const fs::path tool = _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool",
                                              "#!/bin/sh\necho run >> \"$ORVEL_FAKE_TOOL_LOG\"\nfor last; do :; done\n"
                                              "[ \"$(cat \"$last\")\" = 'NEW BUILD' ] || { printf 'NEW BUILD' > \"$last.new\"; "
                                              "mv \"$last.new\" \"$last\"; }\n");
    fs::permissions(tool, fs::perms::owner_all);
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    controller.check_now("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    controller.stage_update("stable");
    if (after_the_stage)
        ASSERT_TRUE(wait_until([&] { return recorder.stages.size() >= 2; }));
    controller.stage_update("stable", true);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() >= 2; }));
    controller.stop();
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.stages.size(), 2u);
    EXPECT_EQ(recorder.stages[0].phase(), SoftwareUpdateOperationPhase::STARTED);
    ASSERT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[1].error();
    EXPECT_EQ(tool_log(), "run\n");
    EXPECT_EQ(log.count("Software update preparation skipped: the update is already prepared; channel= stable"), 1)
        << log.text();
    EXPECT_EQ(controller.staged_update("stable"), StagedUpdate("stable", "53113", "2.7.0", "Linux", entry, appimage.string(),
                                                               "", "", updater::_file_identity_json(appimage)));
}

INSTANTIATE_TEST_SUITE_P(Cases, StagedBuildRequestTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AfterTheStage" : "QueuedDuringIt"); });

// An installation asked for while a stage runs would hand over the files the stage is rewriting.
TEST_F(LinuxStageTest, AnInstallationDuringAStageIsOnlyLogged)
{
    const fs::path tool = _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool",
                                              "#!/bin/sh\necho run >> \"$ORVEL_FAKE_TOOL_LOG\"\nsleep 1\n"
                                              "for last; do :; done\nprintf 'NEW BUILD' > \"$last\"\n");
    fs::permissions(tool, fs::perms::owner_all);
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return fs::exists(home() / "tool.log"); }));
    controller.install_staged_update(false);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count("Software update installation skipped: a preparation is in progress."), 1) << log.text();
    EXPECT_TRUE(recorder.applies.empty());
    EXPECT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[1].error();
}

TEST_F(LinuxStageTest, FailedStagedFileWriteStillFinishes)
{
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    fs::create_directories(state_dir() / "staged-update.json.tmp" / "blocker");
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED);
    EXPECT_EQ(log.count("Unable to persist software update state 'staged-update.json':"), 1) << log.text();
    EXPECT_FALSE(fs::exists(state_dir() / "staged-update.json"));
}

// The tool may hand back a file it made afresh, with its own mode: the AppImage it becomes must still start.
TEST_F(LinuxStageTest, TheReplacedAppImageKeepsItsMode)
{
    fs::permissions(appimage, fs::perms(0755));
    const mode_t mask = ::umask(022);
    const std::string staged = failure();   // "write": a new file moved over the copy
    ::umask(mask);
    ASSERT_EQ(staged, "staged");
    EXPECT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
    EXPECT_EQ(fs::status(appimage).permissions() & fs::perms::mask, fs::perms(0755));
}

// The record a full disk could not take: the AppImage is the new build all the same, and the installation the page
// offers once the stage has finished has to start it, not call the update gone.
TEST_F(LinuxStageTest, AnUnwrittenRecordStillInstallsTheStagedBuild)
{
    ASSERT_NO_FATAL_FAILURE(stage_without_the_record());
    ASSERT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
    const UpdateApplyStatus installed = install();
    EXPECT_EQ(installed.phase(), SoftwareUpdateOperationPhase::FINISHED) << installed.error();
}

// An earlier record the write could not replace (another copy's, sharing the folder) is not this stage's: the build
// just staged is what installs, and the file keeps what it held.
TEST_F(LinuxStageTest, AnUnwrittenRecordStandsOverTheEarlierFile)
{
    fs::create_directories(state_dir());
    const std::string earlier = R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", )"
                                R"("artifact_path": "/elsewhere/Orvel.AppImage", "artifact_identity": [1, 2, 3, 4]})";
    _scratch.write_file("updates/staged-update.json", earlier);
    ASSERT_NO_FATAL_FAILURE(stage_without_the_record());
    EXPECT_EQ(controller.staged_update("stable"), recorder.stages[1].staged_update());
    const UpdateApplyStatus installed = install();
    EXPECT_EQ(installed.phase(), SoftwareUpdateOperationPhase::FINISHED) << installed.error();
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "staged-update.json"), earlier);
}

// Kept in memory only, the record still goes when a check no longer offers its build, and does not come back; nor
// does the earlier stage's record that its file still held (another copy's, or an older build's).
class UnwrittenRecordFeedMovesOnTest : public LinuxStageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwrittenRecordFeedMovesOnTest, AnUnwrittenRecordGoesWhenTheFeedMovesOn)
{
    if (GetParam()) {
        fs::create_directories(state_dir());
        _scratch.write_file("updates/staged-update.json",
                            R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", )"
                            R"("artifact_path": "/elsewhere/Orvel.AppImage", "artifact_identity": [1, 2, 3, 4]})");
    }
    ASSERT_NO_FATAL_FAILURE(stage_without_the_record());
    ASSERT_EQ(controller.staged_update("stable"), recorder.stages[1].staged_update());
    feed.put_signed("/orvel/channels.json", channels_document(linux_entry("53112")));
    controller.check_now("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    ASSERT_EQ(recorder.checks[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.checks[1].error();
    EXPECT_EQ(log.count("Discarding prepared software update that no longer matches the update feed"), 1)
        << log.text();
    EXPECT_EQ(controller.staged_update(), std::nullopt);
    EXPECT_EQ(install().error(), "The prepared update is no longer available.");
    EXPECT_FALSE(fs::exists(state_dir() / "staged-update.json"));
}

INSTANTIATE_TEST_SUITE_P(EarlierFile, UnwrittenRecordFeedMovesOnTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "None"; });

// The copy the tool works on can fail part-way (a disk too full to hold a second AppImage, a folder at the copy's
// name): the stage fails before the tool runs, and leaves no part of the copy to hold the disk.
struct KeptCopyFailureCase {
    const char* name;
    bool full_disk;
    std::string error_part;
};

class KeptCopyFailureTest : public LinuxStageTest, public ::testing::WithParamInterface<KeptCopyFailureCase> {};

TEST_P(KeptCopyFailureTest, LeavesNoPartOfTheCopy)
{
    std::optional<orvel_test::ScratchMount> disk;
    std::string build = "OLD BUILD";
    if (GetParam().full_disk) {
        disk.emplace(orvel_test::ScratchMount::tmpfs(appimage.parent_path(), "64k"));
        if (disk->failure())
            GTEST_SKIP() << *disk->failure();
        build = std::string(40 * 1024, 'o');
        _scratch.write_file("apps/Orvel.AppImage", build);
    } else {
        fs::create_directories(staging() / "kept");
    }
    EXPECT_NE(failure().find(GetParam().error_part), std::string::npos) << failure();
    EXPECT_EQ(ScratchFolder::read_file(appimage), build);
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous.partial"));
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(staging())));
    EXPECT_EQ(fs::exists(staging() / "kept"), !GetParam().full_disk);   // a folder not ours stays
    EXPECT_FALSE(fs::exists(home() / "tool.log"));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCopyFailureTest, ::testing::Values(
    KeptCopyFailureCase{"DiskFull", true, "cannot copy file"},
    KeptCopyFailureCase{"FolderAtTheCopy", false, "cannot copy file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stage killed before its end leaves its copy, whole or cut, beside an AppImage it never touched; earlier builds
// left a kept copy of the AppImage (whole: it is renamed into place) and perhaps a copy cut short. The next start,
// which runs from the file at the AppImage's place, removes them all and leaves that file as it is.
struct InterruptedStageCase {
    const char* name;
    const char* appimage;                  // what the kill left at the AppImage's place
    std::optional<std::string> previous;   // an earlier build's kept copy
    std::optional<std::string> partial;    // that copy cut short
    std::string appimage_after;
    std::string log_part;                            // empty: nothing logged
    std::optional<std::string> staging = std::nullopt;   // the copy the tool was rewriting
};

class InterruptedStageTest : public LinuxStageTest, public ::testing::WithParamInterface<InterruptedStageCase> {};

TEST_P(InterruptedStageTest, TheNextStartLeavesTheAppImageAsItWas)
{
    const InterruptedStageCase& row = GetParam();
    _scratch.write_file("apps/Orvel.AppImage", row.appimage);
    if (row.previous)
        _scratch.write_file("apps/Orvel.AppImage.orvel-previous", *row.previous);
    if (row.partial)
        _scratch.write_file("apps/Orvel.AppImage.orvel-previous.partial", *row.partial);
    if (row.staging)
        _scratch.write_file("apps/Orvel.AppImage.orvel-staging", *row.staging);
    TestController next_start{config(), nullptr, state_dir()};
    EXPECT_EQ(ScratchFolder::read_file(appimage), row.appimage_after);
    EXPECT_FALSE(fs::exists(staging()));
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous"));
    EXPECT_FALSE(fs::exists(appimage.string() + ".orvel-previous.partial"));
    if (!row.log_part.empty())
        EXPECT_EQ(log.count(row.log_part), 1) << log.text();
    else
        EXPECT_EQ(log.count("AppImage"), 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedStageTest, ::testing::Values(
    InterruptedStageCase{"CutAppImage", "NEW BU", std::string("OLD BUILD"), std::nullopt, "NEW BU",
                         "A copy kept by an earlier update stage was removed; the AppImage stays as it is at"},
    InterruptedStageCase{"UncheckedNewBuild", "NEW BUILD", std::string("OLD BUILD"), std::nullopt, "NEW BUILD",
                         "A copy kept by an earlier update stage was removed; the AppImage stays as it is at"},
    InterruptedStageCase{"StaleKeptCopyBesideTheUsersNewerFile", "NEWER, BY HAND", std::string("OLD BUILD"),
                         std::nullopt, "NEWER, BY HAND",
                         "A copy kept by an earlier update stage was removed; the AppImage stays as it is at"},
    InterruptedStageCase{"ToolNotStartedYet", "OLD BUILD", std::string("OLD BUILD"), std::nullopt, "OLD BUILD", ""},
    InterruptedStageCase{"CopyCutShort", "OLD BUILD", std::nullopt, std::string("OLD B"), "OLD BUILD", ""},
    InterruptedStageCase{"NothingLeft", "OLD BUILD", std::nullopt, std::nullopt, "OLD BUILD", ""},
    InterruptedStageCase{"StagingCopyLeft", "OLD BUILD", std::nullopt, std::nullopt, "OLD BUILD",
                         "An interrupted update stage left its copy; removed", std::string("NEW BU")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinuxStageTest, TheToolIsGivenAWholeCopyWithTheAppImagesMode)
{
    // The tool builds the new file from the old one's blocks, and the AppImage keeps its mode.
    fs::permissions(appimage, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    _scratch.write_file("appdir/usr/libexec/orvel-updater/appimageupdatetool",
                        "#!/bin/sh\nfor last; do :; done\n"
                        "{ cat \"$last\"; echo; stat -c %a \"$last\"; } > \"$ORVEL_FAKE_TOOL_LOG\"\n"
                        "printf 'NEW BUILD' > \"$last\"\n");
    fs::permissions(home() / "appdir/usr/libexec/orvel-updater/appimageupdatetool", fs::perms::owner_all);
    stage();
    EXPECT_EQ(tool_log(), "OLD BUILD\n750\n");
    EXPECT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
}

// A link left at the copy's name is not written through: the file it leads to keeps its bytes.
TEST_F(LinuxStageTest, ALinkAtTheCopysNameIsReplacedNotWrittenThrough)
{
    const fs::path elsewhere = _scratch.write_file("elsewhere.bin", "mine");
    fs::create_symlink(elsewhere, staging());
    EXPECT_EQ(stage(), appimage.string());
    EXPECT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
    EXPECT_EQ(ScratchFolder::read_file(elsewhere), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(staging())));
    EXPECT_FALSE(fs::exists(fs::symlink_status(appimage.string() + ".orvel-previous")));
}

// A stage's record can go while the signed build it put in place stays: a feed that dropped the build for one
// check, a feed that spelled its id anew, a record file that could not be read back. The tool finds nothing to
// change in the AppImage then; staging the build again succeeds, and the build installs.
struct StagedAgainCase {
    const char* name;
    std::string build_id_again;   // what the feed offers on the second stage
    bool dropped_for_one_check;
    bool record_unreadable;
};

class LinuxStagedAgainTest : public LinuxStageTest, public ::testing::WithParamInterface<StagedAgainCase> {};

TEST_P(LinuxStagedAgainTest, TheSignedBuildInPlaceStagesAgainAndInstalls)
{
    const ScopedEnv mode("ORVEL_FAKE_TOOL_MODE", std::string("current"));
    feed.put_signed("/orvel/channels.json", channels_document(entry));
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    ASSERT_EQ(recorder.stages[1].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[1].error();
    ASSERT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");

    std::size_t checks = 0;
    auto check = [&] {
        controller.check_now("stable");
        checks += 2;
        ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == checks; }));
        ASSERT_EQ(recorder.checks.back().phase(), SoftwareUpdateOperationPhase::FINISHED)
            << recorder.checks.back().error();
    };
    if (GetParam().dropped_for_one_check) {
        feed.put_signed("/orvel/channels.json", channels_document(linux_entry("53112")));
        ASSERT_NO_FATAL_FAILURE(check());
    }
    if (GetParam().record_unreadable)
        _scratch.write_file("updates/staged-update.json", "{ cut short");
    UpdateJson again = entry;
    again["build_id"] = GetParam().build_id_again;
    feed.put_signed("/orvel/channels.json", channels_document(again));
    ASSERT_NO_FATAL_FAILURE(check());
    ASSERT_EQ(controller.staged_update("stable"), std::nullopt);
    controller.stage_update("stable");
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 4; }));
    EXPECT_EQ(recorder.stages[3].phase(), SoftwareUpdateOperationPhase::FINISHED) << recorder.stages[3].error();
    EXPECT_EQ(ScratchFolder::read_file(appimage), "NEW BUILD");
    EXPECT_FALSE(fs::exists(staging()));
    const UpdateApplyStatus installed = install();
    EXPECT_EQ(installed.phase(), SoftwareUpdateOperationPhase::FINISHED) << installed.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, LinuxStagedAgainTest, ::testing::Values(
    StagedAgainCase{"FeedDroppedTheBuildForOneCheck", "53113", true, false},
    StagedAgainCase{"FeedSpelledTheBuildAnew", "053113", false, false},
    StagedAgainCase{"RecordUnreadable", "53113", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
