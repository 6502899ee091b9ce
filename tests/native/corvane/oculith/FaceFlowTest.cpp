#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "corvane/oculith/face_flow.h"
#include "corvane/oculith/head_tracker.h"
#include "tests/native/corvane/oculith/FacingPicture.h"

namespace {

using namespace corvane::oculith;

cv::Mat shifted(const cv::Mat& picture, cv::Point2f by)
{
    cv::Mat out;
    const cv::Matx23d move(1.0, 0.0, by.x, 0.0, 1.0, by.y);
    cv::warpAffine(picture, out, move, picture.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return out;
}

cv::Rect2f square_around(const cv::Rect2f& box)
{
    const float side = 2.0F * std::max(box.width, box.height);
    return {box.x + box.width / 2.0F - side / 2.0F, box.y + box.height / 2.0F - side / 2.0F, side, side};
}

class FaceFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = orvel_test::facing_picture();
        ASSERT_FALSE(picture.empty());
        FaceDetector detector;
        std::string error;
        ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
        const float side = static_cast<float>(std::max(picture.cols, picture.rows));
        const auto faces = detector.detect(picture, cv::Rect2f(0.0F, (picture.rows - side) / 2.0F, side, side));
        ASSERT_FALSE(faces.empty());
        face = faces.front();
        ASSERT_TRUE(flow.start(picture, square_around(face.box), face));
    }

    float face_side() const { return std::max(face.box.width, face.box.height); }

    cv::Mat picture;
    FaceDetection face;
    FaceFlow flow;
};

struct ShiftCase
{
    const char* name;
    float share_x;   // of the face's side
    float share_y;
    bool far;
};

class FaceFlowShiftTest : public FaceFlowTest, public ::testing::WithParamInterface<ShiftCase>
{
};

TEST_P(FaceFlowShiftTest, MovesTheKeypointsWithThePictureAndSaysWhenTheStepWasLarge)
{
    const cv::Point2f by(GetParam().share_x * face_side(), GetParam().share_y * face_side());
    const auto moved = flow.follow(shifted(picture, by));
    ASSERT_TRUE(moved.has_value());
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        EXPECT_NEAR(moved->face.keypoints[k].x, face.keypoints[k].x + by.x, 1.0) << k;
        EXPECT_NEAR(moved->face.keypoints[k].y, face.keypoints[k].y + by.y, 1.0) << k;
    }
    EXPECT_NEAR(moved->face.box.width, face.box.width, 0.03 * face.box.width);
    EXPECT_FLOAT_EQ(moved->face.score, face.score);
    EXPECT_EQ(moved->moved_far, GetParam().far);
    EXPECT_TRUE(flow.active());
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceFlowShiftTest,
                         ::testing::Values(ShiftCase{"Still", 0.0F, 0.0F, false},
                                           ShiftCase{"SmallStep", 0.03F, -0.02F, false},
                                           ShiftCase{"LargeStep", -0.16F, 0.05F, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceFlowTest, FollowsAFaceOverSeveralSteps)
{
    const cv::Point2f step(0.02F * face_side(), 0.01F * face_side());
    std::optional<FlowedFace> moved;
    for (int n = 1; n <= 4; ++n) {
        moved = flow.follow(shifted(picture, step * static_cast<float>(n)));
        ASSERT_TRUE(moved.has_value()) << n;
    }
    EXPECT_NEAR(moved->face.keypoints[NOSE_TIP].x, face.keypoints[NOSE_TIP].x + 4.0F * step.x, 1.5);
    EXPECT_NEAR(moved->face.keypoints[NOSE_TIP].y, face.keypoints[NOSE_TIP].y + 4.0F * step.y, 1.5);
}

TEST_F(FaceFlowTest, LosesTheFaceWhenThePictureChangesAtOnceAndStops)
{
    EXPECT_FALSE(flow.follow(cv::Mat(picture.size(), CV_8UC3, cv::Scalar::all(90))).has_value());
    EXPECT_FALSE(flow.active());
    EXPECT_FALSE(flow.follow(picture).has_value());
}

TEST(FaceFlowStartTest, RefusesAFaceWithoutCorners)
{
    const cv::Mat flat(480, 640, CV_8UC3, cv::Scalar::all(128));
    FaceDetection face;
    face.box = cv::Rect2f(270.0F, 190.0F, 100.0F, 100.0F);
    FaceFlow flow;
    EXPECT_FALSE(flow.start(flat, square_around(face.box), face));
    EXPECT_FALSE(flow.active());
}

}   // namespace
