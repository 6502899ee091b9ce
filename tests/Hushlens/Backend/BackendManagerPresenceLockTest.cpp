#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/Common/Backend/LogCapture.h"
#include "tests/Hushlens/Backend/BackendManagerFixture.h"

namespace {

using ::testing::ElementsAre;

class BackendManagerPresenceLockTest : public BackendManagerFixture
{
protected:
    void SetUp() override
    {
        make();
        fakes->log.clear();
    }
    void result(std::vector<bool> people_lost)
    {
        fakes->tracking_manager->callbacks.result_cb(orvel_test::make_tracking_info(std::move(people_lost)));
    }
    void answer(PersonPresenceStatus status) { fakes->presence_detector->status = static_cast<int>(status); }
};

TEST_F(BackendManagerPresenceLockTest, SettersReachTheDetector)
{
    manager->set_presence_detection_enabled_status(true);
    manager->set_presence_detection_system_lock_timeout(12.5);
    EXPECT_TRUE(fakes->presence_detector->enabled.load());
    EXPECT_EQ(fakes->presence_detector->duration_sec.load(), 12.5);
}

TEST_F(BackendManagerPresenceLockTest, DisabledDetectionNeverUpdatesTheDetector)
{
    answer(PersonPresenceStatus::LostForMoreThanDuration);
    result({true});
    EXPECT_THAT(calls(), ElementsAre("signal.TrackingResultUpdate"));
}

TEST_F(BackendManagerPresenceLockTest, AnEventWithoutPeopleLeavesTheDetectorUntouched)
{
    manager->set_presence_detection_enabled_status(true);
    fakes->log.clear();
    result({});
    EXPECT_THAT(calls(), ElementsAre("signal.TrackingResultUpdate"));
}

TEST_F(BackendManagerPresenceLockTest, OnlyTheFirstPersonCounts)
{
    manager->set_presence_detection_enabled_status(true);
    result({false, true, true});
    result({true, false});
    EXPECT_EQ(fakes->presence_detector->updates, (std::vector<bool>{false, true}));
}

TEST_F(BackendManagerPresenceLockTest, EachLostReportInvalidatesTheCalibrationAndLocksOnce)
{
    LogCapture capture;
    manager->set_presence_detection_enabled_status(true);
    answer(PersonPresenceStatus::LostForMoreThanDuration);
    fakes->log.clear();
    result({true});
    result({true});
    EXPECT_THAT(calls(), ElementsAre("pd.update(lost)", "tm.invalidate_calibration(PersonLost)", "locker.lock_screen",
                                     "signal.TrackingResultUpdate", "pd.update(lost)",
                                     "tm.invalidate_calibration(PersonLost)", "locker.lock_screen",
                                     "signal.TrackingResultUpdate"));
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager: Person lost. About to lock screen!"), 2u);
}

TEST_F(BackendManagerPresenceLockTest, AFailingLockerLogsTwoLinesAndTheResultStillGoesOn)
{
    LogCapture capture;
    auto server = std::make_shared<orvel_test::FakeTrackingResultServer>(fakes->log);
    manager->set_tracking_result_server_for_testing(server);
    manager->set_presence_detection_enabled_status(true);
    answer(PersonPresenceStatus::LostForMoreThanDuration);
    fakes->screen_locker->fails = true;
    fakes->log.clear();
    result({true});
    EXPECT_THAT(calls_of({"locker.", "server.", "signal."}),
                ElementsAre("locker.lock_screen", "server.send_update", "signal.TrackingResultUpdate"));
    std::vector<std::string> errors;
    for (const std::string& line : capture.lines())
        if (line.rfind("ERROR ", 0) == 0)
            errors.push_back(line);
    EXPECT_THAT(errors, ElementsAre("ERROR Unable to lock screen when person got lost!",
                                    "ERROR cannot start the lock command"));
}

TEST_F(BackendManagerPresenceLockTest, RediscoveredLogsOnly)
{
    LogCapture capture;
    manager->set_presence_detection_enabled_status(true);
    answer(PersonPresenceStatus::Rediscovered);
    fakes->log.clear();
    result({false});
    EXPECT_THAT(calls(), ElementsAre("pd.update(found)", "signal.TrackingResultUpdate"));
    EXPECT_EQ(capture.count_containing("DEBUG BackendManager: Person rediscovered!"), 1u);
}

struct CountdownCase
{
    const char* name;
    double remaining;
    PersonPresenceStatus status;
    bool relayed;
};

void PrintTo(const CountdownCase& row, std::ostream* os)
{
    *os << row.name;
}

class BackendManagerCountdownTest : public BackendManagerFixture, public ::testing::WithParamInterface<CountdownCase>
{
};

TEST_P(BackendManagerCountdownTest, RelaysBelowTheNotificationThresholdOrOnRediscovery)
{
    make();
    std::vector<std::pair<double, PersonPresenceStatus>> relayed;
    QObject::connect(manager.get(), &BackendManager::remainingTimeBeforeLockBelowThresholdReached, manager.get(),
                     [&relayed](double t, PersonPresenceStatus s) { relayed.emplace_back(t, s); }, Qt::DirectConnection);
    fakes->presence_detector->remaining_time_before_lock_cb(GetParam().remaining, GetParam().status);
    if (GetParam().relayed) {
        EXPECT_THAT(relayed, ElementsAre(std::make_pair(GetParam().remaining, GetParam().status)));
    } else {
        EXPECT_TRUE(relayed.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendManagerCountdownTest,
    ::testing::Values(CountdownCase{"ExactlyTheThreshold", 5.5, PersonPresenceStatus::Unknown, false},
                      CountdownCase{"JustBelow", 5.4, PersonPresenceStatus::Unknown, true},
                      CountdownCase{"PastTheLock", -0.2, PersonPresenceStatus::LostForMoreThanDuration, true},
                      CountdownCase{"RediscoveredFarAway", 30.0, PersonPresenceStatus::Rediscovered, true},
                      CountdownCase{"LostFarAway", 30.0, PersonPresenceStatus::LostForMoreThanDuration, false}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
