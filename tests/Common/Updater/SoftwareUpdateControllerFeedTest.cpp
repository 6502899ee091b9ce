#include <gtest/gtest.h>

#include "tests/Common/Updater/UpdaterTestSupport.h"
#include "tests/support/LoopbackTcp.h"

using namespace updater_test;
namespace fs = std::filesystem;

namespace {

const std::string CHANNELS = "/orvel/channels.json";

class FeedTest : public UpdaterTest
{
protected:
    // Refreshes once and answers the final status.
    MetadataRefreshStatus refresh(TestController& controller)
    {
        Recorder recorder;
        recorder.attach(controller);
        controller.refresh_metadata();
        EXPECT_TRUE(wait_until([&] { return recorder.metadata.size() == 2; }));
        EXPECT_EQ(recorder.metadata.front().phase(), SoftwareUpdateOperationPhase::STARTED);
        return recorder.metadata.back();
    }
    UpdateCheckStatus check(TestController& controller, const std::string& channel = "stable")
    {
        Recorder recorder;
        recorder.attach(controller);
        controller.check_now(channel);
        EXPECT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
        return recorder.checks.back();
    }
};

TEST_F(FeedTest, EmptyPublicKeyFailsBeforeAnyRequest)
{
    Info::initialize({{"UPDATE_METADATA_PUBLIC_KEY_BASE64", QString()}});
    feed.put_signed(CHANNELS, channels_document(linux_entry("53113")));
    TestController controller(config());
    const auto status = refresh(controller);
    EXPECT_EQ(status.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(status.error(), "Update metadata public key is missing from Hushlens.Info.UPDATE_METADATA_PUBLIC_KEY_BASE64.");
    EXPECT_TRUE(feed.targets().empty());
    EXPECT_EQ(log.count("Fetching update metadata: " + feed.base() + "/channels.json"), 1) << log.text();
}

struct BadDocumentCase {
    const char* name;
    std::string served;
    std::string signed_bytes;   // what the signature covers
    bool serve_signature;
    std::string error_part;
};

class BadDocumentTest : public FeedTest, public ::testing::WithParamInterface<BadDocumentCase> {};

TEST_P(BadDocumentTest, RefreshFails)
{
    const auto& c = GetParam();
    feed.put(CHANNELS, c.served);
    if (c.serve_signature)
        feed.put(CHANNELS + ".sig", metadata_signature::sign_bytes(c.signed_bytes, TEST_SEED_BASE64) + "\n");
    TestController controller(config());
    const auto status = refresh(controller);
    EXPECT_EQ(status.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_NE(status.error().find(c.error_part), std::string::npos) << status.error();
    EXPECT_EQ(controller.metadata(), std::nullopt);
}

const std::string DOC = R"({"channels": [{"id": "stable"}]})";

INSTANTIATE_TEST_SUITE_P(Cases, BadDocumentTest, ::testing::Values(
    BadDocumentCase{"SignatureMissing", DOC, DOC, false, "HTTP Error 404"},
    BadDocumentCase{"ReIndented", "{\n  \"channels\": [{\"id\": \"stable\"}]\n}", DOC, true, "verification failed"},
    BadDocumentCase{"ByteOrderMark", "\xEF\xBB\xBF" + DOC, "\xEF\xBB\xBF" + DOC, true, ""},
    BadDocumentCase{"ChannelsNotAList", R"({"channels": 5})", R"({"channels": 5})", true, "not a list"},
    BadDocumentCase{"TopLevelList", "[]", "[]", true, "not a JSON object"},
    BadDocumentCase{"OverTheSizeLimit", std::string(4 * 1024 * 1024 + 1, ' '), "", false, "HTTP response too large"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChannelsCase {
    const char* name;
    std::string document;
    std::vector<std::string> ids;
    std::string default_id;
};

class ChannelsTest : public FeedTest, public ::testing::WithParamInterface<ChannelsCase> {};

TEST_P(ChannelsTest, ChannelListAndDefault)
{
    feed.put_signed(CHANNELS, GetParam().document);
    TestController controller(config());
    const auto status = refresh(controller);
    ASSERT_EQ(status.phase(), SoftwareUpdateOperationPhase::FINISHED) << status.error();
    std::vector<std::string> ids;
    for (const auto& channel : status.metadata()->channels())
        ids.push_back(channel.id());
    EXPECT_EQ(ids, GetParam().ids);
    EXPECT_EQ(status.metadata()->default_channel_id(), GetParam().default_id);
    EXPECT_EQ(controller.metadata(), status.metadata());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelsTest, ::testing::Values(
    ChannelsCase{"NoChannels", "{}", {}, "stable"},
    ChannelsCase{"NoChannelsWithDefault", R"({"default": "beta"})", {}, "beta"},
    ChannelsCase{"FirstListedIsDefault", R"({"channels": [{"id": "beta"}, {"id": "stable"}]})", {"beta", "stable"}, "beta"},
    ChannelsCase{"UnlistedDefaultKept", R"({"channels": [{"id": "beta"}], "default": "gamma"})", {"beta"}, "gamma"},
    ChannelsCase{"EmptyIdsLeftOut", R"({"channels": [{"id": ""}, {"display": "x"}, {"id": "b"}]})", {"b"}, "b"},
    ChannelsCase{"DuplicatesKept", R"({"channels": [{"id": "a"}, {"id": "a"}]})", {"a", "a"}, "a"},
    ChannelsCase{"NumericId", R"({"channels": [{"id": 7}]})", {"7"}, "7"},
    ChannelsCase{"EmptyTextChannels", R"({"channels": ""})", {}, "stable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTest, DisplayFallsBackToTheId)
{
    feed.put_signed(CHANNELS, R"({"channels": [{"id": "beta", "display": ""}, {"id": "rc", "display": "RC", "description": "d"}]})");
    TestController controller(config());
    const auto status = refresh(controller);
    ASSERT_TRUE(status.metadata());
    EXPECT_EQ(status.metadata()->channels()[0], UpdateChannel("beta", "beta", ""));
    EXPECT_EQ(status.metadata()->channels()[1], UpdateChannel("rc", "RC", "d"));
}

TEST_F(FeedTest, FailedRefreshKeepsTheEarlierMetadata)
{
    feed.put_signed(CHANNELS, DOC);
    TestController controller(config());
    ASSERT_EQ(refresh(controller).phase(), SoftwareUpdateOperationPhase::FINISHED);
    feed.remove(CHANNELS);
    const auto failed = refresh(controller);
    EXPECT_EQ(failed.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(failed.metadata(), std::nullopt);
    ASSERT_TRUE(controller.metadata());
    EXPECT_EQ(controller.metadata()->channels().size(), 1u);
}

TEST_F(FeedTest, PasswordInTheFeedAddressIsSentButNeverWritten)
{
    ConfigIni ini = config();
    ini.update_feed_base_url.replace(ini.update_feed_base_url.find("//") + 2, 0, "alice:s3cret@");
    TestController controller(ini);
    const auto status = refresh(controller);
    EXPECT_EQ(status.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_NE(status.error().find("HTTP Error 404 for http://alice:<redacted-password>@"), std::string::npos)
        << status.error();
    const auto requests = feed.requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].headers.count("authorization"), 1u);
    EXPECT_EQ(requests[0].headers.at("authorization"), "Basic YWxpY2U6czNjcmV0");   // alice:s3cret
    EXPECT_EQ(log.text().find("s3cret"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("alice:<redacted-password>@"), std::string::npos) << log.text();
}

struct LookupCase {
    const char* name;
    std::string system;
    std::string channel;
    std::string error;
};

class LookupFailureTest : public FeedTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupFailureTest, CheckFailsWithTheLookupText)
{
    feed.put_signed(CHANNELS, channels_document(linux_entry("53113")));
    TestController controller(config());
    controller.set_system_name_for_testing(GetParam().system);
    const auto status = check(controller, GetParam().channel);
    EXPECT_EQ(status.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(status.error(), GetParam().error);
    EXPECT_EQ(status.channel_id(), GetParam().channel);
    EXPECT_EQ(controller.last_check_result(), std::nullopt);
    EXPECT_EQ(log.count("Software update check failed: channel= " + GetParam().channel + "  error= " + GetParam().error), 1)
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupFailureTest, ::testing::Values(
    LookupCase{"UnknownChannel", "Linux", "beta", "Update channel was not found in metadata: beta"},
    LookupCase{"NoMacosEntry", "Darwin", "stable", "Channel 'stable' does not contain macos update metadata"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PublishedCase {
    const char* name;
    std::string system;
    std::string entry;
    bool published;
};

class PublishedTest : public FeedTest, public ::testing::WithParamInterface<PublishedCase> {};

TEST_P(PublishedTest, NeedsABuildAndTheArtifactPointer)
{
    const std::string key = updater::_platform_metadata_key(GetParam().system);
    feed.put_signed(CHANNELS, channels_document(orvel_json::parse(GetParam().entry), key));
    TestController controller(config());
    controller.set_system_name_for_testing(GetParam().system);
    EXPECT_FALSE(controller.channel_is_published_for_current_platform("stable"));
    ASSERT_EQ(refresh(controller).phase(), SoftwareUpdateOperationPhase::FINISHED);
    EXPECT_EQ(controller.channel_is_published_for_current_platform("stable"), GetParam().published);
    EXPECT_FALSE(controller.channel_is_published_for_current_platform("beta"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishedTest, ::testing::Values(
    PublishedCase{"LinuxZsync", "Linux", R"({"build_id": "53113", "zsync_url": "a.zsync"})", true},
    PublishedCase{"LinuxAppcastOnly", "Linux", R"({"build_id": "53113", "appcast": "a.xml"})", false},
    PublishedCase{"MacosAppcast", "Darwin", R"({"build_id": 53113, "appcast": "a.xml"})", true},
    PublishedCase{"MacosEmptyAppcast", "Darwin", R"({"build_id": "53113", "appcast": ""})", false},
    PublishedCase{"NoBuild", "Darwin", R"({"appcast": "a.xml"})", false},
    PublishedCase{"BuildZero", "Linux", R"({"build_id": "0", "zsync_url": "a"})", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    std::string entry;
    std::string available_build;
    std::string available_version;
    bool update_available;
    std::string message;
};

class CheckResultTest : public FeedTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckResultTest, ComparesBuildsAndWritesTheMessage)
{
    const auto& c = GetParam();
    feed.put_signed(CHANNELS, channels_document(orvel_json::parse(c.entry)));
    TestController controller(config(), nullptr, state_dir());
    const auto status = check(controller);
    ASSERT_EQ(status.phase(), SoftwareUpdateOperationPhase::FINISHED) << status.error();
    const auto& result = *status.result();
    EXPECT_EQ(result.channel_id(), "stable");
    EXPECT_EQ(result.current_build_id(), "53112");
    EXPECT_EQ(result.available_build_id(), c.available_build);
    EXPECT_EQ(result.available_version(), c.available_version);
    EXPECT_EQ(result.update_available(), c.update_available);
    EXPECT_EQ(result.message(), c.message);
    EXPECT_EQ(result.platform_entry(), orvel_json::parse(c.entry));
    EXPECT_EQ(controller.last_check_result(), result);
    EXPECT_TRUE(fs::exists(state_dir() / "update-check-state.json"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckResultTest, ::testing::Values(
    CheckCase{"Newer", R"({"build_id": "53113", "version": "2.7.0"})", "53113", "2.7.0", true, "Update available: 2.7.0 (build 53113)"},
    CheckCase{"Equal", R"({"build_id": "53112", "version": "2.6.3"})", "53112", "2.6.3", false, "Up to date: 2.6.3 (build 53112)"},
    CheckCase{"Older", R"({"build_id": "50000", "version": "2.0"})", "50000", "2.0", false, "Up to date: 2.6.3 (build 53112)"},
    CheckCase{"NoVersion", R"({"build_id": "53113"})", "53113", "", true, "Update available: 53113 (build 53113)"},
    CheckCase{"NoBuild", R"({"version": "9"})", "0", "9", false, "Up to date: 2.6.3 (build 53112)"},
    CheckCase{"NonNumericBuild", R"({"build_id": "next"})", "next", "", false, "Up to date: 2.6.3 (build 53112)"},
    CheckCase{"IntegerBuild", R"({"build_id": 53114})", "53114", "", true, "Update available: 53114 (build 53114)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTest, FinishedCheckLogsItsLine)
{
    feed.put_signed(CHANNELS, channels_document(linux_entry("53113", "")));
    TestController controller(config());
    check(controller);
    EXPECT_EQ(log.count("Software update check finished: channel= stable  current_build= 53112  available_build= 53113 "
                        " available_version= unknown  update_available= True  automatic_downloads= False"),
              1)
        << log.text();
    EXPECT_EQ(log.count("(DEBUG"), log.count("(DEBUG"));
    EXPECT_EQ(log.count("Software update check started: channel= stable"), 1);
}

TEST_F(FeedTest, ChecksAreRefusedWhileAnotherOperationRuns)
{
    feed.put_signed(CHANNELS, channels_document(linux_entry("53113"), "plan9"));
    TestController controller(config());
    controller.set_system_name_for_testing("Plan9");
    Recorder recorder;
    recorder.attach(controller);
    controller.check_now("stable");
    controller.check_now("stable");
    EXPECT_EQ(log.count("Software update check skipped: another check is in progress; channel= stable"), 1);
    ASSERT_TRUE(wait_until([&] { return recorder.checks.size() == 2; }));
    controller.stage_update("stable");
    controller.check_now("beta", true);   // a scheduled one; the user's waits for the stage (BusyCheckTest)
    EXPECT_EQ(log.count("Software update check skipped: another update operation is in progress; channel= beta"), 1);
    ASSERT_TRUE(wait_until([&] { return recorder.stages.size() == 2; }));
    EXPECT_EQ(recorder.checks.size(), 2u);
    EXPECT_EQ(recorder.checks.back().phase(), SoftwareUpdateOperationPhase::FINISHED);
}

struct NotesSizeCase {
    const char* name;
    std::size_t bytes;
    bool accepted;
};

class ReleaseNotesSizeTest : public FeedTest, public ::testing::WithParamInterface<NotesSizeCase> {};

TEST_P(ReleaseNotesSizeTest, BodyIsCappedAtHalfAMebibyte)
{
    UpdateJson entry = linux_entry("53113");
    entry["release_notes"] = orvel_json::parse(R"({"locales": {"en_US": "notes/en.html"}})");
    feed.put_signed(CHANNELS, channels_document(entry));
    feed.put("/orvel/notes/en.html", std::string(GetParam().bytes, 'n'));
    TestController controller(config());
    const auto status = check(controller);
    ASSERT_EQ(status.phase(), SoftwareUpdateOperationPhase::FINISHED) << status.error();
    EXPECT_EQ(status.result()->release_notes_url(), "notes/en.html");
    EXPECT_EQ(status.result()->release_notes_html().size(), GetParam().accepted ? GetParam().bytes : 0u);
    EXPECT_EQ(status.result()->release_notes_error(),
              GetParam().accepted ? "" : "Release notes exceed the maximum supported size");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseNotesSizeTest, ::testing::Values(
    NotesSizeCase{"Exactly524288", 524288, true}, NotesSizeCase{"Over524288", 524289, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTest, NotesAreNotFetchedWithoutAnUpdate)
{
    UpdateJson entry = linux_entry("53112");
    entry["release_notes"] = orvel_json::parse(R"({"locales": {"de_DE": "de.html", "en_US": "en.html"}})");
    feed.put_signed(CHANNELS, channels_document(entry));
    TestController controller(config(), nullptr, std::nullopt, "de-CH");
    const auto status = check(controller);
    EXPECT_EQ(status.result()->release_notes_url(), "de.html");
    EXPECT_EQ(feed.targets().size(), 2u);
}

TEST_F(FeedTest, TokenAndSignaturesNeverLeaveInClear)
{
    const std::string token = "?sv=2024&sig=TOPSECRET";
    UpdateJson entry = linux_entry("53113");
    entry["release_notes"] = orvel_json::parse(R"({"locales": {"en_US": "https://127.0.0.1:1/n.html?sig=OWNSECRET"}})");
    feed.put_signed(CHANNELS, channels_document(entry));
    TestController controller(config(token), nullptr, state_dir());
    const auto status = check(controller);
    ASSERT_EQ(status.phase(), SoftwareUpdateOperationPhase::FINISHED) << status.error();
    EXPECT_FALSE(status.result()->release_notes_error().empty());
    EXPECT_EQ(status.result()->release_notes_error().find("SECRET"), std::string::npos);
    for (const auto& target : feed.targets())
        EXPECT_NE(target.find("sv=2024&sig=TOPSECRET"), std::string::npos) << target;
    EXPECT_EQ(log.text().find("SECRET"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Fetching update metadata: " + feed.base() + "/channels.json<redacted-sas-token>"),
              std::string::npos) << log.text();

    feed.remove(CHANNELS);
    const auto failed = check(controller);
    EXPECT_EQ(failed.phase(), SoftwareUpdateOperationPhase::FAILED);
    EXPECT_EQ(failed.error().find("SECRET"), std::string::npos) << failed.error();
    EXPECT_EQ(log.text().find("SECRET"), std::string::npos) << log.text();
}

// A feed on a port where nothing listens: the failure names the address that was asked, port included.
TEST_F(FeedTest, AnUnreachableFeedIsNamedWithItsPort)
{
    const orvel_test::RefusingTcpPort refusing;
    const std::string port = std::to_string(refusing.port());
    ConfigIni ini = config("?sv=2024&sig=TOPSECRET");
    ini.update_feed_base_url = "http://127.0.0.1:" + port + "/feed";
    TestController controller(ini, nullptr, state_dir());
    const auto status = check(controller);
    ASSERT_EQ(status.phase(), SoftwareUpdateOperationPhase::FAILED);
    const std::string named = "HTTP cannot connect (http://127.0.0.1:" + port + "/feed/channels.json)";
    EXPECT_NE(status.error().find(named), std::string::npos) << status.error();
    EXPECT_EQ(status.error().find("SECRET"), std::string::npos) << status.error();
    EXPECT_NE(log.text().find(named), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("SECRET"), std::string::npos) << log.text();
}

struct DiscardCase {
    const char* name;
    std::string offered_build;
    bool kept;
};

class StagedDiscardTest : public FeedTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(StagedDiscardTest, StagedUpdateSurvivesOnlyTheSameBuild)
{
    const fs::path appimage = _scratch.write_file("apps/Orvel.AppImage", "NEW BUILD");
    orvel_test::ScopedEnv running("APPIMAGE", appimage.string());
    _scratch.write_file("updates/staged-update.json", staged_linux_record(appimage));
    feed.put_signed(CHANNELS, channels_document(linux_entry(GetParam().offered_build)));
    TestController controller(config(), nullptr, state_dir());
    check(controller);
    EXPECT_EQ(fs::exists(state_dir() / "staged-update.json"), GetParam().kept);
    EXPECT_EQ(log.count("Discarding prepared software update that no longer matches the update feed"),
              GetParam().kept ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StagedDiscardTest, ::testing::Values(
    DiscardCase{"SameBuild", "53113", true}, DiscardCase{"OtherBuild", "53114", false},
    DiscardCase{"NoUpdate", "53112", false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
