#pragma once
#include <optional>

#include <QString>

#include "Common/GUI/ShadowedInfoWindow.h"

class QScreen;

// Toast telling that a feature was switched on or off: fades in at the top right of a screen, hides itself after
// its duration and then emits timeout(); the owner deletes it, the toast never does. Everything it builds is its
// Qt child. GUI thread only.
class FeatureEnabledNotificationWidget : public ShadowedInfoWindow
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_NOTIFICATION_DURATION_IN_MS = 2000;
    static constexpr int DEFAULT_FADE_IN_DURATION_IN_MS = 300;

    // An absent or empty `shortcut_text` gives no second line; no `screen`: the screen at the global origin, or the primary one where none is there.
    FeatureEnabledNotificationWidget(const QString& feature_name, const std::optional<QString>& shortcut_text,
        QScreen* screen = nullptr, bool enabled = true, int duration_in_ms = DEFAULT_NOTIFICATION_DURATION_IN_MS,
        int fade_in_duration_in_ms = DEFAULT_FADE_IN_DURATION_IN_MS, QWidget* parent = nullptr);

    // Read back from the children, for owners and tests.
    QString featureName() const;
    QString shortcutText() const;   // empty without a second line
    bool isFeatureEnabled() const;
    int durationInMs() const;

    // Top right of the screen's available area; without any screen the toast stays where it is.
    void _positionAtTopRight(QScreen* screen);

signals:
    void timeout();   // once, right after the toast hid itself
};
