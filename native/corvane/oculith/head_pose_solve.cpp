#include "corvane/oculith/head_pose.h"

#include <cmath>
#include <exception>
#include <vector>

#include <opencv2/calib3d.hpp>

// The pose solve, apart from the rest of the head pose: it needs OpenCV's calib3d, which only the head tracker
// module links.
namespace corvane::oculith {

namespace {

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
