#pragma once
#include "GalleryProductInfo.h"
#include "Hushlens/UIStrings.h"
#include "Hushlens/Variant/Tandel/variant_ui_strings.h"

// The product facts and the variant's texts over the table, as the application installs them at start.
inline void galleryEnsureVariantTexts()
{
    galleryEnsureProductInfo();
    if (!UIStrings::contains("USER_AUTHENTICATION_SIGN_IN"))
        UIStrings::replace_with_variant_ui_strings(variant_ui_strings());
}
