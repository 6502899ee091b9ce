#include "corvane/oculith/geometry.h"

namespace corvane::oculith {

Matrix3D identity_matrix3d()
{
    Matrix3D m;
    m.rows[0][0] = 1.0;
    m.rows[1][1] = 1.0;
    m.rows[2][2] = 1.0;
    return m;
}

AffineTransform3D::AffineTransform3D()
    : rotation(identity_matrix3d())
{
}

AffineTransform3D::AffineTransform3D(const Matrix3D& rotation_, const Vector3D& translation_)
    : rotation(rotation_)
    , translation(translation_)
{
}

}   // namespace corvane::oculith
