#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/Updater/metadata_signature.h"
#include "Common/Updater/updater.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/JsonLines.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ScratchFolder.h"

using orvel_test::ScratchFolder;

namespace {

const std::string SEED = "T3J2ZWwgdXBkYXRlIHRlc3Qgc2VlZCAtIDMyIGJ5dGU=";

orvel_test::ChildResult _probe(const std::vector<std::string>& arguments, const ScratchFolder& home)
{
    orvel_test::ChildOptions options;
    options.environment["HOME"] = home.path().string();
    options.environment["QT_QPA_PLATFORM"] = "offscreen";
    return orvel_test::run_child(UPDATE_PROBE, arguments, options);
}

TEST(UpdateProbeTest, SignsAndVerifies)
{
    ScratchFolder home;
    const auto document = home.write_file("channels.json", "{}\n");
    const auto signed_run = _probe({"sign", "--private-key", SEED, document.string()}, home);
    ASSERT_EQ(signed_run.exit_code, 0) << signed_run.err;
    EXPECT_EQ(signed_run.out, metadata_signature::sign_bytes("{}\n", SEED) + "\n");
    const auto signature = home.write_file("channels.json.sig", signed_run.out);
    const std::string key = metadata_signature::public_key_for_private_key(SEED);
    EXPECT_EQ(_probe({"verify", "--public-key", key, document.string(), signature.string()}, home).exit_code, 0);
    home.write_file("channels.json", "{ }\n");
    const auto refused = _probe({"verify", "--public-key", key, document.string(), signature.string()}, home);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.err.find("verification failed"), std::string::npos) << refused.err;
}

TEST(UpdateProbeTest, BuildsAndRedactsFeedAddresses)
{
    ScratchFolder home;
    const auto urls = _probe({"feed-url", "--base", "https://f/orvel/", "--token", "?sv=1&sig=S", "/a.json"}, home);
    EXPECT_EQ(urls.out, "https://f/orvel/a.json?sv=1&sig=S\nhttps://f/orvel/a.json<redacted-sas-token>\n");
    EXPECT_EQ(_probe({"redact", "x?sig=abc"}, home).out, "x?sig=<redacted-sas-signature>\n");
}

TEST(UpdateProbeTest, CheckPrintsEveryRecordAndLogsIntoTheUserFolder)
{
    const std::string channels = R"({"channels": [{"id": "stable", "platforms": {"linux": {"build_id": "53113", "version": "2.7.0"}}}]})";
    orvel_test::LocalHttpServer server([&](const orvel_test::HttpRequest& request) {
        if (request.target == "/orvel/channels.json")
            return orvel_test::HttpResponse{200, "OK", {}, channels};
        if (request.target == "/orvel/channels.json.sig")
            return orvel_test::HttpResponse{200, "OK", {}, metadata_signature::sign_bytes(channels, SEED) + "\n"};
        return orvel_test::HttpResponse{404, "Not Found", {}, ""};
    });
    ScratchFolder home;
    const auto ini = home.write_file("config.ini", "[Updates]\nFeedBaseUrl = " + server.url("/orvel") + "\n");
    const auto run = _probe({"check", "stable", "--config-ini", ini.string(), "--state-dir", (home / "updates").string(),
                             "--public-key", metadata_signature::public_key_for_private_key(SEED), "--build-id",
                             "53112", "--version", "2.6.3"},
                            home);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto lines = orvel_test::json_lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0]["signal"], "updateCheckStatusChanged");
    EXPECT_EQ(lines[0]["phase"], "STARTED");
    EXPECT_TRUE(lines[0]["result"].is_null());
    EXPECT_EQ(lines[1]["phase"], "FINISHED");
    EXPECT_EQ(lines[1]["result"]["message"], "Update available: 2.7.0 (build 53113)");
    EXPECT_EQ(lines[1].begin().key(), "background");
    const std::string log = ScratchFolder::read_file(home / ".local/share/Orvel Eye Zevarez/log.txt");
    EXPECT_NE(log.find("(DEBUG"), std::string::npos) << log;
    EXPECT_NE(log.find("Software update check finished: channel= stable"), std::string::npos) << log;
}

// The common options of a controller run over a scratch home; no feed is reached by these commands.
class ProbeControllerTest : public ::testing::Test
{
protected:
    orvel_test::ChildResult run(std::vector<std::string> arguments, std::optional<std::string> appimage = std::nullopt)
    {
        const auto ini = home.write_file("config.ini", "[Updates]\nFeedBaseUrl = http://127.0.0.1:9/orvel\n");
        for (const std::string& option : {std::string("--config-ini"), ini.string(), std::string("--state-dir"),
                                          (home / "updates").string(), std::string("--public-key"),
                                          metadata_signature::public_key_for_private_key(SEED),
                                          std::string("--build-id"), std::string("53112")})
            arguments.push_back(option);
        orvel_test::ChildOptions options;
        options.environment["HOME"] = home.path().string();
        options.environment["QT_QPA_PLATFORM"] = "offscreen";
        options.environment["APPIMAGE"] = appimage;
        options.environment["APPDIR"] = std::nullopt;
        return orvel_test::run_child(UPDATE_PROBE, arguments, options);
    }
    std::string log() const { return ScratchFolder::read_file(home / ".local/share/Orvel Eye Zevarez/log.txt"); }

    ScratchFolder home;
};

TEST_F(ProbeControllerTest, ConfigureAndDowngradeReturnAtOnce)
{
    home.write_file("updates/last-run.json", R"({"build_id": "53200", "channel_id": "beta"})");
    const auto before = run({"downgrade", "beta"});
    ASSERT_EQ(before.exit_code, 0) << before.err;
    EXPECT_EQ(before.out, "true\n");
    EXPECT_EQ(run({"downgrade", "stable"}).out, "false\n");

    const auto configured = run({"configure", "beta", "--automatic"});
    ASSERT_EQ(configured.exit_code, 0) << configured.err;
    EXPECT_EQ(configured.out, "");
    EXPECT_EQ(ScratchFolder::read_file(home / "updates/last-run.json"),
              "{\n  \"build_id\": \"53112\",\n  \"channel_id\": \"beta\"\n}\n");
    EXPECT_NE(log().find("automatic_downloads= True"), std::string::npos) << log();
    EXPECT_EQ(run({"downgrade", "beta"}).out, "false\n");
    EXPECT_EQ(run({"downgrade"}).exit_code, 2);
}

TEST_F(ProbeControllerTest, InstallPrintsTheApplyRecordsAndTheShutdownRequest)
{
    const auto missing = run({"install", "--no-relaunch"}, std::string("/bin/true"));
    ASSERT_EQ(missing.exit_code, 0) << missing.err;
    auto lines = orvel_test::json_lines(missing.out);
    ASSERT_EQ(lines.size(), 1u) << missing.out;
    EXPECT_EQ(lines[0]["phase"], "FAILED");
    EXPECT_EQ(lines[0]["error"], "The prepared update is no longer available.");

    // Staged from the AppImage the probe runs as.
    home.write_file("updates/staged-update.json",
                    R"({"channel_id": "stable", "build_id": "53113", "platform": "Linux", )"
                    R"("artifact_path": "/bin/true", "artifact_identity": )"
                        + updater::_file_identity_json("/bin/true").dump() + "}");
    const auto ready = run({"install", "--no-relaunch"}, std::string("/bin/true"));
    lines = orvel_test::json_lines(ready.out);
    ASSERT_EQ(lines.size(), 2u) << ready.out;
    EXPECT_EQ(lines[0]["phase"], "STARTED");
    EXPECT_EQ(lines[1]["phase"], "FINISHED");
    EXPECT_EQ(lines[1]["result"]["event"], "staged_install_scheduled");

    // The relaunch shell outlives the probe and then runs /bin/true.
    const auto relaunch = run({"install"}, std::string("/bin/true"));
    ASSERT_EQ(relaunch.exit_code, 0) << relaunch.err;
    lines = orvel_test::json_lines(relaunch.out);
    ASSERT_EQ(lines.size(), 3u) << relaunch.out;
    EXPECT_EQ(lines[1]["result"]["event"], "restart_requested");
    EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"signal": "applicationShutdownRequested"})"));
}

TEST_F(ProbeControllerTest, QuitHandsOverOnlyWithAutomaticUpdates)
{
    // A system without an installer here: the hand-over fails, which shows the attempt.
    home.write_file("updates/staged-update.json", R"({"channel_id": "stable", "build_id": "53113", "platform": "BeOS"})");
    const auto plain = run({"quit"});
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    EXPECT_EQ(plain.out, "");
    const auto automatic = run({"quit", "stable", "--automatic"});
    ASSERT_EQ(automatic.exit_code, 0) << automatic.err;
    EXPECT_EQ(automatic.out, "");
    EXPECT_NE(log().find("Unable to schedule the staged software update during shutdown: Unsupported updater "
                         "platform: BeOS"),
              std::string::npos)
        << log();
    EXPECT_EQ(run({"quit", "stable"}).exit_code, 2);
}

// Something other than a file at the log's place: the run says so, naming it, and goes on, and the thing stays.
class ProbeOddLogTest : public ProbeControllerTest, public ::testing::WithParamInterface<orvel_test::OddFile>
{
};

TEST_P(ProbeOddLogTest, IsNamedAndTheRunGoesOn)
{
    const std::filesystem::path log_path = home / ".local/share/Orvel Eye Zevarez/log.txt";
    std::filesystem::create_directories(log_path.parent_path());
    orvel_test::make_odd_file(log_path, GetParam());
    const auto status = std::filesystem::symlink_status(log_path).type();

    const auto configured = run({"configure", "beta"});
    EXPECT_FALSE(configured.timed_out);
    EXPECT_EQ(configured.exit_code, 0) << configured.err;
    EXPECT_NE(configured.err.find("update_probe: cannot open the log"), std::string::npos) << configured.err;
    EXPECT_NE(configured.err.find(log_path.string()), std::string::npos) << configured.err;
    // The log's lines go to the standard error: the standard output holds only the records.
    EXPECT_NE(configured.err.find("(DEBUG"), std::string::npos) << configured.err;
    EXPECT_NO_THROW(orvel_test::json_lines(configured.out)) << configured.out;
    EXPECT_EQ(std::filesystem::symlink_status(log_path).type(), status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbeOddLogTest, ::testing::ValuesIn(orvel_test::EVERY_ODD_FILE),
    [](const auto& info) { return std::string(orvel_test::odd_file_name(info.param)); });

}   // namespace
