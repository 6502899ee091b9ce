#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/head_tracker.h"
#include "tests/native/corvane/oculith/FacingPicture.h"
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
    if (GetParam().inside_row >= 0) {
        EXPECT_EQ(out.at<cv::Vec3b>(GetParam().inside_row, 64), cv::Vec3b(200, 100, 50));
    }
    if (GetParam().outside_row >= 0) {
        EXPECT_EQ(out.at<cv::Vec3b>(GetParam().outside_row, 64), cv::Vec3b(0, 0, 0));
    }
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

struct TurnedInputCase
{
    const char* name;
    int picture_turn_deg;   // clockwise, how the test turns the picture
    int quarter_turns;      // what the detector is asked to turn it by: back upright
};

class FaceDetectorTurnedInputTest : public ::testing::TestWithParam<TurnedInputCase>
{
};

// Where a point of the w x h picture lands once the picture is turned clockwise (cv::rotate).
cv::Point2f turned_point(const cv::Point2f& p, int turn_deg, int w, int h)
{
    if (turn_deg == 90)
        return {static_cast<float>(h - 1) - p.y, p.x};
    if (turn_deg == 180)
        return {static_cast<float>(w - 1) - p.x, static_cast<float>(h - 1) - p.y};
    if (turn_deg == 270)
        return {p.y, static_cast<float>(w - 1) - p.x};
    return p;
}

cv::Rect2f whole_square(const cv::Mat& picture)
{
    const float side = static_cast<float>(std::max(picture.cols, picture.rows));
    return {(picture.cols - side) / 2.0F, (picture.rows - side) / 2.0F, side, side};
}

TEST_P(FaceDetectorTurnedInputTest, TheNetworkSeesTheRegionTurnedAndTheFaceIsGivenInThePicture)
{
    // A picture turned by the test and turned back for the network shows it what the upright picture does: the face
    // must come out where the turn put it, keypoints and box.
    FaceDetector detector;
    std::string error;
    ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
    const cv::Mat upright = orvel_test::facing_picture();
    const auto want = detector.detect(upright, whole_square(upright));
    ASSERT_FALSE(want.empty());
    const cv::Mat turned = orvel_test::turned_clockwise(upright, GetParam().picture_turn_deg);
    const auto got = detector.detect(turned, whole_square(turned), FaceDetector::MIN_SCORE, GetParam().quarter_turns);
    ASSERT_FALSE(got.empty());
    // The halving before the network samples a turned picture on a grid a pixel or two off the upright one's; a
    // point turned back the wrong way would land a face's width away.
    const float tolerance = 0.08F * std::max(want[0].box.width, want[0].box.height);
    const int turn = GetParam().picture_turn_deg;
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        const cv::Point2f expected = turned_point(want[0].keypoints[k], turn, upright.cols, upright.rows);
        EXPECT_NEAR(got[0].keypoints[k].x, expected.x, tolerance) << "keypoint " << k;
        EXPECT_NEAR(got[0].keypoints[k].y, expected.y, tolerance) << "keypoint " << k;
    }
    const cv::Point2f a = turned_point(want[0].box.tl(), turn, upright.cols, upright.rows);
    const cv::Point2f b = turned_point(want[0].box.br(), turn, upright.cols, upright.rows);
    const cv::Rect2f expected_box(a, b);
    EXPECT_NEAR(got[0].box.x, expected_box.x, tolerance);
    EXPECT_NEAR(got[0].box.y, expected_box.y, tolerance);
    EXPECT_NEAR(got[0].box.width, expected_box.width, tolerance);
    EXPECT_NEAR(got[0].box.height, expected_box.height, tolerance);
    EXPECT_NEAR(got[0].score, want[0].score, 0.05F);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceDetectorTurnedInputTest,
                         ::testing::Values(TurnedInputCase{"Upright", 0, 0}, TurnedInputCase{"Quarter", 90, 3},
                                           TurnedInputCase{"Half", 180, 2}, TurnedInputCase{"ThreeQuarters", 270, 1},
                                           TurnedInputCase{"BackwardsQuarter", 270, -3}),
                         [](const auto& info) { return std::string(info.param.name); });

class FaceDetectorTurnsTest : public ::testing::TestWithParam<TurnedInputCase>
{
};

TEST_P(FaceDetectorTurnsTest, EachViewOfOneRunIsTheSquareAtItsTurnAndTheUprightOneScoresBest)
{
    // The four views side by side: each finds the face where it is in the picture, and the view that stands the
    // turned face upright scores it best.
    FaceDetector detector;
    std::string error;
    ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
    const cv::Mat turned = orvel_test::turned_clockwise(orvel_test::facing_picture(), GetParam().picture_turn_deg);
    const auto found = detector.detect(turned, whole_square(turned), FaceDetector::MIN_SCORE, GetParam().quarter_turns);
    ASSERT_FALSE(found.empty());
    const FaceDetection& face = found[0];
    const float side = 2.0F * std::max(face.box.width, face.box.height);
    const cv::Point2f centre(face.box.x + face.box.width / 2.0F, face.box.y + face.box.height / 2.0F);
    const auto views =
        detector.detect_turns(turned, cv::Rect2f(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side), 0.01F);
    std::array<float, 4> scores{};
    for (int turns = 0; turns < 4; ++turns) {
        const auto& seen = views[static_cast<std::size_t>(turns)];
        const auto at = std::find_if(seen.begin(), seen.end(),
                                     [&](const FaceDetection& view) { return view.box.contains(centre); });
        ASSERT_NE(at, seen.end()) << "turn " << turns;
        scores[static_cast<std::size_t>(turns)] = at->score;
        if (turns != ((GetParam().quarter_turns % 4) + 4) % 4)
            continue;
        // A point put in the wrong view's place, or turned back the wrong way, would land a face's width away.
        const float tolerance = 0.15F * std::max(face.box.width, face.box.height);
        for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
            EXPECT_NEAR(at->keypoints[k].x, face.keypoints[k].x, tolerance) << "keypoint " << k;
            EXPECT_NEAR(at->keypoints[k].y, face.keypoints[k].y, tolerance) << "keypoint " << k;
        }
    }
    const int upright = ((GetParam().quarter_turns % 4) + 4) % 4;
    EXPECT_EQ(std::max_element(scores.begin(), scores.end()) - scores.begin(), upright)
        << scores[0] << " " << scores[1] << " " << scores[2] << " " << scores[3];
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceDetectorTurnsTest,
                         ::testing::Values(TurnedInputCase{"Upright", 0, 0}, TurnedInputCase{"Quarter", 90, 3},
                                           TurnedInputCase{"Half", 180, 2}, TurnedInputCase{"ThreeQuarters", 270, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AtRollCase {
    const char* name;
    int picture_turn_deg;   // clockwise, about the picture's centre (the picture keeps its size)
};

class FaceDetectorAtRollTest : public ::testing::TestWithParam<AtRollCase>
{
};

TEST_P(FaceDetectorAtRollTest, AFaceShownTurnedByItsRollIsReadAsTheUprightOneTurnedWithThePicture)
{
    // The face of the picture turned by any angle, shown to the network turned back by that angle: its points are
    // where the upright face's, read in the same square, went with the picture, and its box is the upright face's
    // about the same centre.
    FaceDetector detector;
    std::string error;
    ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
    const cv::Mat upright = orvel_test::facing_picture();
    const auto found = detector.detect(upright, whole_square(upright));
    ASSERT_FALSE(found.empty());
    const cv::Point2f was(found[0].box.x + found[0].box.width / 2.0F, found[0].box.y + found[0].box.height / 2.0F);
    const float side = 2.0F * std::max(found[0].box.width, found[0].box.height);
    const auto want = detector.detect(upright, cv::Rect2f(was.x - side / 2.0F, was.y - side / 2.0F, side, side));
    ASSERT_FALSE(want.empty());
    const int turn = GetParam().picture_turn_deg;
    const cv::Mat turned = orvel_test::turned_clockwise(upright, turn);
    const float rad = static_cast<float>(turn) * std::numbers::pi_v<float> / 180.0F;
    const cv::Point2f middle(upright.cols / 2.0F, upright.rows / 2.0F);
    const auto moved = [&](const cv::Point2f& p) {
        const cv::Point2f d = p - middle;
        return middle
            + cv::Point2f(std::cos(rad) * d.x - std::sin(rad) * d.y, std::sin(rad) * d.x + std::cos(rad) * d.y);
    };
    const cv::Point2f centre = moved(was);
    const auto got
        = detector.detect_at_roll(turned, cv::Rect2f(centre.x - side / 2.0F, centre.y - side / 2.0F, side, side), rad);
    ASSERT_FALSE(got.empty());
    // The turn resamples the square: a point turned the wrong way would land a face's width away.
    const float tolerance = 0.08F * std::max(want[0].box.width, want[0].box.height);
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        const cv::Point2f expected = moved(want[0].keypoints[k]);
        EXPECT_NEAR(got[0].keypoints[k].x, expected.x, tolerance) << "keypoint " << k;
        EXPECT_NEAR(got[0].keypoints[k].y, expected.y, tolerance) << "keypoint " << k;
    }
    const cv::Point2f box_centre
        = moved({ want[0].box.x + want[0].box.width / 2.0F, want[0].box.y + want[0].box.height / 2.0F });
    EXPECT_NEAR(got[0].box.x + got[0].box.width / 2.0F, box_centre.x, tolerance);
    EXPECT_NEAR(got[0].box.y + got[0].box.height / 2.0F, box_centre.y, tolerance);
    EXPECT_NEAR(got[0].box.width, want[0].box.width, 2.0F * tolerance);
    EXPECT_NEAR(got[0].box.height, want[0].box.height, 2.0F * tolerance);
    EXPECT_NEAR(face_roll_in_picture(got[0]),
        std::remainder(face_roll_in_picture(want[0]) + rad, 2.0F * std::numbers::pi_v<float>),
        5.0F * std::numbers::pi_v<float> / 180.0F);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceDetectorAtRollTest,
    ::testing::Values(AtRollCase { "Upright", 0 }, AtRollCase { "Tilted30", 30 },
        AtRollCase { "Tilted45TheOtherWay", -45 }, AtRollCase { "Tilted60", 60 },
        AtRollCase { "Tilted60TheOtherWay", -60 }, AtRollCase { "Half", 180 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceDetectorTurnsTest, NothingWithoutAModelOrAPicture)
{
    FaceDetector unloaded;
    const cv::Mat picture = orvel_test::facing_picture();
    for (const auto& seen : unloaded.detect_turns(picture, whole_square(picture), 0.01F))
        EXPECT_TRUE(seen.empty());
    FaceDetector detector;
    std::string error;
    ASSERT_TRUE(detector.load(default_face_model_path(), error)) << error;
    for (const auto& seen : detector.detect_turns(cv::Mat(), cv::Rect2f(0.0F, 0.0F, 10.0F, 10.0F), 0.01F))
        EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(unloaded.detect_at_roll(picture, whole_square(picture), 0.5F).empty());
    EXPECT_TRUE(detector.detect_at_roll(cv::Mat(), cv::Rect2f(0.0F, 0.0F, 10.0F, 10.0F), 0.5F).empty());
    EXPECT_TRUE(detector.detect_at_roll(picture, cv::Rect2f(0.0F, 0.0F, 0.0F, 0.0F), 0.5F).empty());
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
