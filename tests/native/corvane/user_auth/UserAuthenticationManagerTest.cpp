#include <corvane/user_auth/user_auth.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <corvane/user_auth/logs.h>

#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

using corvane::user_auth::Scenario;
using corvane::user_auth::UserAuthenticationManager;
using corvane::user_auth::UserAuthFirebaseConfigSource;
using corvane::user_auth::UserAuthStatus;

constexpr auto CONFIG = UserAuthFirebaseConfigSource::DEFAULT_CONFIG_FOR_ORVEL_EYE_TRACKER;

// Collects statuses and the threads they came on; wait_for blocks until n have arrived.
class UserAuthTestRecorder
{
public:
    corvane::user_auth::StatusCallback callback()
    {
        return [this](UserAuthStatus status) {
            std::lock_guard held(_lock);
            _statuses.push_back(status);
            _threads.push_back(std::this_thread::get_id());
            _arrived.notify_all();
        };
    }

    std::vector<UserAuthStatus> wait_for(std::size_t count)
    {
        std::unique_lock held(_lock);
        _arrived.wait(held, [&] { return _statuses.size() >= count; });
        return _statuses;
    }

    std::vector<std::thread::id> threads()
    {
        std::lock_guard held(_lock);
        return _threads;
    }

private:
    std::mutex _lock;
    std::condition_variable _arrived;
    std::vector<UserAuthStatus> _statuses;
    std::vector<std::thread::id> _threads;
};

Scenario one_account()
{
    Scenario scenario;
    scenario.accounts.push_back({"ada@example.com", "Pw-7zq!secret"});
    return scenario;
}

struct EmailCase {
    const char* name;
    const char* password;
    UserAuthStatus status;
    bool signed_in;
};

class UserAuthEmailSignInTest : public ::testing::TestWithParam<EmailCase> {};

TEST_P(UserAuthEmailSignInTest, AnswersFromTheAccountsOnItsOwnThread)
{
    UserAuthTestRecorder recorder;
    UserAuthenticationManager manager(CONFIG, recorder.callback(), one_account());
    EXPECT_TRUE(manager.sign_in("ada@example.com", GetParam().password, false));
    EXPECT_EQ(recorder.wait_for(1), std::vector<UserAuthStatus>{GetParam().status});
    EXPECT_NE(recorder.threads().front(), std::this_thread::get_id());
    EXPECT_EQ(manager.current_user_info().has_value(), GetParam().signed_in);
    if (GetParam().signed_in) {
        EXPECT_EQ(manager.current_user_info()->email, "ada@example.com");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UserAuthEmailSignInTest, ::testing::Values(
    EmailCase{"RightPassword", "Pw-7zq!secret", UserAuthStatus::AUTHORIZED, true},
    EmailCase{"WrongPassword", "wrong", UserAuthStatus::INVALID_CREDENTIALS, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A callback the test holds inside until it lets it go.
struct CallbackGate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    bool left = false;

    void pass()
    {
        std::unique_lock held(lock);
        entered = true;
        changed.notify_all();
        changed.wait(held, [this] { return released; });
        left = true;
        changed.notify_all();
    }
    bool wait(bool CallbackGate::*flag, std::chrono::seconds limit)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(limit), [&] { return this->*flag; });
    }
    void release()
    {
        std::lock_guard held(lock);
        released = true;
        changed.notify_all();
    }
};

TEST(UserAuthenticationManagerTest, ADestroyedManagerWaitsForAHangingCallbackOnlyUpToItsJoinLimit)
{
    const auto gate = std::make_shared<CallbackGate>();
    auto manager = std::make_unique<UserAuthenticationManager>(CONFIG, [gate](UserAuthStatus) { gate->pass(); },
                                                               one_account());
    manager->sign_in("ada@example.com", "wrong", false);
    ASSERT_TRUE(gate->wait(&CallbackGate::entered, std::chrono::seconds(30)));

    std::mutex done_lock;
    std::condition_variable done_changed;
    bool destroyed = false;
    std::thread destroyer([&] {
        manager.reset();
        std::lock_guard held(done_lock);
        destroyed = true;
        done_changed.notify_all();
    });
    {
        std::unique_lock held(done_lock);
        EXPECT_TRUE(done_changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(30)), [&] {
            return destroyed;
        })) << "the destructor waits for the callback without limit";
    }
    gate->release();
    destroyer.join();
    EXPECT_TRUE(gate->wait(&CallbackGate::left, std::chrono::seconds(30)));
}

TEST(UserAuthenticationManagerTest, WithoutAFileNobodyIsSignedInAndEveryAttemptFindsNoService)
{
    orvel_test::ScopedEnv no_file("CORVANE_USER_AUTH_SCENARIO", std::nullopt);
    UserAuthTestRecorder recorder;
    UserAuthenticationManager manager(CONFIG, recorder.callback());
    EXPECT_FALSE(manager.current_user_info().has_value());
    manager.sign_in("ada@example.com", "x", false);
    manager.sign_in_with_google_auth_async(true);
    EXPECT_EQ(recorder.wait_for(3),
              (std::vector<UserAuthStatus>{UserAuthStatus::NOT_SIGNED_IN, UserAuthStatus::AUTH_SERVICE_UNAVAILABLE,
                                           UserAuthStatus::AUTH_SERVICE_UNAVAILABLE}));
}

TEST(UserAuthenticationManagerTest, ABrowserAttemptCancelledBeforeItsAnswerEndsCancelledOnce)
{
    for (bool never_answer : {false, true}) {
        Scenario scenario = Scenario::without_file();
        scenario.start_status.reset();
        scenario.never_answer = never_answer;
        scenario.answer_delay = std::chrono::hours(1);
        UserAuthTestRecorder recorder;
        UserAuthenticationManager manager(CONFIG, recorder.callback(), scenario);
        manager.sign_in_with_google_auth_async(true);
        EXPECT_TRUE(manager.cancel_async_sign_in());
        EXPECT_EQ(recorder.wait_for(1), std::vector<UserAuthStatus>{UserAuthStatus::CANCELLED});
        manager.wait_idle();
        EXPECT_FALSE(manager.cancel_async_sign_in()) << "nothing runs any more";
    }
}

TEST(UserAuthenticationManagerTest, ScenarioFileSwitchesAndTimedStatuses)
{
    const Scenario scenario = corvane::user_auth::parse_scenario(R"({
        "accounts": [{"email": "a@b.ch", "password": "p"}], "current_user": {"email": "a@b.ch"},
        "start_status": "AUTHORIZED", "statuses": [{"after_ms": 5, "status": 42}], "delay_ms": 0,
        "browser_outcome": "INTERNAL_ERROR", "no_internet": true, "session_expiry": true, "sign_out": false,
        "workshop": {"77": {"value": 0, "json": "{}"}}})");
    EXPECT_EQ(scenario.current_user->email, "a@b.ch");
    EXPECT_EQ(scenario.statuses.at(0).status, static_cast<UserAuthStatus>(42)) << "kept as given";
    EXPECT_TRUE(scenario.no_internet);
    EXPECT_FALSE(scenario.sign_out_succeeds);
    EXPECT_EQ(scenario.workshop.at("77").value, 0);

    UserAuthTestRecorder recorder;
    UserAuthenticationManager manager(CONFIG, recorder.callback(), scenario);
    manager.sign_in("a@b.ch", "p", true);
    EXPECT_EQ(recorder.wait_for(3), (std::vector<UserAuthStatus>{UserAuthStatus::AUTHORIZED,
                                                                 UserAuthStatus::NO_INTERNET_CONNECTION,
                                                                 static_cast<UserAuthStatus>(42)}));
    EXPECT_FALSE(manager.sign_out());
}

struct BadScenarioCase {
    const char* name;
    const char* json;
};

class UserAuthBadScenarioTest : public ::testing::TestWithParam<BadScenarioCase> {};

TEST_P(UserAuthBadScenarioTest, IsRefusedNamingTheFault)
{
    EXPECT_THROW(corvane::user_auth::parse_scenario(GetParam().json), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserAuthBadScenarioTest, ::testing::Values(
    BadScenarioCase{"NotJson", "{"},
    BadScenarioCase{"UnknownKey", R"({"colour": 1})"},
    BadScenarioCase{"UnknownStatusName", R"({"sign_in": "MAYBE"})"},
    BadScenarioCase{"NegativeDelay", R"({"delay_ms": -1})"},
    BadScenarioCase{"FlagNotBoolean", R"({"never_answer": "yes"})"},
    BadScenarioCase{"WorkshopValueNotAWholeNumber", R"({"workshop": {"1": {"value": "0"}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserAuthenticationManagerTest, AnUnreadableFileFallsBackToTheDefaultScenario)
{
    orvel_test::ScratchFolder scratch;
    orvel_test::ScopedEnv file("CORVANE_USER_AUTH_SCENARIO", (scratch / "missing.json").string());
    const Scenario scenario = corvane::user_auth::scenario_from_environment();
    EXPECT_TRUE(scenario.service_unavailable);
    EXPECT_EQ(scenario.start_status, UserAuthStatus::NOT_SIGNED_IN);
}

TEST(UserAuthenticationManagerTest, AKeptSessionSignsInTheNextManagerAndSignOutEndsIt)
{
    {
        UserAuthTestRecorder recorder;
        UserAuthenticationManager manager(CONFIG, recorder.callback(), one_account());
        manager.sign_in("ada@example.com", "Pw-7zq!secret", true);
        recorder.wait_for(1);
    }
    UserAuthTestRecorder recorder;
    UserAuthenticationManager next(CONFIG, recorder.callback(), Scenario{});
    ASSERT_TRUE(next.current_user_info().has_value());
    EXPECT_TRUE(next.sign_out());
    EXPECT_EQ(recorder.wait_for(1), std::vector<UserAuthStatus>{UserAuthStatus::SIGNED_OUT});
    UserAuthenticationManager after(CONFIG, recorder.callback(), Scenario{});
    EXPECT_FALSE(after.current_user_info().has_value());
}

TEST(UserAuthenticationManagerTest, WorkshopContentFromTheScenarioAndTimeOutWhenNeverAnswering)
{
    Scenario scenario;
    scenario.workshop["77"] = {0, "{\"a\": 1}"};
    UserAuthenticationManager manager(CONFIG, nullptr, scenario);
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::pair<std::optional<int>, std::string>> results;
    const auto callback = [&](corvane::user_auth::WorkshopProfileContentServiceResult result, const std::string& text) {
        std::lock_guard held(lock);
        results.emplace_back(result.value, text);
        arrived.notify_all();
    };
    manager.request_workshop_profile_content("77", callback, 30);
    manager.request_workshop_profile_content("78", callback, 30);
    scenario.never_answer = true;
    UserAuthenticationManager silent(CONFIG, nullptr, scenario);
    silent.request_workshop_profile_content("77", callback, 0);
    std::unique_lock held(lock);
    arrived.wait(held, [&] { return results.size() == 3; });
    std::sort(results.begin(), results.end());   // two managers: no order between them
    EXPECT_EQ(results[0], std::make_pair(std::optional<int>(0), std::string("{\"a\": 1}")));
    EXPECT_EQ(results[1], std::make_pair(std::optional<int>(1), std::string()));
    EXPECT_EQ(results[2], std::make_pair(std::optional<int>(2), std::string()));
}

// Collects workshop answers from the manager's thread; wait_for blocks until n have arrived.
class WorkshopAnswersForUserAuthTest
{
public:
    corvane::user_auth::WorkshopContentCallback callback()
    {
        return [this](corvane::user_auth::WorkshopProfileContentServiceResult result, const std::string& text) {
            std::lock_guard held(_lock);
            _answers.emplace_back(result.value, text);
            _arrived.notify_all();
        };
    }
    std::vector<std::pair<std::optional<int>, std::string>> wait_for(std::size_t count)
    {
        std::unique_lock held(_lock);
        _arrived.wait(held, [&] { return _answers.size() >= count; });
        return _answers;
    }

private:
    std::mutex _lock;
    std::condition_variable _arrived;
    std::vector<std::pair<std::optional<int>, std::string>> _answers;
};

TEST(UserAuthenticationManagerTest, AnEmptyScenarioFileGivesTheDocumentedDefaults)
{
    const Scenario scenario = corvane::user_auth::parse_scenario("{}");
    UserAuthTestRecorder recorder;
    UserAuthenticationManager manager(CONFIG, recorder.callback(), scenario);
    EXPECT_FALSE(manager.current_user_info().has_value()) << "nobody signed in";
    EXPECT_TRUE(manager.sign_out());
    EXPECT_TRUE(manager.sign_in_with_google_auth_async(false));
    manager.sign_in("ada@example.com", "anything", false);
    EXPECT_EQ(recorder.wait_for(1), std::vector<UserAuthStatus>{UserAuthStatus::INVALID_CREDENTIALS})
        << "no status of its own, and the browser attempt still waits";
    EXPECT_TRUE(manager.cancel_async_sign_in());
    EXPECT_EQ(recorder.wait_for(2).back(), UserAuthStatus::CANCELLED);

    WorkshopAnswersForUserAuthTest answers;
    manager.request_workshop_profile_content("123", answers.callback(), 30);
    EXPECT_EQ(answers.wait_for(1).front(), std::make_pair(std::optional<int>(1), std::string()));
}

TEST(UserAuthenticationManagerTest, WorkshopValuesOfTheFileArePassedOnAsGivenEvenWhenMissingOrOutOfRange)
{
    const Scenario scenario = corvane::user_auth::parse_scenario(R"({"workshop": {
        "1": {"value": 9}, "2": {"json": "{}"}, "3": {"value": null}, "4": {"value": 0, "json": {"result": 1}}}})");
    UserAuthenticationManager manager(CONFIG, nullptr, scenario);
    WorkshopAnswersForUserAuthTest answers;
    for (const char* item : {"1", "2", "3", "4"})
        manager.request_workshop_profile_content(item, answers.callback(), 30);
    const auto got = answers.wait_for(4);
    EXPECT_EQ(got[0], std::make_pair(std::optional<int>(9), std::string()));
    EXPECT_EQ(got[1], std::make_pair(std::optional<int>(), std::string("{}")));
    EXPECT_EQ(got[2].first, std::nullopt);
    EXPECT_EQ(got[3], std::make_pair(std::optional<int>(0), std::string(R"({"result":1})"))) << "an object is sent as text";
}

TEST(UserAuthenticationManagerTest, TheLogNamesAttemptsByKindAndOutcomeOnly)
{
    orvel_test::ScratchFolder scratch;
    corvane::user_auth::configure_logs(scratch.path().string(), corvane::logging::LogSeverity::DEBUG);
    {
        UserAuthTestRecorder recorder;
        UserAuthenticationManager manager(CONFIG, recorder.callback(), one_account());
        manager.sign_in("ada@example.com", "Pw-7zq!secret", false);
        manager.sign_in("ada@example.com", "Qx-wrong-9", false);
        recorder.wait_for(2);
    }
    const std::string log = orvel_test::ScratchFolder::read_file(scratch / "auth.log");
    EXPECT_NE(log.find("email sign-in attempt ended: AUTHORIZED"), std::string::npos) << log;
    EXPECT_NE(log.find("email sign-in attempt ended: INVALID_CREDENTIALS"), std::string::npos) << log;
    for (const char* secret : {"Pw-7zq!secret", "Qx-wrong-9", "ada@example.com"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A worker thread the system refuses is said once per refusal and costs only the requests made meanwhile: the manager
// is still made (in the main window's construction), and the next request starts the worker.
struct RefusedWorkerCase {
    const char* name;
    int refused;        // the manager's creation, then its first request
    bool first_taken;   // what the first sign-in returns
};

class UserAuthRefusedWorkerTest : public ::testing::TestWithParam<RefusedWorkerCase> {};

TEST_P(UserAuthRefusedWorkerTest, IsLoggedAndTheNextRequestStartsIt)
{
    orvel_test::ScratchFolder scratch;
    corvane::user_auth::configure_logs(scratch.path().string(), corvane::logging::LogSeverity::DEBUG);
    UserAuthTestRecorder recorder;
    std::optional<UserAuthenticationManager> manager;
    bool taken = !GetParam().first_taken;
    {
        const orvel_test::RefusedThreads refused(GetParam().refused);
        ASSERT_NO_THROW(manager.emplace(CONFIG, recorder.callback(), one_account()));
        EXPECT_NO_THROW(taken = manager->sign_in("ada@example.com", "Pw-7zq!secret", false));
        EXPECT_EQ(refused.refused(), GetParam().refused);
    }
    EXPECT_EQ(taken, GetParam().first_taken);
    if (!taken)
        EXPECT_TRUE(manager->sign_in("ada@example.com", "Pw-7zq!secret", false));
    EXPECT_EQ(recorder.wait_for(1), std::vector<UserAuthStatus>{UserAuthStatus::AUTHORIZED});
    manager.reset();
    const std::string log = orvel_test::ScratchFolder::read_file(scratch / "auth.log");
    const std::string warning = "UserAuthenticationManager: the worker thread did not start";
    std::size_t lines = 0;
    for (auto at = log.find(warning); at != std::string::npos; at = log.find(warning, at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(GetParam().refused)) << log;
}

INSTANTIATE_TEST_SUITE_P(Threads, UserAuthRefusedWorkerTest, ::testing::Values(
    RefusedWorkerCase{"AtCreation", 1, true},
    RefusedWorkerCase{"AtCreationAndFirstRequest", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserAuthenticationManagerTest, StatusNamesAndAttemptOutcomes)
{
    using corvane::user_auth::is_sign_in_attempt_outcome;
    using corvane::user_auth::user_auth_status_name;
    EXPECT_EQ(user_auth_status_name(UserAuthStatus::SESSION_EXPIRED), "SESSION_EXPIRED");
    EXPECT_EQ(user_auth_status_name(static_cast<UserAuthStatus>(42)), "UNKNOWN_42");
    EXPECT_EQ(corvane::user_auth::user_auth_status_from_name("CANCELLED"), UserAuthStatus::CANCELLED);
    EXPECT_TRUE(is_sign_in_attempt_outcome(UserAuthStatus::CANCELLED));
    EXPECT_TRUE(is_sign_in_attempt_outcome(UserAuthStatus::INTERNAL_ERROR));
    EXPECT_FALSE(is_sign_in_attempt_outcome(UserAuthStatus::SESSION_EXPIRED));
    EXPECT_FALSE(is_sign_in_attempt_outcome(UserAuthStatus::NOT_SIGNED_IN));
}

}   // namespace
