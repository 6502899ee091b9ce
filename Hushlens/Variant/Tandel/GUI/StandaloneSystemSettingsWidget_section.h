#pragma once
// Shared by the Software Update section's source files only.
#include <QString>

#include "Common/GUI/animated_toggle.h"
#include "Hushlens/Variant/Tandel/GUI/StandaloneSystemSettingsWidget.h"

namespace software_update_section {

inline const QString STABLE_CHANNEL = QStringLiteral("stable");
inline const QString BETA_CHANNEL = QStringLiteral("beta");

// A check, a download or an installation runs.
inline bool is_busy(_SoftwareUpdateViewState state)
{
    return state == _SoftwareUpdateViewState::CHECKING || state == _SoftwareUpdateViewState::DOWNLOADING
           || state == _SoftwareUpdateViewState::INSTALLING;
}

// An update is on offer, so its release notes belong to the state.
inline bool offers_update(_SoftwareUpdateViewState state)
{
    return state == _SoftwareUpdateViewState::AVAILABLE || state == _SoftwareUpdateViewState::DOWNLOADING
           || state == _SoftwareUpdateViewState::READY;
}

// Sets a switch without letting it announce the change; its earlier blocking is restored.
inline void set_checked_silently(LabeledAnimatedToggle* toggle, bool checked)
{
    const bool was_blocked = toggle->blockSignals(true);
    toggle->setChecked(checked);
    toggle->blockSignals(was_blocked);
}

}   // namespace software_update_section
