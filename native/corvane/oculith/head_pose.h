#pragma once
#include <array>
#include <numbers>
#include <optional>

#include <opencv2/core.hpp>

#include "corvane/oculith/face_detector.h"
#include "corvane/oculith/geometry.h"

// Head pose from the six face keypoints. The head coordinate system has its origin between the eyes, x toward
// the person's left, y down and z toward the back of the head: a face looking straight into the camera has the
// camera's own axes, so its rotation is the identity.
namespace corvane::oculith {

struct PinholeIntrinsics
{
    double fx = 0.0;
    double fy = 0.0;
    double cx = 0.0;
    double cy = 0.0;
};

// A camera of `width` x `height` pixels with the nominal horizontal field of view of a laptop webcam.
PinholeIntrinsics nominal_intrinsics(int width, int height);

// The generic face the keypoints are fitted to, in metres of the head coordinate system, in keypoint order.
const std::array<Vector3D, FACE_KEYPOINT_COUNT>& generic_face_model();

// Yaw about y, pitch about x, roll about z: rotation = Ry(yaw) Rx(pitch) Rz(roll), radians.
struct EulerAngles
{
    double yaw = 0.0;
    double pitch = 0.0;
    double roll = 0.0;
};
Matrix3D rotation_from_euler(const EulerAngles& angles);
EulerAngles euler_from_rotation(const Matrix3D& rotation);

// The mean distance, in pixels, between the keypoints and the generic face's points as `head_to_camera` puts them
// in the picture.
double mean_reprojection_error(const std::array<cv::Point2f, FACE_KEYPOINT_COUNT>& keypoints,
                               const PinholeIntrinsics& intrinsics, const AffineTransform3D& head_to_camera);

// What a seated user's head can do in front of the screen. A solved pose beyond it is a misread picture (keypoints
// on something that is not a face, or read beside a small one), never a head.
struct HeadPoseLimits
{
    // Chosen from measured tables (face_turn_probe). The roll a new face is judged by, read where the network
    // sees it upright, lies within 15 degrees of the truth in 96 of 100 small and soft faces, so the reach is
    // halfway between the farthest tilt a face must keep (60 degrees) and a quarter turn: 60 + 15 = 90 - 15. Over
    // the sample clip and stills 70 is the lowest candidate that keeps every tilted face (45 degrees and the face's
    // own lean) and 80 the first that lets more quarter-turned ones through (12 frames of the clip).
    static constexpr double ROLL_REACH_DEG = 75.0;

    double max_yaw_rad = 80.0 * std::numbers::pi / 180.0;
    double max_pitch_rad = 80.0 * std::numbers::pi / 180.0;
    // The face's up against the picture's up: the neck bends a head about 45 degrees to the side, a seated body
    // leans it farther. A face turned a quarter or more is a camera turned without saying so, or no face.
    double max_roll_rad = ROLL_REACH_DEG * std::numbers::pi / 180.0;
    double min_distance_m = 0.15;
    double max_distance_m = 3.0;
    // Of the face box's side. The test clip's face stays under 0.045 in every copy (FaceClipCopyTest measures
    // it); keypoints that no head's shape explains land farther off.
    double max_reprojection_error = 0.08;
};

// Whether `head_to_camera`, solved from keypoints that miss the model's points by `reprojection_error` of the face
// box's side, is a pose within `limits`.
bool plausible_head_pose(const AffineTransform3D& head_to_camera, double reprojection_error,
                         const HeadPoseLimits& limits = {});

// Fits the model to the keypoints; starts from `previous` (head to camera) when given. No value when the solve
// fails or puts the head behind the camera. Built into the head tracker (head_pose_solve.cpp), not the engine.
std::optional<AffineTransform3D> solve_head_pose(const std::array<cv::Point2f, FACE_KEYPOINT_COUNT>& keypoints,
                                                 const PinholeIntrinsics& intrinsics,
                                                 const std::optional<AffineTransform3D>& previous);

}   // namespace corvane::oculith
