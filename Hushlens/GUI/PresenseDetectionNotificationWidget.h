#pragma once
#include <QString>

#include "Common/GUI/ShadowedInfoWindow.h"

class QLabel;
class QScreen;

// Presence countdown toast: the title and the seconds left before the session locks. Stays until its owner
// closes it. GUI thread only.
class PresenseDetectionNotificationWidget : public ShadowedInfoWindow
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_FADE_IN_DURATION_IN_MS = 300;

    explicit PresenseDetectionNotificationWidget(const QString& presence_text, QScreen* screen = nullptr,
                                                 int fade_in_duration_in_ms = DEFAULT_FADE_IN_DURATION_IN_MS,
                                                 QWidget* parent = nullptr);

    // Seconds left, rounded half to even; only 0 to 5 change the line.
    void setTimeLeft(double time_left);

    QString titleText() const;
    QString timeLeftText() const;

private:
    QLabel* _title_label = nullptr;
    QLabel* _time_left_label = nullptr;
};
