#pragma once
#include <QString>

// The widget library's own texts, untranslated: a caller that shows them translates them itself.
// Distinct from the application's UIStrings.
namespace CommonGui::UIStrings {

inline const QString ENABLED = QStringLiteral("Enabled");
inline const QString DISABLED = QStringLiteral("Disabled");
inline const QString PREVIEW_VIDEO_BUTTON_TEXT = QStringLiteral("Preview Video");

}  // namespace CommonGui::UIStrings
