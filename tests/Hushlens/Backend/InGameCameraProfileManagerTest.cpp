#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "Common/Utils/Json.h"
#include "Hushlens/Backend/InGameCameraProfileManager.h"
#include "Hushlens/GUI/APIDefinitionsDefaults.h"
#include "Hushlens/GUI/SettingsConstants.h"
#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"
#include "Common/Utils/OS/Logger.h"
#include "tests/Hushlens/Backend/ReadFailsOnce.h"
#include "tests/support/OddFiles.h"
#include "tests/support/OutsideTextRows.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchMount.h"

namespace fs = std::filesystem;
using orvel_json::Value;
using Source = InGameCameraProfileSource;

namespace {

// What json.dumps(document, indent=2, ensure_ascii=False) writes for the sample profile saved as "Race".
const char* const RACE_FILE = R"JSON({
  "metadata": {
    "description": "Café racing",
    "author": "Ana",
    "games": [
      "F1"
    ],
    "genres": []
  },
  "basic_settings": {
    "head_tracking_stability": 40,
    "eye_tracking_stability": 45,
    "head_tracking_sensitivity": 120,
    "head_tracking_responsiveness": 55,
    "eye_tracking_sensitivity": 90,
    "eye_tracking_responsiveness": 35,
    "position_linked_to_view": true,
    "enable_response_to_head_tracking": false,
    "enable_response_to_eye_tracking": true
  },
  "advanced_settings": {
    "head_yaw": {
      "abs_max_input": 30.0,
      "enabled": true,
      "deadzone": 0.0,
      "max_output": 160.0,
      "curve_shape_0": 58,
      "curve_shape_1": 50
    },
    "head_pitch": {
      "abs_max_input": 15.0,
      "enabled": true,
      "deadzone": 1.5,
      "max_output": -90.0,
      "curve_shape_0": 58,
      "curve_shape_1": 50
    },
    "head_roll": {
      "abs_max_input": 30.0,
      "enabled": false,
      "deadzone": 0.0,
      "max_output": 60.0,
      "curve_shape_0": 58,
      "curve_shape_1": 50
    },
    "head_x": {
      "abs_max_input": 25.0,
      "enabled": true,
      "deadzone": 0.0,
      "max_output": 25.0,
      "curve_shape_0": 56,
      "curve_shape_1": 50
    },
    "head_y": {
      "abs_max_input": 25.0,
      "enabled": true,
      "deadzone": 0.0,
      "max_output": 25.0,
      "curve_shape_0": 56,
      "curve_shape_1": 50
    },
    "head_z": {
      "abs_max_input": 15.0,
      "enabled": true,
      "deadzone": 0.0,
      "max_output": 25.0,
      "curve_shape_0": 56,
      "curve_shape_1": 50
    },
    "eyes_yaw": {
      "abs_max_input": 40.0,
      "enabled": true,
      "deadzone": 15.0,
      "max_output": 50.0,
      "curve_shape_0": 56,
      "curve_shape_1": 50
    },
    "eyes_pitch": {
      "abs_max_input": 40.0,
      "enabled": true,
      "deadzone": 15.0,
      "max_output": 35.0,
      "curve_shape_0": 56,
      "curve_shape_1": 67
    }
  }
})JSON";

// The same file with the link 123: RACE_FILE without its last "\n}", then this.
const char* const RACE_LINK_TAIL = R"JSON(,
  "steam_workshop_info": {
    "published_file_id": 123
  }
})JSON";

InGameCameraProfileSettingsConfig sample_config()
{
    using Axis = InGameCameraAdvancedDoFSettingsConfig;
    return InGameCameraProfileSettingsConfig(
        InGameCameraProfileMetadata(QStringLiteral("Café racing"), QStringLiteral("Ana"), {QStringLiteral("F1")}, {}),
        InGameCameraBasicSettingsConfig(40, 45, 120, 55, 90, 35, true, false, true),
        InGameCameraAdvancedSettingsConfig(Axis(30.0, true, 0.0, 160.0, 58, 50), Axis(15.0, true, 1.5, -90.0, 58, 50),
                                           Axis(30.0, false, 0.0, 60.0, 58, 50), Axis(25.0, true, 0.0, 25.0, 56, 50),
                                           Axis(25.0, true, 0.0, 25.0, 56, 50), Axis(15.0, true, 0.0, 25.0, 56, 50),
                                           Axis(40.0, true, 15.0, 50.0, 56, 50), Axis(40.0, true, 15.0, 35.0, 56, 67)));
}

InGameCameraProfileSettingsConfig with_head_stability(const InGameCameraProfileSettingsConfig& cfg, std::int64_t value)
{
    return cfg.with_basic_settings(cfg.basic_settings().with_head_tracking_stability(value));
}

InGameCameraProfileSettingsConfig with_head_stability(std::int64_t value)
{
    return with_head_stability(sample_config(), value);
}

InGameCameraProfileId local(const std::string& name)
{
    return InGameCameraProfileId(Source::LOCAL, name);
}

InGameCameraProfileId memory(const std::string& name)
{
    return InGameCameraProfileId(Source::MEMORY, name);
}

void run_event_loop_ms(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms = 3000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

ino_t inode_of(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

struct timespec mtime_of(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim;
}

void set_mtime(const fs::path& path, struct timespec mtime)
{
    const struct timespec times[2] = {mtime, mtime};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::vector<std::string> ids_text(const std::vector<InGameCameraProfileInfo>& infos)
{
    std::vector<std::string> out;
    for (const InGameCameraProfileInfo& info : infos)
        out.push_back(std::to_string(toInt(info.id().source())) + ":" + info.id().text());
    return out;
}

// The logger's lines in a scratch file. Its own name: this program links several test log captures.
class ProfileLogCapture
{
public:
    ProfileLogCapture()
        : _fd(::open((_scratch / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
    {
        Logger::set_output_fd_for_testing(_fd);
    }
    ~ProfileLogCapture()
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }
    ProfileLogCapture(const ProfileLogCapture&) = delete;
    ProfileLogCapture& operator=(const ProfileLogCapture&) = delete;

    std::string text() const { return orvel_test::ScratchFolder::read_file(_scratch / "log.txt"); }
    int count(const std::string& part) const
    {
        int found = 0;
        const std::string all = text();
        for (std::size_t pos = all.find(part); pos != std::string::npos; pos = all.find(part, pos + part.size()))
            ++found;
        return found;
    }

private:
    orvel_test::ScratchFolder _scratch;
    int _fd = -1;
};

class InGameCameraProfileManagerTest : public orvel_test::ScratchHomeTest
{
protected:
    void SetUp() override
    {
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Zevarez")}, {"version", QStringLiteral("2.6.3")}});
        UIStrings::reset_for_testing();
        SettingsConstants::reset_for_testing();
    }
    void TearDown() override
    {
        SettingsConstants::reset_for_testing();
        UIStrings::reset_for_testing();
        Info::reset_for_testing();
    }

    fs::path user_folder() const { return home() / "user"; }
    // The user folder on a 2 MB disk of its own while the test runs; the reason where none can be mounted.
    std::optional<std::string> mount_small_user_folder()
    {
        fs::create_directories(user_folder());
        _small_disk.emplace(orvel_test::ScratchMount::tmpfs(user_folder(), "2m"));
        return _small_disk->failure();
    }
    fs::path profiles_dir() const { return user_folder() / "profiles" / "ImmersiveCamera"; }
    fs::path mirror_root() const { return profiles_dir() / "steam_workshop" / "content" / "0"; }
    fs::path steam_root() const { return home() / "steam"; }
    fs::path steam_content() const { return steam_root() / "steamapps" / "workshop" / "content" / "0"; }

    std::unique_ptr<InGameCameraProfileManager> make(bool with_steam = false)
    {
        return std::make_unique<InGameCameraProfileManager>(
            memory("Default Profile"), memory("Default Profile for Opentrack"),
            with_steam ? std::optional<std::string>(steam_root().string()) : std::nullopt, nullptr,
            [this] { return clock_sec; }, user_folder());
    }

    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    static std::string read(const fs::path& path) { return orvel_test::ScratchFolder::read_file(path); }
    static Value read_json(const fs::path& path) { return orvel_json::parse(read(path)); }

    double clock_sec = 100.0;
    ProfileLogCapture log;

    std::optional<orvel_test::ScratchMount> _small_disk;
};

// ---- Profile files -----------------------------------------------------------------------------------------------

TEST_F(InGameCameraProfileManagerTest, NewLocalProfileFileHasRecordOrderCurveNamesRawUtf8AndNoTrailingLineBreak)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));

    EXPECT_EQ(read(profiles_dir() / "Race.json"), RACE_FILE);
    EXPECT_EQ(manager->get_profile_settings_config(local("Race")), sample_config());
}

TEST_F(InGameCameraProfileManagerTest, WorkshopLinkIsAppendedAtTheEndAndRemovedWholeWithItsUnknownMembers)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    manager->save_profile_settings_config(local("Race"),
                                          sample_config().with_steam_workshop_info(InGameCameraProfileSteamWorkshopInfo(123)));
    manager->flush_all_pending_saves();
    const std::string race = RACE_FILE;
    EXPECT_EQ(read(profiles_dir() / "Race.json"), race.substr(0, race.size() - 2) + RACE_LINK_TAIL);

    // A member only another program knows: kept while a link is set, gone with the link.
    clock_sec += 5.0;
    Value document = read_json(profiles_dir() / "Race.json");
    document["steam_workshop_info"]["note"] = "theirs";
    write(profiles_dir() / "Race.json", orvel_json::dump(document));
    ASSERT_TRUE(manager->get_profile_settings_config(local("Race")).has_value());
    manager->save_profile_settings_config(local("Race"),
                                          sample_config().with_steam_workshop_info(InGameCameraProfileSteamWorkshopInfo(77)));
    manager->flush_all_pending_saves();
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")["steam_workshop_info"],
              orvel_json::parse(R"({"published_file_id": 77, "note": "theirs"})"));

    manager->assign_steam_workshop_info_and_save(local("Race"), std::nullopt);
    manager->flush_all_pending_saves();
    EXPECT_FALSE(read_json(profiles_dir() / "Race.json").contains("steam_workshop_info"));
    EXPECT_EQ(read(profiles_dir() / "Race.json"), RACE_FILE);
}

TEST_F(InGameCameraProfileManagerTest, MembersTheSystemDoesNotKnowStayInTheirPlaces)
{
    write(profiles_dir() / "Race.json", R"({"extra": [1, 2], "basic_settings": {"mine": "x", "head_tracking_stability": 10},
        "advanced_settings": {"head_yaw": {"exponent": 70, "importance": 20}}})");
    auto manager = make();
    const std::optional<InGameCameraProfileSettingsConfig> read_back = manager->get_profile_settings_config(local("Race"));
    ASSERT_TRUE(read_back.has_value());
    // Only the curve names are read: the default exponent and importance.
    EXPECT_EQ(read_back->advanced_settings().head_yaw().exponent(),
              DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().advanced_settings().head_yaw().exponent());

    manager->save_profile_settings_config(local("Race"), sample_config());
    manager->flush_all_pending_saves();
    const Value document = read_json(profiles_dir() / "Race.json");
    std::vector<std::string> top;
    for (const auto& [key, value] : document.items())
        top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"extra", "basic_settings", "advanced_settings", "metadata"}));
    EXPECT_EQ(document["extra"], orvel_json::parse("[1, 2]"));
    EXPECT_EQ(document["basic_settings"].begin().key(), "mine");
    EXPECT_EQ(document["basic_settings"]["head_tracking_stability"], 40);
    std::vector<std::string> yaw;
    for (const auto& [key, value] : document["advanced_settings"]["head_yaw"].items())
        yaw.push_back(key);
    EXPECT_EQ(yaw, (std::vector<std::string>{"exponent", "importance", "abs_max_input", "enabled", "deadzone",
                                             "max_output", "curve_shape_0", "curve_shape_1"}));
    EXPECT_EQ(document["advanced_settings"]["head_yaw"]["exponent"], 70);
}

TEST_F(InGameCameraProfileManagerTest, TopLevelArrayIsKeptAsideAndReplacedByWhatTheSystemWrites)
{
    write(profiles_dir() / "Race.json", "[1, 2, 3]");
    auto manager = make();
    manager->save_profile_settings_config(local("Race"), sample_config());
    manager->flush_all_pending_saves();

    EXPECT_EQ(read(profiles_dir() / "Race.json"), RACE_FILE);
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(profiles_dir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Race.json.corrupt-", 0) == 0)
            aside.push_back(read(entry.path()));
    }
    EXPECT_EQ(aside, std::vector<std::string>{"[1, 2, 3]"});
}

// Only one read fails; the write that follows reads the file well. Neither the merge base it gave (none) nor the
// defaults shown for it may replace what the file held.
TEST_F(InGameCameraProfileManagerTest, AFileWhoseReadFailsOnceIsKeptAsideBeforeTheSave)
{
    Value document = orvel_json::parse(RACE_FILE);
    document["basic_settings"]["head_tracking_stability"] = 12;
    document["extra"] = "mine";
    document["steam_workshop_info"] = orvel_json::parse(R"({"published_file_id": 7, "note": "kept"})");
    const std::string stored = orvel_json::dump(document);
    struct {
        const char* name;
        void (*read_first)(InGameCameraProfileManager& manager);
    } const cases[] = {
        {"TheMergeBase", [](InGameCameraProfileManager&) {}},
        {"TheSettingsShown",
         [](InGameCameraProfileManager& manager) {
             EXPECT_EQ(manager.get_profile_settings_config(local("Race"))->basic_settings(),
                       InGameCameraProfileManager::_sanitize_profile_settings_config(
                           DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())
                           .basic_settings());
         }},
        {"TheSettingsALinkIsAssignedTo",
         [](InGameCameraProfileManager& manager) {
             manager.assign_steam_workshop_info_and_save(local("Race"), InGameCameraProfileSteamWorkshopInfo(9));
         }},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        fs::remove_all(profiles_dir());
        write(profiles_dir() / "Race.json", stored);
        auto manager = make();
        orvel_test::fail_next_read_of(profiles_dir() / "Race.json");
        one.read_first(*manager);
        manager->save_profile_settings_config(local("Race"), sample_config());
        manager->flush_all_pending_saves();
        ASSERT_FALSE(orvel_test::next_read_still_to_fail()) << "the file was never read";

        EXPECT_EQ(read_json(profiles_dir() / "Race.json")["basic_settings"]["head_tracking_stability"], 40);
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(profiles_dir())) {
            if (entry.path().filename().string().rfind("Race.json.corrupt-", 0) == 0)
                aside.push_back(read(entry.path()));
        }
        EXPECT_EQ(aside, std::vector<std::string>{stored});

        // The next save writes over its own file and keeps nothing more aside.
        manager->save_profile_settings_config(local("Race"), sample_config());
        manager->flush_all_pending_saves();
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(profiles_dir()))
            kept += entry.path().filename().string().rfind("Race.json.corrupt-", 0) == 0 ? 1 : 0;
        EXPECT_EQ(kept, 1);
    }
}

// The file whose read failed cannot be kept aside either: the save is refused, and the file stays as it was.
TEST_F(InGameCameraProfileManagerTest, AFileWhoseReadFailedAndThatCannotBeKeptAsideIsNotWrittenOver)
{
    Value document = orvel_json::parse(RACE_FILE);
    document["basic_settings"]["head_tracking_stability"] = 12;
    document["extra"] = "mine";
    const std::string stored = orvel_json::dump(document);
    write(profiles_dir() / "Race.json", stored);
    auto manager = make();
    orvel_test::fail_next_read_of(profiles_dir() / "Race.json");
    orvel_test::fail_next_rename_aside();
    manager->save_profile_settings_config(local("Race"), sample_config());
    manager->flush_all_pending_saves();
    ASSERT_FALSE(orvel_test::next_read_still_to_fail()) << "the file was never read";
    EXPECT_EQ(read(profiles_dir() / "Race.json"), stored);

    // The next save reads the file well and writes the edit into it, keeping what it held.
    manager->save_profile_settings_config(local("Race"), sample_config());
    manager->flush_all_pending_saves();
    const Value written = read_json(profiles_dir() / "Race.json");
    EXPECT_EQ(written["basic_settings"]["head_tracking_stability"], 40);
    EXPECT_EQ(written["extra"], "mine");
}

TEST_F(InGameCameraProfileManagerTest, UnreadableFileShowsDefaultsWarnsOncePerVersionAndIsKeptAsideBeforeTheSave)
{
    write(profiles_dir() / "Race.json", "{");
    auto manager = make();
    ASSERT_TRUE(manager->profile_exists(local("Race")));
    EXPECT_EQ(manager->get_profile_infos().front().metadata(), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata());
    EXPECT_EQ(manager->get_profile_settings_config(local("Race")),
              InGameCameraProfileManager::_sanitize_profile_settings_config(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    clock_sec += 5.0;
    manager->get_profile_infos();
    manager->get_profile_settings_config(local("Race"));
    EXPECT_EQ(log.count("profile file cannot be read"), 1) << log.text();
    EXPECT_EQ(log.count((profiles_dir() / "Race.json").string()), 1);

    write(profiles_dir() / "Race.json", std::string("{\"metadata\": \"\xff\"}"));   // not UTF-8: a new version
    set_mtime(profiles_dir() / "Race.json", {1000, 0});
    clock_sec += 5.0;
    manager->get_profile_infos();
    EXPECT_EQ(log.count("profile file cannot be read"), 2);

    manager->save_profile_settings_config(local("Race"), sample_config());
    manager->flush_all_pending_saves();
    EXPECT_EQ(read(profiles_dir() / "Race.json"), RACE_FILE);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(profiles_dir()))
        kept += entry.path().filename().string().rfind("Race.json.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kept, 1);
    clock_sec += 5.0;
    EXPECT_EQ(ids_text(manager->get_profile_infos()), std::vector<std::string>{"0:Race"});
}

// A profile file's name is whoever made it chose (a shared one's too): the line that tells of one unreadable stays
// one line, whatever the name holds.
TEST_F(InGameCameraProfileManagerTest, AnUnreadableFilesNameStaysInsideItsLine)
{
    const auto rows = orvel_test::outside_text_rows("Race", "Race Day", "Course «Été» 正面");
    for (const auto& row : rows)
        write(profiles_dir() / (row.text + ".json"), "{");
    auto manager = make();
    EXPECT_EQ(manager->get_profile_infos().size(), rows.size());
    const std::string text = log.text();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(log.count("InGameCameraProfileManager: profile file cannot be read, defaults are shown: "
                            + (profiles_dir() / (row.shown + ".json")).string() + " "),
                  1)
            << text;
    }
}

TEST_F(InGameCameraProfileManagerTest, ChangeCheckFollowsTheRecordedTimeAfterOwnAndOutsideWrites)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    const fs::path path = profiles_dir() / "Race.json";

    // Same time as the manager's own write: not read again.
    const struct timespec own = mtime_of(path);
    Value document = read_json(path);
    document["basic_settings"]["head_tracking_stability"] = 1;
    write(path, orvel_json::dump(document));
    set_mtime(path, own);
    EXPECT_EQ(manager->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), 40);

    set_mtime(path, {own.tv_sec + 10, own.tv_nsec});
    EXPECT_EQ(manager->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), 1);

    // A time set back counts as a change too.
    document["basic_settings"]["head_tracking_stability"] = 2;
    write(path, orvel_json::dump(document));
    set_mtime(path, {own.tv_sec - 100, 0});
    EXPECT_EQ(manager->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), 2);
}

TEST_F(InGameCameraProfileManagerTest, FailedWriteLeavesTheTargetNoTemporaryFileAndOneWarning)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    // A folder in the file's place: the rename over it fails, for root too.
    fs::remove(profiles_dir() / "Race.json");
    write(profiles_dir() / "Race.json" / "inside.txt", "x");
    manager->save_profile_settings_config(local("Race"), with_head_stability(5));
    manager->flush_all_pending_saves();
    manager->flush_all_pending_saves();   // tried again: the same failure
    manager->save_profile_settings_config(local("Race"), with_head_stability(6));
    manager->flush_all_pending_saves();

    EXPECT_EQ(read(profiles_dir() / "Race.json" / "inside.txt"), "x");
    for (const auto& entry : fs::directory_iterator(profiles_dir()))
        EXPECT_NE(entry.path().filename().string().rfind("profile_", 0), 0u) << entry.path();
    EXPECT_EQ(log.count("InGameCameraProfileManager._write_profile_to_disk:"), 1) << log.text();
    EXPECT_TRUE(manager->_has_pending_save(local("Race")));   // for the next edit, flush or the quit
}

// An edit whose write the full disk refused reaches the file once space is free again, at the latest at quit.
TEST_F(InGameCameraProfileManagerTest, EditRefusedByAFullDiskIsWrittenOnceTheDiskHasRoomAgain)
{
    if (const std::optional<std::string> failure = mount_small_user_folder())
        GTEST_SKIP() << *failure;
    {
        auto manager = make();
        ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
        const fs::path filler = orvel_test::fill_file_system(user_folder());
        manager->save_profile_settings_config(local("Race"), with_head_stability(5));
        manager->flush_all_pending_saves();
        ASSERT_EQ(log.count("No space left on device"), 1) << log.text();
        EXPECT_EQ(manager->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), 5);

        fs::remove(filler);
        manager->flush_all_pending_saves();   // what the quit does
    }
    const Value written = read_json(profiles_dir() / "Race.json");
    EXPECT_EQ(orvel_json::dump(written["basic_settings"]["head_tracking_stability"]), "5");
    EXPECT_EQ(make()->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), 5);
}

// An upload is a copy of the file: while the user's last edit could not be written, it would publish the one before.
TEST_F(InGameCameraProfileManagerTest, AnUploadWhileAnEditIsRefusedIsRefusedWithItsReason)
{
    if (const std::optional<std::string> failure = mount_small_user_folder())
        GTEST_SKIP() << *failure;
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    const fs::path filler = orvel_test::fill_file_system(user_folder());
    manager->save_profile_settings_config(local("Race"), with_head_stability(5));
    {
        const auto [folder, error] = manager->prepare_profile_folder_for_workshop_upload(local("Race"));
        EXPECT_FALSE(folder.has_value()) << "the settings before the edit would go out";
        EXPECT_EQ(error.value_or(QString()).toStdString(), "Failed to prepare profile for upload: No space left on device");
        if (folder)
            fs::remove_all(folder->toStdString());
    }
    fs::remove(filler);
    const auto [folder, error] = manager->prepare_profile_folder_for_workshop_upload(local("Race"));
    ASSERT_TRUE(folder.has_value()) << error.value_or(QString()).toStdString();
    EXPECT_EQ(read_json(fs::path(folder->toStdString()) / "Race.json")["basic_settings"]["head_tracking_stability"], 5);
    fs::remove_all(folder->toStdString());
}

// Other changes that reach the file through the same deferred save: refused by a full disk, written at the quit.
struct RefusedChangeCase {
    const char* name;
    std::function<void(InGameCameraProfileManager&)> change;
    const char* member;     // of the file
    const char* written;    // JSON
};

class RefusedChangeTest : public InGameCameraProfileManagerTest,
                          public ::testing::WithParamInterface<RefusedChangeCase> {};

TEST_P(RefusedChangeTest, IsWrittenOnceTheDiskHasRoomAgain)
{
    if (const std::optional<std::string> failure = mount_small_user_folder())
        GTEST_SKIP() << *failure;
    {
        auto manager = make();
        ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
        const fs::path filler = orvel_test::fill_file_system(user_folder());
        GetParam().change(*manager);
        manager->flush_all_pending_saves();
        ASSERT_EQ(log.count("No space left on device"), 1) << log.text();
        fs::remove(filler);
        manager->flush_all_pending_saves();
    }
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")[GetParam().member], orvel_json::parse(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedChangeTest, ::testing::Values(
    RefusedChangeCase{"Metadata", [](InGameCameraProfileManager& manager) {
        manager.save_profile_settings_config(local("Race"), sample_config().with_metadata(
            InGameCameraProfileMetadata(QStringLiteral("Rally"), QStringLiteral("Bo"))));
    }, "metadata", R"({"description":"Rally","author":"Bo","games":[],"genres":[]})"},
    RefusedChangeCase{"WorkshopLink", [](InGameCameraProfileManager& manager) {
        manager.assign_steam_workshop_info_and_save(local("Race"), InGameCameraProfileSteamWorkshopInfo(123));
    }, "steam_workshop_info", R"({"published_file_id":123})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The warning comes again when a refused edit meets a new failure, and once more after a write went through.
TEST_F(InGameCameraProfileManagerTest, RefusedEditIsSaidAgainOnlyForANewFailure)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    fs::remove(profiles_dir() / "Race.json");
    write(profiles_dir() / "Race.json" / "inside.txt", "x");
    manager->save_profile_settings_config(local("Race"), with_head_stability(5));
    manager->flush_all_pending_saves();
    ASSERT_EQ(log.count("Is a directory"), 1) << log.text();

    fs::remove_all(profiles_dir() / "Race.json");
    {
        const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(profiles_dir());
        if (read_only.failure())
            GTEST_SKIP() << *read_only.failure();
        manager->flush_all_pending_saves();
        manager->flush_all_pending_saves();
        EXPECT_EQ(log.count("Read-only file system"), 1) << log.text();
        EXPECT_EQ(log.count("InGameCameraProfileManager._write_profile_to_disk:"), 2);
    }
    manager->flush_all_pending_saves();
    EXPECT_FALSE(manager->_has_pending_save(local("Race")));
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")["basic_settings"]["head_tracking_stability"], Value(5));

    write(profiles_dir() / "Race.json.folder" / "inside.txt", "x");
    fs::remove(profiles_dir() / "Race.json");
    fs::rename(profiles_dir() / "Race.json.folder", profiles_dir() / "Race.json");
    manager->save_profile_settings_config(local("Race"), with_head_stability(6));
    manager->flush_all_pending_saves();
    EXPECT_EQ(log.count("Is a directory"), 2) << log.text();
}

// A copy or a rename of a profile whose last edit the disk refused: refused too, so that the edit is neither left
// out of the copy nor written back later under the old name. The edit needs a page more than the file it replaces.
struct CopyOverRefusedEditCase {
    const char* name;
    bool rename;
};

class CopyOverRefusedEditTest : public InGameCameraProfileManagerTest,
                                public ::testing::WithParamInterface<CopyOverRefusedEditCase> {};

TEST_P(CopyOverRefusedEditTest, IsRefusedAndTheEditIsWrittenLater)
{
    if (const std::optional<std::string> failure = mount_small_user_folder())
        GTEST_SKIP() << *failure;
    const long page = ::sysconf(_SC_PAGESIZE);
    const QString long_text(2 * page, QChar('a'));
    const InGameCameraProfileSettingsConfig edit = sample_config().with_metadata(
        InGameCameraProfileMetadata(long_text, QStringLiteral("Ana"), {QStringLiteral("F1")}, {}));
    {
        auto manager = make();
        ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
        const std::string before = read(profiles_dir() / "Race.json");
        ASSERT_LT(before.size(), static_cast<std::size_t>(page));
        const fs::path filler = orvel_test::fill_file_system(user_folder());
        fs::resize_file(filler, fs::file_size(filler) / page * page - page);   // room for the old file only

        manager->save_profile_settings_config(local("Race"), edit);
        if (GetParam().rename)
            EXPECT_FALSE(manager->rename_profile(local("Race"), local("Fast")));
        else
            EXPECT_FALSE(manager->duplicate_profile(local("Fast"), local("Race")));
        EXPECT_EQ(log.count("No space left on device"), 1) << log.text();
        EXPECT_FALSE(fs::exists(profiles_dir() / "Fast.json"));
        EXPECT_EQ(read(profiles_dir() / "Race.json"), before);
        clock_sec += 5.0;
        EXPECT_EQ(ids_text(manager->get_profile_infos()), std::vector<std::string>{"0:Race"});

        fs::remove(filler);
        manager->flush_all_pending_saves();
    }
    EXPECT_EQ(make()->get_profile_settings_config(local("Race"))->metadata().description(), long_text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyOverRefusedEditTest, ::testing::Values(
    CopyOverRefusedEditCase{"Rename", true},
    CopyOverRefusedEditCase{"Duplicate", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A new profile's file the disk refuses: made after the manager's last look, as another program may do.
struct RefusedAddCase {
    const char* name;
    bool read_only_folder;   // else a folder stands at the new file's name
    const char* reason;
};

class RefusedAddTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<RefusedAddCase> {};

TEST_P(RefusedAddTest, IsFalseWithOneWarningAndChangesNothing)
{
    auto manager = make();
    std::optional<orvel_test::ScratchMount> read_only;
    if (GetParam().read_only_folder) {
        read_only.emplace(orvel_test::ScratchMount::read_only(profiles_dir()));
        if (read_only->failure())
            GTEST_SKIP() << *read_only->failure();
    } else {
        write(profiles_dir() / "Mine.json" / "inside.txt", "x");
    }

    EXPECT_FALSE(manager->add_profile(local("Mine"), sample_config(), true));
    EXPECT_EQ(log.count("InGameCameraProfileManager._write_profile_to_disk:"), 1) << log.text();
    EXPECT_EQ(log.count(GetParam().reason), 1) << log.text();
    EXPECT_EQ(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, local(""));
    EXPECT_EQ(manager->_settings_cache_ids(), std::vector<InGameCameraProfileId>{});
    if (!GetParam().read_only_folder)
        EXPECT_EQ(read(profiles_dir() / "Mine.json" / "inside.txt"), "x");
    for (const auto& entry : fs::directory_iterator(profiles_dir()))
        EXPECT_NE(entry.path().filename().string().rfind("profile_", 0), 0u) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedAddTest, ::testing::Values(
    RefusedAddCase{"FolderAtTheName", false, "Is a directory"},
    RefusedAddCase{"ReadOnlyFolder", true, "Read-only file system"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraProfileManagerTest, RefusedDeleteIsFalseNamesTheFileAndKeepsTheProfileWithItsPendingEdit)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    const std::string content = read(profiles_dir() / "Race.json");
    manager->save_profile_settings_config(local("Race"), with_head_stability(5));
    const orvel_test::ScratchMount read_only = orvel_test::ScratchMount::read_only(profiles_dir());
    if (read_only.failure())
        GTEST_SKIP() << *read_only.failure();

    EXPECT_FALSE(manager->delete_profile(local("Race")));
    EXPECT_EQ(log.count("InGameCameraProfileManager.delete_profile: " + (profiles_dir() / "Race.json").string()
                        + " Read-only file system"),
              1)
        << log.text();
    EXPECT_EQ(log.count("InGameCameraProfileManager."), 1) << log.text();
    EXPECT_EQ(read(profiles_dir() / "Race.json"), content);
    EXPECT_TRUE(manager->_has_pending_save(local("Race")));
    clock_sec += 5.0;
    EXPECT_EQ(ids_text(manager->get_profile_infos()), std::vector<std::string>{"0:Race"});
}

// ---- Settings from JSON ----------------------------------------------------------------------------------------

struct FromJsonCase {
    const char* name;
    const char* document;
    std::function<Value(const InGameCameraProfileSettingsConfig&)> field;
    const char* expected;   // JSON; "default" for the default record's field
};

class FromJsonTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<FromJsonCase> {};

Value head_stability(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.basic_settings().head_tracking_stability();
}
Value linked(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.basic_settings().position_linked_to_view();
}
Value yaw_enabled(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.advanced_settings().head_yaw().enabled();
}
Value yaw_input(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.advanced_settings().head_yaw().abs_max_input();
}
Value yaw_exponent(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.advanced_settings().head_yaw().exponent();
}
Value games(const InGameCameraProfileSettingsConfig& cfg)
{
    Value out = Value::array();
    for (const QString& game : cfg.metadata().games())
        out.push_back(game.toStdString());
    return out;
}
Value link(const InGameCameraProfileSettingsConfig& cfg)
{
    return cfg.steam_workshop_info() ? Value(cfg.steam_workshop_info()->published_file_id()) : Value(nullptr);
}

TEST_P(FromJsonTest, ReadsEachMemberOnItsOwnWithTheDefaultAsFallback)
{
    const FromJsonCase& row = GetParam();
    const InGameCameraProfileSettingsConfig cfg =
        InGameCameraProfileManager::_profile_settings_config_from_json_dict(orvel_json::parse(row.document));
    const Value expected = std::string(row.expected) == "default" ? row.field(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())
                                                                  : orvel_json::parse(row.expected);
    EXPECT_EQ(row.field(cfg), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FromJsonTest, ::testing::Values(
    FromJsonCase{"StabilityText", R"({"basic_settings": {"head_tracking_stability": "7"}})", head_stability, "7"},
    FromJsonCase{"StabilityReal", R"({"basic_settings": {"head_tracking_stability": 7.9}})", head_stability, "7"},
    FromJsonCase{"StabilityNegativeReal", R"({"basic_settings": {"head_tracking_stability": -7.9}})", head_stability, "-7"},
    FromJsonCase{"StabilityTrue", R"({"basic_settings": {"head_tracking_stability": true}})", head_stability, "1"},
    FromJsonCase{"StabilityWord", R"({"basic_settings": {"head_tracking_stability": "seven"}})", head_stability, "default"},
    FromJsonCase{"StabilityNull", R"({"basic_settings": {"head_tracking_stability": null}})", head_stability, "default"},
    FromJsonCase{"StabilityBeyond64Bits", R"({"basic_settings": {"head_tracking_stability": 1e300}})", head_stability,
                 "9223372036854775807"},
    FromJsonCase{"LinkedYes", R"({"basic_settings": {"position_linked_to_view": " Yes "}})", linked, "true"},
    FromJsonCase{"LinkedMaybe", R"({"basic_settings": {"position_linked_to_view": "maybe"}})", linked, "default"},
    FromJsonCase{"LinkedTwo", R"({"basic_settings": {"position_linked_to_view": 2}})", linked, "true"},
    FromJsonCase{"LinkedZeroReal", R"({"basic_settings": {"position_linked_to_view": 0.0}})", linked, "false"},
    FromJsonCase{"EnabledOff", R"({"advanced_settings": {"head_yaw": {"enabled": "off"}}})", yaw_enabled, "false"},
    FromJsonCase{"InputText", R"({"advanced_settings": {"head_yaw": {"abs_max_input": "12.5"}}})", yaw_input, "12.5"},
    FromJsonCase{"InputTrue", R"({"advanced_settings": {"head_yaw": {"abs_max_input": true}}})", yaw_input, "1.0"},
    FromJsonCase{"InputArray", R"({"advanced_settings": {"head_yaw": {"abs_max_input": [1]}}})", yaw_input, "default"},
    FromJsonCase{"CurveNameWins", R"({"advanced_settings": {"head_yaw": {"curve_shape_0": 40, "exponent": 70}}})",
                 yaw_exponent, "40"},
    FromJsonCase{"RecordNameIgnored", R"({"advanced_settings": {"head_yaw": {"exponent": 70}}})", yaw_exponent, "default"},
    FromJsonCase{"AxisArray", R"({"advanced_settings": {"head_yaw": [1, 2]}})", yaw_input, "default"},
    FromJsonCase{"GamesSingleText", R"({"metadata": {"games": "A"}})", games, "[]"},
    FromJsonCase{"GamesMixed", R"({"metadata": {"games": ["A", null, 3]}})", games, R"(["A", "3"])"},
    FromJsonCase{"LinkText", R"({"steam_workshop_info": {"published_file_id": "123"}})", link, "123"},
    FromJsonCase{"LinkReal", R"({"steam_workshop_info": {"published_file_id": 123.9}})", link, "123"},
    FromJsonCase{"LinkWord", R"({"steam_workshop_info": {"published_file_id": "abc"}})", link, "null"},
    FromJsonCase{"LinkHalfText", R"({"steam_workshop_info": {"published_file_id": "7.5"}})", link, "null"},
    FromJsonCase{"LinkArray", R"({"steam_workshop_info": {"published_file_id": [1]}})", link, "null"},
    FromJsonCase{"LinkNull", R"({"steam_workshop_info": {"published_file_id": null}})", link, "null"},
    FromJsonCase{"LinkBeyond64Bits", R"({"steam_workshop_info": {"published_file_id": 1e20}})", link, "null"},
    FromJsonCase{"LinkInfinite", R"({"steam_workshop_info": {"published_file_id": 1e400}})", link, "null"},
    FromJsonCase{"LinkNotAnObject", R"({"steam_workshop_info": 5})", link, "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraProfileManagerTest, DocumentThatIsNoObjectGivesTheDefaults)
{
    for (const char* text : {"[1]", "3", "\"x\"", "null"})
        EXPECT_EQ(InGameCameraProfileManager::_profile_settings_config_from_json_dict(orvel_json::parse(text)),
                  DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG())
            << text;
}

// ---- Sanitising ------------------------------------------------------------------------------------------------

struct ClampFunctionCase {
    const char* name;
    double value;
    double min_v;
    double max_v;
    double expected;
    bool integer;
};

class ClampFunctionTest : public ::testing::TestWithParam<ClampFunctionCase> {};

TEST_P(ClampFunctionTest, KeepsTheValueInRange)
{
    const ClampFunctionCase& row = GetParam();
    if (row.integer)
        EXPECT_EQ(_clamp_int(static_cast<std::int64_t>(row.value), row.min_v, row.max_v), static_cast<std::int64_t>(row.expected));
    else
        EXPECT_EQ(_clamp_float(row.value, row.min_v, row.max_v), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampFunctionTest, ::testing::Values(
    ClampFunctionCase{"IntAbove", 150, 0, 100, 100, true},
    ClampFunctionCase{"IntBelow", -3, 0, 100, 0, true},
    ClampFunctionCase{"IntInvertedBounds", 5, 10, 0, 10, true},
    ClampFunctionCase{"FloatAbove", 95.5, 1.0, 90.0, 90.0, false},
    ClampFunctionCase{"FloatInvertedBounds", 5.0, 10.0, 0.0, 10.0, false},
    ClampFunctionCase{"FloatNan", std::numeric_limits<double>::quiet_NaN(), 1.0, 90.0, 90.0, false},
    ClampFunctionCase{"FloatPlusInfinity", std::numeric_limits<double>::infinity(), 1.0, 90.0, 90.0, false},
    ClampFunctionCase{"FloatMinusInfinity", -std::numeric_limits<double>::infinity(), 1.0, 90.0, 1.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SanitizeCase {
    const char* name;
    std::function<InGameCameraProfileSettingsConfig(const InGameCameraProfileSettingsConfig&)> change;
    std::function<double(const InGameCameraProfileSettingsConfig&)> field;
    double expected;
};

class SanitizeTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<SanitizeCase> {};

TEST_P(SanitizeTest, BringsTheValueIntoItsSliderRange)
{
    const SanitizeCase& row = GetParam();
    const InGameCameraProfileSettingsConfig cfg =
        InGameCameraProfileManager::_sanitize_profile_settings_config(row.change(sample_config()));
    EXPECT_EQ(row.field(cfg), row.expected);
}

InGameCameraProfileSettingsConfig with_axis(const InGameCameraProfileSettingsConfig& cfg, std::string_view axis,
                                            const std::function<InGameCameraAdvancedDoFSettingsConfig(
                                                const InGameCameraAdvancedDoFSettingsConfig&)>& change)
{
    return cfg.with_advanced_settings(cfg.advanced_settings().with_axis(axis, change(cfg.advanced_settings().axis(axis))));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

#define ORVEL_AXIS_CASE(row_name, axis_name, setter, value, getter, expected)                                          \
    SanitizeCase{row_name,                                                                                         \
                 [](const InGameCameraProfileSettingsConfig& cfg) {                                                \
                     return with_axis(cfg, axis_name, [](const auto& dof) { return dof.setter(value); });               \
                 },                                                                                                \
                 [](const InGameCameraProfileSettingsConfig& cfg) {                                                \
                     return static_cast<double>(cfg.advanced_settings().axis(axis_name).getter());                      \
                 },                                                                                                \
                 expected}

INSTANTIATE_TEST_SUITE_P(Cases, SanitizeTest, ::testing::Values(
    ORVEL_AXIS_CASE("YawInputNan", "head_yaw", with_abs_max_input, NaN, abs_max_input, 90.0),
    ORVEL_AXIS_CASE("YawInputPlusInfinity", "head_yaw", with_abs_max_input, INF, abs_max_input, 90.0),
    ORVEL_AXIS_CASE("YawInputMinusInfinity", "head_yaw", with_abs_max_input, -INF, abs_max_input, 1.0),
    ORVEL_AXIS_CASE("YawOutputBelowRange", "head_yaw", with_max_output, -200.0, max_output, -180.0),
    ORVEL_AXIS_CASE("YawOutputInvertedStays", "head_yaw", with_max_output, -90.0, max_output, -90.0),
    ORVEL_AXIS_CASE("XOutputSmallPositive", "head_x", with_max_output, 0.5, max_output, 0.5),
    ORVEL_AXIS_CASE("XOutputSmallNegative", "head_x", with_max_output, -0.5, max_output, -0.5),
    ORVEL_AXIS_CASE("XOutputAbove", "head_x", with_max_output, 80.0, max_output, 50.0),
    ORVEL_AXIS_CASE("EyeInputBelow", "eyes_yaw", with_abs_max_input, 5.0, abs_max_input, 10.0),
    ORVEL_AXIS_CASE("EyeInputAbove", "eyes_pitch", with_abs_max_input, 60.0, abs_max_input, 50.0),
    ORVEL_AXIS_CASE("EyeInputNan", "eyes_pitch", with_abs_max_input, NaN, abs_max_input, 50.0),
    ORVEL_AXIS_CASE("EyeInputInsideRange", "eyes_yaw", with_abs_max_input, 10.0, abs_max_input, 10.0),
    ORVEL_AXIS_CASE("ExponentAbove", "head_roll", with_exponent, 150, exponent, 100.0),
    ORVEL_AXIS_CASE("ImportanceBelow", "head_z", with_importance, -1, importance, 0.0),
    ORVEL_AXIS_CASE("DeadzoneAbove", "head_pitch", with_deadzone, 1e30, deadzone, 40.0),
    SanitizeCase{"SensitivityAbove",
                 [](const auto& cfg) { return cfg.with_basic_settings(cfg.basic_settings().with_head_tracking_sensitivity(250)); },
                 [](const auto& cfg) { return static_cast<double>(cfg.basic_settings().head_tracking_sensitivity()); }, 200.0},
    SanitizeCase{"SensitivityFarBeyond",
                 [](const auto& cfg) {
                     return cfg.with_basic_settings(
                         cfg.basic_settings().with_head_tracking_sensitivity(std::numeric_limits<std::int64_t>::max()));
                 },
                 [](const auto& cfg) { return static_cast<double>(cfg.basic_settings().head_tracking_sensitivity()); }, 200.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraProfileManagerTest, SanitisedProfileInRangeIsEqualAndSanitisingTwiceChangesNothing)
{
    const InGameCameraProfileSettingsConfig once = InGameCameraProfileManager::_sanitize_profile_settings_config(sample_config());
    EXPECT_EQ(once, sample_config());
    EXPECT_EQ(InGameCameraProfileManager::_sanitize_profile_settings_config(once), once);
}

TEST_F(InGameCameraProfileManagerTest, ValuesFromAFileAreClampedWhenRead)
{
    write(profiles_dir() / "Wild.json", R"({"basic_settings": {"head_tracking_sensitivity": 1e30},
        "advanced_settings": {"head_yaw": {"abs_max_input": "NaN", "max_output": -1e9, "curve_shape_0": 57.9}}})");
    auto manager = make();
    const InGameCameraProfileSettingsConfig cfg = *manager->get_profile_settings_config(local("Wild"));
    EXPECT_EQ(cfg.basic_settings().head_tracking_sensitivity(), 200);
    EXPECT_EQ(cfg.advanced_settings().head_yaw().abs_max_input(), 90.0);
    EXPECT_EQ(cfg.advanced_settings().head_yaw().max_output(), -180.0);
    EXPECT_EQ(cfg.advanced_settings().head_yaw().exponent(), 57);
}

// ---- Folders and refresh ---------------------------------------------------------------------------------------

TEST_F(InGameCameraProfileManagerTest, RefreshIsThrottledToOnePerSecondAndRunsAtExactlyOneSecond)
{
    auto manager = make();
    write(profiles_dir() / "A.json", "{}");
    clock_sec += 0.5;
    EXPECT_FALSE(manager->profile_exists(local("A")));
    clock_sec += 0.4999;
    EXPECT_FALSE(manager->profile_exists(local("A")));
    clock_sec = 101.0;
    EXPECT_TRUE(manager->profile_exists(local("A")));

    write(profiles_dir() / "B.json", "{}");
    clock_sec += 0.2;
    EXPECT_FALSE(manager->profile_exists(local("B")));
    manager->_refresh_profiles_folder(true);
    EXPECT_TRUE(manager->profile_exists(local("B")));
}

TEST_F(InGameCameraProfileManagerTest, ListOrderIsScanFindsThenBuiltInsThenLaterFilesAndReturnsAreAppended)
{
    write(profiles_dir() / "First.json", "{}");
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(memory("Default Profile"), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG(), true));
    ASSERT_TRUE(manager->add_profile(memory("Default Profile for Opentrack"), sample_config()));
    write(profiles_dir() / "Later.json", "{}");
    write(profiles_dir() / "Last.json", "{}");
    clock_sec += 1.0;
    const std::vector<std::string> listed = ids_text(manager->get_profile_infos());
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 3),
              (std::vector<std::string>{"0:First", "2:Default Profile", "2:Default Profile for Opentrack"}));

    fs::rename(profiles_dir() / "First.json", home() / "First.json");
    clock_sec += 1.0;
    EXPECT_FALSE(manager->profile_exists(local("First")));
    fs::rename(home() / "First.json", profiles_dir() / "First.json");
    clock_sec += 1.0;
    EXPECT_EQ(ids_text(manager->get_profile_infos()).back(), "0:First");
    EXPECT_EQ(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, memory("Default Profile"));
}

TEST_F(InGameCameraProfileManagerTest, LocalListingTakesJsonFilesOfAnyCaseAndNothingElse)
{
    write(profiles_dir() / "Race.JSON", R"({"metadata": {"author": "upper"}})");
    write(profiles_dir() / ".json", "{}");
    write(profiles_dir() / "notes.txt", "{}");
    fs::create_directories(profiles_dir() / "folder.json");
    write(mirror_root() / "5" / "M.json", "{}");
    write(profiles_dir() / "\xC9t\xE9.json", "{}");   // Latin-1, as an old archive unpacks it
    auto manager = make();

    std::vector<std::string> listed = ids_text(manager->get_profile_infos());
    std::sort(listed.begin(), listed.end());
    // A folder at a profile's name is listed too, as a profile that cannot be read.
    EXPECT_EQ(listed, (std::vector<std::string>{"0:", "0:Race", "0:folder", "3:5"}));
    // Its metadata is read from the file it was listed from.
    for (const InGameCameraProfileInfo& info : manager->get_profile_infos()) {
        if (info.id() == local("Race")) {
            EXPECT_EQ(info.metadata().author(), QStringLiteral("upper"));
        }
    }
    // A name that is not UTF-8 could never be saved as the current profile: left out and left alone, said once.
    const std::string left_out = "InGameCameraProfileManager: profile file left out, its name is not UTF-8; rename "
                                 "it to use it: " + (profiles_dir() / "\\xc9t\\xe9.json").string();
    EXPECT_EQ(log.count(left_out), 1) << log.text();
    clock_sec += 1.0;
    EXPECT_EQ(manager->get_profile_infos().size(), listed.size());
    EXPECT_EQ(log.count(left_out), 1) << log.text();
    EXPECT_EQ(read(profiles_dir() / "\xC9t\xE9.json"), "{}");
}

TEST_F(InGameCameraProfileManagerTest, WorkshopItemFoldersGiveOneImmutableLinkedProfileEach)
{
    write(steam_content() / "123" / "Flight.json", R"({"steam_workshop_info": {"published_file_id": 9}, "metadata": {"author": "pilot"}})");
    write(steam_content() / "0123" / "Other.json", "{}");
    write(steam_content() / "77" / "A.json", "{}");
    write(steam_content() / "77" / "B.json", "{}");
    write(steam_content() / "12a" / "X.json", "{}");
    write(steam_content() / "abc" / "X.json", "{}");
    write(steam_content() / "88" / ".json", "{}");
    write(steam_content() / "88" / "sub" / "Deep.json", "{}");
    auto manager = make(true);

    std::map<std::string, InGameCameraProfileInfo> by_id;
    for (const InGameCameraProfileInfo& info : manager->get_profile_infos())
        by_id.emplace(std::to_string(toInt(info.id().source())) + ":" + info.id().text(), info);
    ASSERT_EQ(by_id.size(), 2u) << testing::PrintToString(ids_text(manager->get_profile_infos()));
    const InGameCameraProfileInfo& item = by_id.at("1:123");
    EXPECT_TRUE(item.display_name() == QStringLiteral("Flight") || item.display_name() == QStringLiteral("Other"));
    EXPECT_FALSE(item.is_mutable());
    EXPECT_EQ(item.steam_workshop_info(), InGameCameraProfileSteamWorkshopInfo(123));
    EXPECT_TRUE(by_id.at("1:77").display_name() == QStringLiteral("A") || by_id.at("1:77").display_name() == QStringLiteral("B"));
    EXPECT_FALSE(manager->is_profile_mutable(InGameCameraProfileId(Source::STEAM, std::int64_t{77})));

    // The link in the list wins over the file's.
    EXPECT_EQ(manager->get_profile_settings_config(InGameCameraProfileId(Source::STEAM, std::int64_t{123}))
                  ->steam_workshop_info(),
              InGameCameraProfileSteamWorkshopInfo(123));
}

TEST_F(InGameCameraProfileManagerTest, ProfilesOfAVanishedSteamInstallationAreDroppedAtTheNextScan)
{
    write(steam_content() / "5" / "Flight.json", "{}");
    auto manager = make(true);
    ASSERT_TRUE(manager->profile_exists(InGameCameraProfileId(Source::STEAM, std::int64_t{5})));
    fs::remove_all(steam_root());
    clock_sec += 1.0;
    EXPECT_FALSE(manager->profile_exists(InGameCameraProfileId(Source::STEAM, std::int64_t{5})));
}

// A large folder, as a user who collects profiles has it: each scan lists every file once, in the folder's order,
// and a rescan drops a removed file and appends a new one.
class LargeProfileFolderTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<Source> {};

TEST_P(LargeProfileFolderTest, ListsEveryFileOnceInFolderOrderAndFollowsARemovalAndAnAddition)
{
    constexpr int COUNT = 2000;
    const bool workshop = GetParam() == Source::STEAM;
    // The id's text and the file holding it; local names sort as their numbers do.
    const auto file_of = [&](int i) {
        char name[16];
        std::snprintf(name, sizeof(name), "P%05d", i);
        return workshop ? steam_content() / std::to_string(i) / (std::string(name) + ".json")
                        : profiles_dir() / (std::string(name) + ".json");
    };
    const auto text_of = [&](const fs::path& file) {
        return std::to_string(toInt(GetParam())) + ":"
            + (workshop ? file.parent_path().filename().string() : file.stem().string());
    };
    for (int i = 0; i < COUNT; ++i)
        write(file_of(i), "{}");
    // Local files in name order; Workshop items in the order the content folder lists them.
    std::vector<std::string> expected;
    if (workshop) {
        for (const fs::directory_entry& item : fs::directory_iterator(steam_content()))
            expected.push_back(text_of(item.path() / "x.json"));
    } else {
        for (int i = 0; i < COUNT; ++i)
            expected.push_back(text_of(file_of(i)));
    }
    auto manager = make(workshop);
    ASSERT_EQ(ids_text(manager->get_profile_infos()), expected);

    fs::remove(file_of(COUNT / 2));
    write(file_of(COUNT), "{}");
    expected.erase(std::find(expected.begin(), expected.end(), text_of(file_of(COUNT / 2))));
    expected.push_back(text_of(file_of(COUNT)));
    clock_sec += 1.0;
    const std::vector<InGameCameraProfileInfo> infos = manager->get_profile_infos();
    EXPECT_EQ(ids_text(infos), expected);
    EXPECT_EQ(infos.back().display_name(), QStringLiteral("P%1").arg(COUNT, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Sources, LargeProfileFolderTest, ::testing::Values(Source::LOCAL, Source::STEAM),
                         [](const auto& info) { return info.param == Source::LOCAL ? "Local" : "Workshop"; });

// The profile list and the caches keep their order through every change while each id is found through the index.
using OrderedMap = InGameCameraProfileManager::_OrderedMap<int>;

// "L:name" a local id, "M:name" a built-in one, "S:number" a Workshop item.
InGameCameraProfileId parsed_id(const std::string& text)
{
    const std::string rest = text.substr(2);
    switch (text[0]) {
    case 'L': return local(rest);
    case 'M': return memory(rest);
    default: return InGameCameraProfileId(Source::STEAM, std::int64_t{std::stoll(rest)});
    }
}

std::string id_key(const InGameCameraProfileId& id)
{
    const char tag = id.source() == Source::LOCAL ? 'L' : id.source() == Source::MEMORY ? 'M' : 'S';
    return std::string(1, tag) + ":" + id.text();
}

// "set ID VALUE", "erase ID", "back ID" or "pop".
void apply_step(OrderedMap& map, const std::string& step)
{
    std::istringstream words(step);
    std::string op, id, value;
    words >> op >> id >> value;
    if (op == "set")
        map.set(parsed_id(id), std::stoi(value));
    else if (op == "erase")
        EXPECT_EQ(map.erase(parsed_id(id)), value == "true") << step;
    else if (op == "back")
        map.move_to_back(parsed_id(id));
    else
        map.pop_front();
}

// The entries in order, as "ID=VALUE ...", and each id of the table found or not found as they say.
void expect_map_holds(const OrderedMap& map, const std::string& expected, const std::string& step)
{
    std::string listed;
    for (const auto& [id, value] : map.entries())
        listed += (listed.empty() ? "" : " ") + id_key(id) + "=" + std::to_string(value);
    EXPECT_EQ(listed, expected) << "after " << step;
    std::map<std::string, int> held;
    std::istringstream pairs(expected);
    for (std::string pair; pairs >> pair;)
        held[pair.substr(0, pair.find('='))] = std::stoi(pair.substr(pair.find('=') + 1));
    EXPECT_EQ(map.size(), held.size()) << "after " << step;
    for (const char* key : {"L:A", "L:B", "S:7", "M:A", "L:7"}) {
        const InGameCameraProfileId id = parsed_id(key);
        const auto found = held.find(key);
        const int* value = map.find(id);
        EXPECT_EQ(map.contains(id), found != held.end()) << key << " after " << step;
        if (found == held.end()) {
            EXPECT_EQ(value, nullptr) << key << " after " << step;
            continue;
        }
        ASSERT_NE(value, nullptr) << key << " after " << step;
        EXPECT_EQ(*value, found->second) << key << " after " << step;
    }
}

struct OrderedMapCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> steps;   // each step and what the map holds after it
};

class OrderedMapTest : public ::testing::TestWithParam<OrderedMapCase> {};

TEST_P(OrderedMapTest, KeepsOrderAndIndexTrueAfterEachStep)
{
    OrderedMap map;
    for (const char* step : {"set L:A 1", "set L:B 2", "set S:7 3", "set M:A 4"})
        apply_step(map, step);
    expect_map_holds(map, "L:A=1 L:B=2 S:7=3 M:A=4", "the first sets");
    for (const auto& [step, expected] : GetParam().steps) {
        apply_step(map, step);
        expect_map_holds(map, expected, step);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderedMapTest, ::testing::Values(
    OrderedMapCase{"SetOfAKnownIdKeepsItsPlace", {{"set L:B 20", "L:A=1 L:B=20 S:7=3 M:A=4"},
                                                  {"set M:A 40", "L:A=1 L:B=20 S:7=3 M:A=40"}}},
    OrderedMapCase{"EraseLeavesTheOthersInOrder", {{"erase L:B true", "L:A=1 S:7=3 M:A=4"},
                                                   {"erase L:B false", "L:A=1 S:7=3 M:A=4"},
                                                   {"erase L:7 false", "L:A=1 S:7=3 M:A=4"},
                                                   {"erase M:A true", "L:A=1 S:7=3"},
                                                   {"set L:B 5", "L:A=1 S:7=3 L:B=5"}}},
    OrderedMapCase{"MoveToBackThenSetKeepsItAtTheBack", {{"back L:A", "L:B=2 S:7=3 M:A=4 L:A=1"},
                                                         {"set L:A 10", "L:B=2 S:7=3 M:A=4 L:A=10"},
                                                         {"back M:A", "L:B=2 S:7=3 L:A=10 M:A=4"},
                                                         {"back M:A", "L:B=2 S:7=3 L:A=10 M:A=4"},
                                                         {"back L:7", "L:B=2 S:7=3 L:A=10 M:A=4"}}},
    OrderedMapCase{"PopFrontEvictsTheLeastRecentlyUsed", {{"back L:A", "L:B=2 S:7=3 M:A=4 L:A=1"},
                                                          {"pop", "S:7=3 M:A=4 L:A=1"},
                                                          {"pop", "M:A=4 L:A=1"},
                                                          {"set L:B 6", "M:A=4 L:A=1 L:B=6"},
                                                          {"pop", "L:A=1 L:B=6"},
                                                          {"pop", "L:B=6"},
                                                          {"pop", ""},
                                                          {"pop", ""},
                                                          {"set S:7 8", "S:7=8"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraProfileManagerTest, IdsOfTheWrongShapeAreRefusedEverywhere)
{
    auto manager = make();
    const InGameCameraProfileId bad_local(Source::LOCAL, std::int64_t{3});
    const InGameCameraProfileId bad_steam(Source::STEAM, std::string("3"));
    for (const InGameCameraProfileId& bad : {bad_local, bad_steam, InGameCameraProfileId(static_cast<Source>(9), "x")}) {
        EXPECT_FALSE(InGameCameraProfileManager::_has_valid_profile_id_shape(bad));
        EXPECT_FALSE(manager->profile_exists(bad));
        EXPECT_FALSE(manager->add_profile(bad, sample_config()));
        EXPECT_FALSE(manager->delete_profile(bad));
        EXPECT_FALSE(manager->is_profile_mutable(bad));
        EXPECT_FALSE(manager->get_profile_settings_config(bad).has_value());
    }
    EXPECT_TRUE(InGameCameraProfileManager::_has_valid_profile_id_shape(local("")));
    EXPECT_TRUE(manager->is_profile_mutable(local("Unknown")));
    EXPECT_EQ(manager->get_profiles_folder_path().toStdString(), profiles_dir().string());
    EXPECT_TRUE(fs::is_directory(profiles_dir()));
}

// ---- Settings access and debounced saving ----------------------------------------------------------------------

TEST_F(InGameCameraProfileManagerTest, TenSavesAHundredMillisecondsApartGiveOneWriteOfTheLastSettings)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    const fs::path path = profiles_dir() / "Race.json";
    const ino_t first = inode_of(path);
    for (int i = 1; i <= 10; ++i) {
        manager->save_profile_settings_config(local("Race"), with_head_stability(i));
        EXPECT_EQ(manager->get_profile_settings_config(local("Race"))->basic_settings().head_tracking_stability(), i);
        run_event_loop_ms(100);
        EXPECT_EQ(inode_of(path), first) << "written early, after save " << i;
    }
    ASSERT_TRUE(wait_until([&] { return inode_of(path) != first; }));
    const ino_t written = inode_of(path);
    EXPECT_EQ(read_json(path)["basic_settings"]["head_tracking_stability"], 10);
    run_event_loop_ms(500);
    EXPECT_EQ(inode_of(path), written);
    EXPECT_FALSE(manager->_has_pending_save(local("Race")));
}

TEST_F(InGameCameraProfileManagerTest, EachProfileHasItsOwnTimer)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("A"), sample_config()));
    ASSERT_TRUE(manager->add_profile(local("B"), sample_config()));
    manager->save_profile_settings_config(local("A"), with_head_stability(1));
    // B keeps being saved: A's write is not held back by it.
    for (int i = 0; i < 6; ++i) {
        manager->save_profile_settings_config(local("B"), with_head_stability(2));
        run_event_loop_ms(100);
    }
    EXPECT_EQ(read_json(profiles_dir() / "A.json")["basic_settings"]["head_tracking_stability"], 1);
    EXPECT_EQ(read_json(profiles_dir() / "B.json")["basic_settings"]["head_tracking_stability"], 40);
    EXPECT_TRUE(wait_until([&] { return read_json(profiles_dir() / "B.json")["basic_settings"]["head_tracking_stability"] == 2; }));
}

TEST_F(InGameCameraProfileManagerTest, SavesOfProfilesThatMayNotChangeAreIgnored)
{
    write(steam_content() / "5" / "Flight.json", "{}");
    write(mirror_root() / "6" / "Copy.json", "{}");
    auto manager = make(true);
    ASSERT_TRUE(manager->add_profile(memory("Built in"), sample_config()));
    const std::vector<InGameCameraProfileInfo> before = manager->get_profile_infos();
    for (const InGameCameraProfileId& id : {InGameCameraProfileId(Source::STEAM, std::int64_t{5}),
                                            InGameCameraProfileId(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{6}),
                                            memory("Built in"), local("Unknown")}) {
        manager->save_profile_settings_config(id, with_head_stability(1));
        EXPECT_FALSE(manager->_has_pending_save(id));
    }
    EXPECT_EQ(manager->get_profile_infos(), before);
    EXPECT_EQ(manager->get_profile_settings_config(memory("Built in")), sample_config());
    EXPECT_EQ(read(steam_content() / "5" / "Flight.json"), "{}");
    EXPECT_FALSE(fs::exists(profiles_dir() / "Unknown.json"));
}

TEST_F(InGameCameraProfileManagerTest, ElevenReadsEvictTheFirstAndItsNextReadReadsTheFile)
{
    for (int i = 0; i < 11; ++i)
        write(profiles_dir() / ("P" + std::to_string(i) + ".json"), R"({"basic_settings": {"head_tracking_stability": 3}})");
    auto manager = make();
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(manager->get_profile_settings_config(local("P" + std::to_string(i))).has_value());
    std::vector<InGameCameraProfileId> cached = manager->_settings_cache_ids();
    ASSERT_EQ(cached.size(), 10u);
    EXPECT_EQ(cached.front(), local("P1"));
    EXPECT_EQ(manager->_raw_json_cache_ids().size(), 10u);

    // Same time as before: only the eviction makes it read the file.
    const struct timespec before = mtime_of(profiles_dir() / "P0.json");
    write(profiles_dir() / "P0.json", R"({"basic_settings": {"head_tracking_stability": 9}})");
    set_mtime(profiles_dir() / "P0.json", before);
    EXPECT_EQ(manager->get_profile_settings_config(local("P0"))->basic_settings().head_tracking_stability(), 9);
    EXPECT_EQ(manager->_settings_cache_ids().back(), local("P0"));
}

TEST_F(InGameCameraProfileManagerTest, DuplicatingAProfileWithAPendingSaveWritesItFirstAndCopiesTheEdit)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("A"), sample_config()));
    manager->save_profile_settings_config(local("A"), with_head_stability(7));
    ASSERT_TRUE(manager->duplicate_profile(local("B"), local("A")));

    EXPECT_FALSE(manager->_has_pending_save(local("A")));
    EXPECT_EQ(read_json(profiles_dir() / "A.json")["basic_settings"]["head_tracking_stability"], 7);
    EXPECT_EQ(manager->get_profile_settings_config(local("B"))->basic_settings().head_tracking_stability(), 7);
    // The old timer does not fire for it again.
    const ino_t written = inode_of(profiles_dir() / "A.json");
    run_event_loop_ms(500);
    EXPECT_EQ(inode_of(profiles_dir() / "A.json"), written);
}

TEST_F(InGameCameraProfileManagerTest, DeletingWithinTheDebounceLeavesNoFile)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    manager->save_profile_settings_config(local("Race"), with_head_stability(7));
    ASSERT_TRUE(manager->delete_profile(local("Race")));
    run_event_loop_ms(500);
    EXPECT_FALSE(fs::exists(profiles_dir() / "Race.json"));
    EXPECT_FALSE(manager->profile_exists(local("Race")));
}

// The listing takes ".json" in any case: every action on such a profile acts on the file it was listed from, and a
// new file is named "<id>.json".
struct UpperCaseSuffixCase {
    const char* name;
    std::function<bool(InGameCameraProfileManager&)> act;   // true: the action says it was done
    std::map<std::string, int> files_after;   // file name -> its head tracking stability; "Race.JSON": the listed file
};

void PrintTo(const UpperCaseSuffixCase& c, std::ostream* out)
{
    *out << c.name;
}

class UpperCaseSuffixTest : public InGameCameraProfileManagerTest,
                            public ::testing::WithParamInterface<UpperCaseSuffixCase> {};

TEST_P(UpperCaseSuffixTest, ActsOnTheListedFile)
{
    for (const std::string name : {"Race.JSON", "Race.Json"}) {
        SCOPED_TRACE(name);
        fs::remove_all(profiles_dir());
        write(profiles_dir() / name,
              R"({"metadata": {"author": "upper"}, "basic_settings": {"head_tracking_stability": 33}})");
        auto manager = make();
        ASSERT_TRUE(manager->profile_exists(local("Race")));

        EXPECT_TRUE(GetParam().act(*manager));
        clock_sec += 1.0;
        std::map<std::string, int> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(profiles_dir()))
            files[entry.path().filename().string()] =
                read_json(entry.path())["basic_settings"]["head_tracking_stability"].get<int>();
        std::map<std::string, int> expected;
        for (const auto& [file, stability] : GetParam().files_after)
            expected[file == "Race.JSON" ? name : file] = stability;
        EXPECT_EQ(files, expected);
        // The profiles listed are the files left.
        std::set<std::string> listed;
        for (const InGameCameraProfileInfo& info : manager->get_profile_infos()) {
            if (info.id().source() == Source::LOCAL)
                listed.insert(info.id().text());
        }
        std::set<std::string> expected_listed;
        for (const auto& [file, stability] : GetParam().files_after)
            expected_listed.insert(file.substr(0, file.size() - 5));
        EXPECT_EQ(listed, expected_listed);
    }
}

bool read_race(InGameCameraProfileManager& manager)
{
    const std::optional<InGameCameraProfileSettingsConfig> cfg = manager.get_profile_settings_config(local("Race"));
    return cfg && cfg->basic_settings().head_tracking_stability() == 33
           && cfg->metadata().author() == QStringLiteral("upper");
}

bool tune_race(InGameCameraProfileManager& manager)
{
    const std::optional<InGameCameraProfileSettingsConfig> cfg = manager.get_profile_settings_config(local("Race"));
    if (!cfg)
        return false;
    manager.save_profile_settings_config(local("Race"), with_head_stability(*cfg, 77));
    manager.flush_all_pending_saves();
    return true;
}

bool upload_race(InGameCameraProfileManager& manager)
{
    const auto [folder, error] = manager.prepare_profile_folder_for_workshop_upload(local("Race"));
    if (!folder)
        return false;
    const fs::path copy = fs::path(folder->toStdString()) / "Race.json";
    bool copied = false;
    if (fs::exists(copy)) {
        const Value document = orvel_json::parse(orvel_test::ScratchFolder::read_file(copy));
        copied = document["basic_settings"]["head_tracking_stability"] == 33;
    }
    fs::remove_all(folder->toStdString());
    return copied;
}

INSTANTIATE_TEST_SUITE_P(Cases, UpperCaseSuffixTest, ::testing::Values(
    UpperCaseSuffixCase{"Read", read_race, {{"Race.JSON", 33}}},
    UpperCaseSuffixCase{"Delete", [](InGameCameraProfileManager& m) { return m.delete_profile(local("Race")); }, {}},
    UpperCaseSuffixCase{"Save", tune_race, {{"Race.JSON", 77}}},
    UpperCaseSuffixCase{"Rename",
                        [](InGameCameraProfileManager& m) { return m.rename_profile(local("Race"), local("Rally")); },
                        {{"Rally.json", 33}}},
    UpperCaseSuffixCase{"Duplicate",
                        [](InGameCameraProfileManager& m) { return m.duplicate_profile(local("Copy"), local("Race")); },
                        {{"Race.JSON", 33}, {"Copy.json", 33}}},
    UpperCaseSuffixCase{"UploadCopyNamedByTheId", upload_race, {{"Race.JSON", 33}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Of files whose names differ only in the suffix's case, one is the profile: "<id>.json" when there, else the first
// name in byte order. The other is listed once that one is deleted.
TEST_F(InGameCameraProfileManagerTest, OfFilesDifferingInTheSuffixCaseOneIsTheProfileAndTheOtherFollowsItsDelete)
{
    struct Case {
        const char* profile_file;
        const char* other_file;
    };
    for (const Case& c : {Case{"Race.json", "Race.JSON"}, Case{"Race.JSON", "Race.Json"}}) {
        SCOPED_TRACE(c.profile_file);
        fs::remove_all(profiles_dir());
        write(profiles_dir() / c.profile_file, R"({"metadata": {"author": "profile"}})");
        write(profiles_dir() / c.other_file, R"({"metadata": {"author": "other"}})");
        auto manager = make();
        const auto listed_author = [&manager] {
            for (const InGameCameraProfileInfo& info : manager->get_profile_infos()) {
                if (info.id() == local("Race"))
                    return info.metadata().author().toStdString();
            }
            return std::string("(not listed)");
        };
        EXPECT_EQ(listed_author(), "profile");
        std::optional<InGameCameraProfileSettingsConfig> cfg = manager->get_profile_settings_config(local("Race"));
        ASSERT_TRUE(cfg.has_value());
        EXPECT_EQ(cfg->metadata().author().toStdString(), "profile");

        manager->save_profile_settings_config(local("Race"), with_head_stability(*cfg, 77));
        manager->flush_all_pending_saves();
        EXPECT_EQ(read_json(profiles_dir() / c.profile_file)["basic_settings"]["head_tracking_stability"], 77);
        EXPECT_EQ(read(profiles_dir() / c.other_file), R"({"metadata": {"author": "other"}})");

        clock_sec += 1.0;
        ASSERT_TRUE(manager->delete_profile(local("Race")));
        EXPECT_FALSE(fs::exists(profiles_dir() / c.profile_file));
        EXPECT_EQ(read(profiles_dir() / c.other_file), R"({"metadata": {"author": "other"}})");
        clock_sec += 1.0;
        EXPECT_EQ(listed_author(), "other");
        cfg = manager->get_profile_settings_config(local("Race"));
        ASSERT_TRUE(cfg.has_value());
        EXPECT_EQ(cfg->metadata().author().toStdString(), "other");
        EXPECT_EQ(cfg->basic_settings().head_tracking_stability(),
                  DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().basic_settings().head_tracking_stability());
    }
}

TEST_F(InGameCameraProfileManagerTest, SaveFollowedAtOnceByTheQuitPathReachesTheDisk)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    manager->save_profile_settings_config(local("Race"), with_head_stability(7));
    manager->flush_all_pending_saves();
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")["basic_settings"]["head_tracking_stability"], 7);

    // The manager's end writes what is still pending too.
    manager->save_profile_settings_config(local("Race"), with_head_stability(8));
    manager.reset();
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")["basic_settings"]["head_tracking_stability"], 8);
}

TEST_F(InGameCameraProfileManagerTest, FileDeletedOutsideBeforeTheTimerIsWrittenAgain)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    manager->save_profile_settings_config(local("Race"), with_head_stability(7));
    fs::remove(profiles_dir() / "Race.json");
    ASSERT_TRUE(wait_until([&] { return fs::exists(profiles_dir() / "Race.json"); }));
    EXPECT_EQ(read_json(profiles_dir() / "Race.json")["basic_settings"]["head_tracking_stability"], 7);
}

// ---- Workshop ----------------------------------------------------------------------------------------------------

struct DownloadCase {
    const char* name;
    std::string document;
    const char* expected_relative_path;   // below the mirror root; nullptr: refused
};

class DownloadTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadTest, StoresTheItemInTheMirrorOrRefusesIt)
{
    auto manager = make();
    const auto [ok, path] = manager->saveSteamWorkshopDownloadedProfileJsonStr(QString::fromStdString(GetParam().document));
    if (GetParam().expected_relative_path == nullptr) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(path.isEmpty());
        EXPECT_FALSE(fs::exists(mirror_root()) && !fs::is_empty(mirror_root()));
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(path.toStdString(), (mirror_root() / GetParam().expected_relative_path).string());
    EXPECT_EQ(read_json(path.toStdString()), orvel_json::parse(GetParam().document)["result"]["data"]);
}

std::string item(const std::string& basename, const std::string& id, const std::string& data = R"({"metadata": {"author": "x"}, "z": 1})")
{
    return R"({"result": {"metadata": {"orvel_file_basename": )" + basename + R"(, "publishedfileid": )" + id
           + R"(}, "data": )" + data + "}}";
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadTest, ::testing::Values(
    DownloadCase{"TrimmedNameAndTextId", item(R"(" My Profile ")", R"("123")"), "123/My Profile.json"},
    DownloadCase{"UpperCaseSuffixKept", item(R"("Race.JSON")", "5"), "5/Race.JSON"},
    DownloadCase{"LeadingZerosDropped", item(R"("A")", R"("007")"), "7/A.json"},
    DownloadCase{"RealIdCut", item(R"("A")", "123.9"), "123/A.json"},
    DownloadCase{"ArrayData", item(R"("A")", "8", "[1, 2]"), "8/A.json"},
    DownloadCase{"IdWithLetters", item(R"("A")", R"("12a")"), nullptr},
    DownloadCase{"IdNull", item(R"("A")", "null"), nullptr},
    DownloadCase{"IdInfinite", item(R"("A")", "1e400"), nullptr},
    DownloadCase{"BlankName", item(R"("  ")", "5"), nullptr},
    DownloadCase{"NameNotText", item("5", "5"), nullptr},
    DownloadCase{"NameWithSlash", item(R"("a/b")", "5"), nullptr},
    DownloadCase{"NameWithBackslash", item(R"("a\\b")", "5"), nullptr},
    DownloadCase{"NameWithNul", item(R"("a\u0000b")", "5"), nullptr},
    DownloadCase{"NameWithLineBreak", item(R"("a\nb")", "5"), nullptr},
    DownloadCase{"DataNotObjectOrArray", item(R"("A")", "5", "3"), nullptr},
    DownloadCase{"MembersAtTopLevel", R"({"metadata": {"orvel_file_basename": "A", "publishedfileid": 5}, "data": {}})", nullptr},
    DownloadCase{"NotJson", "{", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameCameraProfileManagerTest, DownloadedItemIsListedAsMirrorAndAnotherNameKeepsTheFirstFile)
{
    auto manager = make();
    ASSERT_TRUE(manager->saveSteamWorkshopDownloadedProfileJsonStr(QString::fromStdString(item(R"("A")", "9"))).first);
    const InGameCameraProfileId id(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{9});
    ASSERT_TRUE(manager->profile_exists(id));
    EXPECT_FALSE(manager->is_profile_mutable(id));
    ASSERT_TRUE(manager->saveSteamWorkshopDownloadedProfileJsonStr(QString::fromStdString(item(R"("B")", "9"))).first);
    EXPECT_TRUE(fs::exists(mirror_root() / "9" / "A.json"));
    EXPECT_TRUE(fs::exists(mirror_root() / "9" / "B.json"));
}

TEST_F(InGameCameraProfileManagerTest, UploadFolderIsPrivateHoldsACopyWithItsTimesAndTheLatestSave)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    manager->save_profile_settings_config(local("Race"), with_head_stability(7));
    const auto [folder, error] = manager->prepare_profile_folder_for_workshop_upload(local("Race"));
    ASSERT_TRUE(folder.has_value()) << error->toStdString();
    EXPECT_FALSE(error.has_value());
    const fs::path root(folder->toStdString());
    EXPECT_EQ(root.filename().string().rfind("orvel_workshop_", 0), 0u);
    EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms::owner_all);
    const fs::path copy = root / "Race.json";
    EXPECT_EQ(read(copy), read(profiles_dir() / "Race.json"));
    EXPECT_EQ(read_json(copy)["basic_settings"]["head_tracking_stability"], 7);
    EXPECT_EQ(mtime_of(copy).tv_sec, mtime_of(profiles_dir() / "Race.json").tv_sec);
    EXPECT_EQ(mtime_of(copy).tv_nsec, mtime_of(profiles_dir() / "Race.json").tv_nsec);
    EXPECT_EQ(fs::status(copy).permissions(), fs::status(profiles_dir() / "Race.json").permissions());
    fs::remove_all(root);
}

TEST_F(InGameCameraProfileManagerTest, UploadFolderRefusalsNameTheirReason)
{
    write(mirror_root() / "6" / "Copy.json", "{}");
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Gone"), sample_config()));
    fs::remove(profiles_dir() / "Gone.json");
    const auto message = [&manager](const InGameCameraProfileId& id) {
        const auto [folder, error] = manager->prepare_profile_folder_for_workshop_upload(id);
        EXPECT_FALSE(folder.has_value());
        return error.value_or(QString()).toStdString();
    };
    EXPECT_EQ(message(InGameCameraProfileId(Source::LOCAL, std::int64_t{1})), "Invalid profile id.");
    EXPECT_EQ(message(local("Never")), "The selected profile no longer exists.");
    EXPECT_EQ(message(InGameCameraProfileId(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{6})),
              "Can't publish profiles not managed by the user.");
    // Known until the next scan, but its file is gone; a pending save is not written by that check.
    manager->save_profile_settings_config(local("Gone"), with_head_stability(3));
    EXPECT_EQ(message(local("Gone")), "Profile file not found. Save the profile and try again.");
    EXPECT_TRUE(manager->_has_pending_save(local("Gone")));

}

// ---- Queries, creation, copying and deletion -------------------------------------------------------------------

TEST_F(InGameCameraProfileManagerTest, AddingKnownIdsChangesNothingAndBuiltInsWriteNoFile)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(memory("X"), sample_config()));
    EXPECT_FALSE(manager->add_profile(memory("X"), sample_config(), true));
    EXPECT_EQ(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, local(""));
    EXPECT_FALSE(manager->add_profile(InGameCameraProfileId(Source::STEAM, std::int64_t{1}), sample_config()));
    EXPECT_TRUE(fs::is_empty(profiles_dir()));
    const InGameCameraProfileInfo info = manager->get_profile_infos().front();
    EXPECT_EQ(info.display_name(), QStringLiteral("X"));
    EXPECT_FALSE(info.is_mutable());
    EXPECT_TRUE(manager->profile_exists(memory("X")));
    EXPECT_FALSE(manager->delete_profile(memory("X")));

    ASSERT_TRUE(manager->add_profile(local("My profile"), sample_config()));
    EXPECT_TRUE(fs::exists(profiles_dir() / "My profile.json"));
    EXPECT_EQ(ids_text(manager->get_profile_infos()).back(), "0:My profile");
    EXPECT_TRUE(manager->is_profile_mutable(local("My profile")));
}

TEST_F(InGameCameraProfileManagerTest, RenameMovesTheFileWithItsTimeAppendsTheProfileAndMovesTheFreetrackMark)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("A"), sample_config(), true));
    ASSERT_TRUE(manager->add_profile(local("Z"), sample_config()));
    const std::string content = read(profiles_dir() / "A.json");
    const struct timespec mtime = mtime_of(profiles_dir() / "A.json");

    ASSERT_TRUE(manager->rename_profile(local("A"), local("B")));
    EXPECT_FALSE(fs::exists(profiles_dir() / "A.json"));
    EXPECT_EQ(read(profiles_dir() / "B.json"), content);
    EXPECT_EQ(mtime_of(profiles_dir() / "B.json").tv_nsec, mtime.tv_nsec);
    EXPECT_EQ(ids_text(manager->get_profile_infos()), (std::vector<std::string>{"0:Z", "0:B"}));
    EXPECT_EQ(manager->RECOMMENDED_PROFILE_ID_FOR_FREETRACK, local("B"));

    EXPECT_FALSE(manager->rename_profile(local("B"), local("Z")));
    EXPECT_FALSE(manager->rename_profile(local("B"), local("B")));
    EXPECT_FALSE(manager->rename_profile(local("B"), memory("B2")));
}

// Whatever stands at a copy's new name that is no profile (none is listed there): the copy takes the name as a
// regular file with the source's bits and time, and what a link there led to is left as it was; a link that leads
// nowhere makes nothing where it leads. A folder, which a rename cannot replace, is refused and the source kept.
// The kind is none for that link to nothing.
using StrayFileCase = std::tuple<bool, std::optional<orvel_test::OddFile>>;   // a rename, else a duplicate

std::vector<std::optional<orvel_test::OddFile>> _stray_file_kinds()
{
    std::vector<std::optional<orvel_test::OddFile>> kinds(std::begin(orvel_test::EVERY_ODD_FILE),
                                                          std::end(orvel_test::EVERY_ODD_FILE));
    kinds.push_back(std::nullopt);
    return kinds;
}

class ProfileCopyOntoStrayFileTest : public InGameCameraProfileManagerTest,
                                     public ::testing::WithParamInterface<StrayFileCase>
{
};

TEST_P(ProfileCopyOntoStrayFileTest, TakesTheNameWithoutWritingWhereALinkLeads)
{
    const auto [rename, kind] = GetParam();
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("A"), sample_config()));
    const fs::path source = profiles_dir() / "A.json";
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string content = read(source);
    const struct timespec mtime = mtime_of(source);
    const fs::path stray = profiles_dir() / "B.json";
    const fs::path target = stray.string() + ".target";
    if (kind)
        orvel_test::make_odd_file(stray, *kind);
    else
        fs::create_symlink(target, stray);

    const bool copied = rename ? manager->rename_profile(local("A"), local("B"))
                               : manager->duplicate_profile(local("B"), local("A"));

    if (kind == orvel_test::OddFile::Folder) {
        EXPECT_FALSE(copied);
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(stray)));
        EXPECT_EQ(read(source), content);
        EXPECT_EQ(log.count(rename ? "InGameCameraProfileManager.rename_profile:"
                                   : "InGameCameraProfileManager.duplicate_profile:"),
                  1)
            << log.text();
        return;
    }
    ASSERT_TRUE(copied) << log.text();
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(stray)));
    EXPECT_EQ(read(stray), content);
    struct stat info {};
    ASSERT_EQ(::stat(stray.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_mtim.tv_nsec, mtime.tv_nsec);
    EXPECT_EQ(fs::exists(source), !rename);
    EXPECT_EQ(ids_text(manager->get_profile_infos()).back(), "0:B");
    if (!kind) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "made where the link led";
    } else if (orvel_test::odd_file_is_link(*kind) && *kind != orvel_test::OddFile::DeviceLink) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(target)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileCopyOntoStrayFileTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(_stray_file_kinds())),
                         [](const auto& info) {
                             const std::optional<orvel_test::OddFile> kind = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Rename" : "Duplicate")
                                  + (kind ? orvel_test::odd_file_name(*kind) : "LinkToNothing");
                         });

// What stands at a profile's name in place of a file keeps the profile listed (a selection of it stays) with the
// defaults shown and one warning that names the file and the kind, until it is gone; what a link leads to is kept.
class OddProfileFileTest : public InGameCameraProfileManagerTest,
                           public ::testing::WithParamInterface<std::optional<orvel_test::OddFile>>
{
};

TEST_P(OddProfileFileTest, ShowsTheDefaultsWithOneWarningWhileItStandsThere)
{
    const std::optional<orvel_test::OddFile> kind = GetParam();
    const fs::path path = profiles_dir() / "Race.json";
    fs::create_directories(profiles_dir());
    if (kind)
        orvel_test::make_odd_file(path, *kind);
    else
        fs::create_symlink(path.string() + ".target", path);
    auto manager = make();

    ASSERT_TRUE(manager->profile_exists(local("Race"))) << log.text();
    EXPECT_EQ(manager->get_profile_infos().front().metadata(), DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG().metadata());
    EXPECT_EQ(manager->get_profile_settings_config(local("Race")),
              InGameCameraProfileManager::_sanitize_profile_settings_config(DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG()));
    clock_sec += 5.0;
    manager->get_profile_infos();
    manager->get_profile_settings_config(local("Race"));
    const std::string reason = kind ? orvel_test::odd_file_refusal(*kind).message() : "it is a link that leads nowhere";
    EXPECT_EQ(log.count("InGameCameraProfileManager: profile file cannot be read, defaults are shown: " + path.string()
                        + " "),
              1)
        << log.text();
    EXPECT_EQ(log.count(reason), 1) << log.text();
    EXPECT_EQ(fs::symlink_status(path).type(), kind ? orvel_test::odd_file_type(*kind) : fs::file_type::symlink);
    if (kind && orvel_test::odd_file_is_link(*kind) && *kind != orvel_test::OddFile::DeviceLink)
        EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".target")));

    fs::remove_all(path);
    clock_sec += 5.0;
    EXPECT_FALSE(manager->profile_exists(local("Race")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddProfileFileTest, ::testing::ValuesIn(_stray_file_kinds()), [](const auto& info) {
    return info.param ? std::string(orvel_test::odd_file_name(*info.param)) : std::string("LinkToNothing");
});

TEST_F(InGameCameraProfileManagerTest, DuplicatesOfWorkshopAndBuiltInProfilesAreLocalAndUnlinked)
{
    write(mirror_root() / "6" / "Copy.json",
          R"({"basic_settings": {"head_tracking_stability": 12}, "steam_workshop_info": {"published_file_id": 6}})");
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(memory("Built in"), sample_config()));
    const InGameCameraProfileId mirror(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{6});

    ASSERT_TRUE(manager->duplicate_profile(local("Mine"), mirror));
    EXPECT_EQ(manager->get_profile_settings_config(local("Mine"))->basic_settings().head_tracking_stability(), 12);
    EXPECT_FALSE(manager->get_profile_settings_config(local("Mine"))->steam_workshop_info().has_value());
    manager->flush_all_pending_saves();
    EXPECT_FALSE(read_json(profiles_dir() / "Mine.json").contains("steam_workshop_info"));

    ASSERT_TRUE(manager->duplicate_profile(local("FromBuiltIn"), memory("Built in")));
    EXPECT_EQ(read(profiles_dir() / "FromBuiltIn.json"), RACE_FILE);
    ASSERT_TRUE(manager->duplicate_profile(memory("Second"), memory("Built in")));
    EXPECT_FALSE(fs::exists(profiles_dir() / "Second.json"));
    EXPECT_FALSE(manager->duplicate_profile(memory("M"), mirror));
    EXPECT_FALSE(manager->duplicate_profile(InGameCameraProfileId(Source::STEAM, std::int64_t{8}), local("Mine")));
}

TEST_F(InGameCameraProfileManagerTest, DeletingAMirrorItemRemovesItsFolderOnlyWhenEmptied)
{
    write(mirror_root() / "6" / "Only.json", "{}");
    write(mirror_root() / "7" / "One.json", "{}");
    write(mirror_root() / "7" / "readme.txt", "x");
    auto manager = make();
    ASSERT_TRUE(manager->delete_profile(InGameCameraProfileId(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{6})));
    ASSERT_TRUE(manager->delete_profile(InGameCameraProfileId(Source::STEAM_WORKSHOP_MIRROR, std::int64_t{7})));
    EXPECT_FALSE(fs::exists(mirror_root() / "6"));
    EXPECT_TRUE(fs::exists(mirror_root() / "7" / "readme.txt"));
    EXPECT_TRUE(fs::exists(mirror_root()));
    EXPECT_TRUE(manager->get_profile_infos().empty());
}

TEST_F(InGameCameraProfileManagerTest, ProfilesFolderThatCannotBeMadeLeavesTheBuiltInsWorking)
{
    write(user_folder() / "profiles", "a file where the folder belongs");
    auto manager = make();
    EXPECT_EQ(log.count("InGameCameraProfileManager.constructor:"), 1) << log.text();
    EXPECT_TRUE(manager->add_profile(memory("Default Profile"), sample_config()));
    EXPECT_FALSE(manager->add_profile(local("Mine"), sample_config()));
    EXPECT_EQ(ids_text(manager->get_profile_infos()), std::vector<std::string>{"2:Default Profile"});
    EXPECT_EQ(manager->get_profile_settings_config(memory("Default Profile")), sample_config());
    EXPECT_FALSE(manager->profile_exists(local("Mine")));
    EXPECT_EQ(log.count("InGameCameraProfileManager._refresh_profiles_folder:"), 0) << "the same cause: " << log.text();
}

}   // namespace

// A name pasted with a NUL in it can name no file: the system would cut the path there, write the profile to a file
// without its suffix that no scan lists, and a rename would then remove the source. It is refused with nothing on disk
// changed, and the source stays listed.
enum class NameCopy { Add, Duplicate, Rename };

class ProfileNameWithNulTest : public InGameCameraProfileManagerTest, public ::testing::WithParamInterface<NameCopy>
{
};

TEST_P(ProfileNameWithNulTest, IsRefusedAndLeavesTheFolderAsItWas)
{
    auto manager = make();
    ASSERT_TRUE(manager->add_profile(local("Race"), sample_config()));
    const std::string content = read(profiles_dir() / "Race.json");
    const InGameCameraProfileId pasted = local(std::string("Race\0Two", 8));

    bool done = false;
    switch (GetParam()) {
    case NameCopy::Add: done = manager->add_profile(pasted, sample_config()); break;
    case NameCopy::Duplicate: done = manager->duplicate_profile(pasted, local("Race")); break;
    case NameCopy::Rename: done = manager->rename_profile(local("Race"), pasted); break;
    }

    EXPECT_FALSE(done);
    std::vector<std::string> on_disk;
    for (const fs::directory_entry& entry : fs::directory_iterator(profiles_dir()))
        on_disk.push_back(entry.path().filename().string());
    EXPECT_EQ(on_disk, std::vector<std::string>{"Race.json"});
    EXPECT_EQ(read(profiles_dir() / "Race.json"), content);
    clock_sec += 2.0;
    EXPECT_EQ(ids_text(manager->get_profile_infos()), std::vector<std::string>{"0:Race"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileNameWithNulTest,
                         ::testing::Values(NameCopy::Add, NameCopy::Duplicate, NameCopy::Rename),
                         [](const auto& info) {
                             switch (info.param) {
                             case NameCopy::Add: return std::string("Add");
                             case NameCopy::Duplicate: return std::string("Duplicate");
                             case NameCopy::Rename: return std::string("Rename");
                             }
                             return std::string();
                         });
