#pragma once
#include <QString>

#include "Hushlens/Info.h"

// The product facts the application windows show, for pages that build them without the product variant.
inline void galleryEnsureProductInfo()
{
    if (Info::is_initialized())
        return;
    Info::initialize({{"app_product_name", QString("Orvel Eye Zevarez")},
                      {"privacy_view_feature_name", QString("Privacy View")},
                      {"settings_window_title_name", QString("Orvel Eye Zevarez - Settings")},
                      {"quick_setup_window_title_name", QString("Orvel Eye Zevarez - Quick Setup")},
                      {"ios_app_product_name", QString("Orvel Eye Zevarez iOS")},
                      {"ORVEL_IOS_SETUP_URL", QString("https://example.invalid/ios-setup")}});
}
