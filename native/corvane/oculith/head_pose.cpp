#include "corvane/oculith/head_pose.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include <opencv2/calib3d.hpp>

namespace corvane::oculith {

namespace {

constexpr double NOMINAL_HORIZONTAL_FOV_RAD = 60.0 * std::numbers::pi / 180.0;
constexpr double MIN_DISTANCE_M = 0.05;
constexpr double MAX_DISTANCE_M = 10.0;

cv::Matx33d _to_cv(const Matrix3D& m)
{
    return cv::Matx33d(m.rows[0][0], m.rows[0][1], m.rows[0][2], m.rows[1][0], m.rows[1][1], m.rows[1][2],
                       m.rows[2][0], m.rows[2][1], m.rows[2][2]);
}

Matrix3D _from_cv(const cv::Matx33d& m)
{
    Matrix3D r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.rows[i][j] = m(i, j);
    return r;
}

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

std::optional<AffineTransform3D> solve_head_pose(const std::array<cv::Point2f, FACE_KEYPOINT_COUNT>& keypoints,
                                                 const PinholeIntrinsics& intrinsics,
                                                 const std::optional<AffineTransform3D>& previous)
{
    std::vector<cv::Point3d> object;
    std::vector<cv::Point2d> image;
    for (int k = 0; k < FACE_KEYPOINT_COUNT; ++k) {
        const Vector3D& p = generic_face_model()[k];
        object.emplace_back(p.x, p.y, p.z);
        image.emplace_back(keypoints[k].x, keypoints[k].y);
    }
    const cv::Matx33d camera(intrinsics.fx, 0.0, intrinsics.cx, 0.0, intrinsics.fy, intrinsics.cy, 0.0, 0.0, 1.0);
    cv::Mat rvec, tvec;
    try {
        bool solved = false;
        if (previous) {
            cv::Rodrigues(_to_cv(previous->rotation), rvec);
            tvec = (cv::Mat_<double>(3, 1) << previous->translation.x, previous->translation.y,
                    previous->translation.z);
            solved = cv::solvePnP(object, image, camera, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
        } else {
            // EPnP needs no start; the iterative solve then refines it.
            solved = cv::solvePnP(object, image, camera, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_EPNP)
                     && cv::solvePnP(object, image, camera, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
        }
        if (!solved)
            return std::nullopt;
        cv::Matx33d rotation;
        cv::Rodrigues(rvec, rotation);
        const Vector3D translation{tvec.at<double>(0), tvec.at<double>(1), tvec.at<double>(2)};
        if (!std::isfinite(translation.x) || !std::isfinite(translation.y) || !(translation.z > MIN_DISTANCE_M)
            || translation.z > MAX_DISTANCE_M)
            return std::nullopt;
        return AffineTransform3D(_from_cv(rotation), translation);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}   // namespace corvane::oculith
