#include "Hushlens/Variant/Tandel/variant_app_color_definitions.h"

namespace variant_tandel {

ColorTable& StylesheetColors()
{
    static ColorTable table = [] {
        ColorTable built;
#define ORVEL_COLOR(n, v) built.set(#n, QStringLiteral(v));
#define ORVEL_COLOR_CONSTANT(n, c) built.set(#n, QString::fromLatin1(c));
#include "Hushlens/Variant/Tandel/variant_app_color_definitions.def"
#undef ORVEL_COLOR_CONSTANT
#undef ORVEL_COLOR
        return built;
    }();
    return table;
}

}   // namespace variant_tandel
