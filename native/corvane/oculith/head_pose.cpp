#include "corvane/oculith/head_pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace corvane::oculith {

namespace {

constexpr double NOMINAL_HORIZONTAL_FOV_RAD = 60.0 * std::numbers::pi / 180.0;

}   // namespace

PinholeIntrinsics nominal_intrinsics(int width, int height)
{
    const double f = (width / 2.0) / std::tan(NOMINAL_HORIZONTAL_FOV_RAD / 2.0);
    return {f, f, (width - 1) / 2.0, (height - 1) / 2.0};
}

const std::array<Vector3D, FACE_KEYPOINT_COUNT>& generic_face_model()
{
    // An average adult face: 63 mm between the pupils, the nose tip 40 mm below and 22 mm in front of them,
    // the ears' tragions 145 mm apart, 20 mm lower and 85 mm behind.
    static const std::array<Vector3D, FACE_KEYPOINT_COUNT> model = {{
        {-0.0315, 0.0, 0.0},     // right eye
        {0.0315, 0.0, 0.0},      // left eye
        {0.0, 0.040, -0.022},    // nose tip
        {0.0, 0.070, -0.008},    // mouth
        {-0.0725, 0.020, 0.085}, // right ear tragion
        {0.0725, 0.020, 0.085},  // left ear tragion
    }};
    return model;
}

Matrix3D rotation_from_euler(const EulerAngles& angles)
{
    return get_rotation_matrix_in_y(angles.yaw) * get_rotation_matrix_in_x(angles.pitch)
           * get_rotation_matrix_in_z(angles.roll);
}

EulerAngles euler_from_rotation(const Matrix3D& rotation)
{
    // R = Ry Rx Rz: row 1 is (cos p sin r, cos p cos r, -sin p); column 2 is (sin y cos p, -sin p, cos y cos p).
    const auto& m = rotation.rows;
    EulerAngles angles;
    angles.pitch = std::asin(std::clamp(-m[1][2], -1.0, 1.0));
    angles.yaw = std::atan2(m[0][2], m[2][2]);
    angles.roll = std::atan2(m[1][0], m[1][1]);
    return angles;
}

double mean_reprojection_error(const std::array<cv::Point2f, FACE_KEYPOINT_COUNT>& keypoints,
                               const PinholeIntrinsics& intrinsics, const AffineTransform3D& head_to_camera)
{
    double sum = 0.0;
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        const Vector3D p = head_to_camera.apply(generic_face_model()[k]);
        if (!(p.z > 0.0))
            return std::numeric_limits<double>::infinity();
        sum += std::hypot(intrinsics.fx * p.x / p.z + intrinsics.cx - keypoints[k].x,
                          intrinsics.fy * p.y / p.z + intrinsics.cy - keypoints[k].y);
    }
    return sum / static_cast<double>(FACE_KEYPOINT_COUNT);
}

bool plausible_head_pose(const AffineTransform3D& head_to_camera, double reprojection_error,
                         const HeadPoseLimits& limits)
{
    const EulerAngles angles = euler_from_rotation(head_to_camera.rotation);
    const double z = head_to_camera.translation.z;
    return std::abs(angles.yaw) <= limits.max_yaw_rad && std::abs(angles.pitch) <= limits.max_pitch_rad
           && std::abs(angles.roll) <= limits.max_roll_rad
           && z >= limits.min_distance_m && z <= limits.max_distance_m
           && reprojection_error <= limits.max_reprojection_error;
}

}   // namespace corvane::oculith
