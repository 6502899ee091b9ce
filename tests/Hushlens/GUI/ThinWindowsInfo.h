#pragma once
#include <QString>

#include "Hushlens/Info.h"
#include "Hushlens/UIStrings.h"

namespace orvel_test {

// The product facts the tray, settings and set-up windows show, unless another test filled Info before.
inline void ensure_thin_windows_info()
{
    if (Info::is_initialized())
        return;
    Info::initialize({{"app_product_name", QString("Orvel Eye Zevarez")},
                      {"privacy_view_feature_name", QString("Privacy View")},
                      {"settings_window_title_name", QString("Orvel Eye Zevarez - Settings")},
                      {"quick_setup_window_title_name", QString("Orvel Eye Zevarez - Quick Setup")},
                      {"calibration_window_title_name", QString("Orvel Eye Zevarez - Calibration")}});
    UIStrings::reset_for_testing();
}

}   // namespace orvel_test
