#pragma once
#include <cstddef>
#include <vector>

#include "corvane/oculith/geometry.h"
#include "corvane/oculith_utils/engine_utils_types.h"

// Pinhole camera model and point sets of the engine utilities.
namespace corvane::oculith_utils {

// Focal lengths and principal point, in pixels of the camera's image.
struct Intrinsics
{
    Intrinsics() = default;
    Intrinsics(double fx, double fy, double cx, double cy);

    double fx = 0.0;
    double fy = 0.0;
    double cx = 0.0;
    double cy = 0.0;

    bool operator==(const Intrinsics&) const = default;
};

// Image points; arithmetic gives new sets and leaves the operands alone.
class PointSet2D
{
public:
    PointSet2D() = default;
    explicit PointSet2D(std::size_t count);

    std::size_t size() const { return _points.size(); }
    const oculith::Vector2D& operator[](std::size_t index) const { return _points.at(index); }
    oculith::Vector2D& operator[](std::size_t index) { return _points.at(index); }

    // Component-wise: every (x, y) becomes (x * factor.x, y * factor.y).
    PointSet2D operator*(const oculith::Vector2D& factor) const;
    PointSet2D operator+(const oculith::Vector2D& offset) const;

    bool operator==(const PointSet2D&) const = default;

private:
    std::vector<oculith::Vector2D> _points;
};

// Points in some 3D coordinate system; arithmetic gives new sets and leaves the operands alone.
class PointSet3D
{
public:
    PointSet3D() = default;
    explicit PointSet3D(std::size_t count);   // that many points at the origin

    std::size_t size() const { return _points.size(); }
    const oculith::Vector3D& operator[](std::size_t index) const { return _points.at(index); }
    oculith::Vector3D& operator[](std::size_t index) { return _points.at(index); }

    PointSet3D operator+(const oculith::Vector3D& offset) const;

    bool operator==(const PointSet3D&) const = default;

private:
    std::vector<oculith::Vector3D> _points;
};

// A pinhole camera. Its transform is its pose: it maps camera coordinates into the reference frame
// (x right, y down, z forward).
class Camera
{
public:
    Camera(const Size2D& size, const Intrinsics& intrinsics, const oculith::AffineTransform3D& transform);

    const Size2D& get_size() const { return _size; }
    const Intrinsics& get_intrinsics() const { return _intrinsics; }
    const oculith::AffineTransform3D& get_transform() const { return _transform; }

    // Places each point at rotation * p + translation in the reference frame and projects it, in input order.
    // Throws std::domain_error when a point does not lie in front of the camera.
    PointSet2D project_3d_some_cs_points_into_2d(const PointSet3D& points, const oculith::Matrix3D& rotation,
                                                  const oculith::Vector3D& translation) const;

    bool operator==(const Camera&) const = default;

private:
    Size2D _size;
    Intrinsics _intrinsics;
    oculith::AffineTransform3D _transform;
};

}   // namespace corvane::oculith_utils
