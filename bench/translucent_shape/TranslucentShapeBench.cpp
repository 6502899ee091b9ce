// The cut of a translucent window to its painted pixels, which a window shown without a compositor pays before it
// appears and again at each resize: a frameless window with round corners and a soft shadow, at the first windows'
// sizes and full screen, against one plain pass over the same pixels (a conversion to opaque RGB).
// Budget: the cut costs at most 4 times that pass, at every size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "Common/GUI/TranslucentWindowShape.h"
#include "bench/support/BenchTiming.h"

namespace {

constexpr double BUDGET_CUT_TO_PASS_RATIO = 4.0;

struct Size {
    int width;
    int height;
};
const std::vector<Size> SIZES = { { 460, 620 }, { 1120, 720 }, { 1920, 1080 } };

QImage _window(const Size& size)
{
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int ring = 0; ring < 12; ++ring) {   // the shadow, fading out
        painter.setBrush(QColor(0, 0, 0, 4 + ring * 2));
        painter.drawRoundedRect(QRectF(ring, ring + 2, size.width - 2 * ring, size.height - 2 * ring - 2), 18, 18);
    }
    painter.setBrush(QColor(40, 42, 48));
    painter.drawRoundedRect(QRectF(12, 12, size.width - 24, size.height - 24), 12, 12);
    return image;
}

void BM_Cut(benchmark::State& state)
{
    const QImage image = _window(SIZES.at(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        QRegion region = TranslucentWindowShape::paintedRegionOf(image);
        benchmark::DoNotOptimize(region);
    }
}

void BM_PlainPass(benchmark::State& state)
{
    const QImage image = _window(SIZES.at(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        QImage opaque = image.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(opaque);
    }
}

BENCHMARK(BM_Cut)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPass)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

class ByNameReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                us[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> us;
};

}   // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    ByNameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool within_budget = true;
    for (size_t i = 0; i < SIZES.size(); ++i) {
        const auto cut = reporter.us.find("BM_Cut/" + std::to_string(i));
        const auto pass = reporter.us.find("BM_PlainPass/" + std::to_string(i));
        if (cut == reporter.us.end() || pass == reporter.us.end())
            continue;   // a filtered run
        const double ratio = cut->second / pass->second;
        std::printf("cut of a %dx%d window: %.0f us, one plain pass %.0f us (%.2fx, budget %.1fx)\n", SIZES[i].width,
            SIZES[i].height, cut->second, pass->second, ratio, BUDGET_CUT_TO_PASS_RATIO);
        within_budget = within_budget && ratio <= BUDGET_CUT_TO_PASS_RATIO;
    }
    return orvel_bench::budget_exit_status(within_budget);
}
