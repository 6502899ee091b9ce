#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <crash_client/crash_client.h>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/LoopbackTcp.h"
#include "tests/support/OddFiles.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;
using orvel_test::LocalHttpServer;
using orvel_test::ScratchFolder;

namespace {

std::vector<fs::path> _envelopes(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path());
    return found;
}

// The lines the client gave for the log; shared, as the upload thread may still hold the callback.
struct LogLines {
    std::mutex lock;
    std::vector<std::string> lines;

    std::vector<std::string> taken()
    {
        std::lock_guard held(lock);
        return lines;
    }
};

crash_client::Options _logged(crash_client::Options options, const std::shared_ptr<LogLines>& log)
{
    options.log = [log](const std::string& line) {
        std::lock_guard held(log->lock);
        log->lines.push_back(line);
    };
    return options;
}

std::string _id(std::size_t n)
{
    char text[33];
    std::snprintf(text, sizeof text, "%032zx", n);
    return text;
}

void _write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void _age(const fs::path& path, std::chrono::minutes age)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

std::string _event_id_of(const std::string& body)
{
    return nlohmann::json::parse(body.substr(0, body.find('\n')))["event_id"];
}

class CrashClientTest : public ::testing::Test
{
protected:
    void SetUp() override { crash_client::testing::reset(); }
    void TearDown() override { crash_client::testing::reset(); }

    crash_client::Options options(const std::string& dsn = {}) const
    {
        crash_client::Options o;
        o.dsn = dsn;
        o.release = "2.6.3";
        o.environment = "test";
        o.user_id = "user-1";
        o.tags = {{"variant", "standalone"}};
        o.folder = _folder;
        return o;
    }

    ScratchFolder _scratch;
    fs::path _folder = _scratch / "reports" / "crash-reports";
};

TEST_F(CrashClientTest, BindingBeforeInitFails)
{
    EXPECT_THROW(crash_client::bind(), std::runtime_error);
    crash_client::init(options());
    EXPECT_NO_THROW(crash_client::bind());
    EXPECT_TRUE(fs::is_directory(_folder));
}

TEST_F(CrashClientTest, EnvelopeParsesBackWithScopeAndBreadcrumbs)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    client.add_breadcrumb("log", "warning", "camera lost");
    std::string id;
    {
        crash_client::Scope scope;
        scope.set_extra("main_thread_stack", "a.cpp:1 in f\n");
        scope.set_tag("issue_type", "anr");
        scope.set_fingerprint({"ui-watchdog-anr", "f"});
        id = client.capture_message("UI frozen", "error");
    }
    ASSERT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
    const auto files = _envelopes(_folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), id + ".envelope");

    std::istringstream lines(ScratchFolder::read_file(files[0]));
    std::string header, item, payload, rest;
    std::getline(lines, header);
    std::getline(lines, item);
    std::getline(lines, payload);
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(nlohmann::json::parse(header)["event_id"], id);
    const auto item_header = nlohmann::json::parse(item);
    EXPECT_EQ(item_header["type"], "event");
    EXPECT_EQ(item_header["length"], payload.size());

    const auto event = nlohmann::json::parse(payload);
    EXPECT_EQ(event["event_id"], id);
    EXPECT_TRUE(event["timestamp"].is_number());
    EXPECT_EQ(event["level"], "error");
    EXPECT_EQ(event["message"]["formatted"], "UI frozen");
    EXPECT_EQ(event["release"], "2.6.3");
    EXPECT_EQ(event["environment"], "test");
    EXPECT_EQ(event["user"]["id"], "user-1");
    EXPECT_EQ(event["tags"]["variant"], "standalone");
    EXPECT_EQ(event["tags"]["issue_type"], "anr");
    EXPECT_EQ(event["extra"]["main_thread_stack"], "a.cpp:1 in f\n");
    EXPECT_EQ(event["fingerprint"], nlohmann::json::array({"ui-watchdog-anr", "f"}));
    ASSERT_EQ(event["breadcrumbs"]["values"].size(), 1u);
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["category"], "log");
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["level"], "warning");
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["message"], "camera lost");
    EXPECT_EQ(crash_client::testing::events().size(), 1u);
}

// A log line naming a file in another encoding stays in the trail: the report is written with its bytes replaced.
TEST_F(CrashClientTest, BreadcrumbThatIsNotUtf8StillGivesOneEnvelopeThatParsesBack)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    client.add_breadcrumb("log", "warning", "profile file cannot be read: /home/u/\xC9t\xE9.json");
    client.add_breadcrumb("log", "info", "camera lost");
    std::string id;
    {
        crash_client::Scope scope;
        scope.set_extra("main_thread_stack", "/src/Sp\xE9l/a.cpp:1 in f\n");
        id = client.capture_message("UI frozen", "error");
    }
    const auto files = _envelopes(_folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), id + ".envelope");

    std::istringstream lines(ScratchFolder::read_file(files[0]));
    std::string header, item, payload, rest;
    std::getline(lines, header);
    std::getline(lines, item);
    std::getline(lines, payload);
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(nlohmann::json::parse(item)["length"], payload.size());
    const auto event = nlohmann::json::parse(payload);
    EXPECT_EQ(event["event_id"], id);
    ASSERT_EQ(event["breadcrumbs"]["values"].size(), 2u);
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["message"],
              "profile file cannot be read: /home/u/\xEF\xBF\xBDt\xEF\xBF\xBD.json");
    EXPECT_EQ(event["breadcrumbs"]["values"][1]["message"], "camera lost");
    EXPECT_EQ(event["extra"]["main_thread_stack"], "/src/Sp\xEF\xBF\xBDl/a.cpp:1 in f\n");
}

TEST_F(CrashClientTest, ClosedScopeNoLongerApplies)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    {
        crash_client::Scope scope;
        scope.set_tag("issue_type", "anr");
        EXPECT_EQ(crash_client::testing::open_scopes(), 1);
    }
    EXPECT_EQ(crash_client::testing::open_scopes(), 0);
    client.capture_message("plain", "info");
    const auto event = crash_client::testing::events().at(0);
    EXPECT_FALSE(event["tags"].contains("issue_type"));
    EXPECT_EQ(event["fingerprint"], nlohmann::json::array({"{{ default }}"}));
}

TEST_F(CrashClientTest, RingKeepsNewestHundredBreadcrumbs)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    for (int i = 0; i < 105; ++i)
        client.add_breadcrumb("log", "info", std::to_string(i));
    const auto crumbs = crash_client::testing::breadcrumbs();
    ASSERT_EQ(crumbs.size(), crash_client::BREADCRUMB_CAPACITY);
    EXPECT_EQ(crumbs.front().message, "5");
    EXPECT_EQ(crumbs.back().message, "104");
}

TEST_F(CrashClientTest, WithoutDsnFilesStayAndFlushAnswersAtOnce)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    client.capture_message("kept", "error");
    EXPECT_TRUE(client.flush(std::chrono::milliseconds(0)));
    EXPECT_EQ(_envelopes(_folder).size(), 1u);
}

// The folder, or the one above it, cleared by the user after init: the next report makes it again.
struct ClearedFolderCase {
    const char* name;
    fs::path (*cleared)(const fs::path& folder);
};

class CrashClientClearedFolderTest : public CrashClientTest, public ::testing::WithParamInterface<ClearedFolderCase>
{};

TEST_P(CrashClientClearedFolderTest, NextReportMakesTheFolderAgain)
{
    crash_client::init(options());
    auto& client = crash_client::bind();
    fs::remove_all(GetParam().cleared(_folder));
    const std::string id = client.capture_message("frozen after the clean-up", "error");
    const auto files = _envelopes(_folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), id + ".envelope");
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientClearedFolderTest, ::testing::Values(
    ClearedFolderCase{"Folder", [](const fs::path& folder) { return folder; }},
    ClearedFolderCase{"FolderAbove", [](const fs::path& folder) { return folder.parent_path(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct UploadCase {
    const char* name;
    int status;
    bool flushed;
    size_t files_left;
};

class CrashClientUploadTest : public CrashClientTest, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(CrashClientUploadTest, UploadsToEnvelopeEndpointAndRemovesOnlyAccepted)
{
    const int status = GetParam().status;
    LocalHttpServer server([status](const orvel_test::HttpRequest&) {
        return orvel_test::HttpResponse{status, "Answer", {}, "{}"};
    });
    crash_client::init(options("http://pubkey123@127.0.0.1:" + std::to_string(server.port()) + "/42"));
    auto& client = crash_client::bind();
    const std::string id = client.capture_message("uploaded", "error");
    EXPECT_EQ(client.flush(std::chrono::seconds(5)), GetParam().flushed);
    EXPECT_EQ(_envelopes(_folder).size(), GetParam().files_left);
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().target, "/api/42/envelope/");
    const std::string body = requests.back().body;
    EXPECT_EQ(nlohmann::json::parse(body.substr(0, body.find('\n')))["event_id"], id);
    EXPECT_EQ(requests.back().headers.at("content-type"), "application/x-sentry-envelope");
    EXPECT_NE(requests.back().headers.at("x-sentry-auth").find("sentry_key=pubkey123"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientUploadTest, ::testing::Values(
    UploadCase{"Accepted", 200, true, 0},
    UploadCase{"ServerError", 500, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The first of two pending reports gets the answer; the second gets 200. A report the server refuses for good is
// dropped with one log line and the round goes on; a failure that may pass keeps it and ends the round.
struct AnswerCase {
    const char* name;
    int status;   // to the first report; 0: nothing listens
    bool first_kept;
    bool next_sent;
    bool logged;   // one line naming the status
};

class CrashClientAnswerTest : public CrashClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CrashClientAnswerTest, ARefusedReportIsDroppedAndTheNextStillSent)
{
    const AnswerCase& c = GetParam();
    LocalHttpServer server([status = c.status](const orvel_test::HttpRequest& request) {
        const bool first = request.body.find("first report") != std::string::npos;
        return orvel_test::HttpResponse{first ? status : 200, "Answer", {}, "{}"};
    });
    // Held for the whole test: a port closed again could be bound and answered by a test beside.
    const orvel_test::RefusingTcpPort refusing;
    const int port = c.status == 0 ? refusing.port() : server.port();
    const auto log = std::make_shared<LogLines>();
    // Written while no endpoint is set, then aged: it is the oldest when the uploads begin.
    crash_client::init(_logged(options(), log));
    auto& client = crash_client::bind();
    const std::string first = client.capture_message("first report", "error");
    _age(_folder / (first + ".envelope"), std::chrono::minutes(1));
    crash_client::init(_logged(options("http://pubkey123@127.0.0.1:" + std::to_string(port) + "/42"), log));
    const std::string next = client.capture_message("next report", "error");

    EXPECT_EQ(client.flush(std::chrono::seconds(5)), !c.first_kept);
    EXPECT_EQ(fs::exists(_folder / (first + ".envelope")), c.first_kept);
    EXPECT_EQ(fs::exists(_folder / (next + ".envelope")), !c.next_sent);
    int firsts = 0, nexts = 0;
    for (const auto& request : server.requests()) {
        const std::string id = _event_id_of(request.body);
        firsts += id == first;
        nexts += id == next;
    }
    EXPECT_EQ(nexts, c.next_sent ? 1 : 0);
    if (c.status != 0) {
        EXPECT_GE(firsts, 1);
    }
    const auto lines = log->taken();
    if (c.logged) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::to_string(c.status)), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(first), std::string::npos) << lines[0];
    } else {
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientAnswerTest, ::testing::Values(
    AnswerCase{"Accepted", 200, false, true, false},
    AnswerCase{"ServerError", 500, true, false, false},
    AnswerCase{"BadRequest", 400, false, true, true},
    AnswerCase{"Forbidden", 403, false, true, true},
    AnswerCase{"TooLarge", 413, false, true, true},
    AnswerCase{"RequestTimeout", 408, true, false, false},
    AnswerCase{"TooManyRequests", 429, true, false, false},
    // A proxy asking for credentials says nothing of the report; the same proxy lets it through once it has them.
    AnswerCase{"ProxyAuthenticationRequired", 407, true, false, false},
    AnswerCase{"NoAnswer", 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Envelopes already in the folder, index 0 the oldest; with `captured` they come after init and the next report
// drops what is over the bound, else init does.
struct BoundCase {
    const char* name;
    std::vector<std::chrono::minutes> (*ages)();
    bool captured;
    std::vector<std::size_t> removed;
};

std::vector<std::chrono::minutes> _minutes_apart(std::size_t count)
{
    std::vector<std::chrono::minutes> ages;
    for (std::size_t i = 0; i < count; ++i)
        ages.push_back(std::chrono::minutes(count - i));
    return ages;
}

constexpr std::size_t MAX_PENDING = crash_client::MAX_PENDING_ENVELOPES;
constexpr auto OVER_AGE = std::chrono::duration_cast<std::chrono::minutes>(crash_client::MAX_ENVELOPE_AGE)
    + std::chrono::minutes(60);
constexpr auto UNDER_AGE = std::chrono::duration_cast<std::chrono::minutes>(crash_client::MAX_ENVELOPE_AGE)
    - std::chrono::minutes(60);

class CrashClientBoundTest : public CrashClientTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(CrashClientBoundTest, KeepsTheNewestUpToTheCountAndNoneOverTheAge)
{
    const BoundCase& c = GetParam();
    const auto log = std::make_shared<LogLines>();
    const auto ages = c.ages();
    const auto make_envelopes = [&] {
        fs::create_directories(_folder);
        for (std::size_t i = 0; i < ages.size(); ++i) {
            const fs::path file = _folder / (_id(i + 1) + ".envelope");
            _write(file, "{}\n");
            _age(file, ages[i]);
        }
    };
    if (!c.captured)
        make_envelopes();
    crash_client::init(_logged(options(), log));
    std::string captured;
    if (c.captured) {
        make_envelopes();
        captured = crash_client::bind().capture_message("newest", "error");
        EXPECT_TRUE(fs::exists(_folder / (captured + ".envelope")));
    }
    for (std::size_t i = 0; i < ages.size(); ++i) {
        const bool removed = std::find(c.removed.begin(), c.removed.end(), i) != c.removed.end();
        EXPECT_EQ(fs::exists(_folder / (_id(i + 1) + ".envelope")), !removed) << "envelope " << i;
    }
    EXPECT_EQ(log->taken().size(), c.removed.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientBoundTest, ::testing::Values(
    BoundCase{"OverTheCountAtInit", [] { return _minutes_apart(MAX_PENDING + 2); }, false, {0, 1}},
    BoundCase{"OverTheAgeAtInit", [] { return std::vector{OVER_AGE, UNDER_AGE, std::chrono::minutes(0)}; }, false, {0}},
    BoundCase{"OverTheCountAfterCapture", [] { return _minutes_apart(MAX_PENDING); }, true, {0}},
    BoundCase{"OverTheAgeAfterCapture", [] { return std::vector{OVER_AGE, std::chrono::minutes(1)}; }, true, {0}},
    BoundCase{"WithinBoth", [] { return _minutes_apart(MAX_PENDING - 1); }, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a write killed half-way leaves is removed at init; only a regular file of our temporary's name, and not one
// so fresh that another start may still be writing it.
struct LeftoverCase {
    const char* name;
    fs::path (*make)(const fs::path& folder, const fs::path& outside);   // answers what stands in the folder
    bool removed;
};

class CrashClientLeftoverTest : public CrashClientTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(CrashClientLeftoverTest, OnlyOurOwnStaleTemporaryIsRemoved)
{
    fs::create_directories(_folder);
    const fs::path outside = _scratch / "outside.envelope.tmp";
    _write(outside, "kept");
    _age(outside, std::chrono::minutes(120));
    const fs::path made = GetParam().make(_folder, outside);
    crash_client::init(options());
    EXPECT_EQ(fs::exists(fs::symlink_status(made)), !GetParam().removed);
    EXPECT_EQ(ScratchFolder::read_file(outside), "kept");
}

fs::path _stale_file(const fs::path& path)
{
    _write(path, "{\"event_id\":");
    _age(path, std::chrono::minutes(120));
    return path;
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientLeftoverTest, ::testing::Values(
    LeftoverCase{"StaleTemporary", [](const fs::path& folder, const fs::path&) {
        return _stale_file(folder / (_id(7) + ".envelope.tmp")); }, true},
    LeftoverCase{"FreshTemporary", [](const fs::path& folder, const fs::path&) {
        const fs::path path = folder / (_id(7) + ".envelope.tmp");
        _write(path, "{");
        return path; }, false},
    LeftoverCase{"LinkInTheTemporarysName", [](const fs::path& folder, const fs::path& outside) {
        const fs::path path = folder / (_id(7) + ".envelope.tmp");
        fs::create_symlink(outside, path);
        return path; }, false},
    LeftoverCase{"FolderInTheTemporarysName", [](const fs::path& folder, const fs::path&) {
        const fs::path path = folder / (_id(7) + ".envelope.tmp");
        fs::create_directory(path);
        _age(path, std::chrono::minutes(120));
        return path; }, false},
    LeftoverCase{"AnotherName", [](const fs::path& folder, const fs::path&) {
        return _stale_file(folder / "notes.envelope.tmp"); }, false},
    LeftoverCase{"ShortId", [](const fs::path& folder, const fs::path&) {
        return _stale_file(folder / "abc.envelope.tmp"); }, false},
    LeftoverCase{"UpperCaseId", [](const fs::path& folder, const fs::path&) {
        return _stale_file(folder / "0000000000000000000000000000000A.envelope.tmp"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// At the process's thread limit init says so, and the next init starts the upload worker that sends what waits.
TEST_F(CrashClientTest, ARefusedUploadWorkerIsStartedByTheNextInit)
{
    LocalHttpServer server(
        [](const orvel_test::HttpRequest&) { return orvel_test::HttpResponse{200, "OK", {}, "{}"}; });
    const std::string dsn = "http://pubkey123@127.0.0.1:" + std::to_string(server.port()) + "/42";
    {
        orvel_test::RefusedThreads refused;
        std::optional<std::string> said;
        try {
            crash_client::init(options(dsn));
        } catch (const std::runtime_error& error) {
            said = error.what();
        }
        // The worker is the process's: one an earlier test started asks for no thread.
        if (refused.refused() == 0)
            GTEST_SKIP() << "an earlier test of this run started the process's upload worker";
        ASSERT_TRUE(said.has_value()) << "init passed over a refused upload worker";
        EXPECT_NE(said->find("upload thread was refused"), std::string::npos) << *said;
    }
    crash_client::init(options(dsn));
    auto& client = crash_client::bind();
    client.capture_message("sent after all", "error");
    EXPECT_TRUE(client.flush(std::chrono::seconds(5)));
    EXPECT_TRUE(_envelopes(_folder).empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

// A FIFO, a socket, a device or a folder among the pending reports, or a link to one, is passed over at once and
// left as it was; the reports after it are still sent.
class CrashClientOddPendingTest : public CrashClientTest, public ::testing::WithParamInterface<orvel_test::OddFile> {};

TEST_P(CrashClientOddPendingTest, IsPassedOverAndLeftWhileTheOthersAreSent)
{
    LocalHttpServer server([](const orvel_test::HttpRequest&) { return orvel_test::HttpResponse{200, "OK", {}, "{}"}; });
    fs::create_directories(_folder);
    const fs::path odd = _folder / "00000000000000000000000000000000.envelope";
    orvel_test::make_odd_file(odd, GetParam());
    const fs::file_type kind = fs::symlink_status(odd).type();

    crash_client::init(options("http://pubkey123@127.0.0.1:" + std::to_string(server.port()) + "/42"));
    auto& client = crash_client::bind();
    const std::string id = client.capture_message("uploaded", "error");
    EXPECT_TRUE(client.flush(std::chrono::seconds(5)));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(requests[0].body.substr(0, requests[0].body.find('\n')))["event_id"], id);
    EXPECT_EQ(fs::symlink_status(odd).type(), kind);
    EXPECT_FALSE(fs::exists(_folder / (id + ".envelope")));
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashClientOddPendingTest, ::testing::ValuesIn(orvel_test::EVERY_ODD_FILE),
                         [](const auto& info) { return std::string(orvel_test::odd_file_name(info.param)); });

// The client's state outlives static destruction, so exiting while the worker waits on a silent server is safe.
// The child is a fresh run of this test with a server of its own: forking while a server thread runs is unsound.
TEST_F(CrashClientTest, ProcessExitsWhileUploadIsPending)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LocalHttpServer server([](const orvel_test::HttpRequest&) {
                orvel_test::HttpResponse response;
                response.never_answer = true;
                return response;
            });
            crash_client::init(options("http://key@127.0.0.1:" + std::to_string(server.port()) + "/1"));
            auto& client = crash_client::bind();
            client.capture_message("pending", "error");
            const bool flushed = client.flush(std::chrono::milliseconds(200));
            // The server holds the upload unanswered through the exit.
            const bool upload_pending = server.wait_for_requests(1);
            // The child's own fixture is never destroyed: its scratch folder goes here, or it stays in /tmp.
            std::error_code ignored;
            fs::remove_all(_scratch.path(), ignored);
            std::exit(flushed ? 3 : upload_pending ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CrashClientTest, UnreadableDsnNamesNoKey)
{
    for (const std::string dsn : {"ftp://secretkey@host/1", "https://host/1", "https://secretkey@host"}) {
        try {
            crash_client::init(options(dsn));
            ADD_FAILURE() << "accepted a bad DSN";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).find("secretkey"), std::string::npos);
        }
    }
}

}   // namespace
