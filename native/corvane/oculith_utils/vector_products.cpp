#include "corvane/oculith_utils/vector_products.h"

namespace corvane::oculith_utils {

double dot(const oculith::Vector2D& a, const oculith::Vector2D& b)
{
    return a.x * b.x + a.y * b.y;
}

}   // namespace corvane::oculith_utils
