#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/client_runtime/support/CapturedStdout.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/api/system_name.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

using orvel_test::CapturedStdout;
using namespace corvane::orvel_eye_tracker;
namespace fs = std::filesystem;
using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;

namespace {

std::string variant_json(const std::string& extra = "", const std::string& version = "4")
{
    return R"({"schema_version": )" + version + R"(, "comms1_endpoint": "/c1", "comms1_alt_endpoint": "tcp://a:1",
        "comms2_endpoint": "/c2", "comms2_alt_endpoint": "tcp://a:2", "force_alt_endpoints": false)" + extra + "}";
}

SdkContract sample_contract()
{
    SdkContract c;
    c.comms1_endpoint = "/home/zoë/.local/share/Orvel Eye Zevarez/comms1";
    c.comms1_alt_endpoint = "tcp://127.0.0.1:5561";
    c.comms2_endpoint = "/home/zoë/.local/share/Orvel Eye Zevarez/comms2";
    c.comms2_alt_endpoint = "tcp://127.0.0.1:5562";
    c.launch_methods = {
        {SdkLaunchMethodKind::EXECUTABLE, "/opt/orvel/OrvelEyeTracker", {"--minimized", "", "a \"quoted\"\targ"}},
        {SdkLaunchMethodKind::URI, "orveleyetracker://start", {}},
        {SdkLaunchMethodKind::APP_BUNDLE, "/Applications/Orvel Eye Zevarez.app", {}},
    };
    c.runtime_variants = {
        {"linux", "x86_64", "glibc", "/opt/orvel/lib/日本/liborvel_eye_tracker_client_runtime.so"},
        {"windows", "x86_64", "msvc", "C:\\Orvel\\runtime.dll"},
    };
    return c;
}

class SdkContractTest : public orvel_test::ScratchHomeTest {
protected:
    SdkContractTest() { testing_api::set_system_name("Linux"); }
    ~SdkContractTest() override { testing_api::set_system_name(std::nullopt); }

    // The application's user folder, which it writes the contract in.
    fs::path user_folder() const { return home() / ".local/share/Orvel Eye Zevarez"; }
    fs::path user_contract() const { return user_folder() / "orv_comms.json"; }

    std::vector<std::string> folder_entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}   // namespace

struct ReaderCase {
    const char* name;
    std::string text;
    std::function<void(const std::optional<SdkContract>&)> check;
    const char* refused = nullptr;   // why the file is told as not used; none: read silently
};
class SdkContractReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SdkContractReaderTest, ReadsTolerantly)
{
    ScratchFolder folder;
    const fs::path file = folder.write_file("orv_comms.json", GetParam().text);
    ScopedEnv comms("ORV_COMMS_FILE", file.string());
    CapturedStdout out;
    GetParam().check(read_sdk_contract());
    GetParam().check(read_sdk_contract());   // a retry on the same file is not told again
    const std::string text = out.text();
    if (GetParam().refused == nullptr) {
        EXPECT_EQ(text, "");
        return;
    }
    EXPECT_NE(text.find("): SDK contract: " + file.string() + " not used: " + GetParam().refused + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

const auto NONE = [](const std::optional<SdkContract>& c) { EXPECT_FALSE(c.has_value()); };
constexpr const char* NOT_JSON = "not JSON";
constexpr const char* NO_VARIANT = "no schema version 4 variant with every endpoint";

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractReaderTest, ::testing::Values(
    ReaderCase{"Complete", R"({"schema_variants": [)" + variant_json() + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   EXPECT_EQ(c->schema_version, 4);
                   EXPECT_EQ(c->comms1_endpoint, "/c1");
                   EXPECT_EQ(c->comms2_alt_endpoint, "tcp://a:2");
                   EXPECT_FALSE(c->force_alt_endpoints);
                   EXPECT_TRUE(c->launch_methods.empty());
                   EXPECT_TRUE(c->runtime_variants.empty());
               }},
    ReaderCase{"NotJson", "{\"schema_variants\": [", NONE, NOT_JSON},
    ReaderCase{"Empty", "", NONE, NOT_JSON},
    ReaderCase{"RootNotObject", "[1, 2]", NONE, NO_VARIANT},
    ReaderCase{"VariantsNotArray", R"({"schema_variants": {}})", NONE, NO_VARIANT},
    ReaderCase{"SchemaThree", R"({"schema_variants": [)" + variant_json("", "3") + "]}", NONE, NO_VARIANT},
    ReaderCase{"SchemaFourPointZero", R"({"schema_variants": [)" + variant_json("", "4.0") + "]}", NONE, NO_VARIANT},
    ReaderCase{"SchemaAsText", R"({"schema_variants": [)" + variant_json("", "\"4\"") + "]}", NONE, NO_VARIANT},
    ReaderCase{"CommentsAreNotJson", "// note\n{\"schema_variants\": [" + variant_json() + "]}", NONE, NOT_JSON},
    ReaderCase{"FirstOfTwoCompleteWins",
               R"({"schema_variants": [)" + variant_json(R"(, "launch": {"methods": [{"kind": "uri", "target": "first:x"}]})")
                   + "," + variant_json(R"(, "launch": {"methods": [{"kind": "uri", "target": "second:x"}]})") + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   ASSERT_EQ(c->launch_methods.size(), 1u);
                   EXPECT_EQ(c->launch_methods[0].target, "first:x");
               }},
    ReaderCase{"EmptyAltEndpointPassedOver",
               R"({"schema_variants": [{"schema_version": 4, "comms1_endpoint": "/bad", "comms1_alt_endpoint": "x",
                   "comms2_endpoint": "/c2", "comms2_alt_endpoint": "", "force_alt_endpoints": false},)"
                   + variant_json() + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   EXPECT_EQ(c->comms1_endpoint, "/c1");
               }},
    ReaderCase{"FlagAsTextPassedOver",
               R"({"schema_variants": [{"schema_version": 4, "comms1_endpoint": "/bad", "comms1_alt_endpoint": "x",
                   "comms2_endpoint": "/c2", "comms2_alt_endpoint": "y", "force_alt_endpoints": "true"},)"
                   + variant_json() + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   EXPECT_EQ(c->comms1_endpoint, "/c1");
               }},
    ReaderCase{"NonObjectVariantPassedOver", R"({"schema_variants": [7, null, )" + variant_json() + "]}",
               [](const auto& c) { EXPECT_TRUE(c); }},
    ReaderCase{"LaunchMethods",
               R"({"schema_variants": [)" + variant_json(R"(, "launch": {"methods": [
                   {"kind": "URI", "target": "upper:case"},
                   {"kind": "executable", "target": "/bin/app", "argv": ["a", 1, ""]},
                   {"kind": "uri", "target": ""},
                   "not an object",
                   {"kind": "app_bundle", "target": "/A.app", "argv": "not a list"}]})") + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   ASSERT_EQ(c->launch_methods.size(), 2u);
                   EXPECT_EQ(c->launch_methods[0],
                             (SdkLaunchMethod{SdkLaunchMethodKind::EXECUTABLE, "/bin/app", {"a", ""}}));
                   EXPECT_EQ(c->launch_methods[1], (SdkLaunchMethod{SdkLaunchMethodKind::APP_BUNDLE, "/A.app", {}}));
               }},
    ReaderCase{"MalformedLaunchKeepsVariant",
               R"({"schema_variants": [)" + variant_json(R"(, "launch": {"methods": 5})") + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   EXPECT_TRUE(c->launch_methods.empty());
               }},
    ReaderCase{"RuntimeVariants",
               R"({"schema_variants": [)" + variant_json() + R"(], "runtime": {"variants": [
                   {"os": "linux", "arch": "x86_64", "crt": "glibc", "path": "/lib.so"},
                   {"os": "linux", "arch": "x86_64", "path": "/no-crt.so"},
                   {"os": "mac", "arch": "arm64", "crt": "", "path": "/empty-crt.so"}]}})",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   ASSERT_EQ(c->runtime_variants.size(), 1u);
                   EXPECT_EQ(c->runtime_variants[0], (SdkRuntimeVariant{"linux", "x86_64", "glibc", "/lib.so"}));
               }},
    ReaderCase{"StrayTextAfterValueIgnored", R"({"schema_variants": [)" + variant_json() + "]} trailing }{ garbage",
               [](const auto& c) { EXPECT_TRUE(c); }},
    ReaderCase{"ForcedAlternatives", R"({"schema_variants": [)" + variant_json().replace(
                   variant_json().find("false"), 5, "true") + "]}",
               [](const auto& c) {
                   ASSERT_TRUE(c);
                   EXPECT_TRUE(c->force_alt_endpoints);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkContractTest, RuntimeVariantsAloneAndOnFailure)
{
    const fs::path file = _scratch.write_file("c.json", R"({"runtime": {"variants": [
        {"os": "a", "arch": "b", "crt": "c", "path": "d"}]}})");
    ScopedEnv comms("ORV_COMMS_FILE", file.string());
    ASSERT_EQ(read_sdk_runtime_variants().size(), 1u);
    EXPECT_FALSE(read_sdk_contract());
    _scratch.write_file("c.json", "{");
    EXPECT_TRUE(read_sdk_runtime_variants().empty());
}

struct FolderCase {
    const char* name;
    const char* system;
    std::optional<std::string> home;
    std::string want;
};
class SdkContractFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SdkContractFolderTest, PerUserFolderBySystemName)
{
    ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(get_orvel_local_app_data_dir_for_system(GetParam().system), fs::path(GetParam().want));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractFolderTest, ::testing::Values(
    FolderCase{"Darwin", "Darwin", "/Users/zoe", "/Users/zoe/Library/Application Support/Orvel Eye Zevarez"},
    FolderCase{"Linux", "Linux", "/home/zoe", "/home/zoe/.local/share/Orvel Eye Zevarez"},
    FolderCase{"DarwinEmptyHome", "Darwin", "", ""},
    FolderCase{"LinuxEmptyHome", "Linux", "", ""},
    FolderCase{"LinuxNoHome", "Linux", std::nullopt, ""},
    FolderCase{"LinuxRelativeHome", "Linux", "relative/home", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkContractTest, ContractPathPrefersNonEmptyOverride)
{
    {
        ScopedEnv comms("ORV_COMMS_FILE", "/elsewhere/x.json");
        EXPECT_EQ(get_sdk_contract_file_path(), fs::path("/elsewhere/x.json"));
    }
    ScopedEnv comms("ORV_COMMS_FILE", "");
    EXPECT_EQ(get_sdk_contract_file_path(), user_contract());
}

TEST_F(SdkContractTest, ReaderUsesOverrideWhileWriterWritesUserFile)
{
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    SdkContract other = sample_contract();
    other.comms1_endpoint = "/override";
    const fs::path override_file = _scratch.write_file("override/orv_comms.json", serialize_sdk_contract(other));
    ScopedEnv comms("ORV_COMMS_FILE", override_file.string());
    ASSERT_TRUE(read_sdk_contract());
    EXPECT_EQ(read_sdk_contract()->comms1_endpoint, "/override");
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    EXPECT_EQ(ScratchFolder::read_file(override_file), serialize_sdk_contract(other));
    ScopedEnv no_override("ORV_COMMS_FILE", std::nullopt);
    EXPECT_EQ(read_sdk_contract(), sample_contract());
}

// A game without a home finds no contract; the application's writer is given its user folder and needs none.
TEST_F(SdkContractTest, NoHomeMeansNoPath)
{
    ScopedEnv home("HOME", std::nullopt);
    ScopedEnv comms("ORV_COMMS_FILE", std::nullopt);
    EXPECT_FALSE(read_sdk_contract());
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    EXPECT_EQ(parse_sdk_contract(ScratchFolder::read_file(user_contract())), sample_contract());
    EXPECT_FALSE(read_sdk_contract());
}

// No contract is written relative to the working folder: a folder that is no absolute path is refused, and said.
TEST_F(SdkContractTest, AWriterFolderThatIsNoAbsolutePathIsRefused)
{
    const fs::path working = home() / "working";
    fs::create_directories(working);
    const orvel_test::ScopedWorkingFolder in(working);
    for (const fs::path& folder : {fs::path(), fs::path("relative/folder")}) {
        CapturedStdout out;
        EXPECT_FALSE(write_sdk_contract(folder, sample_contract())) << folder;
        EXPECT_NE(out.text().find("ERROR:  ("), std::string::npos);
        EXPECT_NE(out.text().find("): SDK contract path could not be resolved\n"), std::string::npos) << out.text();
    }
    EXPECT_TRUE(fs::is_empty(working));
}

TEST_F(SdkContractTest, WriterMatchesGoldenFileAndPython)
{
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    const std::string written = ScratchFolder::read_file(user_contract());
    EXPECT_EQ(written, ScratchFolder::read_file(ORV_TEST_GOLDEN_DIR "/sdk_contract.json"));

    const auto python = orvel_test::run_child(
        "python3", {"-c", "import json,sys; o=json.load(open(sys.argv[1], encoding='utf-8')); "
                          "sys.stdout.buffer.write(json.dumps(o, indent=2, sort_keys=True, ensure_ascii=False)"
                          ".encode('utf-8'))",
                    user_contract().string()});
    ASSERT_EQ(python.exit_code, 0) << python.err;
    EXPECT_EQ(python.out, written);
    EXPECT_EQ(read_sdk_contract(), sample_contract());
}

TEST_F(SdkContractTest, WriterLeavesOutEmptyRuntimeAndArguments)
{
    SdkContract contract = sample_contract();
    contract.runtime_variants.clear();
    contract.launch_methods = {{SdkLaunchMethodKind::URI, "orveleyetracker:x", {}}};
    contract.schema_version = 9;   // always written as 4
    ASSERT_TRUE(write_sdk_contract(user_folder(), contract));
    const auto root = nlohmann::json::parse(ScratchFolder::read_file(user_contract()));
    EXPECT_FALSE(root.contains("runtime"));
    const auto& method = root["schema_variants"][0]["launch"]["methods"][0];
    EXPECT_FALSE(method.contains("argv"));
    EXPECT_EQ(root["schema_variants"][0]["schema_version"], 4);
    contract.launch_methods.clear();
    ASSERT_TRUE(write_sdk_contract(user_folder(), contract));
    EXPECT_EQ(nlohmann::json::parse(ScratchFolder::read_file(user_contract()))["schema_variants"][0]["launch"],
              nlohmann::json::parse(R"({"methods": []})"));
}

TEST_F(SdkContractTest, WrittenFileIsOwnerOnlyInOwnerOnlyFolders)
{
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    struct stat info {};
    ASSERT_EQ(::stat(user_contract().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(user_contract().parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(folder_entries(user_contract().parent_path()), std::vector<std::string>{"orv_comms.json"});
}

class SdkContractMaskTest : public SdkContractTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(SdkContractMaskTest, WrittenFileIsOwnerOnlyWhateverTheMask)
{
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));   // the folder, made under the usual mask
    const mode_t found = ::umask(GetParam());
    const bool written = write_sdk_contract(user_folder(), sample_contract());
    ::umask(found);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat(user_contract().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(folder_entries(user_contract().parent_path()), std::vector<std::string>{"orv_comms.json"});
}

INSTANTIATE_TEST_SUITE_P(Masks, SdkContractMaskTest, ::testing::Values(0777, 0277, 0177, 0077, 0022, 0000));

TEST_F(SdkContractTest, InvalidUtf8ThrowsAndLeavesTarget)
{
    ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    const std::string before = ScratchFolder::read_file(user_contract());
    SdkContract bad = sample_contract();
    bad.comms1_endpoint = "/bad\xff";
    EXPECT_THROW(write_sdk_contract(user_folder(), bad), nlohmann::json::type_error);
    EXPECT_EQ(ScratchFolder::read_file(user_contract()), before);
    EXPECT_EQ(folder_entries(user_contract().parent_path()), std::vector<std::string>{"orv_comms.json"});
}

TEST_F(SdkContractTest, LinkAtTemporaryNameIsNotFollowed)
{
    const fs::path folder = user_contract().parent_path();
    fs::create_directories(folder);
    const fs::path victim = _scratch.write_file("victim.txt", "precious");
    fs::create_symlink(victim, folder / "orv_comms.json.tmp");
    fs::create_symlink(victim, folder / "orv_comms.json.tmp.taken");
    SdkContractFileOps ops = SdkContractFileOps::system();
    int calls = 0;
    ops.temporary_suffix = [&calls] { return ++calls == 1 ? std::string("taken") : std::string("fresh"); };
    ASSERT_TRUE(write_sdk_contract_to(user_contract(), sample_contract(), ops));
    EXPECT_EQ(ScratchFolder::read_file(victim), "precious");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(read_sdk_contract(), sample_contract());
}

// A name beside the contract: the temporary of a write the application was killed in goes at the next write; what
// only looks like one (a game's marker among them) and a link of that form stay.
struct LeftoverCase {
    const char* name;
    const char* planted;
    bool removed;
    bool as_link = false;
};
class SdkContractLeftoverTest : public SdkContractTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(SdkContractLeftoverTest, OnlyAKilledWritesTemporaryIsRemoved)
{
    const fs::path folder = user_contract().parent_path();
    fs::create_directories(folder);
    const fs::path planted = folder / GetParam().planted;
    const fs::path aim = _scratch.write_file("aim.txt", "precious");
    if (GetParam().as_link)
        fs::create_symlink(aim, planted);
    else
        std::ofstream(planted) << "{\"schema_variants\": [";   // cut short
    ASSERT_TRUE(write_sdk_contract_to(user_contract(), sample_contract(), SdkContractFileOps::system()));
    EXPECT_EQ(fs::exists(fs::symlink_status(planted)), !GetParam().removed);
    EXPECT_EQ(ScratchFolder::read_file(aim), "precious");
    EXPECT_EQ(read_sdk_contract(), sample_contract());
    std::vector<std::string> expected{"orv_comms.json"};
    if (!GetParam().removed)
        expected.emplace_back(GetParam().planted);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder_entries(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractLeftoverTest, ::testing::Values(
    LeftoverCase{"KilledWrite", "orv_comms.json.tmp.99m6gjka6xgl", true},
    LeftoverCase{"ElevenCharacters", "orv_comms.json.tmp.99m6gjka6xg", false},
    LeftoverCase{"ThirteenCharacters", "orv_comms.json.tmp.99m6gjka6xgla", false},
    LeftoverCase{"CapitalLetters", "orv_comms.json.tmp.99M6GJKA6XGL", false},
    LeftoverCase{"AnotherFilesTemporary", "orv_comms.jsom.tmp.99m6gjka6xgl", false},
    LeftoverCase{"GamesMarkerTemporary", "client_marker.bin.tmp.4242.0", false},
    LeftoverCase{"LinkOfThatForm", "orv_comms.json.tmp.99m6gjka6xgl", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the line names: the folder in its text, or the temporary file (its name is random) and the target after it.
enum class Names { TheFolder, TheTemporary, TheTemporaryAndTheTarget };

struct FaultCase {
    const char* name;
    std::function<void(SdkContractFileOps&)> fail;
    const char* line;
    Names names;
    const char* cause;
};
class SdkContractWriterFaultTest : public SdkContractTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SdkContractWriterFaultTest, FailedStepKeepsOldTargetAndNoTemporary)
{
    SdkContract old_contract = sample_contract();
    old_contract.comms1_endpoint = "/old";
    ASSERT_TRUE(write_sdk_contract(user_folder(), old_contract));
    const std::string before = ScratchFolder::read_file(user_contract());

    SdkContractFileOps ops = SdkContractFileOps::system();
    GetParam().fail(ops);
    CapturedStdout out;
    EXPECT_FALSE(write_sdk_contract_to(user_contract(), sample_contract(), ops));
    const std::string temporary = user_contract().string() + ".tmp.";
    const std::string named = GetParam().names == Names::TheFolder ? GetParam().line : GetParam().line + temporary;
    EXPECT_NE(out.text().find(named), std::string::npos) << out.text();
    if (GetParam().names == Names::TheTemporaryAndTheTarget) {
        EXPECT_NE(out.text().find(" to " + user_contract().string() + " failed: "), std::string::npos) << out.text();
    }
    EXPECT_NE(out.text().find(GetParam().cause), std::string::npos) << out.text();
    EXPECT_EQ(ScratchFolder::read_file(user_contract()), before);
    EXPECT_EQ(folder_entries(user_contract().parent_path()), std::vector<std::string>{"orv_comms.json"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractWriterFaultTest, ::testing::Values(
    FaultCase{"Folder",
              [](SdkContractFileOps& ops) { ops.mkdir = [](const char*, mode_t) { errno = EACCES; return -1; }; },
              "SDK contract: failed to create parent directory /: ", Names::TheFolder, "Permission denied"},
    FaultCase{"Open",
              [](SdkContractFileOps& ops) { ops.open = [](const char*, int, mode_t) { errno = EACCES; return -1; }; },
              "SDK contract: failed to open temp file ", Names::TheTemporary, " for writing: Permission denied"},
    FaultCase{"Write",
              [](SdkContractFileOps& ops) {
                  ops.write = [](int fd, const void* data, size_t size) {
                      ::write(fd, data, size / 2);   // a partial file, then the disk fills
                      errno = ENOSPC;
                      return ssize_t(-1);
                  };
              },
              "SDK contract: write failed for ", Names::TheTemporary, ": No space left on device"},
    FaultCase{"ShortWrite",
              [](SdkContractFileOps& ops) { ops.write = [](int, const void*, size_t) { return ssize_t(0); }; },
              "SDK contract: write failed for ", Names::TheTemporary, ": Input/output error"},
    FaultCase{"Sync", [](SdkContractFileOps& ops) { ops.fsync = [](int) { errno = EIO; return -1; }; },
              "SDK contract: write failed for ", Names::TheTemporary, ": Input/output error"},
    FaultCase{"Close",
              [](SdkContractFileOps& ops) {
                  ops.close = [](int fd) {
                      ::close(fd);
                      errno = EIO;
                      return -1;
                  };
              },
              "SDK contract: write failed for ", Names::TheTemporary, ": Input/output error"},
    FaultCase{"Rename",
              [](SdkContractFileOps& ops) { ops.rename = [](const char*, const char*) { errno = EXDEV; return -1; }; },
              "SDK contract: rename of ", Names::TheTemporaryAndTheTarget, "failed: Invalid cross-device link"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a game reads from the user folder: a FIFO, a socket, a device or a folder at orv_comms.json, or a link to
// one, reads as no contract at once, and is left as it was.
class SdkContractOddFileTest : public SdkContractTest, public ::testing::WithParamInterface<orvel_test::OddFile> {};

// The kind a reader names: the plain one follows a link, the launcher's takes the link itself.
const char* odd_file_kind_named(orvel_test::OddFile kind, bool follows_links)
{
    using orvel_test::OddFile;
    if (!follows_links && orvel_test::odd_file_is_link(kind))
        return "a link";
    switch (kind) {
    case OddFile::Folder:
    case OddFile::FolderLink: return "a folder";
    case OddFile::Fifo:
    case OddFile::FifoLink: return "a FIFO";
    case OddFile::DeviceLink: return "a device";
    default: return "a socket";
    }
}

TEST_P(SdkContractOddFileTest, ReadsAsNoContractWithoutWaiting)
{
    fs::create_directories(user_contract().parent_path());
    orvel_test::make_odd_file(user_contract(), GetParam());
    ScopedEnv no_override("ORV_COMMS_FILE", std::nullopt);

    CapturedStdout out;
    for (int retry = 0; retry < 2; ++retry) {
        EXPECT_EQ(read_sdk_contract(), std::nullopt);
        EXPECT_TRUE(read_sdk_runtime_variants().empty());
        EXPECT_EQ(read_trusted_sdk_contract(::geteuid()), std::nullopt);
    }
    EXPECT_EQ(fs::symlink_status(user_contract()).type() == fs::file_type::symlink,
              orvel_test::odd_file_is_link(GetParam()));
    EXPECT_FALSE(fs::is_regular_file(user_contract()));

    // One line for each reader, not one per retry.
    const std::string text = out.text();
    const std::string named = "): SDK contract: " + user_contract().string() + " not used";
    EXPECT_NE(text.find(named + ": not a regular file but " + odd_file_kind_named(GetParam(), true) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(named + " to launch: not a regular file but " + odd_file_kind_named(GetParam(), false) + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractOddFileTest, ::testing::ValuesIn(orvel_test::EVERY_ODD_FILE),
                         [](const auto& info) { return std::string(orvel_test::odd_file_name(info.param)); });

// A refused contract is told once while what stands there stays the same: again when the file changes (its content,
// time, mode or kind), and again after a usable contract stood there between.
struct RefusalCase {
    const char* name;
    bool launcher;                                       // read_trusted_sdk_contract, else read_sdk_contract
    uid_t owner_offset;                                  // the launcher's owner while refused, from the effective uid
    std::function<void(const fs::path&)> spoil;          // on a usable contract
    std::function<void(const fs::path&)> change;         // on the spoiled one, still refused
    const char* why;                                     // the start of the reason told
};
class SdkContractRefusalTest : public SdkContractTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    std::optional<SdkContract> read(bool refused_owner) const
    {
        if (!GetParam().launcher)
            return read_sdk_contract();
        return read_trusted_sdk_contract(::geteuid() + (refused_owner ? GetParam().owner_offset : 0));
    }
    void write_usable() const
    {
        fs::remove_all(user_contract());
        ASSERT_TRUE(write_sdk_contract(user_folder(), sample_contract()));
    }
};

TEST_P(SdkContractRefusalTest, ToldOncePerChangeOfWhatStandsThere)
{
    ScopedEnv no_override("ORV_COMMS_FILE", std::nullopt);
    const std::string line = "): SDK contract: " + user_contract().string()
                             + (GetParam().launcher ? " not used to launch: " : " not used: ") + GetParam().why;
    const auto lines = [&line](const std::string& text) {
        size_t count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++count;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(count)) << text;
        return count;
    };
    write_usable();
    GetParam().spoil(user_contract());
    CapturedStdout out;
    EXPECT_FALSE(read(true));
    EXPECT_FALSE(read(true));
    EXPECT_EQ(lines(out.text()), 1u);

    GetParam().change(user_contract());
    EXPECT_FALSE(read(true));
    EXPECT_FALSE(read(true));
    EXPECT_EQ(lines(out.text()), 2u);

    write_usable();
    EXPECT_TRUE(read(false));
    GetParam().spoil(user_contract());
    EXPECT_FALSE(read(true));
    EXPECT_EQ(lines(out.text()), 3u);
}

void rewrite(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::trunc) << text;
}

void set_time_back(const fs::path& path)
{
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractRefusalTest, ::testing::Values(
    RefusalCase{"Garbage", false, 0, [](const fs::path& p) { rewrite(p, "garbage"); },
                [](const fs::path& p) { rewrite(p, "more garbage"); }, "not JSON"},
    RefusalCase{"NoUsableVariant", false, 0, [](const fs::path& p) { rewrite(p, R"({"schema_variants": []})"); },
                set_time_back, "no schema version 4 variant with every endpoint"},
    RefusalCase{"Folder", false, 0,
                [](const fs::path& p) {
                    fs::remove(p);
                    fs::create_directory(p);
                    ::chmod(p.c_str(), 0755);
                },
                [](const fs::path& p) { ::chmod(p.c_str(), 0700); }, "not a regular file but a folder"},
    RefusalCase{"FolderBecomesFifo", false, 0,
                [](const fs::path& p) {
                    fs::remove(p);
                    fs::create_directory(p);
                },
                [](const fs::path& p) {
                    fs::remove(p);
                    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                },
                "not a regular file but a "},
    RefusalCase{"Garbage", true, 0, [](const fs::path& p) { rewrite(p, "garbage"); }, set_time_back, "not JSON"},
    RefusalCase{"WritableByGroup", true, 0, [](const fs::path& p) { ::chmod(p.c_str(), 0660); },
                [](const fs::path& p) { ::chmod(p.c_str(), 0620); }, "writable by group or others (mode 06"},
    RefusalCase{"OwnedByAnotherUser", true, 1, [](const fs::path&) {}, set_time_back, "owned by uid "},
    RefusalCase{"ReachedThroughLink", true, 0,
                [](const fs::path& p) {
                    fs::rename(p, p.string() + ".real");
                    fs::create_symlink(p.string() + ".real", p);
                },
                [](const fs::path& p) {
                    fs::remove(p);
                    fs::create_symlink(p.string() + ".other", p);
                },
                "not a regular file but a link"}),
    [](const auto& info) { return std::string(info.param.launcher ? "Launcher" : "Reader") + info.param.name; });

struct LateReadCase {
    const char* name;
    const char* mode;
    long told;   // "not used" lines in all
};
class SdkContractLateReadTest : public ::testing::TestWithParam<LateReadCase> {};

TEST_P(SdkContractLateReadTest, ReadsWhileTheProcessExits)
{
    // The request thread reads the contract about once a second until the handle goes, also while a game's exit
    // handlers run after static destruction has begun: the refusal logs must still be there.
    ScratchFolder folder;
    const fs::path file = folder.path() / "orv_comms.json";
    const orvel_test::ChildResult result = orvel_test::run_child(
        ORV_LATE_CONTRACT_READER_APP, {GetParam().mode}, {.environment = {{"ORV_COMMS_FILE", file.string()}}});
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("read during exit\n"), std::string::npos) << result.out << result.err;
    long told = 0;
    for (auto at = result.out.find(" not used: "); at != std::string::npos; at = result.out.find(" not used: ", at + 1))
        ++told;
    EXPECT_EQ(told, GetParam().told) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkContractLateReadTest, ::testing::Values(
    LateReadCase{"RefusedSameFile", "same", 1},
    LateReadCase{"RefusedChangedFile", "changed", 2},
    LateReadCase{"NoneThereForgets", "gone", 2}),
    [](const auto& info) { return std::string(info.param.name); });
