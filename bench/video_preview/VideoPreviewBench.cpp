// The camera preview's conversion of a 1280 x 720 frame into its 528 x 270 area on the GUI thread, from cameras mounted
// turned, against an upright frame that fills the same preview (720 x 1280 for a quarter turn), measured in this run:
// the turn is done as the frame is scaled, so a turned frame costs at most BUDGET_RATIO times that.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "Common/GUI/VideoPreviewWidget.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/RunTimesReporter.h"

namespace {

using corvane::oculith::DataOrientation;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

// A second pass over the preview (turning after scaling) measured 1.4.
constexpr double BUDGET_RATIO = 1.25;

Image2d _frame(int width, int height)
{
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = static_cast<std::uint8_t>(i * 31);
    return image;
}

void _show_frame(benchmark::State& state, int width, int height, DataOrientation orientation)
{
    VideoPreviewWidget widget(nullptr, 528, 270, 250, 32);
    widget.enablePreview();
    const Image2d frame = _frame(width, height);
    for (auto _ : state) {
        widget.updateVideoPreviewFrame(frame, orientation);
        benchmark::DoNotOptimize(widget.previewImageBytes());
    }
}

void _upright(benchmark::State& state)
{
    _show_frame(state, 1280, 720, DataOrientation::NORMAL);
}
void _upright_portrait(benchmark::State& state)
{
    _show_frame(state, 720, 1280, DataOrientation::NORMAL);
}
void _turned_90(benchmark::State& state)
{
    _show_frame(state, 1280, 720, DataOrientation::ROTATED_90);
}
void _turned_180(benchmark::State& state)
{
    _show_frame(state, 1280, 720, DataOrientation::ROTATED_180);
}
void _turned_270(benchmark::State& state)
{
    _show_frame(state, 1280, 720, DataOrientation::ROTATED_270);
}

BENCHMARK(_upright)->Unit(benchmark::kMicrosecond);
BENCHMARK(_upright_portrait)->Unit(benchmark::kMicrosecond);
BENCHMARK(_turned_90)->Unit(benchmark::kMicrosecond);
BENCHMARK(_turned_180)->Unit(benchmark::kMicrosecond);
BENCHMARK(_turned_270)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    orvel_bench::RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    struct Pair {
        const char* turned;
        const char* upright;
    };
    bool within = true;
    for (const Pair& pair : { Pair { "_turned_90", "_upright_portrait" }, Pair { "_turned_180", "_upright" },
             Pair { "_turned_270", "_upright_portrait" } }) {
        const double turned = reporter.seconds_per_iteration[pair.turned];
        const double upright = reporter.seconds_per_iteration[pair.upright];
        if (turned <= 0.0 || upright <= 0.0)
            continue;   // filtered out
        const double ratio = turned / upright;
        std::printf("%s / %s: %.2f (budget %.2f)\n", pair.turned, pair.upright, ratio, BUDGET_RATIO);
        within = within && ratio <= BUDGET_RATIO;
    }
    return orvel_bench::budget_exit_status(within);
}
