#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/support/ScratchFolder.h"

using namespace corvane::orvel_eye_tracker;
using namespace std::chrono_literals;

namespace {

// Status changes with the time they happened.
class StatusClock : public TrackingListener
{
public:
    void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status) override
    {
        {
            std::lock_guard held(_lock);
            _changes.emplace_back(static_cast<int>(status), Clock::now());
        }
        _changed.notify_all();
    }
    void on_tracking_state_set_update(const TrackingStateSet&, double) override {}

    std::optional<Clock::time_point> wait_for(int status, std::chrono::seconds timeout)
    {
        std::unique_lock held(_lock);
        std::optional<Clock::time_point> at;
        _changed.wait_for(held, timeout, [&] {
            for (const auto& [s, t] : _changes)
                if (s == status)
                    at = t;
            return at.has_value();
        });
        return at;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::pair<int, Clock::time_point>> _changes;
};

}   // namespace

TEST(PendingStartExpiryTest, StartWithoutApplicationFallsBackToZeroAtFortySeconds)
{
    orvel_test::ScratchFolder scratch;
    const auto folder = scratch.path() / "app";
    scratch.write_file("app/orv_comms.json", orvel_test::FakeApplication::contract_text_for(folder));
    orvel_test::ScopedEnv comms("ORV_COMMS_FILE", (folder / "orv_comms.json").string());
    testing_api::set_launcher([] { return true; });   // "started", but nothing ever answers

    StatusClock statuses;
    {
        API api("expiry", KZ_ORV_ViewportGeometry{0, 0, 99, 99});
        const uint64_t id = api.start_receiving_tracking_data_on_listener(&statuses);
        const auto asked_at = Clock::now();
        api.attempt_starting_the_orvel_eye_tracker();
        const auto attempting = statuses.wait_for(2, 10s);
        ASSERT_TRUE(attempting);
        EXPECT_LT(*attempting - asked_at, 3600ms);
        const auto abandoned = statuses.wait_for(0, 50s);
        ASSERT_TRUE(abandoned);
        EXPECT_GT(*abandoned - asked_at, 39s);
        EXPECT_LT(*abandoned - asked_at, 41s);
        api.stop_receiving_tracking_data_on_listener(id);
    }
    testing_api::set_launcher(nullptr);
}
