#pragma once
#include <QString>

#include "Common/GUI/ShadowedInfoWindow.h"
#include "Hushlens/GUI/PresenseDetectionNotificationThreshold.h"

class QLabel;
class QScreen;

// Presence countdown toast: the title and the whole seconds left before the session locks. Fades in at the top
// right of a screen, placed once; stays until its owner closes it. GUI thread only.
class PresenseDetectionNotificationWidget : public ShadowedInfoWindow
{
    Q_OBJECT

public:
    // Shown only while the time left is below it; the backend relays countdowns by the same value.
    static constexpr double REMAINING_TIME_THRESHOLD_IN_SEC = PresenseDetectionNotification::REMAINING_TIME_THRESHOLD_IN_SEC;
    static constexpr int DEFAULT_FADE_IN_DURATION_IN_MS = 300;

    // No `screen`: the screen at the global origin, or the primary one where none is there.
    explicit PresenseDetectionNotificationWidget(const QString& presence_text, QScreen* screen = nullptr,
        int fade_in_duration_in_ms = DEFAULT_FADE_IN_DURATION_IN_MS, QWidget* parent = nullptr);

    // Seconds left, rounded half to even; a count outside 0 to 5 keeps the line as it is.
    void setTimeLeft(double time_left);

    QString titleText() const;
    QString timeLeftText() const;

    // Top right of the screen's available area; without any screen the toast stays where it is.
    void _positionAtTopRight(QScreen* screen = nullptr);

private:
    QLabel* _time_left_label = nullptr;
};
