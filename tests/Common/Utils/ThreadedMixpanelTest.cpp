#include <atomic>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/threaded_mixpanel.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

using namespace std::chrono;
using orvel_test::ScratchFolder;

namespace {

// Stands in for the HTTP transport: records each batch and answers by script, can hold the worker or throw.
class FakeSender
{
public:
    enum class Answer { Accept, Fail, Throw };

    HttpClient::Response send(const HttpClient::Request& request)
    {
        Answer answer = Answer::Accept;
        {
            std::unique_lock held(_lock);
            ++_entered;
            _changed.notify_all();
            _changed.wait(held, [&] { return !_hold; });
            if (!_script.empty()) {
                answer = _script.front();
                _script.pop_front();
            } else {
                answer = _default;
            }
            if (answer == Answer::Accept)
                _batches.push_back({request.url, nlohmann::ordered_json::parse(request.body)});
            _changed.notify_all();
        }
        if (answer == Answer::Throw)
            throw std::logic_error("sender broke");
        HttpClient::Response response;
        response.status = answer == Answer::Accept ? 200 : 503;
        response.body = answer == Answer::Accept ? "1" : "busy";
        return response;
    }

    mixpanel::Sender sender(const std::shared_ptr<FakeSender>& self) const
    {
        return [self](const HttpClient::Request& request) { return self->send(request); };
    }

    void hold(bool on)
    {
        {
            std::lock_guard held(_lock);
            _hold = on;
        }
        _changed.notify_all();
    }
    void script(std::deque<Answer> answers, Answer otherwise = Answer::Accept)
    {
        std::lock_guard held(_lock);
        _script = std::move(answers);
        _default = otherwise;
    }
    bool waitEntered(int count, milliseconds timeout = milliseconds(5000))
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(held, orvel_test::load_scaled(timeout), [&] { return _entered >= count; });
    }
    int entered()
    {
        std::lock_guard held(_lock);
        return _entered;
    }

    // Every accepted event, in order of arrival: (url, one message).
    std::vector<std::pair<std::string, nlohmann::ordered_json>> messages()
    {
        std::lock_guard held(_lock);
        std::vector<std::pair<std::string, nlohmann::ordered_json>> all;
        for (const auto& [url, batch] : _batches)
            for (const auto& message : batch)
                all.emplace_back(url, message);
        return all;
    }
    std::vector<std::string> eventNames()
    {
        std::vector<std::string> names;
        for (const auto& [url, message] : messages()) {
            if (message.contains("event"))
                names.push_back(message["event"].get<std::string>());
        }
        return names;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _hold = false;
    int _entered = 0;
    std::deque<Answer> _script;
    Answer _default = Answer::Accept;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> _batches;
};

using Answer = FakeSender::Answer;

class ThreadedMixpanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::reset_for_testing();
        _fd = ::open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Logger::set_output_fd_for_testing(_fd);
    }
    void TearDown() override
    {
        Logger::reset_for_testing();
        ::close(_fd);
    }

    std::unique_ptr<ThreadedMixpanel> make(int max_buffer_size = 50, double flush_interval_sec = 60.0,
                                           bool hold_until_released = false)
    {
        return std::make_unique<ThreadedMixpanel>("0123456789abcdef0123456789abcdef", "user-7", "api.example",
                                                  max_buffer_size, 10, flush_interval_sec, _fake->sender(_fake),
                                                  hold_until_released);
    }

    std::string log() const { return ScratchFolder::read_file(_log); }
    int count(const std::string& text) const
    {
        const std::string all = log();
        int found = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++found;
        return found;
    }

    std::shared_ptr<FakeSender> _fake = std::make_shared<FakeSender>();
    ScratchFolder _scratch;
    std::filesystem::path _log = _scratch / "log.txt";
    int _fd = -1;
};

struct EmptyPropertiesCase {
    const char* name;
    std::optional<AnalyticsProperties> properties;
};

class ThreadedMixpanelEmptyTest : public ThreadedMixpanelTest,
                                  public ::testing::WithParamInterface<EmptyPropertiesCase> {};

TEST_P(ThreadedMixpanelEmptyTest, EventCarriesOnlyClientProperties)
{
    auto client = make();
    client->track("Opened", GetParam().properties);
    client->shutdown(5.0);
    const auto messages = _fake->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "https://api.example/track");
    std::vector<std::string> keys;
    for (const auto& item : messages[0].second["properties"].items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"token", "distinct_id", "time", "$insert_id"}));
    EXPECT_EQ(messages[0].second["properties"]["distinct_id"], "user-7");
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadedMixpanelEmptyTest, ::testing::Values(
    EmptyPropertiesCase{"Absent", std::nullopt},
    EmptyPropertiesCase{"EmptyMap", AnalyticsProperties{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadedMixpanelTest, QueueOverflowDegradesAfterSendingEarlierOperations)
{
    auto client = make(1);
    _fake->hold(true);
    client->track("e0");
    ASSERT_TRUE(_fake->waitEntered(1));   // the worker is stuck in a slow request
    for (int i = 1; i <= 100; ++i)
        client->track("e" + std::to_string(i));
    client->track("dropped");
    EXPECT_TRUE(client->is_degraded());
    EXPECT_EQ(count("(WARNING "), 1);
    EXPECT_EQ(count("Degraded analytics(queue overflow); no further events will be accepted\n"), 1);
    _fake->hold(false);
    client->shutdown(10.0);

    std::vector<std::string> expected;
    for (int i = 0; i <= 100; ++i)
        expected.push_back("e" + std::to_string(i));
    expected.push_back("Analytics Degraded");
    EXPECT_EQ(_fake->eventNames(), expected);
    EXPECT_EQ(_fake->messages().back().second["properties"]["reason"], "queue overflow");
}

TEST_F(ThreadedMixpanelTest, DegradedModeDropsSilentlyAndStillShutsDown)
{
    auto client = make(1);
    _fake->hold(true);
    client->track("e0");
    ASSERT_TRUE(_fake->waitEntered(1));
    for (int i = 0; i < 101; ++i)
        client->track("fill");
    ASSERT_TRUE(client->is_degraded());
    const std::string before = log();
    client->track("late");
    client->people_set({{"a", std::string("b")}});
    client->people_set_once({{"a", std::string("b")}});
    client->people_increment({{"n", 1}});
    client->flush();
    EXPECT_EQ(log(), before);
    _fake->hold(false);
    client->shutdown(10.0);
    const auto names = _fake->eventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "late"), 0);
    EXPECT_EQ(names.back(), "Analytics Degraded");
    for (const auto& [url, message] : _fake->messages())
        EXPECT_NE(url, "https://api.example/engage");
}

struct FlushFailureCase {
    const char* name;
    std::deque<Answer> answers;
    bool degraded;
};

class ThreadedMixpanelFlushTest : public ThreadedMixpanelTest,
                                  public ::testing::WithParamInterface<FlushFailureCase> {};

TEST_P(ThreadedMixpanelFlushTest, ThreeFailuresInARowDegrade)
{
    auto client = make();
    _fake->script(GetParam().answers);
    for (size_t i = 0; i < GetParam().answers.size(); ++i) {
        client->track("buffered");   // a flush only sends when something waits
        client->flush();
    }
    ASSERT_TRUE(_fake->waitEntered(static_cast<int>(GetParam().answers.size())));
    client->shutdown(5.0);
    EXPECT_EQ(client->is_degraded(), GetParam().degraded);
    EXPECT_EQ(count("Degraded analytics(flush failed 3 consecutive times); no further events will be accepted"),
              GetParam().degraded ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadedMixpanelFlushTest, ::testing::Values(
    FlushFailureCase{"ThreeFailures", {Answer::Fail, Answer::Fail, Answer::Fail}, true},
    FlushFailureCase{"SuccessBetween", {Answer::Fail, Answer::Fail, Answer::Accept, Answer::Fail, Answer::Fail}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadedMixpanelTest, FailedFlushLogsItsText)
{
    auto client = make();
    _fake->script({Answer::Fail});
    client->track("buffered");
    client->flush();
    client->shutdown(5.0);
    EXPECT_EQ(count("ThreadedMixpanel: flush failed: Mixpanel: /track answered 503: busy\n"), 1) << log();
    EXPECT_EQ(count("0123456789abcdef"), 0);
}

TEST_F(ThreadedMixpanelTest, FailedAutomaticSendIsAnOperationFailureNotAFlushFailure)
{
    auto client = make(1);
    _fake->script({Answer::Fail, Answer::Fail, Answer::Fail});
    client->track("a");
    client->track("b");
    client->track("c");
    client->shutdown(5.0);
    EXPECT_EQ(count("ThreadedMixpanel: operation '0' failed: Mixpanel: /track answered 503: busy\n"), 3) << log();
    EXPECT_FALSE(client->is_degraded());
}

TEST_F(ThreadedMixpanelTest, FailedFlushesDuringShutdownNeverDegrade)
{
    auto client = make();
    _fake->script({Answer::Fail, Answer::Fail}, Answer::Fail);
    client->track("buffered");
    client->flush();
    client->flush();
    client->shutdown(5.0);
    EXPECT_EQ(count("ThreadedMixpanel: flush failed:"), 3);
    EXPECT_FALSE(client->is_degraded());
    EXPECT_EQ(count("Degraded analytics"), 0);
}

TEST_F(ThreadedMixpanelTest, DrainSendsLateOperationsUntilSecondMarker)
{
    auto client = make(1);
    _fake->hold(true);
    client->track("first");
    ASSERT_TRUE(_fake->waitEntered(1));
    client->shutdown(0.0);
    client->track("after marker");
    client->shutdown(0.0);
    client->track("behind second marker");
    _fake->hold(false);
    client->shutdown(5.0);   // a third marker; the worker has ended or ends now
    EXPECT_EQ(_fake->eventNames(), (std::vector<std::string>{"first", "after marker"}));
}

TEST_F(ThreadedMixpanelTest, EndedWorkerQueuesUntilLimitThenDegrades)
{
    auto client = make(1);
    client->shutdown(5.0);
    const auto start = steady_clock::now();
    client->shutdown(5.0);
    EXPECT_LT(steady_clock::now() - start, milliseconds(500));
    for (int i = 0; i < 99; ++i)   // the second marker stays queued and counts towards the limit
        client->track("never");
    EXPECT_FALSE(client->is_degraded());
    client->track("one too many");
    EXPECT_TRUE(client->is_degraded());
    EXPECT_TRUE(_fake->eventNames().empty());
}

// Analytics are optional: a worker the system refuses costs them, with a warning, not the program.
TEST_F(ThreadedMixpanelTest, ARefusedWorkerLeavesTheAnalyticsOffWithAWarning)
{
    std::unique_ptr<ThreadedMixpanel> client;
    {
        const orvel_test::RefusedThreads refused;
        ASSERT_NO_THROW(client = make());
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(count("ThreadedMixpanel: the worker thread did not start; analytics are off"), 1);
    EXPECT_TRUE(client->is_degraded());
    client->track("lost");
    client->flush();
    client->shutdown(10.0);
    client.reset();
    EXPECT_EQ(_fake->entered(), 0);
}

TEST_F(ThreadedMixpanelTest, ShutdownGivesUpAfterTimeout)
{
    auto client = make(1);
    _fake->hold(true);
    client->track("slow");
    ASSERT_TRUE(_fake->waitEntered(1));
    const auto start = steady_clock::now();
    client->shutdown(0.2);
    const auto took = steady_clock::now() - start;
    EXPECT_GE(took, milliseconds(190));
    EXPECT_LT(took, milliseconds(2000));
    _fake->hold(false);
}

TEST_F(ThreadedMixpanelTest, BusyWorkerDoesNotHoldUpProcessExit)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            auto client = make(1);
            _fake->hold(true);
            client->track("never answered");
            _fake->waitEntered(1);
            client->shutdown(0.1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ThreadedMixpanelTest, IdleWorkerFlushesAfterInterval)
{
    auto client = make(50, 0.2);
    client->track("buffered");
    EXPECT_TRUE(_fake->waitEntered(1, milliseconds(5000)));
    EXPECT_EQ(_fake->eventNames(), std::vector<std::string>{"buffered"});
    client->shutdown(5.0);
}

// A held worker sends nothing, flushes included, until it is let go; each way of letting it go sends the queue in
// order, so a quit before the release loses nothing.
struct HeldWorkerCase {
    const char* name;
    void (*let_go)(std::unique_ptr<ThreadedMixpanel>& client);
};

class ThreadedMixpanelHeldTest : public ThreadedMixpanelTest, public ::testing::WithParamInterface<HeldWorkerCase> {
};

TEST_P(ThreadedMixpanelHeldTest, NothingIsSentUntilItIsLetGoThenAllInOrder)
{
    auto client = make(1, 0.05, true);
    client->track("first");
    client->flush();
    client->track("second");
    std::this_thread::sleep_for(milliseconds(300));   // an unheld worker sends within a millisecond
    EXPECT_EQ(_fake->entered(), 0);
    GetParam().let_go(client);
    if (client)
        client->release_sending();   // a second release changes nothing
    ASSERT_TRUE(_fake->waitEntered(2));
    EXPECT_EQ(_fake->eventNames(), (std::vector<std::string>{"first", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadedMixpanelHeldTest, ::testing::Values(
    HeldWorkerCase{"Released", [](std::unique_ptr<ThreadedMixpanel>& client) { client->release_sending(); }},
    HeldWorkerCase{"ShutDown", [](std::unique_ptr<ThreadedMixpanel>& client) { client->shutdown(5.0); }},
    HeldWorkerCase{"Destroyed", [](std::unique_ptr<ThreadedMixpanel>& client) { client.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadedMixpanelTest, UnknownOperationIsLoggedAndNotSent)
{
    auto client = make(1);
    EXPECT_TRUE(client->enqueue_for_testing(MixpanelMessage{static_cast<MixpanelOperation>(9), "x", std::nullopt}));
    client->shutdown(5.0);
    EXPECT_EQ(count("ThreadedMixpanel: unknown operation '9'\n"), 1);
    EXPECT_TRUE(_fake->messages().empty());
}

TEST_F(ThreadedMixpanelTest, UnexpectedErrorStopsOnlyTheWorker)
{
    auto client = make(1);
    _fake->script({Answer::Throw});
    client->track("boom");
    ASSERT_TRUE(_fake->waitEntered(1));
    const auto start = steady_clock::now();
    client->shutdown(5.0);
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
    EXPECT_EQ(count("ThreadedMixpanel: worker stopped: sender broke\n"), 1) << log();
    client->track("after");
    EXPECT_EQ(_fake->entered(), 1);
}

TEST_F(ThreadedMixpanelTest, OrderOfEachThreadIsKept)
{
    auto client = make(10);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i)
                client->track("t" + std::to_string(t), AnalyticsProperties{{"i", std::int64_t{i}}});
        });
    }
    for (auto& thread : threads)
        thread.join();
    client->shutdown(5.0);
    std::map<std::string, std::vector<std::int64_t>> seen;
    for (const auto& [url, message] : _fake->messages())
        seen[message["event"]].push_back(message["properties"]["i"].get<std::int64_t>());
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [name, order] : seen) {
        ASSERT_EQ(order.size(), 20u) << name;
        for (std::int64_t i = 0; i < 20; ++i)
            EXPECT_EQ(order[i], i) << name;
    }
}

// The worker keeps its state alive after the owner is gone and finishes what was queued.
TEST_F(ThreadedMixpanelTest, OwnerGoneWhileWorkerBlocked)
{
    std::weak_ptr<FakeSender> weak = _fake;
    {
        auto client = make(1);
        _fake->hold(true);
        client->track("in flight");
        client->track("queued");
        ASSERT_TRUE(_fake->waitEntered(1));
    }
    auto fake = std::move(_fake);
    fake->hold(false);
    ASSERT_TRUE(fake->waitEntered(2));
    EXPECT_EQ(fake->eventNames(), (std::vector<std::string>{"in flight", "queued"}));
    fake.reset();
    const auto start = steady_clock::now();
    while (!weak.expired() && steady_clock::now() - start < seconds(5))
        std::this_thread::yield();
    EXPECT_TRUE(weak.expired());   // the worker ended and let go of everything
}

TEST_F(ThreadedMixpanelTest, LocalServerReceivesBatchesInServiceFormat)
{
    orvel_test::LocalHttpServer server([](const orvel_test::HttpRequest&) {
        return orvel_test::HttpResponse{200, "OK", {}, "{\"status\":1,\"error\":null}"};
    });
    ThreadedMixpanel client("tok", "id-1", server.url(""), 50, 10, 60.0);
    const auto when = system_clock::from_time_t(1700000000);
    client.track("Probe Event", AnalyticsProperties{{"n", std::int64_t{1}},
                                                    {"ratio", 0.5},
                                                    {"whole", 2.0},
                                                    {"on", true},
                                                    {"name", std::string("x")},
                                                    {"when", mixpanel::DateTime{when}}});
    client.people_set_once({{"First Seen", mixpanel::DateTime{when}}});
    client.people_increment({{"Launches", 2}});
    client.flush();
    client.shutdown(5.0);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/track");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    const auto events = nlohmann::ordered_json::parse(requests[0].body);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Probe Event");
    const auto& p = events[0]["properties"];
    std::vector<std::string> keys;
    for (const auto& item : p.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"token", "distinct_id", "time", "$insert_id", "n", "ratio", "whole",
                                              "on", "name", "when"}));
    EXPECT_EQ(p["token"], "tok");
    EXPECT_TRUE(p["time"].is_number_integer());
    EXPECT_GT(p["time"].get<std::int64_t>(), 1700000000000);
    EXPECT_EQ(p["$insert_id"].get<std::string>().size(), 32u);
    EXPECT_TRUE(p["n"].is_number_integer());
    EXPECT_TRUE(p["whole"].is_number_float());
    EXPECT_EQ(p["on"], true);
    EXPECT_EQ(p["when"], "2023-11-14T22:13:20");

    EXPECT_EQ(requests[1].target, "/engage");
    const auto people = nlohmann::ordered_json::parse(requests[1].body);
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0].dump(), R"({"$token":"tok","$distinct_id":"id-1","$set_once":{"First Seen":"2023-11-14T22:13:20"}})");
    EXPECT_EQ(people[1].dump(), R"({"$token":"tok","$distinct_id":"id-1","$add":{"Launches":2}})");
}

}   // namespace
