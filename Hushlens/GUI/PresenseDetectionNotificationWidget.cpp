#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"

#include <cmath>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/Utils/PyText.h"
#include "Hushlens/GUI/AppIcon.h"
#include "Hushlens/GUI/ToastParts.h"
#include "Hushlens/UIStrings.h"

namespace {

QFrame* _make_central_frame(const QString& presence_text, QWidget* parent)
{
    auto* central = new QFrame(parent);
    central->setObjectName("CentralWidget");

    QFrame* logo_frame = toast_parts::makeLogoFrame(central);

    auto* text_frame = new QFrame(central);
    text_frame->setObjectName("TextFrame");
    auto* title = new QLabel(presence_text, text_frame);
    title->setObjectName("TitleLabel");
    title->setIndent(0);
    auto* time_left_label = new QLabel(text_frame);
    time_left_label->setObjectName("ShortcutLabel");
    auto* lines = toast_parts::tight(new QVBoxLayout());
    lines->addWidget(title);
    lines->addWidget(time_left_label);
    auto* text_layout = toast_parts::tight(new QHBoxLayout(text_frame));
    text_layout->addLayout(lines);

    auto* central_layout = toast_parts::tight(new QHBoxLayout(central));
    central_layout->addWidget(logo_frame);
    central_layout->addWidget(text_frame);
    return central;
}

// The count's line as the table holds it (not translated), or none for a count outside 0 to 5.
QString _time_left_text(long count)
{
    switch (count) {
    case 5: return UIStrings::WINDOWS_NOTIFICATION_5_SECS();
    case 4: return UIStrings::WINDOWS_NOTIFICATION_4_SECS();
    case 3: return UIStrings::WINDOWS_NOTIFICATION_3_SECS();
    case 2: return UIStrings::WINDOWS_NOTIFICATION_2_SECS();
    case 1: return UIStrings::WINDOWS_NOTIFICATION_1_SEC();
    case 0: return UIStrings::WINDOWS_NOTIFICATION_0_SEC();
    default: return QString();
    }
}

}   // namespace

PresenseDetectionNotificationWidget::PresenseDetectionNotificationWidget(
    const QString& presence_text, QScreen* screen, int fade_in_duration_in_ms, QWidget* parent)
    : ShadowedInfoWindow(_make_central_frame(presence_text, parent), parent)
{
    _time_left_label = findChild<QLabel*>("ShortcutLabel");
    setWindowIcon(get_app_window_icon());

    toast_parts::startFadeIn(this, fade_in_duration_in_ms);

    show();
    // After show(): the width read here is the laid-out one.
    _positionAtTopRight(screen);
}

void PresenseDetectionNotificationWidget::setTimeLeft(double time_left)
{
    if (!std::isfinite(time_left))
        return;
    // Halves go to the even neighbour: 2.5 reads 2, 3.5 reads 4.
    const double rounded = py_text::round_half_even(time_left);
    if (rounded < 0.0 || rounded > 5.0)
        return;
    const QString text = _time_left_text(static_cast<long>(rounded));
    if (!text.isNull())
        _time_left_label->setText(text);
}

void PresenseDetectionNotificationWidget::_positionAtTopRight(QScreen* screen)
{
    toast_parts::placeAtTopRight(this, screen);
}

QString PresenseDetectionNotificationWidget::titleText() const
{
    const auto* title = findChild<QLabel*>("TitleLabel");
    return title != nullptr ? title->text() : QString();
}

QString PresenseDetectionNotificationWidget::timeLeftText() const
{
    return _time_left_label->text();
}
