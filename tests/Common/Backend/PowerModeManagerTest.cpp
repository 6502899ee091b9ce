#include "Common/Backend/power_mode_manager.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include "Common/Utils/OS/cpu_affinity_mask_utils.h"
#include "LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Result = SystemPowerSources::RunResult;

// Scripted sources: answers per argument list, recorded runs, answers delivered from the event loop.
class ScriptedSources : public SystemPowerSources
{
public:
    struct Script
    {
        std::optional<std::string> governor;
        bool has_pmset = true;
        Result low_power{true, 0, "System-wide power settings:\n lowpowermode         0\n"};
        Result battery{true, 0, "Now drawing from 'AC Power'\n"};
    };

    explicit ScriptedSources(Script* script, std::vector<std::vector<std::string>>* runs)
        : _script(script)
        , _runs(runs)
    {
    }

    std::optional<std::string> read_governor() override { return _script->governor; }
    std::optional<std::string> find_program(const std::string& name) override
    {
        return _script->has_pmset && name == "pmset" ? std::optional<std::string>("/usr/bin/pmset") : std::nullopt;
    }
    void run(const std::string&, const std::vector<std::string>& arguments, RunDone done) override
    {
        _runs->push_back(arguments);
        const Result result = arguments.size() == 1 ? _script->low_power : _script->battery;
        const unsigned generation = ++_generation;
        QTimer::singleShot(0, [this, generation, result, done] {
            if (generation == _generation)
                done(result);
        });
    }
    void cancel() override { ++_generation; }

private:
    Script* _script;
    std::vector<std::vector<std::string>>* _runs;
    unsigned _generation = 0;
};

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

class PowerModeManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<PowerModeManager> make()
    {
        return std::make_unique<PowerModeManager>([this](TrackingPowerMode mode) { _calls.push_back(mode); },
                                                  std::make_unique<ScriptedSources>(&_script, &_runs));
    }

    std::size_t affinity_warnings() const
    {
        return _log.count_containing("WARNING Affinity management only implemented for Windows.");
    }

    LogCapture _log;
    ScriptedSources::Script _script;
    std::vector<std::vector<std::string>> _runs;
    std::vector<TrackingPowerMode> _calls;
};

struct MappingCase
{
    const char* name;
    PowerMode user;
    ScriptedSources::Script script;
    TrackingPowerMode passed;
    PowerMode current;
    std::size_t pmset_runs;
};

class PowerModeMappingTest : public PowerModeManagerTest, public ::testing::WithParamInterface<MappingCase>
{
};

TEST_P(PowerModeMappingTest, PassesTheEngineModeOn)
{
    _script = GetParam().script;
    auto manager = make();
    manager->set_power_mode(GetParam().user);
    settle();
    EXPECT_EQ(_calls, std::vector<TrackingPowerMode>{GetParam().passed});
    EXPECT_EQ(manager->power_mode(), GetParam().user == PowerMode::SystemDetermined ? GetParam().current
                                                                                   : GetParam().user);
    EXPECT_EQ(_runs.size(), GetParam().pmset_runs);
    EXPECT_EQ(affinity_warnings(), 1U);
}

ScriptedSources::Script governor(const char* text)
{
    ScriptedSources::Script script;
    script.governor = text;
    return script;
}

ScriptedSources::Script low_power(const char* out, int exit_code = 0)
{
    ScriptedSources::Script script;
    script.low_power = Result{true, exit_code, out};
    return script;
}

ScriptedSources::Script battery(const char* out, int exit_code = 0, bool finished = true)
{
    ScriptedSources::Script script;
    script.battery = Result{finished, exit_code, out};
    return script;
}

ScriptedSources::Script no_pmset()
{
    ScriptedSources::Script script;
    script.has_pmset = false;
    return script;
}

INSTANTIATE_TEST_SUITE_P(Modes, PowerModeMappingTest, ::testing::Values(
    MappingCase{"Balanced", PowerMode::Balanced, {}, TrackingPowerMode::BALANCED, PowerMode::Balanced, 0},
    MappingCase{"PowerSaver", PowerMode::PowerSaver, {}, TrackingPowerMode::POWER_SAVING, PowerMode::PowerSaver, 0},
    MappingCase{"HighPerformance", PowerMode::HighPerformance, {}, TrackingPowerMode::HIGH_ACCURACY,
                PowerMode::HighPerformance, 0},
    MappingCase{"GovernorPerformance", PowerMode::SystemDetermined, governor(" performance\n"),
                TrackingPowerMode::HIGH_ACCURACY, PowerMode::HighPerformance, 0},
    MappingCase{"GovernorPowersave", PowerMode::SystemDetermined, governor("powersave\n"),
                TrackingPowerMode::POWER_SAVING, PowerMode::PowerSaver, 0},
    MappingCase{"OtherGovernorAsksPmset", PowerMode::SystemDetermined, governor("schedutil\n"),
                TrackingPowerMode::BALANCED, PowerMode::Balanced, 2},
    MappingCase{"LowPowerOn", PowerMode::SystemDetermined, low_power(" lowpowermode         1 \n"),
                TrackingPowerMode::POWER_SAVING, PowerMode::PowerSaver, 1},
    MappingCase{"LowPowerOnButFailed", PowerMode::SystemDetermined, low_power(" lowpowermode 1\n", 1),
                TrackingPowerMode::BALANCED, PowerMode::Balanced, 2},
    MappingCase{"OnBattery", PowerMode::SystemDetermined, battery("Now drawing from 'Battery Power'\n"),
                TrackingPowerMode::POWER_SAVING, PowerMode::PowerSaver, 2},
    MappingCase{"BatteryButNonZeroExit", PowerMode::SystemDetermined, battery("'Battery Power'", 3),
                TrackingPowerMode::BALANCED, PowerMode::Balanced, 2},
    MappingCase{"BatteryPastTheLimit", PowerMode::SystemDetermined, battery("'Battery Power'", 0, false),
                TrackingPowerMode::BALANCED, PowerMode::Balanced, 2},
    MappingCase{"NoPmset", PowerMode::SystemDetermined, no_pmset(), TrackingPowerMode::BALANCED,
                PowerMode::Balanced, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerModeManagerTest, ExplicitModeTwiceNotifiesTwice)
{
    auto manager = make();
    EXPECT_FALSE(manager->power_mode().has_value());
    manager->set_power_mode(PowerMode::Balanced);
    manager->set_power_mode(PowerMode::Balanced);
    EXPECT_EQ(_calls, (std::vector<TrackingPowerMode>{TrackingPowerMode::BALANCED, TrackingPowerMode::BALANCED}));
    EXPECT_FALSE(manager->system_power_check_timer().isActive());
    EXPECT_EQ(affinity_warnings(), 2U);
    EXPECT_EQ(_log.count_containing("Setting User Power Mode: 1 -> 1"), 2U);
}

TEST_F(PowerModeManagerTest, SystemDeterminedOnBatteryThenOnMains)
{
    _script = battery("Now drawing from 'Battery Power'\n");
    auto manager = make();
    manager->set_power_mode(PowerMode::SystemDetermined);
    settle();
    EXPECT_EQ(_calls, std::vector<TrackingPowerMode>{TrackingPowerMode::POWER_SAVING});
    EXPECT_EQ(_log.count_containing("Setting User Power Mode: 0 -> 2"), 1U);
    EXPECT_TRUE(manager->system_power_check_timer().isActive());
    EXPECT_EQ(manager->system_power_check_timer().interval(), 5000);

    // Unchanged: nothing is passed on or logged.
    _log.clear();
    manager->_checkForSystemPowerModeChanges();
    settle();
    EXPECT_EQ(_calls.size(), 1U);
    EXPECT_TRUE(_log.lines().empty());

    // Mains plugged in: passed on once, then the change line.
    _script = battery("Now drawing from 'AC Power'\n");
    std::size_t lines_at_callback = 99;
    manager.reset();
    _calls.clear();
    auto second = std::make_unique<PowerModeManager>(
        [&](TrackingPowerMode mode) {
            _calls.push_back(mode);
            lines_at_callback = _log.count_containing("System power mode changed to:");
        },
        std::make_unique<ScriptedSources>(&_script, &_runs));
    _script = battery("Now drawing from 'Battery Power'\n");
    second->set_power_mode(PowerMode::SystemDetermined);
    settle();
    _script = battery("Now drawing from 'AC Power'\n");
    _calls.clear();
    second->_checkForSystemPowerModeChanges();
    settle();
    EXPECT_EQ(_calls, std::vector<TrackingPowerMode>{TrackingPowerMode::BALANCED});
    EXPECT_EQ(lines_at_callback, 0U);
    EXPECT_EQ(_log.count_containing("INFO System power mode changed to: 1") +
                  _log.count_containing("System power mode changed to: 1"),
              1U);
    EXPECT_EQ(second->power_mode(), PowerMode::Balanced);
}

TEST_F(PowerModeManagerTest, LeavingSystemDeterminedStopsTheChecks)
{
    auto manager = make();
    manager->set_power_mode(PowerMode::SystemDetermined);
    settle();
    manager->set_power_mode(PowerMode::HighPerformance);
    EXPECT_EQ(_calls.back(), TrackingPowerMode::HIGH_ACCURACY);
    EXPECT_FALSE(manager->system_power_check_timer().isActive());
    const std::size_t runs = _runs.size();
    manager->_checkForSystemPowerModeChanges();
    settle();
    EXPECT_EQ(_runs.size(), runs);
    EXPECT_EQ(_calls.size(), 2U);
}

TEST_F(PowerModeManagerTest, KnowsTheWindowsPowerSchemes)
{
    auto manager = make();
    const auto& modes = manager->power_throttling_modes();
    EXPECT_EQ(modes.size(), 7U);
    EXPECT_EQ(modes.at(""), PowerMode::Balanced);
    EXPECT_EQ(modes.at("77c71c9647259d4f81747d86181b8a7a"), PowerMode::PowerSaver);
    EXPECT_EQ(modes.at("8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c"), PowerMode::HighPerformance);
}

// ---- A real pmset child process -------------------------------------------------------------------------------

class PowerModeChildProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string script = "#!/bin/sh\necho \"$*\" >> '" + (_bin / "runs.txt").string() +
                                   "'\nexec sleep 10\n";
        const auto path = _bin.write_file("pmset", script);
        ::chmod(path.c_str(), 0755);
        _path = std::make_unique<orvel_test::ScopedEnv>("PATH", _bin.path().string() + ":/usr/bin:/bin");
    }

    std::unique_ptr<PowerModeManager> make()
    {
        return std::make_unique<PowerModeManager>(
            [this](TrackingPowerMode mode) {
                _calls.push_back(mode);
                _loop.quit();
            },
            make_system_power_sources((_bin / "no-governor").string(), 300));
    }

    // Runs the event loop until a callback or the guard ends it.
    void run_loop_for(int guard_ms)
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &_loop, &QEventLoop::quit);
        guard.start(guard_ms);
        _loop.exec();
    }

    std::size_t runs() const
    {
        const std::string text = orvel_test::ScratchFolder::read_file(_bin / "runs.txt");
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    LogCapture _log;
    orvel_test::ScratchFolder _bin;
    std::unique_ptr<orvel_test::ScopedEnv> _path;
    std::vector<TrackingPowerMode> _calls;
    QEventLoop _loop;
};

TEST_F(PowerModeChildProcessTest, ProbeDoesNotBlockTheEventLoop)
{
    auto manager = make();
    int ticks = 0;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(50);
    manager->set_power_mode(PowerMode::SystemDetermined);
    EXPECT_TRUE(_calls.empty());   // the answer comes later
    manager->_checkForSystemPowerModeChanges();   // a tick during the probe starts nothing
    run_loop_for(10000);
    ASSERT_EQ(_calls, std::vector<TrackingPowerMode>{TrackingPowerMode::BALANCED});
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(runs(), 2U);   // "-g", then "-g batt", each ended at its limit
    EXPECT_EQ(orvel_test::ScratchFolder::read_file(_bin / "runs.txt"), "-g\n-g batt\n");
}

TEST_F(PowerModeChildProcessTest, NewerChoiceDropsTheLateResult)
{
    auto manager = make();
    manager->set_power_mode(PowerMode::SystemDetermined);
    manager->set_power_mode(PowerMode::PowerSaver);
    ASSERT_EQ(_calls, std::vector<TrackingPowerMode>{TrackingPowerMode::POWER_SAVING});
    run_loop_for(1200);   // past both limits: nothing more may arrive
    EXPECT_EQ(_calls.size(), 1U);
    EXPECT_LE(runs(), 1U);   // the first child was killed, perhaps before it ran; no second step started
}

// Ends the event loop once a child has ended and its result is on its way: the ended child is handed to the
// application then, before the result is posted.
class ChildEndWatch : public QObject
{
public:
    explicit ChildEndWatch(QEventLoop& loop) : _loop(loop) { QCoreApplication::instance()->installEventFilter(this); }
    ~ChildEndWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == QCoreApplication::instance()
            && qobject_cast<QProcess*>(static_cast<QChildEvent*>(event)->child()) != nullptr) {
            seen = true;
            _loop.quit();
        }
        return false;
    }

private:
    QEventLoop& _loop;
};

struct LateResultCase {
    const char* name;
    bool manager_goes;   // else a newer choice ends the run
};

class PowerModeLateResultTest : public PowerModeChildProcessTest, public ::testing::WithParamInterface<LateResultCase>
{
};

// The child ended and its result is posted when the run ends: the result goes with the run.
TEST_P(PowerModeLateResultTest, AResultPostedBeforeTheRunEndsIsDroppedWithIt)
{
    const std::string script = "#!/bin/sh\necho \"$*\" >> '" + (_bin / "runs.txt").string() + "'\nexit 0\n";
    ::chmod(_bin.write_file("pmset", script).c_str(), 0755);
    auto manager = make();
    ChildEndWatch watch(_loop);
    manager->set_power_mode(PowerMode::SystemDetermined);
    run_loop_for(5000);
    ASSERT_TRUE(watch.seen) << "the first child did not end";
    if (GetParam().manager_goes)
        manager.reset();
    else
        manager->set_power_mode(PowerMode::PowerSaver);
    run_loop_for(600);
    const std::vector<TrackingPowerMode> expected = GetParam().manager_goes
        ? std::vector<TrackingPowerMode>{}
        : std::vector<TrackingPowerMode>{TrackingPowerMode::POWER_SAVING};
    EXPECT_EQ(_calls, expected);
    EXPECT_EQ(runs(), 1U) << "the ended run's result started its next step";
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerModeLateResultTest,
    ::testing::Values(LateResultCase {"ANewerChoice", false}, LateResultCase {"TheManagerGoes", true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
