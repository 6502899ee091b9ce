#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hushlens/Runtime/PackageTree.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LongLines.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace PackageTree;
using Env = std::map<std::string, std::string>;

PackageContext make_context(const std::string& system, bool frozen, const std::string& executable, Env env,
                            std::optional<RuntimePackageKind> kind = std::nullopt)
{
    PackageContext context;
    context.system_name = system;
    context.frozen = frozen;
    context.executable = executable;
    context.resolved_executable = executable;
    context.environment = [env](const std::string& name) -> std::optional<std::string> {
        auto found = env.find(name);
        if (found == env.end())
            return std::nullopt;
        return found->second;
    };
    context.application_source_dir = "/src/Hushlens";
    context.kind = kind ? *kind : classify_runtime_package_kind(context);
    return context;
}

template <typename F>
std::string outcome(F&& f)
{
    try {
        return f();
    } catch (const std::runtime_error& error) {
        return std::string("ERROR: ") + error.what();
    }
}

std::string text(const OptionalPath& path)
{
    return path ? path->string() : std::string();
}

// Every path rule in the order the probe prints them; the SDK root as configure leaves it.
std::vector<std::string> describe(const PackageContext& given)
{
    PackageContext context = given;
    const auto inherited = context.environment;
    const auto core = macos_packaged_core_path(context);
    context.environment = [inherited, core](const std::string& name) -> std::optional<std::string> {
        if (name == "OCULITH_SDK_ROOT" && core)
            return core->string();
        return inherited(name);
    };
    return {
        runtime_package_kind_name(context.kind),
        context.environment("OCULITH_SDK_ROOT").value_or(""),
        outcome([&] { return text(get_bundled_release_notes_dir(context)); }),
        outcome([&] { return get_credits_file_path(context).string(); }),
        outcome([&] { return get_crashpad_handler_path(context).string(); }),
        outcome([&] { return get_linux_appimage_update_channel(context).value_or(""); }),
        outcome([&] { return get_linux_input_install_package_dir(context).string(); }),
        outcome([&] { return text(get_linux_keyinput_server_path(context)); }),
        outcome([&] { return get_orvel_sdk_native_runtime_source_path(context).string(); }),
        outcome([&] { return get_orvel_sdk_windows_runtime_source_path(context, "md").string(); }),
        outcome([&] { return get_orvel_sdk_windows_runtime_source_path(context, "mt").string(); }),
        outcome([&] { return get_wine_optimized_modules_dir(context).string(); }),
        outcome([&] { return get_custom_opentrack_executable_path(context).string(); }),
    };
}

const std::string MD = "orvel_eye_tracker_client_runtime.dll";
const std::string MT = "orvel_eye_tracker_client_runtime_MT.dll";
const std::string SO = "liborvel_eye_tracker_client_runtime.so";
const std::string DYLIB = "liborvel_eye_tracker_client_runtime.dylib";
const std::string NO_SDK = "ERROR: OCULITH_SDK_ROOT is required when running Orvel from source";
const std::string NO_CORE_NATIVE = "ERROR: CORE_INSTALL_ROOT_PATH is required for Orvel SDK native runtime resources";
const std::string NO_CORE_WINE = "ERROR: CORE_INSTALL_ROOT_PATH is required for source Wine/Proton compatibility resources";
const std::string NO_APPDIR = "ERROR: AppImage runtime folder is unavailable: APPDIR is not set";

struct LayoutCase {
    const char* name;
    std::string system;
    bool frozen;
    std::string executable;
    Env env;
    std::optional<RuntimePackageKind> kind;   // none: classified
    std::vector<std::string> expected;
};
class PackageLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PackageLayoutTest, PutsEveryShippedFileWhereThePackageKeepsIt)
{
    const auto& row = GetParam();
    const auto got = describe(make_context(row.system, row.frozen, row.executable, row.env, row.kind));
    static const char* KEYS[] = {"kind", "OCULITH_SDK_ROOT", "release_notes_dir", "credits", "crashpad",
                                 "update_channel", "input_package", "keyinput_server", "native_runtime",
                                 "windows_runtime_md", "windows_runtime_mt", "wine_modules", "opentrack"};
    ASSERT_EQ(got.size(), row.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], row.expected[i]) << KEYS[i];
}

const std::string DEV = "/dev/build";
const std::string APP = "/tmp/.mount_orv/usr/lib/orvel-eye-tracker";
const std::string BUNDLE = "/A/X.app/Contents";

INSTANTIATE_TEST_SUITE_P(Cases, PackageLayoutTest, ::testing::Values(
    LayoutCase{"DevelopmentWithoutRoots", "Linux", false, DEV + "/OrvelEyeTracker", {}, std::nullopt,
        {"Source", "", "/src/Hushlens/Variant/Common/Temporary/release_notes", "/src/Hushlens/Variant/Tandel/credits.txt",
         NO_SDK, "", "/src/Hushlens/Packaging/Linux/install_pkg", "", NO_CORE_NATIVE,
         DEV + "/interop/orvel_sdk_runtime/win64/" + MD, DEV + "/interop/orvel_sdk_runtime/win64/" + MT, NO_CORE_WINE,
         DEV + "/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"DevelopmentWithRootsOnMacOS", "Darwin", false, DEV + "/OrvelEyeTracker",
        {{"OCULITH_SDK_ROOT", "/sdk"}, {"CORE_INSTALL_ROOT_PATH", "/dev/core/install"}}, std::nullopt,
        {"Source", "/sdk", "/src/Hushlens/Variant/Common/Temporary/release_notes", "/src/Hushlens/Variant/Tandel/credits.txt",
         "/sdk/bin/crashpad_handler", "", "/src/Hushlens/Packaging/Linux/install_pkg", "/sdk/bin/orvel-keyinput-server",
         "/dev/core/install/orvel_sdk_runtime/macos/" + DYLIB,
         "/dev/core/corvane-core-win64/orvel_sdk_runtime/win64/" + MD,
         "/dev/core/corvane-core-win64/orvel_sdk_runtime/win64/" + MT,
         "/dev/core/corvane-core-win64/compat/opentrack/modules", "/dev/core/corvane-core-win64/opentrack/opentrack.exe"}},
    LayoutCase{"DevelopmentWithEmptyRoots", "Linux", false, DEV + "/OrvelEyeTracker",
        {{"OCULITH_SDK_ROOT", ""}, {"CORE_INSTALL_ROOT_PATH", ""}}, std::nullopt,
        {"Source", "", "/src/Hushlens/Variant/Common/Temporary/release_notes", "/src/Hushlens/Variant/Tandel/credits.txt",
         NO_SDK, "", "/src/Hushlens/Packaging/Linux/install_pkg", "", NO_CORE_NATIVE,
         DEV + "/interop/orvel_sdk_runtime/win64/" + MD, DEV + "/interop/orvel_sdk_runtime/win64/" + MT, NO_CORE_WINE,
         DEV + "/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"AppImage", "Linux", true, "/tmp/.mount_orv/usr/bin/OrvelEyeTracker",
        {{"APPDIR", "/tmp/.mount_orv"}, {"OCULITH_SDK_ROOT", "/sdk"}}, std::nullopt,
        {"LinuxAppImage", "/sdk", APP + "/release_notes", "/tmp/.mount_orv/usr/bin/credits.txt", APP + "/crashpad_handler",
         "", "/tmp/.mount_orv/usr/share/orvel-eye-tracker/install", "/tmp/.mount_orv/usr/bin/orvel-keyinput-server",
         APP + "/interop/orvel_sdk_runtime/linux64/" + SO, APP + "/interop/orvel_sdk_runtime/win64/" + MD,
         APP + "/interop/orvel_sdk_runtime/win64/" + MT, APP + "/interop/optimized/opentrack/modules",
         "/tmp/.mount_orv/usr/bin/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"AppImageWhoseAppdirWasEmptied", "Linux", true, "/tmp/.mount_orv/usr/bin/OrvelEyeTracker",
        {{"APPDIR", ""}}, RuntimePackageKind::LinuxAppImage,
        {"LinuxAppImage", "", "", "/tmp/.mount_orv/usr/bin/credits.txt", NO_APPDIR, "", NO_APPDIR, NO_APPDIR, NO_APPDIR,
         NO_APPDIR, NO_APPDIR, NO_APPDIR, "/tmp/.mount_orv/usr/bin/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"SteamDepot", "Linux", true, "/games/app/OrvelEyeTracker", {{"APPDIR", ""}}, std::nullopt,
        {"LinuxSteamDepot", "", "/games/app/release_notes", "/games/app/credits.txt", "/games/app/crashpad_handler", "",
         "/games/app/share/orvel-eye-tracker/install", "/games/app/bin/orvel-keyinput-server",
         "/games/app/interop/orvel_sdk_runtime/linux64/" + SO, "/games/app/interop/orvel_sdk_runtime/win64/" + MD,
         "/games/app/interop/orvel_sdk_runtime/win64/" + MT, "/games/app/interop/optimized/opentrack/modules",
         "/games/app/interop/compatibility/opentrack/opentrack.exe"}},
    // A depot build started from a program an AppImage started inherits its APPDIR.
    LayoutCase{"SteamDepotStartedFromAnAppImage", "Linux", true, "/games/app/OrvelEyeTracker",
        {{"APPDIR", "/tmp/.mount_term"}}, std::nullopt,
        {"LinuxSteamDepot", "", "/games/app/release_notes", "/games/app/credits.txt", "/games/app/crashpad_handler", "",
         "/games/app/share/orvel-eye-tracker/install", "/games/app/bin/orvel-keyinput-server",
         "/games/app/interop/orvel_sdk_runtime/linux64/" + SO, "/games/app/interop/orvel_sdk_runtime/win64/" + MD,
         "/games/app/interop/orvel_sdk_runtime/win64/" + MT, "/games/app/interop/optimized/opentrack/modules",
         "/games/app/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"Bundle", "Darwin", true, BUNDLE + "/MacOS/OrvelEyeTracker", {{"OCULITH_SDK_ROOT", "/inherited"}}, std::nullopt,
        {"MacOSAppBundle", BUNDLE + "/MacOS", BUNDLE + "/Resources/release_notes", BUNDLE + "/Resources/credits.txt",
         BUNDLE + "/MacOS/crashpad_handler", "", "ERROR: Linux input install package is not available for MacOSAppBundle",
         "ERROR: Linux keyinput server is not available for MacOSAppBundle",
         BUNDLE + "/MacOS/interop/orvel_sdk_runtime/macos/" + DYLIB,
         BUNDLE + "/Resources/interop/orvel_sdk_runtime/win64/" + MD,
         BUNDLE + "/Resources/interop/orvel_sdk_runtime/win64/" + MT,
         BUNDLE + "/Resources/interop/optimized/opentrack/modules",
         BUNDLE + "/Resources/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"BundleWithoutContents", "Darwin", true, "/A/OrvelEyeTracker", {}, RuntimePackageKind::MacOSAppBundle,
        {"MacOSAppBundle", "", "", "ERROR: Packaged macOS credits require an application bundle",
         "ERROR: macOS contents folder is unavailable", "",
         "ERROR: Linux input install package is not available for MacOSAppBundle",
         "ERROR: Linux keyinput server is not available for MacOSAppBundle",
         "ERROR: macOS contents folder is unavailable", "ERROR: macOS contents folder is unavailable",
         "ERROR: macOS contents folder is unavailable", "ERROR: macOS contents folder is unavailable",
         "ERROR: macOS contents folder is unavailable"}},
    LayoutCase{"BundleShapedDevelopmentRun", "Darwin", false, BUNDLE + "/MacOS/OrvelEyeTracker",
        {{"OCULITH_SDK_ROOT", "/inherited"}}, std::nullopt,
        {"Source", BUNDLE + "/MacOS", "/src/Hushlens/Variant/Common/Temporary/release_notes",
         "/src/Hushlens/Variant/Tandel/credits.txt", BUNDLE + "/MacOS/bin/crashpad_handler", "",
         "/src/Hushlens/Packaging/Linux/install_pkg", BUNDLE + "/MacOS/bin/orvel-keyinput-server", NO_CORE_NATIVE,
         BUNDLE + "/MacOS/interop/orvel_sdk_runtime/win64/" + MD, BUNDLE + "/MacOS/interop/orvel_sdk_runtime/win64/" + MT,
         NO_CORE_WINE, BUNDLE + "/MacOS/interop/compatibility/opentrack/opentrack.exe"}},
    LayoutCase{"WindowsFolder", "Windows", true, "/win/app/OrvelEyeTracker.exe", {}, std::nullopt,
        {"WindowsFrozenDist", "", "/win/app/release_notes", "/win/app/credits.txt", "/win/app/crashpad_handler.exe", "",
         "ERROR: Linux input install package is not available for WindowsFrozenDist",
         "ERROR: Linux keyinput server is not available for WindowsFrozenDist",
         "/win/app/interop/orvel_sdk_runtime/win64/" + MD, "/win/app/interop/orvel_sdk_runtime/win64/" + MD,
         "/win/app/interop/orvel_sdk_runtime/win64/" + MT, "/win/app/interop/optimized/opentrack/modules",
         "/win/app/interop/compatibility/opentrack/opentrack.exe"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageTreeTest, PackagedMacOSBuildOutsideABundleFailsWithTheReceivedPath)
{
    auto context = make_context("Darwin", false, "/x/bin/OrvelEyeTracker", {});
    context.frozen = true;
    context.executable = "./OrvelEyeTracker";
    try {
        classify_runtime_package_kind(context);
        FAIL() << "classified";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Packaged macOS Orvel must run from <app>.app/Contents/MacOS; sys.executable is ./OrvelEyeTracker");
    }
}

struct ContentsCase { const char* name; std::string executable; std::optional<std::string> contents; };
class MacOSContentsTest : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(MacOSContentsTest, NeedsExactlyContentsAboveMacOS)
{
    const auto context = make_context("Linux", false, GetParam().executable, {});
    const auto got = get_macos_contents_dir(context);
    ASSERT_EQ(got.has_value(), GetParam().contents.has_value());
    if (got) {
        EXPECT_EQ(got->string(), *GetParam().contents);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MacOSContentsTest, ::testing::Values(
    ContentsCase{"AnyBundleName", "/X/Contents/MacOS/app", "/X/Contents"},
    ContentsCase{"NoContentsAbove", "/X/MacOS/app", std::nullopt},
    ContentsCase{"LowerCaseMacos", "/X/Contents/macos/app", std::nullopt},
    ContentsCase{"LowerCaseContents", "/X/contents/MacOS/app", std::nullopt},
    ContentsCase{"Elsewhere", "/usr/bin/app", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageTreeTest, SymlinkIntoABundleCountsAsInsideIt)
{
    orvel_test::ScratchFolder scratch;
    const auto real = scratch.write_file("X.app/Contents/MacOS/OrvelEyeTracker", "");
    const auto link = scratch / "launcher";
    std::filesystem::create_symlink(real, link);

    auto context = make_context("Darwin", true, link.string(), {}, RuntimePackageKind::Source);
    context.resolved_executable = resolve_executable_path(link);
    EXPECT_EQ(classify_runtime_package_kind(context), RuntimePackageKind::MacOSAppBundle);
    EXPECT_EQ(get_macos_contents_dir(context)->string(),
              std::filesystem::canonical(scratch.path()).string() + "/X.app/Contents");
}

TEST(PackageTreeTest, SdkRootIsIgnoredInPackagedBuilds)
{
    const auto context = make_context("Linux", true, "/games/app/OrvelEyeTracker", {{"OCULITH_SDK_ROOT", "/sdk"},
                                                                                    {"CORE_INSTALL_ROOT_PATH", "/c/i"}});
    EXPECT_FALSE(get_sdk_root_if_running_from_source(context));
    EXPECT_FALSE(get_core_install_root_if_running_from_source(context));
    EXPECT_FALSE(get_windows_core_compat_artifact_root_if_running_from_source(context));
}

TEST(PackageTreeTest, ExecutableSuffixOnlyOnWindows)
{
    EXPECT_EQ(add_platform_executable_suffix(make_context("Windows", false, "/a/b", {}), "OrvelEyeTracker"),
              "OrvelEyeTracker.exe");
    EXPECT_EQ(add_platform_executable_suffix(make_context("Darwin", false, "/a/b", {}), "OrvelEyeTracker"),
              "OrvelEyeTracker");
    EXPECT_EQ(add_platform_executable_suffix(make_context("Linux", false, "/a/b", {}), "OrvelEyeTracker"),
              "OrvelEyeTracker");
}

TEST(PackageTreeTest, RuntimeFileNamesByTagAndCrt)
{
    EXPECT_EQ(get_orvel_sdk_runtime_file_name("win64"), get_orvel_sdk_windows_runtime_file_name("md"));
    EXPECT_EQ(get_orvel_sdk_runtime_file_name("win64"), MD);
    EXPECT_EQ(get_orvel_sdk_runtime_file_name("linux64"), SO);
    EXPECT_EQ(get_orvel_sdk_runtime_file_name("macos"), DYLIB);
    EXPECT_EQ(get_orvel_sdk_windows_runtime_file_name("mt"), MT);
    EXPECT_EQ(get_orvel_sdk_windows_runtime_crts(), (std::vector<std::string>{"md", "mt"}));
    EXPECT_EQ(outcome([] { return get_orvel_sdk_runtime_file_name("win32"); }),
              "ERROR: Unsupported Orvel SDK runtime platform tag: win32");
    EXPECT_EQ(outcome([] { return get_orvel_sdk_windows_runtime_file_name(""); }),
              "ERROR: Unsupported Windows Orvel SDK runtime CRT: ");
    EXPECT_EQ(outcome([] { return get_orvel_sdk_windows_runtime_file_name("MD"); }),
              "ERROR: Unsupported Windows Orvel SDK runtime CRT: MD");
    EXPECT_EQ(get_orvel_sdk_runtime_platform_tag(make_context("Linux", false, "/a/b", {})), "linux64");
    EXPECT_EQ(get_orvel_sdk_runtime_platform_tag(make_context("Darwin", false, "/a/b", {})), "macos");
    EXPECT_EQ(get_orvel_sdk_runtime_platform_tag(make_context("Windows", false, "/a/b", {})), "win64");
}

TEST(PackageTreeTest, ThisBuildIsADevelopmentRun)
{
    EXPECT_EQ(RUNTIME_PACKAGE_KIND(), RuntimePackageKind::Source);
    EXPECT_FALSE(is_frozen_build());
    EXPECT_TRUE(std::filesystem::exists(get_linux_input_install_package_source_tree_dir().parent_path().parent_path().parent_path()
                                        / "Runtime" / "PackageTree.h"));
}

struct ChannelCase {
    const char* name;
    std::optional<std::string> marker;
    bool as_folder;
    std::optional<std::string> channel;
    const char* link_to = nullptr;   // the marker a link to this file
};
class UpdateChannelTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(UpdateChannelTest, ReadsTheMarkerOfAnAppImage)
{
    orvel_test::ScratchFolder scratch;
    const auto marker = scratch.path() / "usr/share/orvel-eye-tracker/update-channel";
    if (GetParam().marker)
        scratch.write_file("usr/share/orvel-eye-tracker/update-channel", *GetParam().marker);
    if (GetParam().as_folder)
        std::filesystem::create_directories(marker);
    if (GetParam().link_to) {
        std::filesystem::create_directories(marker.parent_path());
        std::filesystem::create_symlink(GetParam().link_to, marker);
    }
    const auto context = make_context("Linux", true, (scratch.path() / "usr/bin/OrvelEyeTracker").string(),
                                      {{"APPDIR", scratch.path().string()}});
    ASSERT_EQ(context.kind, RuntimePackageKind::LinuxAppImage);
    EXPECT_EQ(get_linux_appimage_update_channel(context), GetParam().channel);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateChannelTest, ::testing::Values(
    ChannelCase{"Stripped", " beta\n", false, "beta"},
    ChannelCase{"DotsDashesUnderscores", "Stable-2.6_x", false, "Stable-2.6_x"},
    ChannelCase{"TwoWords", "beta two", false, std::nullopt},
    ChannelCase{"Slash", "beta/two", false, std::nullopt},
    ChannelCase{"Empty", "", false, std::nullopt},
    ChannelCase{"Missing", std::nullopt, false, std::nullopt},
    ChannelCase{"FolderInItsPlace", std::nullopt, true, std::nullopt},
    // A regular file whose read fails once open (EIO), as a damaged image's mount gives.
    ChannelCase{"ReadFails", std::nullopt, false, std::nullopt, "/proc/self/mem"},
    ChannelCase{"InvalidUtf8", "be\xfft", false, std::nullopt},
    ChannelCase{"PythonSpaceSetStripped", "\x1c" "beta" "\xc2\xa0", false, "beta"},
    ChannelCase{"Megabytes", orvel_test::megabytes_of('b'), false, orvel_test::megabytes_of('b')},
    ChannelCase{"MegabytesThenASlash", orvel_test::megabytes_of('b') + "/", false, std::nullopt},
    ChannelCase{"Quotes", orvel_test::quotes_line(), false, std::nullopt},
    ChannelCase{"Braces", orvel_test::braces_line(), false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageTreeTest, UpdateChannelOnlyForAnAppImage)
{
    orvel_test::ScratchFolder scratch;
    scratch.write_file("usr/share/orvel-eye-tracker/update-channel", "beta");
    auto context = make_context("Linux", true, "/x/OrvelEyeTracker", {{"APPDIR", scratch.path().string()}},
                                RuntimePackageKind::LinuxSteamDepot);
    EXPECT_FALSE(get_linux_appimage_update_channel(context));
    context.kind = RuntimePackageKind::MacOSAppBundle;
    EXPECT_FALSE(get_linux_appimage_update_channel(context));
}

// The probe with the real executable path and environment.
TEST(PackageTreeProbeTest, PrintsTheDevelopmentLayout)
{
    orvel_test::ChildOptions options;
    options.environment = {{"OCULITH_SDK_ROOT", "/sdk"}};
    const auto result = orvel_test::run_child(PACKAGE_TREE_PROBE, {}, options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "kind=Source");
    EXPECT_NE(result.out.find("\nOCULITH_SDK_ROOT=/sdk\n"), std::string::npos);
    EXPECT_NE(result.out.find("\ncrashpad=/sdk/bin/crashpad_handler\n"), std::string::npos);
    EXPECT_NE(result.out.find("\nnative_runtime=ERROR: CORE_INSTALL_ROOT_PATH is required"), std::string::npos);
    const std::string keys[] = {"kind", "OCULITH_SDK_ROOT", "release_notes_dir", "credits", "crashpad", "update_channel",
                                "input_package", "keyinput_server", "native_runtime", "windows_runtime_md",
                                "windows_runtime_mt", "wine_modules", "opentrack"};
    std::size_t pos = 0;
    for (const auto& key : keys) {
        ASSERT_EQ(result.out.compare(pos, key.size() + 1, key + "="), 0) << key;
        pos = result.out.find('\n', pos) + 1;
    }
    EXPECT_EQ(pos, result.out.size());
}

TEST(PackageTreeProbeTest, PackagedMacOSOutsideABundleStopsAtClassification)
{
    const auto result = orvel_test::run_child(PACKAGE_TREE_PROBE, {"--frozen", "--system", "Darwin"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("ERROR: Packaged macOS Orvel must run from <app>.app/Contents/MacOS; sys.executable is ", 0),
              0u) << result.err;
}

TEST(PackageTreeProbeTest, BundleReachedThroughASymlinkSetsTheSdkRoot)
{
    orvel_test::ScratchFolder scratch;
    const auto macos = std::filesystem::canonical(scratch.path()) / "X.app/Contents/MacOS";
    std::filesystem::create_directories(macos);
    std::filesystem::copy_file(PACKAGE_TREE_PROBE, macos / "OrvelEyeTracker");
    std::filesystem::create_symlink(macos / "OrvelEyeTracker", scratch.path() / "launcher");

    orvel_test::ChildOptions options;
    options.environment = {{"OCULITH_SDK_ROOT", "/inherited"}};
    const auto result = orvel_test::run_child((scratch.path() / "launcher").string(), {"--frozen", "--system", "Darwin"},
                                              options);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("kind=MacOSAppBundle\nOCULITH_SDK_ROOT=" + macos.string() + "\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\ncrashpad=" + macos.string() + "/crashpad_handler\n"), std::string::npos);
}

}   // namespace
