#pragma once
#include "Hushlens/Variant/ColorTable.h"

namespace variant_common {

// The common colour table (133 entries). The variant loading merges the variant's colours into it in place,
// after which it is the application's colour table, Info::Colors().
ColorTable& StylesheetColors();

}   // namespace variant_common

inline ColorTable& CommonStyleSheetColors()
{
    return variant_common::StylesheetColors();
}
