#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Runs a tool with a scratch HOME, offscreen; a word starting with $HOME names a path below that HOME.
orvel_test::ChildResult _run_tool(const char* program, std::vector<std::string> arguments,
                                  const std::string& stdin_text = {})
{
    const orvel_test::ScratchFolder home;
    for (std::string& argument : arguments) {
        if (argument.starts_with("$HOME"))
            argument = home.path().string() + argument.substr(5);
    }
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    options.stdin_text = stdin_text;
    // A tool that takes the word runs its whole job (minutes, for some) or never ends: either is the fault.
    options.timeout = std::chrono::seconds(20);
    return orvel_test::run_child(program, arguments, options);
}

// One word a tool cannot take: it ends at once with its usage and status 2, having run nothing.
struct BadArgumentCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    const char* usage;
};

class ToolBadArgumentTest : public ::testing::TestWithParam<BadArgumentCase>
{
};

TEST_P(ToolBadArgumentTest, EndsWithItsUsageAndStatusTwo)
{
    const auto result = _run_tool(GetParam().program, GetParam().arguments);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 2) << result.err;
    EXPECT_NE(result.err.find(GetParam().usage), std::string::npos) << result.err;
}

constexpr const char* BACKEND = "usage: backend_core_probe";
constexpr const char* GALLERY = "widget_gallery [options]";
constexpr const char* FACES = "usage: face_turn_probe";
constexpr const char* TRACKING = "usage: tracking_probe";
constexpr const char* SETTINGS = "usage: settings_torture";
constexpr const char* WRITER = "usage: writer_torture";
constexpr const char* SOAK = "usage: client_soak ";
constexpr const char* SOAK_SERVER = "usage: client_soak_server";
constexpr const char* POINTER = "usage: pointer_jump_probe";
constexpr const char* SCREENS = "usage: screen_layout_probe";
constexpr const char* INPUT = "usage: input_probe";
constexpr const char* UPDATE = "usage: update_probe";
constexpr const char* ORVEL = "usage: orvel_probe";
constexpr const char* TEXTS = "usage: orvel_translation_sources";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolBadArgumentTest, ::testing::Values(
    BadArgumentCase{"BackendNegativeSeconds", BACKEND_CORE_PROBE, {"--seconds", "-1"}, BACKEND},
    BadArgumentCase{"BackendSecondsNoNumber", BACKEND_CORE_PROBE, {"--seconds", "abc"}, BACKEND},
    BadArgumentCase{"BackendSecondsMissing", BACKEND_CORE_PROBE, {"--seconds"}, BACKEND},
    BadArgumentCase{"BackendUnknownMode", BACKEND_CORE_PROBE, {"backend_heart"}, BACKEND},
    BadArgumentCase{"BackendUnknownOption", BACKEND_CORE_PROBE, {"--frames", "9"}, BACKEND},
    BadArgumentCase{"BackendHeartUnknownOption", BACKEND_CORE_PROBE, {"backend-heart", "--frames", "9"}, BACKEND},
    BadArgumentCase{"GalleryNegativeQuit", WIDGET_GALLERY, {"--page", "toggles", "--quit-after-ms", "-5"}, GALLERY},
    BadArgumentCase{"GalleryQuitNoNumber", WIDGET_GALLERY, {"--page", "toggles", "--quit-after-ms", "abc"}, GALLERY},
    BadArgumentCase{"GalleryUnknownOption", WIDGET_GALLERY, {"--page", "toggles", "--frames", "9"}, GALLERY},
    BadArgumentCase{"GalleryStrayWord", WIDGET_GALLERY, {"--page", "toggles", "toggles"}, GALLERY},
    BadArgumentCase{"FacesSideNoNumber", FACE_TURN_PROBE, {"--small", "--side", "abc"}, FACES},
    BadArgumentCase{"FacesSideZero", FACE_TURN_PROBE, {"--small", "--side", "0"}, FACES},
    BadArgumentCase{"FacesSideNotMeasured", FACE_TURN_PROBE, {"--small", "--side", "24"}, FACES},
    BadArgumentCase{"FacesReachNoNumber", FACE_TURN_PROBE, {"--reach", "abc"}, FACES},
    BadArgumentCase{"FacesNegativeReach", FACE_TURN_PROBE, {"--reach", "-1"}, FACES},
    BadArgumentCase{"FacesUnknownSet", FACE_TURN_PROBE, {"--small", "--set", "cats"}, FACES},
    BadArgumentCase{"FacesUnknownOption", FACE_TURN_PROBE, {"--fast"}, FACES},
    BadArgumentCase{"TrackingFramesTrailingWord", TRACKING_PROBE, {"--frames", "5x"}, TRACKING},
    BadArgumentCase{"TrackingInfiniteRate", TRACKING_PROBE, {"--rate", "inf"}, TRACKING},
    BadArgumentCase{"TrackingNegativeLinger", TRACKING_PROBE, {"--linger", "-1"}, TRACKING},
    BadArgumentCase{"TrackingLingerNotANumber", TRACKING_PROBE, {"--linger", "nan"}, TRACKING},
    BadArgumentCase{"TrackingGazeFrameNoNumber", TRACKING_PROBE, {"--gaze-screen", "0@x"}, TRACKING},
    BadArgumentCase{"TrackingTooManyScreens", TRACKING_PROBE, {"--screens", "17"}, TRACKING},
    BadArgumentCase{"SettingsRoundsTrailingWord", SETTINGS_TORTURE, {"--rounds", "3x"}, SETTINGS},
    BadArgumentCase{"SettingsNegativeSeed", SETTINGS_TORTURE, {"--seed", "-1"}, SETTINGS},
    BadArgumentCase{"SettingsFractionalDelay", SETTINGS_TORTURE, {"--max-delay-us", "1.5"}, SETTINGS},
    BadArgumentCase{"WriterRoundsTrailingWord", WRITER_TORTURE, {"--mode", "manifest", "--rounds", "3x"}, WRITER},
    BadArgumentCase{"WriterUnknownMode", WRITER_TORTURE, {"--mode", "nope"}, WRITER},
    BadArgumentCase{"SoakSecondsNotANumber", CLIENT_SOAK,
                    {"--library", "l", "--server", "s", "--seconds", "nan"}, SOAK},
    BadArgumentCase{"SoakClientsTrailingWord", CLIENT_SOAK,
                    {"--library", "l", "--server", "s", "--clients", "2x"}, SOAK},
    BadArgumentCase{"SoakClientSecondsNoNumber", CLIENT_SOAK, {"--client", "l", "soon"}, SOAK},
    BadArgumentCase{"SoakServerRateNoNumber", CLIENT_SOAK_SERVER, {"--rate", "abc"}, SOAK_SERVER},
    BadArgumentCase{"SoakServerUnknownOption", CLIENT_SOAK_SERVER, {"--frames", "3"}, SOAK_SERVER},
    BadArgumentCase{"PointerDwellNotANumber", POINTER_JUMP_PROBE, {"--dwell", "nan"}, POINTER},
    BadArgumentCase{"PointerMainNoNumber", POINTER_JUMP_PROBE, {"--main", "0x"}, POINTER},
    BadArgumentCase{"PointerMainNoSuchScreen", POINTER_JUMP_PROBE, {"--main", "1"}, POINTER},
    BadArgumentCase{"ScreensTiltNotANumber", SCREEN_LAYOUT_PROBE, {"--tilt", "nan"}, SCREENS},
    BadArgumentCase{"InputWaitNoNumber", INPUT_PROBE, {"keymap", "--wait-ms", "x", "1"}, INPUT},
    BadArgumentCase{"InputCodeNoNumber", INPUT_PROBE, {"keymap", "--bogus"}, INPUT},
    BadArgumentCase{"InputInfiniteListening", INPUT_PROBE, {"listen", "--seconds", "inf"}, INPUT},
    BadArgumentCase{"InputBindingIdNoNumber", INPUT_PROBE,
                    {"listen", "--seconds", "1", "--bind", "x=keyboard:1"}, INPUT},
    BadArgumentCase{"OrvelIndentNotANumber", ORVEL_PROBE, {"json-format", "--indent", "nan", "f.json"}, ORVEL},
    BadArgumentCase{"OrvelIndentFraction", ORVEL_PROBE, {"json-format", "--indent", "2.5", "f.json"}, ORVEL},
    BadArgumentCase{"OrvelWatchdogTimeoutNotANumber", ORVEL_PROBE,
                    {"watchdog", "--timeout", "nan", "--block-ms", "0", "--run-ms", "0"}, ORVEL},
    BadArgumentCase{"OrvelWatchdogZeroTimeout", ORVEL_PROBE,
                    {"watchdog", "--timeout", "0", "--block-ms", "0", "--run-ms", "0"}, ORVEL},
    BadArgumentCase{"OrvelWatchdogInfiniteRun", ORVEL_PROBE,
                    {"watchdog", "--timeout", "1", "--block-ms", "0", "--run-ms", "inf"}, ORVEL},
    BadArgumentCase{"OrvelWatchdogBlockTrailingWord", ORVEL_PROBE,
                    {"watchdog", "--timeout", "1", "--block-ms", "5x", "--run-ms", "0"}, ORVEL},
    BadArgumentCase{"OrvelUserAuthWaitTrailingWord", ORVEL_PROBE, {"user-auth", "--browser", "--wait-ms", "5x"}, ORVEL},
    BadArgumentCase{"OrvelUserAuthNegativeCancel", ORVEL_PROBE,
                    {"user-auth", "--browser", "--cancel-after-ms", "-1"}, ORVEL},
    BadArgumentCase{"OrvelFreetrackGameNoNumber", ORVEL_PROBE, {"freetrack", "abc"}, ORVEL},
    BadArgumentCase{"OrvelFreetrackGameHex", ORVEL_PROBE, {"freetrack", "0x4d"}, ORVEL},
    BadArgumentCase{"OrvelGazeInfiniteRadius", ORVEL_PROBE,
                    {"gaze-svg", "--p1", "1,2", "--p2", "3,4", "--radius", "inf"}, ORVEL},
    BadArgumentCase{"OrvelGazePointNotANumber", ORVEL_PROBE, {"gaze-svg", "--p1", "nan,2", "--p2", "3,4"}, ORVEL},
    BadArgumentCase{"OrvelGazeInfiniteScreen", ORVEL_PROBE,
                    {"gaze-svg", "--p1", "1,2", "--p2", "3,4", "--screen", "infx100"}, ORVEL},
    BadArgumentCase{"OrvelScopesSecondsNotANumber", ORVEL_PROBE, {"install-scopes", "--seconds", "nan", "refresh"},
                    ORVEL},
    BadArgumentCase{"OrvelMetadataInfiniteTimeout", ORVEL_PROBE,
                    {"macos-metadata", "--timeout", "1e999", "--", "/bin/true"}, ORVEL},
    BadArgumentCase{"OrvelMetadataTimeoutNoNumber", ORVEL_PROBE,
                    {"macos-metadata", "--timeout", "soon", "--", "/bin/true"}, ORVEL},
    BadArgumentCase{"OrvelWineTimeoutNotANumber", ORVEL_PROBE,
                    {"wine", "reg", "--prefix", "p", "--source", "vanilla-wine", "--binary", "/bin/true", "--timeout",
                     "nan", "--", "query", "K"}, ORVEL},
    BadArgumentCase{"OrvelUiToParamNoNumber", ORVEL_PROBE, {"ui-to-param", "abc"}, ORVEL},
    BadArgumentCase{"OrvelUiToParamFraction", ORVEL_PROBE, {"ui-to-param", "50.5"}, ORVEL},
    BadArgumentCase{"OrvelParamToUiNotANumber", ORVEL_PROBE, {"param-to-ui", "nan"}, ORVEL},
    BadArgumentCase{"OrvelParamToUiInfinite", ORVEL_PROBE, {"param-to-ui", "-inf"}, ORVEL},
    BadArgumentCase{"OrvelWatchdogUnknownOption", ORVEL_PROBE,
                    {"watchdog", "--timeout", "1", "--block-ms", "0", "--run-ms", "0", "--frames", "3"}, ORVEL},
    BadArgumentCase{"OrvelJsonUnknownOption", ORVEL_PROBE, {"json-format", "--pretty", "f.json"}, ORVEL},
    BadArgumentCase{"OrvelUserSettingsUnknownOption", ORVEL_PROBE,
                    {"user-settings", "--user-folder", "u", "--analytics-id", "a", "--frames", "3"}, ORVEL},
    BadArgumentCase{"OrvelLinuxInputUnknownOption", ORVEL_PROBE, {"linux-input", "stage", "--frames", "3"}, ORVEL},
    BadArgumentCase{"OrvelFreetrackUnknownOption", ORVEL_PROBE, {"freetrack", "1", "--frames"}, ORVEL},
    BadArgumentCase{"OrvelRuntimeAssetsUnknownOption", ORVEL_PROBE, {"runtime-assets", "variants", "--frames"}, ORVEL},
    BadArgumentCase{"OrvelWineCustomUnknownOption", ORVEL_PROBE, {"wine-custom", "upsert", "p", "--frames", "3"},
                    ORVEL},
    BadArgumentCase{"OrvelJsonIndentMissing", ORVEL_PROBE, {"json-format", "f.json", "--indent"}, ORVEL},
    BadArgumentCase{"OrvelScopesRawBaseMissing", ORVEL_PROBE, {"install-scopes", "refresh", "--raw-base"}, ORVEL},
    BadArgumentCase{"OrvelUserSettingsSetMissingJson", ORVEL_PROBE,
                    {"user-settings", "--user-folder", "u", "--analytics-id", "a", "--set", "K"}, ORVEL},
    BadArgumentCase{"OrvelMetadataTimeoutMissing", ORVEL_PROBE, {"macos-metadata", "--timeout"}, ORVEL},
    BadArgumentCase{"OrvelWineSourceMissing", ORVEL_PROBE, {"wine", "reg", "--prefix", "p", "--source"}, ORVEL},
    BadArgumentCase{"OrvelWineUserFolderMissing", ORVEL_PROBE, {"wine", "runners", "--user-folder"}, ORVEL},
    BadArgumentCase{"OrvelAnrReportsMissing", ORVEL_PROBE, {"anr", "--dsn", "d"}, ORVEL},
    BadArgumentCase{"OrvelJsonWritePrefixMissing", ORVEL_PROBE, {"json-write", "t.json"}, ORVEL},
    BadArgumentCase{"OrvelUserSettingsAnalyticsIdMissing", ORVEL_PROBE, {"user-settings", "--user-folder", "u"}, ORVEL},
    BadArgumentCase{"OrvelProfilesUserFolderMissing", ORVEL_PROBE, {"profiles", "list"}, ORVEL},
    BadArgumentCase{"OrvelWineRegPrefixMissing", ORVEL_PROBE, {"wine", "reg", "--source", "vanilla-wine"}, ORVEL},
    BadArgumentCase{"OrvelWineApplyModulesMissing", ORVEL_PROBE,
                    {"wine", "apply", "--prefix", "p", "--source", "vanilla-wine", "--contract", "c"}, ORVEL},
    BadArgumentCase{"OrvelSettingsSaveNoPath", ORVEL_PROBE, {"settings-save"}, ORVEL},
    BadArgumentCase{"OrvelJsonTwoPaths", ORVEL_PROBE, {"json-format", "a.json", "b.json"}, ORVEL},
    BadArgumentCase{"OrvelCoerceNoValue", ORVEL_PROBE, {"coerce", "int"}, ORVEL},
    BadArgumentCase{"OrvelScopesConfigureOneWord", ORVEL_PROBE, {"install-scopes", "configure", "ID"}, ORVEL},
    BadArgumentCase{"OrvelScopesNoRequest", ORVEL_PROBE, {"install-scopes", "--seconds", "1"}, ORVEL},
    BadArgumentCase{"OrvelLinuxInputQuoteTwoTexts", ORVEL_PROBE, {"linux-input", "quote", "a", "b"}, ORVEL},
    BadArgumentCase{"OrvelWinePathNoPath", ORVEL_PROBE, {"wine-path", "normalize"}, ORVEL},
    BadArgumentCase{"OrvelWineValueGetOneWord", ORVEL_PROBE,
                    {"wine", "value", "--prefix", "p", "--source", "vanilla-wine", "--binary", "/bin/true", "get",
                     "K"}, ORVEL},
    BadArgumentCase{"OrvelScopesUnknownDefaultMode", ORVEL_PROBE,
                    {"install-scopes", "--default-mode", "FAST", "refresh"}, ORVEL},
    BadArgumentCase{"OrvelScopesUnknownRequestMode", ORVEL_PROBE, {"install-scopes", "configure", "ID", "FAST"}, ORVEL},
    BadArgumentCase{"OrvelScopesUnknownRequest", ORVEL_PROBE, {"install-scopes", "frobnicate"}, ORVEL},
    BadArgumentCase{"OrvelLinuxInputUnknownMode", ORVEL_PROBE, {"linux-input", "frobnicate"}, ORVEL},
    BadArgumentCase{"OrvelRuntimeAssetsUnknownMode", ORVEL_PROBE, {"runtime-assets", "frobnicate"}, ORVEL},
    BadArgumentCase{"OrvelWinePathUnknownOperation", ORVEL_PROBE, {"wine-path", "frobnicate", "p"}, ORVEL},
    BadArgumentCase{"OrvelWineUnknownCommand", ORVEL_PROBE, {"wine", "frobnicate"}, ORVEL},
    BadArgumentCase{"OrvelWineUnknownMode", ORVEL_PROBE,
                    {"wine", "intent", "--prefix", "p", "--source", "vanilla-wine", "--mode", "FAST"}, ORVEL},
    BadArgumentCase{"OrvelCoerceUnknownKind", ORVEL_PROBE, {"coerce", "number", "1"}, ORVEL},
    BadArgumentCase{"OrvelCoerceDefaultOfAnotherKind", ORVEL_PROBE, {"coerce", "int", "1", "\"a\""}, ORVEL},
    BadArgumentCase{"OrvelCoerceValueNoJson", ORVEL_PROBE, {"coerce", "int", "abc"}, ORVEL},
    BadArgumentCase{"OrvelUserSettingsSetNoJson", ORVEL_PROBE,
                    {"user-settings", "--user-folder", "u", "--analytics-id", "a", "--set", "K", "{"}, ORVEL},
    BadArgumentCase{"OrvelProfilesWaitTrailingWord", ORVEL_PROBE,
                    {"profiles", "--user-folder", "$HOME/u", "wait", "5x", "quit"}, ORVEL},
    BadArgumentCase{"OrvelProfilesNegativeWait", ORVEL_PROBE,
                    {"profiles", "--user-folder", "$HOME/u", "wait", "-1", "quit"}, ORVEL},
    BadArgumentCase{"OrvelProfilesSourceTrailingWord", ORVEL_PROBE,
                    {"profiles", "--user-folder", "$HOME/u", "get", "0x", "Race"}, ORVEL},
    BadArgumentCase{"OrvelProfilesSteamIdTrailingWord", ORVEL_PROBE,
                    {"profiles", "--user-folder", "$HOME/u", "get", "1", "12ab"}, ORVEL},
    BadArgumentCase{"UpdateSignUnknownOption", UPDATE_PROBE, {"sign", "--private-key", "k", "--salt", "s", "f"}, UPDATE},
    BadArgumentCase{"UpdateRedactUnknownOption", UPDATE_PROBE, {"redact", "--tokn", "t", "x?sig=a"}, UPDATE},
    BadArgumentCase{"UpdateCheckUnknownOption", UPDATE_PROBE,
                    {"check", "stable", "--config-ini", "c.ini", "--state-dir", "s", "--public-key", "k", "--chanel",
                     "beta"}, UPDATE},
    BadArgumentCase{"UpdateNotifyUnknownOption", UPDATE_PROBE,
                    {"notify", "available", "--version", "1.0", "--build", "2", "--primary", "p", "--secs", "1"},
                    UPDATE},
    BadArgumentCase{"UpdateFlagOfAnotherCommand", UPDATE_PROBE, {"redact", "--twice", "x?sig=a"}, UPDATE},
    BadArgumentCase{"UpdateOptionMissingItsValue", UPDATE_PROBE, {"redact", "x?sig=a", "--token"}, UPDATE},
    BadArgumentCase{"UpdateNotifySecondsTrailingWord", UPDATE_PROBE,
                    {"notify", "available", "--version", "1.0", "--build", "2", "--primary", "p", "--seconds", "5x"},
                    UPDATE},
    BadArgumentCase{"TranslationSourcesStrayWord", TRANSLATION_SOURCES, {"$HOME/texts.cpp", "extra"}, TEXTS},
    BadArgumentCase{"TranslationSourcesUnknownOption", TRANSLATION_SOURCES, {"--frames"}, TEXTS}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// What a tool cannot read (a file, its standard input) is no fault of its command line: status 1, without the usage.
struct DataErrorCase {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    const char* stdin_text;
    const char* usage;
};

class ToolDataErrorTest : public ::testing::TestWithParam<DataErrorCase>
{
};

TEST_P(ToolDataErrorTest, EndsWithStatusOneWithoutTheUsage)
{
    const auto result = _run_tool(GetParam().program, GetParam().arguments, GetParam().stdin_text);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 1) << result.err;
    EXPECT_EQ(result.err.find(GetParam().usage), std::string::npos) << result.err;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolDataErrorTest, ::testing::Values(
    DataErrorCase{"OrvelJsonFileMissing", ORVEL_PROBE, {"json-format", "$HOME/missing.json"}, "", ORVEL},
    DataErrorCase{"OrvelStdinNoObject", ORVEL_PROBE, {"settings-save", "$HOME/s.json"}, "[1]", ORVEL},
    DataErrorCase{"OrvelProfilesDownloadMissing", ORVEL_PROBE,
                  {"profiles", "--user-folder", "$HOME/u", "download", "$HOME/missing.json"}, "", ORVEL}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}   // namespace
