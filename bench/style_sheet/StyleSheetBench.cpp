// The settings window, built and shown offscreen under the application's style sheet and under none: the
// difference is what the sheet's selector matching and polishing cost the window.
#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "Hushlens/GUI/LocalizedUIStrings.h"
#include "Hushlens/GUI/SettingsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/Resources/Resources.h"

namespace {

QString _applicationSheet()
{
    QFile file(QStringLiteral(":/Stylesheets/stylesheet"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

void _buildAndShowSettingsWindow(benchmark::State& state, const QString& sheet)
{
    qApp->setStyleSheet(sheet);
    static LocalizedUIStrings* const texts = new LocalizedUIStrings();   // the pages keep a pointer to it
    const auto build_and_show = [] {
        auto window = std::make_unique<SettingsDialog>(nullptr, texts);
        window->resize(1300, 800);
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
    };
    build_and_show();   // untimed: the pictures and fonts both runs share are loaded once
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto _ : state) {
        build_and_show();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void _settings_window_application_sheet(benchmark::State& state)
{
    static const QString sheet = _applicationSheet();
    if (sheet.isEmpty()) {
        state.SkipWithError("the application style sheet cannot be read");
        return;
    }
    _buildAndShowSettingsWindow(state, sheet);
}

void _settings_window_no_sheet(benchmark::State& state)
{
    _buildAndShowSettingsWindow(state, QString());
}

BENCHMARK(_settings_window_application_sheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(_settings_window_no_sheet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

class SheetShareReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            cpu_ms[run.benchmark_name()] = run.GetAdjustedCPUTime();   // in the run's unit, ms
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu_ms;
};

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInitResources();
    ApplicationFont::set({QStringLiteral("Noto Sans"), QStringLiteral("Ubuntu"), QStringLiteral("DejaVu Sans")});
    if (!Info::is_initialized())
        Info::initialize({{"app_product_name", QStringLiteral("Orvel Eye Tracker")},
                          {"privacy_view_feature_name", QStringLiteral("Privacy View")},
                          {"settings_window_title_name", QStringLiteral("Orvel Eye Tracker - Settings")},
                          {"quick_setup_window_title_name", QStringLiteral("Orvel Eye Tracker - Quick Setup")},
                          {"ios_app_product_name", QStringLiteral("Orvel Eye Tracker iOS")},
                          {"ORVEL_IOS_SETUP_URL", QStringLiteral("https://example.invalid/ios-setup")}});
    benchmark::Initialize(&argc, argv);
    SheetShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double styled = reporter.cpu_ms["_settings_window_application_sheet/process_time/real_time"];
    const double bare = reporter.cpu_ms["_settings_window_no_sheet/process_time/real_time"];
    if (styled > 0.0 && bare > 0.0)
        std::printf("settings window CPU: %.1f ms with the application sheet, %.1f ms without (%.2fx)\n",
                    styled, bare, styled / bare);
    return 0;
}
