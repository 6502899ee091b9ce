#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "Corvane/Core/engine_utils/calibration_stats.h"

namespace {

// Standard output of one call, as the report writes it.
template <typename F>
std::string printed(F&& f)
{
    std::ostringstream captured;
    auto* previous = std::cout.rdbuf(captured.rdbuf());
    f();
    std::cout.rdbuf(previous);
    return captured.str();
}

CalibrationStats example()
{
    CalibrationStats stats;
    stats.add_point(0, 0.5, 0.25, 0.5, 0.375);
    stats.add_point(7, 0.0, 0.0, 0.1875, 0.25);
    return stats;
}

TEST(CalibrationStatsTest, PrintsTheExampleReport)
{
    const auto stats = example();
    EXPECT_EQ(printed([&] { stats.print({"centre", "top"}); }),
              "Calibration point 0 [centre] error: 12.5 cm\n"
              "Calibration point 1 [top] error: 31.25 cm\n"
              "Max error for range [0, 2]: 31.25 cm\n"
              "Avg error for range [0, 2]: 21.875 cm\n");
    EXPECT_EQ(stats.per_point_stats()[1].timestamp, 0.0);
}

TEST(CalibrationStatsTest, RangesCountMissingEntriesAsZero)
{
    const auto stats = example();
    EXPECT_EQ(stats.compute_avg_error_in_meters(0, 4), 0.109375);
    EXPECT_EQ(stats.compute_max_error_in_meters(0, 4), 0.3125);
    EXPECT_EQ(stats.compute_avg_error_in_meters(0, 2), stats.compute_avg_error_in_meters());
    EXPECT_EQ(stats.compute_avg_error_in_meters(0, -2), 0.0);
    EXPECT_EQ(stats.compute_max_error_in_meters(2, 1), 0.0);
    EXPECT_EQ(stats._compute_error_for_point_in_meters(-1), 0.0);
    EXPECT_EQ(printed([&] { stats.print({}, 0, -2); }),
              "Max error for range [0, -2]: 0.0 cm\nAvg error for range [0, -2]: 0.0 cm\n");
    EXPECT_NE(printed([&] { stats.print({}, 0, 3); }).find("Calibration point 2 error: 0.0 cm\n"), std::string::npos);
}

TEST(CalibrationStatsTest, EmptyStatistics)
{
    CalibrationStats stats;
    EXPECT_EQ(stats.compute_avg_error_in_meters(), 0.0);
    EXPECT_EQ(stats.compute_max_error_in_meters(), 0.0);
    EXPECT_EQ(printed([&] { stats.print(); }), "No calibration stats available\n");
    auto filled = example();
    filled.clear();
    EXPECT_EQ(printed([&] { filled.print({"a"}, 0, 5); }), "No calibration stats available\n");
}

}   // namespace
