#include "Hushlens/Backend/game_connection_runtime_assets.h"

#include <chrono>
#include <functional>
#include <thread>

#include <sodium.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Hushlens/Runtime/PackageTree.h"
#include "tests/Hushlens/Backend/WineFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchLocale.h"

namespace {

namespace fs = std::filesystem;
using Manager = GameConnectionRuntimeAssetsManager;

std::string _sha256(const std::string& bytes)
{
    EXPECT_GE(sodium_init(), 0);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string out;
    for (unsigned char byte : digest) {
        static constexpr char DIGITS[] = "0123456789abcdef";
        out += DIGITS[byte >> 4];
        out += DIGITS[byte & 15];
    }
    return out;
}

const std::vector<std::string> REPOSITORY_PATHS = {"bin/NPClient.dll", "bin/NPClient64.dll", "bin/TrackIR.exe",
                                                   "settings/facetracknoir supported games.csv"};

void _set_mtime(const fs::path& path, long seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

long _mtime(const fs::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim.tv_sec;
}

// Polls what another thread makes true; false when it has not within the bound.
bool _eventually(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 500; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

}   // namespace

// A scratch user folder and package (a source run below CORE_INSTALL_ROOT_PATH) and a local repository server.
class GameConnectionRuntimeAssetsManagerTest : public wine_test::WineTest
{
protected:
    GameConnectionRuntimeAssetsManagerTest()
        : _core("CORE_INSTALL_ROOT_PATH", (home() / "pkg" / "core").string())
        , _server([this](const orvel_test::HttpRequest& request) { return _answer(request); })
    {
        for (const std::string& path : REPOSITORY_PATHS) {
            _files[path] = "contents of " + path;
            _digests[path] = _sha256(_files[path]);
        }
    }

    Manager::Options options() const
    {
        Manager::Options result;
        result.raw_base_url = _server.url("/opentrack/opentrack/rev/");
        result.digests = _digests;
        result.start_worker = false;
        return result;
    }

    // Every packaged file of a complete package.
    void make_package(bool with_mt = true) const
    {
        write(PackageTree::get_wine_optimized_modules_dir() / "NPClient64.dll", "optimized");
        write(PackageTree::get_custom_opentrack_executable_path(), "opentrack");
        write(PackageTree::get_orvel_sdk_native_runtime_source_path(), "native");
        write(PackageTree::get_orvel_sdk_windows_runtime_source_path("md"), "md");
        if (with_mt)
            write(PackageTree::get_orvel_sdk_windows_runtime_source_path("mt"), "mt");
    }

    std::vector<std::string> targets() const
    {
        std::vector<std::string> out;
        for (const auto& request : _server.requests())
            out.push_back(request.target);
        return out;
    }

    fs::path compat() const { return user_folder() / "interop" / "compatibility" / "opentrack"; }

    orvel_test::HttpResponse _answer(const orvel_test::HttpRequest& request)
    {
        std::lock_guard held(_answers_lock);
        const std::string prefix = "/opentrack/opentrack/rev/";
        std::string path = request.target.substr(prefix.size());
        for (std::size_t at; (at = path.find("%20")) != std::string::npos;)
            path.replace(at, 3, " ");
        if (_missing.count(path) > 0)
            return orvel_test::HttpResponse{404, "Not Found", {}, "no"};
        if (_silent)
            return orvel_test::HttpResponse{200, "OK", {}, "", true};
        const auto found = _files.find(path);
        if (found == _files.end())
            return orvel_test::HttpResponse{404, "Not Found", {}, "no"};
        return orvel_test::HttpResponse{200, "OK", {}, found->second};
    }

    orvel_test::ScopedEnv _core;
    std::mutex _answers_lock;   // guards the three below
    std::map<std::string, std::string> _files;
    std::set<std::string> _missing;
    bool _silent = false;
    RuntimeAssetDigests _digests;
    orvel_test::LocalHttpServer _server;
};

// --- Layout ---------------------------------------------------------------------------------------------------------

TEST_F(GameConnectionRuntimeAssetsManagerTest, LaysItsFoldersOutInTheUserFolder)
{
    Manager manager(options());
    EXPECT_EQ(manager.optimized_npclient_modules_path(), user_folder() / "interop" / "optimized" / "opentrack" / "modules");
    EXPECT_EQ(manager.compatibility_opentrack_path(), compat());
    EXPECT_EQ(manager.compatibility_npclient_modules_path(), compat() / "modules");
    EXPECT_EQ(manager.native_orvel_sdk_runtime_path(),
              user_folder() / "interop" / "orvel_sdk_runtime" / "linux64" / "liborvel_eye_tracker_client_runtime.so");
    EXPECT_EQ(manager.windows_orvel_sdk_runtime_path("mt"),
              user_folder() / "interop" / "orvel_sdk_runtime" / "win64" / "orvel_eye_tracker_client_runtime_MT.dll");
    EXPECT_FALSE(fs::exists(user_folder() / "interop"));
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, NamesTheFourWindowsCompatibilityFilesInOrder)
{
    const fs::path base = "/opt/opentrack";
    const std::vector<fs::path> expected = {base / "modules" / "NPClient.dll", base / "modules" / "NPClient64.dll",
                                            base / "modules" / "TrackIR.exe",
                                            base / "doc" / "settings" / "facetracknoir supported games.csv"};
    EXPECT_EQ(Manager::windows_compatibility_runtime_file_paths(base), expected);
    EXPECT_EQ(Manager::windows_opentrack_modules_path(base), base / "modules");
}

struct ZDriveCase {
    const char* name;
    const char* host;
    const char* wine;
};

class RuntimeAssetsZDriveTest : public ::testing::TestWithParam<ZDriveCase>
{
};

TEST_P(RuntimeAssetsZDriveTest, ShowsTheHostPathOnDriveZ)
{
    EXPECT_EQ(_host_path_to_wine_z_drive(GetParam().host), GetParam().wine);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeAssetsZDriveTest, ::testing::Values(
    ZDriveCase{"File", "/opt/games/lib/x.dll", "Z:\\opt\\games\\lib\\x.dll"},
    ZDriveCase{"Root", "/", "Z:\\"},
    ZDriveCase{"TwoLeadingSlashes", "//srv/a", "Z:\\srv\\a"},
    ZDriveCase{"Relative", "a/b", "Z:\\a\\b"},
    ZDriveCase{"Blanks", "/Application Support/x y", "Z:\\Application Support\\x y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuntimeAssetsUriTest, BlanksBecomePercentTwentyAndEscapesStay)
{
    const auto requotes = [](const char* where) {
        EXPECT_EQ(_requote_uri("https://h/settings/facetracknoir supported games.csv"),
                  "https://h/settings/facetracknoir%20supported%20games.csv")
            << where;
        EXPECT_EQ(_requote_uri("https://h/a%20b?x=1&y=%zz"), "https://h/a%20b?x=1&y=%25zz") << where;
        EXPECT_EQ(_requote_uri("https://h/caf\xC3\xA9"), "https://h/caf%C3%A9") << where;
    };
    requotes("");
    // A single-byte locale's C library calls the high bytes letters.
    const orvel_test::ScratchLocale latin1("de_DE", "ISO-8859-1");
    if (latin1.failure())
        GTEST_SKIP() << *latin1.failure();
    requotes(" under a Latin-1 locale");
}

TEST(RuntimeAssetsPlatformTest, UnknownTagsAreRefused)
{
    EXPECT_EQ(Manager::_runtime_arches_from_platform_tag("macos"), (std::vector<std::string>{"x86_64", "arm64"}));
    EXPECT_EQ(Manager::_runtime_os_from_platform_tag("linux64"), "linux");
    try {
        Manager::_runtime_os_from_platform_tag("beos");
        FAIL();
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported Orvel SDK runtime platform tag: beos");
    }
}

// --- Legacy migration -----------------------------------------------------------------------------------------------

TEST_F(GameConnectionRuntimeAssetsManagerTest, ALegacyFolderIsCopiedOnceThenBothLegacyFoldersGo)
{
    write(user_folder() / "opentrack" / "modules" / "NPClient.dll", "old");
    _set_mtime(user_folder() / "opentrack" / "modules" / "NPClient.dll", 1000000000);
    write(user_folder() / "compat" / "x", "x");
    Manager manager(options());
    manager._migrate_legacy_interop_layout_if_needed();
    EXPECT_EQ(read(compat() / "modules" / "NPClient.dll"), "old");
    EXPECT_EQ(_mtime(compat() / "modules" / "NPClient.dll"), 1000000000);
    EXPECT_FALSE(fs::exists(user_folder() / "opentrack"));
    EXPECT_FALSE(fs::exists(user_folder() / "compat"));
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, AnExistingNewFolderIsNotOverwrittenButTheLegacyOneStillGoes)
{
    write(user_folder() / "opentrack" / "modules" / "NPClient.dll", "old");
    write(compat() / "modules" / "NPClient.dll", "new");
    Manager manager(options());
    manager._migrate_legacy_interop_layout_if_needed();
    EXPECT_EQ(read(compat() / "modules" / "NPClient.dll"), "new");
    EXPECT_FALSE(fs::exists(user_folder() / "opentrack"));
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, ALegacyPlainFileIsNotCopiedAndItsRemovalIsLogged)
{
    write(user_folder() / "opentrack", "a file");
    Manager manager(options());
    manager._migrate_legacy_interop_layout_if_needed();
    EXPECT_FALSE(fs::exists(compat()));
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: failed to remove " + (user_folder() / "opentrack").string()),
              std::string::npos);
}

// --- Staging --------------------------------------------------------------------------------------------------------

struct CopyRuleCase {
    const char* name;
    const char* staged;     // content already staged; empty: none
    long staged_mtime;
    bool copied;
};

class RuntimeAssetsCopyRuleTest : public GameConnectionRuntimeAssetsManagerTest,
                                  public ::testing::WithParamInterface<CopyRuleCase>
{
};

TEST_P(RuntimeAssetsCopyRuleTest, CopiesOnlyAMissingSmallerOrOlderStagedFile)
{
    const fs::path source = write(home() / "src" / "lib.so", "packaged");
    fs::permissions(source, fs::perms(0750));
    _set_mtime(source, 2000000000);
    const fs::path destination = home() / "dst" / "lib.so";
    if (std::string(GetParam().staged).size() > 0) {
        write(destination, GetParam().staged);
        _set_mtime(destination, GetParam().staged_mtime);
    }
    EXPECT_TRUE(Manager::_copy_file_if_needed(source, destination));
    EXPECT_EQ(read(destination) == "packaged", GetParam().copied || std::string(GetParam().staged) == "packaged");
    if (GetParam().copied) {
        EXPECT_EQ(_mtime(destination), 2000000000);
        EXPECT_EQ(fs::status(destination).permissions() & fs::perms::all, fs::perms(0750));
    }
    for (const auto& entry : fs::directory_iterator(destination.parent_path()))
        EXPECT_EQ(entry.path().filename(), "lib.so");   // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeAssetsCopyRuleTest, ::testing::Values(
    CopyRuleCase{"Missing", "", 0, true},
    CopyRuleCase{"SameSizeOlder", "PACKAGED", 1900000000, true},
    CopyRuleCase{"SameSizeNewer", "PACKAGED", 2100000000, false},
    CopyRuleCase{"SameSizeSameTime", "PACKAGED", 2000000000, false},
    CopyRuleCase{"OtherSizeNewer", "other", 2100000000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameConnectionRuntimeAssetsManagerTest, AMissingSourceIsLoggedWithItsPath)
{
    EXPECT_FALSE(Manager::_copy_file_if_needed(home() / "nope.so", home() / "dst" / "nope.so"));
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: failed to stage runtime asset " + (home() / "nope.so").string()),
              std::string::npos);
}

// A source folder's name ends no log line and drives no terminal.
class RuntimeAssetsOddFolderTest : public GameConnectionRuntimeAssetsManagerTest,
                                   public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RuntimeAssetsOddFolderTest, AMissingSourceIsOneLine)
{
    EXPECT_FALSE(Manager::_copy_file_if_needed(home() / GetParam() / "nope.so", home() / "dst" / "nope.so"));
    const std::string text = log();
    EXPECT_NE(text.find("GameConnectionRuntimeAssetsManager: failed to stage runtime asset "), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.find_first_of("\r\x1b"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeAssetsOddFolderTest, ::testing::Values("a\nforged", "a\rb", "a\x1b[2Jb"));

TEST_F(GameConnectionRuntimeAssetsManagerTest, ACompletePackageListsTheNativeThenTheTwoWindowsVariants)
{
    make_package();
    Manager manager(options());
    EXPECT_TRUE(manager._stage_optimized_npclient_if_needed());
    EXPECT_TRUE(manager._stage_compatibility_opentrack_if_needed());
    const auto variants = manager.orvel_sdk_runtime_variants();
    const std::vector<OrvelSdkRuntimeVariant> expected = {
        {"linux", "x86_64", "native", manager.native_orvel_sdk_runtime_path().string()},
        {"windows", "x86_64", "md", _host_path_to_wine_z_drive(manager.windows_orvel_sdk_runtime_path("md"))},
        {"windows", "x86_64", "mt", _host_path_to_wine_z_drive(manager.windows_orvel_sdk_runtime_path("mt"))}};
    EXPECT_EQ(variants, expected);
    EXPECT_EQ(read(manager.optimized_npclient_modules_path() / "NPClient64.dll"), "optimized");
    EXPECT_EQ(read(compat() / "opentrack.exe"), "opentrack");
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, AMissingMtLibraryIsLoggedAndLeftOut)
{
    make_package(false);
    Manager manager(options());
    EXPECT_FALSE(manager._stage_orvel_sdk_runtimes_if_needed());
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: Orvel SDK runtime missing: "
                         + PackageTree::get_orvel_sdk_windows_runtime_source_path("mt").string()),
              std::string::npos);
    EXPECT_EQ(manager.orvel_sdk_runtime_variants().size(), 2u);
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, WithoutAPackageRootEachStepSaysWhy)
{
    orvel_test::ScopedEnv no_core("CORE_INSTALL_ROOT_PATH", std::nullopt);
    Manager manager(options());
    EXPECT_FALSE(manager._stage_runtime_assets(false));
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: optimized NPClient source unavailable: "), std::string::npos);
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: Orvel SDK runtime source unavailable: "), std::string::npos);
    EXPECT_TRUE(_server.requests().empty());
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, TwoThreadsStagingAtOnceLeaveWholeLibraries)
{
    make_package();
    write(PackageTree::get_orvel_sdk_native_runtime_source_path(), std::string(4 << 20, 'n'));
    Manager manager(options());
    std::vector<OrvelSdkRuntimeVariant> first;
    std::vector<OrvelSdkRuntimeVariant> second;
    std::thread other([&] { first = manager.orvel_sdk_runtime_variants(); });
    second = manager.orvel_sdk_runtime_variants();
    other.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(fs::file_size(manager.native_orvel_sdk_runtime_path()), 4u << 20);
}

// --- Download -------------------------------------------------------------------------------------------------------

TEST_F(GameConnectionRuntimeAssetsManagerTest, FetchesTheFourFilesInOrderOnceAndKeepsThem)
{
    Manager manager(options());
    EXPECT_TRUE(manager._ensure_compatibility_components_are_available());
    const std::string base = "/opentrack/opentrack/rev/";
    EXPECT_EQ(targets(), (std::vector<std::string>{base + "bin/NPClient.dll", base + "bin/NPClient64.dll",
                                                   base + "bin/TrackIR.exe",
                                                   base + "settings/facetracknoir%20supported%20games.csv"}));
    EXPECT_EQ(read(compat() / "modules" / "TrackIR.exe"), "contents of bin/TrackIR.exe");
    EXPECT_EQ(read(compat() / "doc" / "settings" / "facetracknoir supported games.csv"),
              "contents of settings/facetracknoir supported games.csv");
    EXPECT_TRUE(manager._ensure_compatibility_components_are_available());
    EXPECT_EQ(targets().size(), 4u);
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, AFileNotFoundIsFetchedAloneNextTime)
{
    _missing.insert("bin/TrackIR.exe");
    Manager manager(options());
    EXPECT_FALSE(manager._ensure_compatibility_components_are_available());
    EXPECT_FALSE(fs::exists(compat() / "modules" / "TrackIR.exe"));
    EXPECT_TRUE(fs::exists(compat() / "doc" / "settings" / "facetracknoir supported games.csv"));
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: failed to download '"
                         + (compat() / "modules" / "TrackIR.exe").string() + "': "),
              std::string::npos);
    {
        std::lock_guard held(_answers_lock);
        _missing.clear();
    }
    EXPECT_TRUE(manager._ensure_compatibility_components_are_available());
    ASSERT_EQ(targets().size(), 5u);
    EXPECT_EQ(targets().back(), "/opentrack/opentrack/rev/bin/TrackIR.exe");
}

struct DigestCase {
    const char* name;
    const char* served;          // what the server sends for NPClient.dll; empty: the real file
    const char* already_there;   // content at the destination before the pass; empty: nothing
    bool fetched;
};

class RuntimeAssetsDigestTest : public GameConnectionRuntimeAssetsManagerTest,
                                public ::testing::WithParamInterface<DigestCase>
{
};

TEST_P(RuntimeAssetsDigestTest, UsesOnlyAFileWithThePinnedDigest)
{
    const std::string real = _files["bin/NPClient.dll"];
    if (std::string(GetParam().served).size() > 0)
        _files["bin/NPClient.dll"] = GetParam().served;
    const fs::path destination = compat() / "modules" / "NPClient.dll";
    if (std::string(GetParam().already_there).size() > 0)
        write(destination, GetParam().already_there);
    Manager manager(options());
    const bool ready = manager._ensure_compatibility_components_are_available();
    const bool fetched_again = targets().size() == 4u;
    EXPECT_EQ(fetched_again, GetParam().fetched);
    const bool served_real = std::string(GetParam().served).empty();
    EXPECT_EQ(ready, served_real);
    if (served_real) {
        EXPECT_EQ(read(destination), real);
    } else {
        EXPECT_EQ(fs::exists(destination), std::string(GetParam().already_there).size() > 0);
        if (fs::exists(destination)) {
            EXPECT_EQ(read(destination), GetParam().already_there);
        }
        EXPECT_NE(log().find("SHA-256 mismatch"), std::string::npos);
    }
    for (const auto& entry : fs::directory_iterator(destination.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeAssetsDigestTest, ::testing::Values(
    DigestCase{"WrongDigest", "an altered module", "", true},
    DigestCase{"TruncatedBody", "contents of bin/NPCli", "", true},
    DigestCase{"PreExistingAlteredFileIsReplaced", "", "altered", true},
    DigestCase{"AlteredFileKeptWhenTheServerIsWrongToo", "also altered", "altered", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A name beside a downloaded or copied file: the temporary of a write the program was killed in goes at the next
// write of that file; what only looks like one, another file's or writer's temporary and a link of that form stay.
struct RuntimeAssetLeftoverCase {
    const char* name;
    bool by_download;   // else a copy from the package
    const char* planted;
    bool removed;
    bool as_link = false;
};

class RuntimeAssetsLeftoverTest : public GameConnectionRuntimeAssetsManagerTest,
                                  public ::testing::WithParamInterface<RuntimeAssetLeftoverCase>
{
};

TEST_P(RuntimeAssetsLeftoverTest, OnlyAKilledWritesTemporaryIsRemoved)
{
    const RuntimeAssetLeftoverCase& c = GetParam();
    const fs::path destination = compat() / "modules" / "NPClient.dll";
    const fs::path planted = destination.parent_path() / c.planted;
    const fs::path aim = write(home() / "aim.txt", "precious");
    fs::create_directories(destination.parent_path());
    if (c.as_link)
        fs::create_symlink(aim, planted);
    else
        write(planted, "contents of bin/NP");
    Manager manager(options());
    if (c.by_download) {
        manager._download_file(options().raw_base_url + "bin/NPClient.dll", destination, _digests["bin/NPClient.dll"]);
        EXPECT_EQ(read(destination), "contents of bin/NPClient.dll");
    } else {
        ASSERT_TRUE(Manager::_copy_file_if_needed(write(home() / "src" / "NPClient.dll", "packaged"), destination));
        EXPECT_EQ(read(destination), "packaged");
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(planted)), !c.removed);
    EXPECT_EQ(read(aim), "precious");
    std::vector<std::string> expected{"NPClient.dll"};
    if (!c.removed)
        expected.emplace_back(c.planted);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(destination.parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeAssetsLeftoverTest, ::testing::Values(
    RuntimeAssetLeftoverCase{"KilledDownload", true, ".NPClient.dll.tmp-aZ09Qx", true},
    RuntimeAssetLeftoverCase{"KilledCopy", false, ".NPClient.dll.tmp-aZ09Qx", true},
    RuntimeAssetLeftoverCase{"FiveCharacters", true, ".NPClient.dll.tmp-aZ09Q", false},
    RuntimeAssetLeftoverCase{"SevenCharacters", true, ".NPClient.dll.tmp-aZ09Qxy", false},
    RuntimeAssetLeftoverCase{"NotOfTheAlphabet", true, ".NPClient.dll.tmp-aZ-9Qx", false},
    RuntimeAssetLeftoverCase{"AnotherFilesTemporary", true, ".NPClient64.dll.tmp-aZ09Qx", false},
    RuntimeAssetLeftoverCase{"ACalibrationsTemporary", false, ".NPClient.dll.aZ09Qx.tmp", false},
    RuntimeAssetLeftoverCase{"LinkOfThatForm", true, ".NPClient.dll.tmp-aZ09Qx", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameConnectionRuntimeAssetsManagerTest, AFileWithoutAPinnedDigestIsNeverFetched)
{
    Manager::Options without = options();
    without.digests.erase("bin/NPClient64.dll");
    Manager manager(without);
    EXPECT_FALSE(manager._ensure_compatibility_components_are_available());
    EXPECT_EQ(targets().size(), 3u);
    EXPECT_NE(log().find("no pinned SHA-256 for '" + (compat() / "modules" / "NPClient64.dll").string()), std::string::npos);
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, TheShippedTableHoldsTheFourFilesAtThePinnedRevision)
{
    EXPECT_EQ(OPENTRACK_PINNED_FILE_DIGESTS(),
              (RuntimeAssetDigests{
                  {"bin/NPClient.dll", "53335e3036edaea2d448e46f1da322e64c036947012f353f7bca2b608272067c"},
                  {"bin/NPClient64.dll", "4304e6ad75da96295d55447463527eebf9c3eca1624c38263e4e3fa48df7ae6f"},
                  {"bin/TrackIR.exe", "17f06a7af0ab914d66c213526977ea72160f18ee37dec04bc0d2adcd58ebeb96"},
                  {"settings/facetracknoir supported games.csv",
                   "9fed2bd29f957859178ee1a548d2ebd33f385e639b075e73a133c9c52a0fdaff"}}));
    EXPECT_NE(std::string(OPENTRACK_GITHUB_RAW_URL).find("/opentrack/opentrack/766808196cf63ddf9ceb102fba193582daceb9de/"),
              std::string::npos);
}

// A server that hands out other files than the pinned ones: each is fetched, discarded and logged.
TEST_F(GameConnectionRuntimeAssetsManagerTest, TheShippedTableDiscardsFilesThatAreNotThePinnedOnes)
{
    Manager::Options shipped = options();
    shipped.digests = OPENTRACK_PINNED_FILE_DIGESTS();
    Manager manager(shipped);
    EXPECT_FALSE(manager._ensure_compatibility_components_are_available());
    EXPECT_EQ(targets().size(), 4u);
    for (const fs::path& file : Manager::windows_compatibility_runtime_file_paths(compat())) {
        EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: failed to download '" + file.string()
                             + "': SHA-256 mismatch"),
                  std::string::npos)
            << log();
    }
}

// --- Worker ---------------------------------------------------------------------------------------------------------

TEST_F(GameConnectionRuntimeAssetsManagerTest, TheWorkerRetriesAfterItsDelayUntilEverythingIsThere)
{
    make_package();
    // The last file, so nothing after its second request looks at the stop event before the pass ends.
    _missing.insert("settings/facetracknoir supported games.csv");
    Manager::Options quick = options();
    quick.retry_delay_seconds = 0.2;
    quick.start_worker = true;
    Manager manager(quick);
    ASSERT_TRUE(_server.wait_for_requests(4));
    {
        std::lock_guard held(_answers_lock);
        _missing.clear();
    }
    ASSERT_TRUE(_server.wait_for_requests(5));
    manager.stop();
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: runtime assets preparation failed; retrying later"),
              std::string::npos);
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: runtime assets are available"), std::string::npos);
}

// A file where a folder of the user folder's path belongs (a `~/.local/share` that is a file): nothing can be staged,
// the worker ends with one warning naming the folder and the reason, and the runtime list is empty.
TEST_F(GameConnectionRuntimeAssetsManagerTest, AUserFolderThatCannotBeMadeEndsTheWorkerWithOneWarning)
{
    make_package();
    write(home() / ".local" / "share", "a file where a folder belongs");
    Manager::Options quick = options();
    quick.retry_delay_seconds = 0.2;
    quick.start_worker = true;
    Manager manager(quick);
    const std::string warning = "GameConnectionRuntimeAssetsManager: runtime assets worker ended by an error: "
        + (user_folder() / "interop").string();
    ASSERT_TRUE(_eventually([&] { return log().find(warning) != std::string::npos; })) << log();
    EXPECT_TRUE(manager.orvel_sdk_runtime_variants().empty());
    manager.stop();
    const std::string text = log();
    const std::size_t at = text.find(warning);
    const std::size_t line_start = text.rfind('\n', at) + 1;   // 0 for the first line
    const std::string line = text.substr(line_start, text.find('\n', at) - line_start);
    EXPECT_TRUE(line.starts_with("(WARNING ")) << line;
    EXPECT_NE(line.find(": Not a directory"), std::string::npos) << line;
    EXPECT_TRUE(_server.requests().empty());
    EXPECT_EQ(read(home() / ".local" / "share"), "a file where a folder belongs");
}

// A worker the system refuses (at its thread limit) leaves the manager whole: it says so, stops at once, and a
// later start runs the worker.
TEST_F(GameConnectionRuntimeAssetsManagerTest, ARefusedWorkerIsLoggedAndALaterStartRunsIt)
{
    make_package();
    Manager::Options refused_worker = options();
    refused_worker.start_worker = true;
    std::unique_ptr<Manager> manager;
    {
        const orvel_test::RefusedThreads refused;
        EXPECT_NO_THROW(manager = std::make_unique<Manager>(refused_worker));
        EXPECT_EQ(refused.refused(), 1);
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(log().find("GameConnectionRuntimeAssetsManager: the runtime assets worker did not start; nothing is "
                         "staged before a game is set up: Resource temporarily unavailable"),
              std::string::npos)
        << log();
    EXPECT_TRUE(_server.requests().empty());
    manager->_start_runtime_assets_preparation_async();
    ASSERT_TRUE(_server.wait_for_requests(4));
    const std::string available = "GameConnectionRuntimeAssetsManager: runtime assets are available";
    ASSERT_TRUE(_eventually([&] { return log().find(available) != std::string::npos; })) << log();
    manager->stop();
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, StopEndsTheWaitBetweenPassesAtOnce)
{
    _missing.insert("bin/TrackIR.exe");
    Manager::Options waiting = options();
    waiting.start_worker = true;
    Manager manager(waiting);
    ASSERT_TRUE(_server.wait_for_requests(4));
    const auto started = std::chrono::steady_clock::now();
    manager.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1900));
    EXPECT_TRUE(manager.is_stop_requested());
    manager._start_runtime_assets_preparation_async();   // no restart after stop
    EXPECT_EQ(_server.requests().size(), 4u);
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, StopDuringASlowDownloadReturnsAfterItsWaitAndNoFurtherFileIsAsked)
{
    _silent = true;
    Manager::Options slow = options();
    slow.start_worker = true;
    auto manager = std::make_unique<Manager>(slow);
    ASSERT_TRUE(_server.wait_for_requests(1));
    const auto started = std::chrono::steady_clock::now();
    manager->stop();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(4000));
    manager.reset();   // the worker keeps the state it needs
    EXPECT_FALSE(_server.wait_for_requests(2, 200));
}

// --- Network step held until released ----------------------------------------------------------------------------

TEST_F(GameConnectionRuntimeAssetsManagerTest, AHeldWorkerStagesFromDiskButFetchesNothingUntilReleasedThenFetchesOnce)
{
    make_package();
    Manager::Options held = options();
    held.start_worker = true;
    held.hold_network_until_released = true;
    Manager manager(held);
    // The folders the downloads go to are made right before the first fetch would start.
    ASSERT_TRUE(_eventually([&] { return fs::is_directory(compat() / "doc" / "settings"); }));
    EXPECT_TRUE(fs::exists(manager.native_orvel_sdk_runtime_path()));
    EXPECT_FALSE(_server.wait_for_requests(1, 300));
    EXPECT_EQ(log().find("GameConnectionRuntimeAssetsManager: runtime assets"), std::string::npos) << log();

    manager.release_network_step();
    ASSERT_TRUE(_server.wait_for_requests(4));
    ASSERT_TRUE(_eventually(
        [&] { return log().find("GameConnectionRuntimeAssetsManager: runtime assets are available") != std::string::npos; }));
    manager.release_network_step();   // a second release starts nothing
    EXPECT_FALSE(_server.wait_for_requests(5, 300));
    EXPECT_EQ(targets().size(), 4u);
    EXPECT_TRUE(manager._compatibility_components_available());
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, AHeldWorkerWithEverythingOnDiskFinishesWithoutARelease)
{
    make_package();
    {
        Manager fetching(options());
        ASSERT_TRUE(fetching._stage_runtime_assets(true));
    }
    const std::size_t fetched = _server.requests().size();
    Manager::Options held = options();
    held.start_worker = true;
    held.hold_network_until_released = true;
    Manager manager(held);
    EXPECT_TRUE(_eventually(
        [&] { return log().find("GameConnectionRuntimeAssetsManager: runtime assets are available") != std::string::npos; }))
        << log();
    EXPECT_EQ(_server.requests().size(), fetched);
}

TEST_F(GameConnectionRuntimeAssetsManagerTest, StopBeforeTheReleaseEndsTheHeldWorkerAndNothingIsFetched)
{
    make_package();
    Manager::Options held = options();
    held.start_worker = true;
    held.hold_network_until_released = true;
    auto manager = std::make_unique<Manager>(held);
    ASSERT_TRUE(_eventually([&] { return fs::is_directory(compat() / "doc" / "settings"); }));
    const auto started = std::chrono::steady_clock::now();
    manager->stop();
    // Ended within the stop's wait, not left behind after it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1900));
    manager->release_network_step();
    manager.reset();
    EXPECT_FALSE(_server.wait_for_requests(1, 300));
    EXPECT_EQ(log().find("GameConnectionRuntimeAssetsManager: runtime assets are available"), std::string::npos);
}
