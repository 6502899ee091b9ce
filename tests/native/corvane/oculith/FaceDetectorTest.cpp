#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/face_detector.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace corvane::oculith;

TEST(FaceDetectorTest, AnchorsCoverTheFineGridThenTheCoarseOne)
{
    const auto& anchors = face_anchors();
    ASSERT_EQ(anchors.size(), 896u);
    // Two anchors per cell of the 16 x 16 grid, row by row.
    EXPECT_FLOAT_EQ(anchors[0].x, 1.0F / 32.0F);
    EXPECT_FLOAT_EQ(anchors[1].x, 1.0F / 32.0F);
    EXPECT_FLOAT_EQ(anchors[2].x, 3.0F / 32.0F);
    EXPECT_FLOAT_EQ(anchors[32].y, 3.0F / 32.0F);
    EXPECT_FLOAT_EQ(anchors[511].x, 31.0F / 32.0F);
    // Six per cell of the 8 x 8 grid.
    EXPECT_FLOAT_EQ(anchors[512].x, 1.0F / 16.0F);
    EXPECT_FLOAT_EQ(anchors[517].x, 1.0F / 16.0F);
    EXPECT_FLOAT_EQ(anchors[518].x, 3.0F / 16.0F);
    EXPECT_FLOAT_EQ(anchors[895].y, 15.0F / 16.0F);
}

FaceDetection face(float x, float y, float side, float score)
{
    FaceDetection d;
    d.box = cv::Rect2f(x, y, side, side);
    d.score = score;
    for (auto& k : d.keypoints)
        k = cv::Point2f(x + side / 2.0F, y + side / 2.0F);
    return d;
}

TEST(FaceDetectorTest, SuppressionMergesOverlapsWeightedByScoreAndKeepsTheBestScore)
{
    const auto kept = weighted_non_max_suppression({face(10.0F, 0.0F, 100.0F, 0.6F), face(0.0F, 0.0F, 100.0F, 0.9F),
                                                    face(300.0F, 300.0F, 50.0F, 0.7F)},
                                                   0.3F);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FLOAT_EQ(kept[0].score, 0.9F);
    EXPECT_NEAR(kept[0].box.x, (0.9 * 0.0 + 0.6 * 10.0) / 1.5, 1e-4);
    EXPECT_NEAR(kept[0].keypoints[NOSE_TIP].x, (0.9 * 50.0 + 0.6 * 60.0) / 1.5, 1e-4);
    EXPECT_FLOAT_EQ(kept[1].score, 0.7F);
    EXPECT_FLOAT_EQ(kept[1].box.x, 300.0F);
}

TEST(FaceDetectorTest, SuppressionKeepsFacesThatOverlapLittle)
{
    // IoU of two 100-pixel boxes 60 pixels apart: 40 / 160 = 0.25.
    const auto kept = weighted_non_max_suppression({face(0.0F, 0.0F, 100.0F, 0.9F), face(60.0F, 0.0F, 100.0F, 0.8F)},
                                                   0.3F);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(weighted_non_max_suppression({}, 0.3F).empty());
}

struct SampleCase
{
    const char* name;
    cv::Rect2f region;   // of a 640 x 480 picture
    int inside_row;      // a row of the output within the picture, and one beyond it (-1: none)
    int outside_row;
};

class SampleSquareTest : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(SampleSquareTest, ReadsThePictureUnderTheRegionAndBlackBeyondIt)
{
    const cv::Mat flat(480, 640, CV_8UC3, cv::Scalar(200, 100, 50));
    cv::Mat out;
    sample_square(flat, GetParam().region, 128, out);
    ASSERT_EQ(out.size(), cv::Size(128, 128));
    ASSERT_EQ(out.type(), CV_8UC3);
    if (GetParam().inside_row >= 0)
        EXPECT_EQ(out.at<cv::Vec3b>(GetParam().inside_row, 64), cv::Vec3b(200, 100, 50));
    if (GetParam().outside_row >= 0)
        EXPECT_EQ(out.at<cv::Vec3b>(GetParam().outside_row, 64), cv::Vec3b(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleSquareTest,
    ::testing::Values(SampleCase{"Inside", cv::Rect2f(100.0F, 100.0F, 128.0F, 128.0F), 64, -1},
                      SampleCase{"WholeFrameHalved", cv::Rect2f(0.0F, -80.0F, 640.0F, 640.0F), 64, 4},
                      SampleCase{"PastTheTop", cv::Rect2f(300.0F, -100.0F, 200.0F, 200.0F), 120, 10},
                      SampleCase{"AllOutside", cv::Rect2f(700.0F, 0.0F, 100.0F, 100.0F), -1, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SampleSquareDetailTest, AtOneToOneItCopiesThePixels)
{
    cv::Mat picture(480, 640, CV_8UC1);
    cv::randu(picture, 0, 255);
    cv::Mat out;
    sample_square(picture, cv::Rect2f(37.0F, 59.0F, 128.0F, 128.0F), 128, out);
    EXPECT_EQ(cv::norm(out, picture(cv::Rect(37, 59, 128, 128)), cv::NORM_INF), 0.0);
}

struct BadModelCase
{
    const char* name;
    const char* content;   // null: no file at all
};

class FaceDetectorBadModelTest : public ::testing::TestWithParam<BadModelCase>
{
};

TEST_P(FaceDetectorBadModelTest, RefusesWithAReasonAndFindsNothing)
{
    orvel_test::ScratchFolder scratch;
    const std::string path = (scratch / "model.onnx").string();
    if (GetParam().content != nullptr)
        scratch.write_file("model.onnx", GetParam().content);
    FaceDetector detector;
    std::string error;
    EXPECT_FALSE(detector.load(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(detector.loaded());
    const cv::Mat picture(480, 640, CV_8UC3, cv::Scalar::all(128));
    EXPECT_TRUE(detector.detect(picture, cv::Rect2f(0.0F, -80.0F, 640.0F, 640.0F)).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceDetectorBadModelTest,
                         ::testing::Values(BadModelCase{"Missing", nullptr}, BadModelCase{"Empty", ""},
                                           BadModelCase{"NotANetwork", "this is not an ONNX file at all"}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
