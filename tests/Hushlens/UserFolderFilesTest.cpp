// Every way the program and its modules open a file of the user folder, with each kind of file other than a regular
// one in its place: none waits (a FIFO without a peer would hold the test until its time-out), each says which kind
// it met, and what stood there is left as it was. A save replaces what it cannot take its bits from by an owner-only
// file; a folder, which a rename cannot replace, is refused.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/logging/module_logs.h>

#include "Common/Utils/FileRead.h"
#include "Common/Utils/JsonFileUtils.h"
#include "Common/Utils/MoveAside.h"
#include "Common/Utils/RegularFile.h"
#include "Common/Utils/Template/TemplateSettingsManager.h"
#include "Hushlens/AppPrepare.h"
#include "tests/Hushlens/LogCapture.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using orvel_test::OddFile;

class SettingsStore : public TemplateSettingsManager
{
public:
    explicit SettingsStore(const fs::path& path) : TemplateSettingsManager(path.string()) { _add("volume", 3); }
};

// What the open said: empty when it went through.
using Open = std::function<std::string(const fs::path&)>;

template <typename Body>
std::string _message_of(Body body)
{
    try {
        body();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

enum class Write { None, ReplacesUnlessAFolder };

struct UserFile {
    const char* name;
    const char* file;
    Open open;
    Write write = Write::None;
};

const UserFile USER_FILES[] = {
    {"SettingsLoad", "settings.bin",
     [](const fs::path& path) {
         const orvel_test::LogCapture log;
         SettingsStore store(path);
         EXPECT_TRUE(store.load().empty());
         return log.text();
     }},
    {"SettingsSave", "settings.bin",
     [](const fs::path& path) {
         SettingsStore store(path);
         store.setProperty("volume", 4, true, false);
         return _message_of([&store] { store.save(); });
     },
     Write::ReplacesUnlessAFolder},
    {"SettingsKeptAside", "settings.bin",
     [](const fs::path& path) { return _message_of([&path] { copy_aside(path, "corrupt"); }); }},
    {"ConfigIni", "config.ini",
     [](const fs::path& path) {
         AppPrepare::_load_global_config_ini_file(path.string());
         const std::string reason = AppPrepare::config_ini_unread().value_or("");
         EXPECT_EQ(AppPrepare::config(), ConfigIni());
         AppPrepare::reset_for_testing();
         return reason;
     }},
    {"JsonRecords", "custom_wine_prefixes.json",
     [](const fs::path& path) { return _message_of([&path] { JsonFileUtils::read_json_file(path); }); }},
    {"ModuleLog", "core.log",
     [](const fs::path& path) {
         return corvane::logging::append_to_module_log("corvane.test", path.string(), "line\n").message();
     }},
    {"CalibrationRead", "calibration.bin",
     [](const fs::path& path) {
         return _message_of([&path] { regular_file::read(path, "cannot open calibration file"); });
     }},
    {"CalibrationWrite", "calibration.bin",
     [](const fs::path& path) {
         return _message_of([&path] { regular_file::write(path, "{}\n", 0644, "cannot write calibration file"); });
     }},
};

using OddCase = orvel_test::OddFileCase<UserFile>;

class UserFolderOddFileTest : public ::testing::TestWithParam<OddCase>
{
protected:
    ~UserFolderOddFileTest() override { corvane::logging::testing::reset_module_logs(); }
    orvel_test::ScratchFolder _scratch;
};

TEST_P(UserFolderOddFileTest, IsNotWaitedOnAndSaysWhatItMetLeavingItAsItWas)
{
    const UserFile& file = *GetParam().row;
    const OddFile kind = GetParam().kind;
    const fs::path path = _scratch / file.file;
    const fs::path target = path.string() + ".target";
    orvel_test::make_odd_file(path, kind);

    const std::string message = file.open(path);

    const bool replaced = file.write == Write::ReplacesUnlessAFolder && !orvel_test::odd_file_is_folder(kind);
    if (replaced) {
        EXPECT_EQ(message, "");
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "a file in its place";
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "bits from no regular file";
        SettingsStore reader(path);
        reader.load();
        EXPECT_EQ(reader.getProperty("volume"), TemplateSettingsManager::Value(4));
    } else {
        EXPECT_NE(message.find(orvel_test::odd_file_refusal(kind).message()), std::string::npos) << message;
        EXPECT_EQ(fs::symlink_status(path).type(), orvel_test::odd_file_type(kind));
    }
    // What a link led to stays, whatever became of the link.
    if (orvel_test::odd_file_is_link(kind) && kind != OddFile::DeviceLink) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(target)));
    }
    if (orvel_test::odd_file_is_folder(kind)) {
        EXPECT_TRUE(fs::is_directory(path));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserFolderOddFileTest, ::testing::ValuesIn(orvel_test::every_odd_file_case(USER_FILES)),
                         [](const auto& info) { return orvel_test::odd_file_case_name(info.param); });

// The bits of a regular file are kept through a link, which the save writes through; a device's (0666 for /dev/zero)
// are not taken.
TEST(UserFolderSettingsModeTest, ANewFileTakesItsBitsOnlyFromARegularFile)
{
    orvel_test::ScratchFolder scratch;
    const fs::path real = scratch.write_file("elsewhere.bin", "{}");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, scratch / "settings.bin");
    fs::create_symlink("/dev/zero", scratch / "zero.bin");

    SettingsStore linked(scratch / "settings.bin");
    linked.setProperty("volume", 4, true, false);
    linked.save();
    SettingsStore device(scratch / "zero.bin");
    device.setProperty("volume", 4, true, false);
    device.save();

    struct stat info {};
    ASSERT_EQ(::stat((scratch / "settings.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::lstat((scratch / "zero.bin").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_TRUE(fs::is_symlink(scratch / "settings.bin"));
    EXPECT_NE(orvel_test::ScratchFolder::read_file(real), "{}");
}

}   // namespace
