#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/Hushlens/Backend/ReadFailsOnce.h"

using namespace updater_test;
using orvel_test::ScratchFolder;
namespace fs = std::filesystem;

namespace {

// Root ignores permission bits, so a folder that refuses new files is made immutable.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const fs::path& path) : _path(path) { _ok = _set(true); }
    ~ImmutableFolder()
    {
        if (_ok)
            _set(false);
    }
    bool ok() const { return _ok; }

private:
    bool _set(bool on)
    {
        const int fd = ::open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path _path;
    bool _ok = false;
};

class StateFilesTest : public UpdaterTest
{
protected:
    TestController controller{config(), nullptr, state_dir()};
};

TEST_F(StateFilesTest, NoStateFolderKeepsNothing)
{
    TestController stateless(config());
    stateless._write_state_json("x.json", UpdateJson::object({{"a", 1}}));
    EXPECT_EQ(stateless._read_state_json("x.json"), std::nullopt);
    EXPECT_FALSE(fs::exists(state_dir()));
}

TEST_F(StateFilesTest, WriteCreatesParentsAndReadsBack)
{
    TestController nested(config(), nullptr, home() / "a" / "b" / "updates");
    UpdateJson state = UpdateJson::object();
    state["zeta"] = "caf\xc3\xa9 \xe2\x82\xac";
    state["alpha"] = UpdateJson::array({1, 2.0});
    nested._write_state_json("x.json", state);
    const std::string text = ScratchFolder::read_file(home() / "a" / "b" / "updates" / "x.json");
    EXPECT_EQ(text, "{\n  \"zeta\": \"caf\\u00e9 \\u20ac\",\n  \"alpha\": [\n    1,\n    2.0\n  ]\n}\n");
    EXPECT_EQ(nested._read_state_json("x.json"), state);
    EXPECT_FALSE(fs::exists(home() / "a" / "b" / "updates" / "x.json.tmp"));
}

struct ReadCase {
    const char* name;
    std::string bytes;
    bool warned;
};

class StateFileReadTest : public StateFilesTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StateFileReadTest, UnusableContentReadsAsNothing)
{
    fs::create_directories(state_dir());
    _scratch.write_file("updates/x.json", GetParam().bytes);
    EXPECT_EQ(controller._read_state_json("x.json"), std::nullopt);
    EXPECT_EQ(log.count("Unable to load software update state 'x.json':"), GetParam().warned ? 1 : 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, StateFileReadTest, ::testing::Values(
    ReadCase{"Array", "[]", false}, ReadCase{"Number", "42", false}, ReadCase{"Null", "null", false},
    ReadCase{"Truncated", "{", true}, ReadCase{"NotUtf8", "{\"a\": \"\xff\"}", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateFilesTest, MissingFileIsSilentAndALeftoverTemporaryIsIgnored)
{
    EXPECT_EQ(controller._read_state_json("x.json"), std::nullopt);
    _scratch.write_file("updates/x.json.tmp", "{\"half");
    _scratch.write_file("updates/x.json", "{\"a\": 1}");
    EXPECT_EQ(controller._read_state_json("x.json"), UpdateJson::object({{"a", 1}}));
    controller._remove_state_file("absent.json");
    EXPECT_EQ(log.text().find("Unable to"), std::string::npos) << log.text();
}

// A file where the state folder or the user folder belongs: nothing can be kept, and only the write says why.
struct BlockedCase {
    const char* name;
    const char* file;   // under the home
};

class StateFolderBlockedTest : public UpdaterTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(StateFolderBlockedTest, ReadsAreSilentAndTheWriteIsOneWarning)
{
    _scratch.write_file(GetParam().file, "a file where a folder belongs");
    const fs::path folder = home() / "user" / "updates";
    TestController blocked(config(), nullptr, folder);
    EXPECT_EQ(blocked._read_state_json("x.json"), std::nullopt);
    EXPECT_FALSE(blocked.staged_update(std::nullopt).has_value());
    blocked._write_state_json("x.json", UpdateJson::object({{"a", 1}}));
    EXPECT_EQ(log.text().find("Unable to load"), std::string::npos) << log.text();
    EXPECT_EQ(log.count("Unable to persist software update state 'x.json':"), 1) << log.text();
    EXPECT_EQ(log.count("Not a directory"), 1) << log.text();
    EXPECT_EQ(ScratchFolder::read_file(home() / GetParam().file), "a file where a folder belongs");
}

INSTANTIATE_TEST_SUITE_P(Cases, StateFolderBlockedTest, ::testing::Values(
    BlockedCase{"UserFolderIsAFile", "user"},
    BlockedCase{"StateFolderIsAFile", "user/updates"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateFilesTest, RefusedWriteIsWarnedAndKeepsTheOldFile)
{
    _scratch.write_file("updates/x.json", "{\"old\": true}");
    ImmutableFolder frozen(state_dir());
    if (!frozen.ok())
        GTEST_SKIP() << "the file system cannot make a folder immutable";
    controller._write_state_json("x.json", UpdateJson::object({{"new", true}}));
    EXPECT_EQ(log.count("Unable to persist software update state 'x.json':"), 1) << log.text();
    EXPECT_EQ(ScratchFolder::read_file(state_dir() / "x.json"), "{\"old\": true}");
}

struct StagedCase {
    const char* name;
    std::string content;
    std::optional<std::string> channel;
    bool returned;
    bool file_kept;
};

// A Linux record is of the running AppImage, apps/Orvel.AppImage: "@STAGED@" stands for the path and identity a
// stage of it leaves, "@OTHER@" for those of apps/Other.AppImage beside it, "@PATH@" for its path alone (older
// builds kept no identity) and "@REPLACED@" for "@STAGED@" of a file put at its place since.
class StagedUpdateReadTest : public StateFilesTest, public ::testing::WithParamInterface<StagedCase>
{
protected:
    static std::string staged_members(const fs::path& appimage)
    {
        return "\"artifact_path\": " + UpdateJson(appimage.string()).dump()
               + ", \"artifact_identity\": " + updater::_file_identity_json(appimage).dump();
    }
    static void replace(std::string& text, const std::string& from, const std::string& to)
    {
        if (const auto at = text.find(from); at != std::string::npos)
            text.replace(at, from.size(), to);
    }

    orvel_test::ScopedEnv running{"APPIMAGE", (home() / "apps/Orvel.AppImage").string()};
};

TEST_P(StagedUpdateReadTest, GivesTheStillUsableRecord)
{
    const fs::path appimage = _scratch.write_file("apps/Orvel.AppImage", "NEW BUILD");
    const fs::path other = _scratch.write_file("apps/Other.AppImage", "OLD BUILD");
    std::string content = GetParam().content;
    replace(content, "@STAGED@", staged_members(appimage));
    replace(content, "@OTHER@", staged_members(other));
    replace(content, "@PATH@", "\"artifact_path\": " + UpdateJson(appimage.string()).dump());
    if (content.find("@REPLACED@") != std::string::npos) {
        replace(content, "@REPLACED@", staged_members(appimage));
        fs::rename(_scratch.write_file("apps/Orvel.AppImage.new", "OLD BUILD"), appimage);
    }
    _scratch.write_file("updates/staged-update.json", content);
    const auto staged = controller.staged_update(GetParam().channel);
    EXPECT_EQ(staged.has_value(), GetParam().returned);
    EXPECT_EQ(fs::exists(state_dir() / "staged-update.json"), GetParam().file_kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, StagedUpdateReadTest, ::testing::Values(
    StagedCase{"Newer", R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", @STAGED@})", std::nullopt, true, true},
    StagedCase{"SameBuildRemoved", R"({"channel_id": "stable", "build_id": "53112", "platform": "Linux", @STAGED@})", std::nullopt, false, false},
    StagedCase{"OlderRemoved", R"({"channel_id": "stable", "build_id": "1", "platform": "Linux", @STAGED@})", std::nullopt, false, false},
    StagedCase{"NonNumericRemoved", R"({"channel_id": "stable", "build_id": "new", "platform": "Linux", @STAGED@})", std::nullopt, false, false},
    StagedCase{"FractionRemoved", R"({"channel_id": "stable", "build_id": 53113.5, "platform": "Linux", @STAGED@})", std::nullopt, false, false},
    StagedCase{"NoPlatformKept", R"({"channel_id": "stable", "build_id": "53113"})", std::nullopt, false, true},
    StagedCase{"ArrayKept", R"([1])", std::nullopt, false, true},
    StagedCase{"OtherChannelKept", R"({"channel_id": "beta", "build_id": "53113", "platform": "Linux", @STAGED@})", "stable", false, true},
    StagedCase{"WindowsInstallerGone", R"({"channel_id": "stable", "build_id": "53113", "platform": "Windows", "artifact_path": "/nowhere.exe"})", std::nullopt, false, true},
    StagedCase{"OtherAppImage", R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", @OTHER@})", std::nullopt, false, true},
    StagedCase{"AppImageReplacedSinceTheStage", R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", @REPLACED@})", std::nullopt, false, true},
    StagedCase{"NoIdentityFromAnOlderBuild", R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", @PATH@})", std::nullopt, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateFilesTest, StagedUpdateWithOnlyRequiredMembersHasEmptyDefaults)
{
    _scratch.write_file("updates/staged-update.json", R"({"channel_id": "stable", "build_id": 53113, "platform": "Darwin"})");
    EXPECT_EQ(controller.staged_update("stable"), StagedUpdate("stable", "53113", "", "Darwin", UpdateJson::object()));
}

TEST_F(StateFilesTest, CheckTimesAreWallClockFloatsPerChannel)
{
    controller._record_successful_check("stable");
    controller._record_successful_check("beta");
    const auto state = controller._read_state_json("update-check-state.json");
    ASSERT_TRUE(state);
    EXPECT_TRUE((*state)["stable"].is_number_float());
    EXPECT_EQ(state->begin().key(), "stable");
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR((*state)["beta"].get<double>(), now, 60.0);
    EXPECT_FALSE(controller._automatic_check_is_due("stable"));
    EXPECT_TRUE(controller._automatic_check_is_due("nightly"));
    EXPECT_EQ(log.count("Recorded successful software update check timestamp: channel= stable"), 1) << log.text();
}

// Only the read before the change fails: what it could not give must still be in the file for the next read.
TEST_F(StateFilesTest, AChangeAfterAFailedReadLeavesTheFileAsItWas)
{
    const std::string viewed = R"({"documents": [{"channel_id": "beta", "build_id": "7"}]})";
    struct {
        const char* name;
        const char* file;
        std::string stored;
        std::function<void(TestController&)> change;
        UpdateJson kept;   // of the stored content, still there after the same change once the read works
        const char* kept_at;
    } const cases[] = {
        {"CheckTimes", "update-check-state.json", R"({"beta": 5.5, "stable": 7.5})",
         [](TestController& c) { c._record_successful_check("stable"); }, 5.5, "/beta"},
        {"ViewedReleaseNotes", "viewed-release-notes.json", viewed,
         [](TestController& c) { c.mark_release_notes_viewed("stable", "53113"); },
         UpdateJson::object({{"channel_id", "beta"}, {"build_id", "7"}}), "/documents/0"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const std::string warning = std::string("Unable to persist software update state '") + one.file + "':";
        const int warned = log.count(warning);
        const fs::path path = _scratch.write_file(std::string("updates/") + one.file, one.stored);
        orvel_test::fail_next_read_of(path);
        one.change(controller);
        ASSERT_FALSE(orvel_test::next_read_still_to_fail()) << "the change never read the file";
        EXPECT_EQ(ScratchFolder::read_file(path), one.stored);
        EXPECT_EQ(log.count(warning), warned + 1) << log.text();

        one.change(controller);
        const auto state = controller._read_state_json(one.file);
        ASSERT_TRUE(state) << ScratchFolder::read_file(path);
        const UpdateJson::json_pointer kept_at(one.kept_at);
        EXPECT_EQ(state->contains(kept_at) ? state->at(kept_at) : UpdateJson(), one.kept) << state->dump();
        EXPECT_EQ(log.count(warning), warned + 1) << log.text();
    }
}

struct DueCase {
    const char* name;
    const char* form;   // "number", "text" or "letters"
    double age_seconds;
    bool due;
};

class AutomaticCheckDueTest : public StateFilesTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(AutomaticCheckDueTest, ComparesTheStoredTimeWithTheInterval)
{
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string number = std::to_string(now - GetParam().age_seconds);
    const std::string form = GetParam().form;
    const std::string stored = form == "number" ? number : form == "text" ? "\"" + number + "\"" : "\"soon\"";
    _scratch.write_file("updates/update-check-state.json", "{\"stable\": " + stored + "}");
    EXPECT_EQ(controller._automatic_check_is_due("stable"), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticCheckDueTest, ::testing::Values(
    DueCase{"Recent", "number", 10, false}, DueCase{"OneIntervalOld", "number", 86400 + 1, true},
    DueCase{"JustYounger", "number", 86400 - 60, false}, DueCase{"RecentAsText", "text", 10, false},
    DueCase{"LettersAreDue", "letters", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
