#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/head_pose.h"
#include "corvane/oculith/one_euro_filter.h"
#include "corvane/oculith/pose_filter.h"

namespace {

using namespace corvane::oculith;

// The gaze point's filter and the head pose's filter: both fed a held value, then a step.
struct Stream {
    std::string name;
    std::function<double(double value, double timestamp)> feed;   // the filtered value
};

std::vector<Stream> streams()
{
    auto gaze = std::make_shared<OneEuroFilter>(2);
    auto head = std::make_shared<PoseFilter>();
    return {
        { "gaze",
            [gaze](double value, double t) {
                const OneEuroTuning tuning { 1.0, 0.0 };
                return gaze->filter({ value, -value }, t, { tuning, tuning }, true)[0];
            } },
        { "head",
            [head](double value, double t) {
                const AffineTransform3D pose(rotation_from_euler({ value, 0.0, 0.0 }), { 0.0, 0.0, 0.6 });
                return euler_from_rotation(head->filter(pose, t).rotation).yaw;
            } },
    };
}

struct Gap {
    const char* name;
    double first_timestamp;
    double second_timestamp;
    bool restarts;   // the second value is taken as it is
};

class OneEuroFilterGapTest : public ::testing::TestWithParam<Gap>
{
};

TEST_P(OneEuroFilterGapTest, ASampleAfterAGapEitherWayStartsAfresh)
{
    const Gap& gap = GetParam();
    for (const Stream& stream : streams()) {
        SCOPED_TRACE(stream.name);
        EXPECT_DOUBLE_EQ(stream.feed(0.0, gap.first_timestamp), 0.0);   // the first sample, as it is
        const double out = stream.feed(0.4, gap.second_timestamp);
        ASSERT_TRUE(std::isfinite(out));
        if (gap.restarts) {
            EXPECT_NEAR(out, 0.4, 1e-9);
        } else {
            EXPECT_GT(out, 0.0);
            EXPECT_LT(out, 0.4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, OneEuroFilterGapTest,
    ::testing::Values(Gap { "NextFrame", 10.0, 10.0 + 1.0 / 30.0, false }, Gap { "SameTimestamp", 10.0, 10.0, false },
        Gap { "SlightlyBack", 10.0, 10.0 - 0.01, false }, Gap { "LongPause", 10.0, 20.0, true },
        Gap { "ClockWentBack", 10.0, 0.0, true }, Gap { "ClockWentBackALittleOverTheLimit", 10.0, 9.0, true }),
    [](const ::testing::TestParamInfo<Gap>& info) { return std::string(info.param.name); });

TEST(OneEuroFilterTest, AfterAClockThatWentBackTheNewStreamIsFilteredAgain)
{
    OneEuroFilter filter(1);
    const std::vector<OneEuroTuning> tuning { { 1.0, 0.0 } };
    filter.filter({ 0.0 }, 100.0, tuning, true);
    EXPECT_DOUBLE_EQ(filter.filter({ 1.0 }, 0.0, tuning, true)[0], 1.0);
    // The new stream's next frame is smoothed from its own first one, with its own frame time.
    const double out = filter.filter({ 2.0 }, 1.0 / 30.0, tuning, true)[0];
    EXPECT_GT(out, 1.0);
    EXPECT_LT(out, 1.5);
}

TEST(OneEuroFilterTest, ASampleThatIsNoNumberDoesNotStayInTheOutput)
{
    OneEuroFilter filter(1);
    const std::vector<OneEuroTuning> tuning { { 1.0, 2.0 } };
    filter.filter({ 0.0 }, 1.0, tuning, true);
    filter.filter({ std::nan("") }, 1.0 + 1.0 / 30.0, tuning, true);
    const double out = filter.filter({ 0.3 }, 1.0 + 2.0 / 30.0, tuning, true)[0];
    EXPECT_TRUE(std::isfinite(out));
    EXPECT_NEAR(out, 0.3, 1e-12) << "the next number starts the channel again";
}

}   // namespace
