#include "Hushlens/Variant/Common/variant_app_color_definitions.h"

namespace variant_common {

ColorTable& StylesheetColors()
{
    static ColorTable table = [] {
        ColorTable built;
#define ORVEL_COLOR(n, v) built.set(#n, QStringLiteral(v));
#include "Hushlens/Variant/Common/variant_app_color_definitions.def"
#undef ORVEL_COLOR
        return built;
    }();
    return table;
}

}   // namespace variant_common
