// The GUI thread's time for N compatibility environments that arrive one record at a time, as the install-scope
// worker posts them on a start or a refresh: into a panel that is not shown (the application starts in the tray),
// and into one the user has open, with an environment's drop-down open, where each row is laid out as it shows.
// Budget: one record costs the same with 1,000 rows as with 100, within a factor of 2, for each case.
#include <QAbstractButton>
#include <QApplication>
#include <QPropertyAnimation>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Hushlens/GUI/CompatibilityEnvironmentWidget.h"
#include "Hushlens/GUI/GameConnectionSetupWidget.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/Resources/Resources.h"
#include "bench/support/BenchTiming.h"

namespace {

constexpr int FEWEST_ROWS = 100;
constexpr int MOST_ROWS = 1000;
constexpr double BUDGET_PER_ROW_RATIO = 2.0;

std::vector<GameInstallScopeConfig> _prefixes(int count)
{
    std::vector<GameInstallScopeConfig> scopes;
    scopes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QString id = QString("bottle-%1").arg(i);
        scopes.emplace_back(id, GameInstallScopeSource::BOTTLES, GameInstallScopeTargetType::SHARED, "Bottle " + id, "",
            "/home/me/.local/share/bottles/bottles/" + id, "", "/usr/bin/wine", "",
            NPClientInterfaceMode::COMPATIBILITY, GameInstallScopeManagedState::MANAGED,
            GameInstallScopeReadinessStatus::NEEDS_SETUP);
    }
    return scopes;
}

void BM_CompatibilityScopesArriveOneByOne(benchmark::State& state)
{
    const std::vector<GameInstallScopeConfig> scopes = _prefixes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<GameConnectionSetupWidget>();
        panel->resize(600, 500);
        state.ResumeTiming();
        for (const GameInstallScopeConfig& scope : scopes)
            panel->updateGameConnectionMethodScope(scope);
        state.PauseTiming();
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// The worker's records reach the GUI thread as queued calls, all posted within milliseconds: the event loop takes
// them one by one and runs what each leaves behind (the list's layout, the rows' drop-down animations) as on screen.
void BM_CompatibilityScopesArriveOneByOneShown(benchmark::State& state)
{
    const std::vector<GameInstallScopeConfig> scopes = _prefixes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<GameConnectionSetupWidget>();
        panel->resize(600, 500);
        panel->show();
        QCoreApplication::processEvents();
        // The first environment found, opened as the user opens it: a click on its drop-down button.
        panel->updateGameConnectionMethodScope(scopes.front());
        QCoreApplication::processEvents();
        CompatibilityEnvironmentWidget* opened = panel->_rowOf(scopes.front().stable_id());
        opened->findChild<QPushButton*>("DropdownButton")->click();
        do
            QCoreApplication::processEvents();
        while (opened->animation->state() == QAbstractAnimation::Running);
        state.ResumeTiming();
        size_t taken = 0;
        for (const GameInstallScopeConfig& scope : scopes) {
            QMetaObject::invokeMethod(
                panel.get(),
                [&panel, &scope, &taken] {
                    panel->updateGameConnectionMethodScope(scope);
                    ++taken;
                },
                Qt::QueuedConnection);
        }
        while (taken < scopes.size())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();   // the layout the last records asked for
        state.PauseTiming();
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CompatibilityScopesArriveOneByOne)
    ->RangeMultiplier(2)
    ->Range(FEWEST_ROWS, MOST_ROWS)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK(BM_CompatibilityScopesArriveOneByOneShown)
    ->RangeMultiplier(2)
    ->Range(FEWEST_ROWS, MOST_ROWS)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

class PerRowReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.complexity_n > 0)
                ms_per_row[run.run_name.function_name][run.complexity_n] =
                    run.GetAdjustedRealTime() / static_cast<double>(run.complexity_n);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<int64_t, double>> ms_per_row;   // by benchmark, then by row count
};

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInitResources();   // the rows' status icons
    if (!Info::is_initialized())
        Info::initialize({ { "app_product_name", QStringLiteral("Orvel Eye Tracker") } });
    benchmark::Initialize(&argc, argv);
    PerRowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within_budget = true;
    for (const auto& [name, by_rows] : reporter.ms_per_row) {
        const auto fewest = by_rows.find(FEWEST_ROWS);
        const auto most = by_rows.find(MOST_ROWS);
        if (fewest == by_rows.end() || most == by_rows.end())
            continue;   // a filtered run
        const double ratio = most->second / fewest->second;
        std::printf("%s, one record: %.3f ms with %d rows, %.3f ms with %d rows (%.2fx, budget %.1fx)\n",
            name.c_str(), fewest->second, FEWEST_ROWS, most->second, MOST_ROWS, ratio, BUDGET_PER_ROW_RATIO);
        within_budget = within_budget && ratio <= BUDGET_PER_ROW_RATIO;
    }
    return orvel_bench::budget_exit_status(within_budget);
}
