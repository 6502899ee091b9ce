#pragma once
#include <array>

// Geometry value types of the tracking engine. Right-handed; rotations are row-major 3x3 matrices.
namespace corvane::oculith {

struct Vector2D
{
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vector2D&) const = default;
};

struct Vector3D
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Vector3D&) const = default;
};

// Three rows of three doubles; default-constructed it is all zeros.
struct Matrix3D
{
    std::array<std::array<double, 3>, 3> rows{};

    bool operator==(const Matrix3D&) const = default;
};

Matrix3D identity_matrix3d();

struct AffineTransform3D
{
    AffineTransform3D();   // identity rotation, zero translation
    AffineTransform3D(const Matrix3D& rotation, const Vector3D& translation);

    Matrix3D rotation;
    Vector3D translation;

    bool operator==(const AffineTransform3D&) const = default;
};

}   // namespace corvane::oculith
