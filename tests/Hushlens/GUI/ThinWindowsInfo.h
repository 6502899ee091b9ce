#pragma once
#include <QString>

#include "Hushlens/Info.h"
#include "Hushlens/NamedValues.h"
#include "Hushlens/UIStrings.h"

namespace orvel_test {

// The product facts the tray, settings and set-up windows show. Info is process-wide and a test that ran before
// in the same program may have filled it with fewer entries, so each fact that does not hold is filled in.
inline void ensure_thin_windows_info()
{
    const NamedValues facts{{"app_product_name", QString("Orvel Eye Zevarez")},
                            {"privacy_view_feature_name", QString("Privacy View")},
                            {"settings_window_title_name", QString("Orvel Eye Zevarez - Settings")},
                            {"quick_setup_window_title_name", QString("Orvel Eye Zevarez - Quick Setup")},
                            {"calibration_window_title_name", QString("Orvel Eye Zevarez - Calibration")}};
    bool hold = Info::is_initialized();
    for (const auto& [name, value] : facts)
        hold = hold && Info::value_of(name) == value;
    if (hold)
        return;
    Info::initialize(facts);
    UIStrings::reset_for_testing();   // its texts are composed from Info
}

}   // namespace orvel_test
