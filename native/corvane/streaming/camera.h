#pragma once
#include "corvane/oculith/geometry.h"
#include "corvane/oculith/tracking_types.h"

// Camera models of the camera layer. Plain values; header only.
namespace corvane::streaming {

enum class KzLensDistortionType : int
{
    KZ_NO_LENS_DISTORTION = 0,
    KZ_BROWN_CONRADY = 1,
};

using KzOrientation = oculith::DataOrientation;

struct KzResolution
{
    int width = 0;
    int height = 0;

    bool operator==(const KzResolution&) const = default;
};

struct KzIntrinsics
{
    double fx = 0.0;
    double fy = 0.0;
    double cx = 0.0;
    double cy = 0.0;

    bool operator==(const KzIntrinsics&) const = default;
};

struct KzCamera
{
    KzResolution resolution;
    KzIntrinsics intrinsics;
    oculith::AffineTransform3D extrinsics;   // camera to world
    bool valid_extrinsics = false;
    KzLensDistortionType distortion_type = KzLensDistortionType::KZ_NO_LENS_DISTORTION;

    bool operator==(const KzCamera&) const = default;
};

// The synthetic layer's pinhole model: fx = fy = 0.9 x width, principal point in the centre.
inline KzCamera make_synthetic_kz_camera(int width, int height)
{
    KzCamera camera;
    camera.resolution = {width, height};
    camera.intrinsics = {0.9 * width, 0.9 * width, (width - 1) / 2.0, (height - 1) / 2.0};
    return camera;
}

// Moves a camera pair so that the colour camera has `pose` in the world; the depth camera keeps its offset
// from the colour camera. `depth` may be null.
inline void move_kz_cameras_to_a_pose(KzCamera& color, KzCamera* depth, const oculith::AffineTransform3D& pose)
{
    if (depth != nullptr) {
        // offset = color^-1 * depth, with rigid transforms
        const auto& c = color.extrinsics;
        const auto& d = depth->extrinsics;
        oculith::Matrix3D ct;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                ct.rows[r][k] = c.rotation.rows[k][r];
        const auto mul = [](const oculith::Matrix3D& a, const oculith::Matrix3D& b) {
            oculith::Matrix3D p;
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    p.rows[r][k] = a.rows[r][0] * b.rows[0][k] + a.rows[r][1] * b.rows[1][k] + a.rows[r][2] * b.rows[2][k];
            return p;
        };
        const auto apply = [](const oculith::Matrix3D& m, const oculith::Vector3D& v) {
            return oculith::Vector3D{m.rows[0][0] * v.x + m.rows[0][1] * v.y + m.rows[0][2] * v.z,
                                     m.rows[1][0] * v.x + m.rows[1][1] * v.y + m.rows[1][2] * v.z,
                                     m.rows[2][0] * v.x + m.rows[2][1] * v.y + m.rows[2][2] * v.z};
        };
        const oculith::Vector3D delta{d.translation.x - c.translation.x, d.translation.y - c.translation.y,
                                      d.translation.z - c.translation.z};
        const auto offset_rotation = mul(ct, d.rotation);
        const auto offset_translation = apply(ct, delta);
        const auto moved = apply(pose.rotation, offset_translation);
        depth->extrinsics = oculith::AffineTransform3D(
            mul(pose.rotation, offset_rotation),
            {moved.x + pose.translation.x, moved.y + pose.translation.y, moved.z + pose.translation.z});
        depth->valid_extrinsics = true;
    }
    color.extrinsics = pose;
    color.valid_extrinsics = true;
}

}   // namespace corvane::streaming
