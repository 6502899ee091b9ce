#pragma once
#include "Hushlens/Variant/ColorTable.h"

namespace variant_tandel {

// The colours most entries of the variant's table are built from; read directly where a text needs one.
inline constexpr const char* INACTIVE_UI_ELEMENT_COLOR = "#505050";
inline constexpr const char* INACTIVE_UI_TEXT_COLOR = "#B5B5B5";
inline constexpr const char* ACTIVE_UI_ELEMENT_COLOR = "#7B61FF";
inline constexpr const char* ACTIVE_UI_ELEMENT_REACTION_COLOR = "#8972FF";
inline constexpr const char* ACTIVE_UI_ELEMENT_GRADIENT_COLOR = "#5742C2";
inline constexpr const char* COMMON_WINDOW_BACKGROUND_COLOR = "#15171D";
inline constexpr const char* COMMON_WINDOW_BACKGROUND_GRADIENT_SECOND_COLOR = "#0E0824";
inline constexpr const char* COMMON_INNER_BOX_BACKGROUND_COLOR = "#23262E";
inline constexpr const char* WINDOW_TITLE_BAR_COLOR = "transparent";
inline constexpr const char* WINDOW_BOTTOM_BAR_COLOR = COMMON_WINDOW_BACKGROUND_GRADIENT_SECOND_COLOR;
inline constexpr const char* WINDOW_TITLE_BUTTON_HOVER = "#3D3D3D";
inline constexpr const char* WINDOW_TITLE_CLOSE_BUTTON_HOVER = "#D5322F";
inline constexpr const char* INFO_BACKGROUND_COLOR = "#2E5AC2";

// The variant's colour table (162 entries: every common name and 29 of its own). Never changed by the merge.
ColorTable& StylesheetColors();

}   // namespace variant_tandel
