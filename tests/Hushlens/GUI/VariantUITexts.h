#pragma once
#include "Hushlens/UIStrings.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace orvel_test {

// The product facts and the texts the variant adds to the table at start. Only added ones: the variant's
// replacements of base texts would change what other tests of this program read.
inline void ensure_variant_ui_texts()
{
    ensure_thin_windows_info();
    static const NamedTexts variant_texts = {
#define ORVEL_VARIANT_UI_TEXT(n, t) {#n, QString::fromUtf8(t)},
#include "Hushlens/Variant/Tandel/variant_ui_strings.def"
#undef ORVEL_VARIANT_UI_TEXT
    };
    NamedTexts added;
    for (const auto& [name, text] : variant_texts)
        if (!UIStrings::contains(name))
            added.emplace(name, text);
    UIStrings::replace_with_variant_ui_strings(added);
}

}   // namespace orvel_test
