#pragma once
#include <QString>

#include "Common/GUI/ShadowedInfoWindow.h"

class QLabel;
class QScreen;
class QTimer;

// Toast telling that a feature was switched on or off: shows itself when built, hides itself after its duration
// and then emits timeout(); the owner deletes it. GUI thread only.
class FeatureEnabledNotificationWidget : public ShadowedInfoWindow
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_NOTIFICATION_DURATION_IN_MS = 2000;
    static constexpr int DEFAULT_FADE_IN_DURATION_IN_MS = 300;

    FeatureEnabledNotificationWidget(const QString& feature_name, const QString& shortcut_text,
                                     QScreen* screen = nullptr, bool enabled = true,
                                     int duration_in_ms = DEFAULT_NOTIFICATION_DURATION_IN_MS,
                                     int fade_in_duration_in_ms = DEFAULT_FADE_IN_DURATION_IN_MS,
                                     QWidget* parent = nullptr);

    QString featureName() const;
    QString shortcutText() const;
    bool isFeatureEnabled() const { return _enabled; }
    int durationInMs() const { return _duration_in_ms; }

signals:
    void timeout();

private:
    QLabel* _title_label = nullptr;
    QLabel* _shortcut_label = nullptr;
    QLabel* _state_label = nullptr;
    QTimer* _duration_timer = nullptr;
    bool _enabled = true;
    int _duration_in_ms = DEFAULT_NOTIFICATION_DURATION_IN_MS;
};
