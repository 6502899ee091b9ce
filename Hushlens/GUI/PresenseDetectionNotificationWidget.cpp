#include "Hushlens/GUI/PresenseDetectionNotificationWidget.h"

#include <cmath>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "Hushlens/UIStrings.h"

namespace {

QFrame* make_central_frame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("CentralWidget");
    return frame;
}

}   // namespace

PresenseDetectionNotificationWidget::PresenseDetectionNotificationWidget(const QString& presence_text, QScreen*, int,
                                                                         QWidget* parent)
    : ShadowedInfoWindow(make_central_frame(parent), parent)
{
    auto* frame = findChild<QFrame*>("CentralWidget");
    auto* layout = new QVBoxLayout(frame);
    _title_label = new QLabel(presence_text, frame);
    _title_label->setObjectName("TitleLabel");
    _title_label->setIndent(0);
    _time_left_label = new QLabel(frame);
    _time_left_label->setObjectName("ShortcutLabel");
    layout->addWidget(_title_label);
    layout->addWidget(_time_left_label);
    show();
}

void PresenseDetectionNotificationWidget::setTimeLeft(double time_left)
{
    // nearbyint follows the default rounding mode: halves go to the even neighbour.
    const double rounded = std::nearbyint(time_left);
    QString text;
    if (rounded == 5)
        text = UIStrings::WINDOWS_NOTIFICATION_5_SECS();
    else if (rounded == 4)
        text = UIStrings::WINDOWS_NOTIFICATION_4_SECS();
    else if (rounded == 3)
        text = UIStrings::WINDOWS_NOTIFICATION_3_SECS();
    else if (rounded == 2)
        text = UIStrings::WINDOWS_NOTIFICATION_2_SECS();
    else if (rounded == 1)
        text = UIStrings::WINDOWS_NOTIFICATION_1_SEC();
    else if (rounded == 0)
        text = UIStrings::WINDOWS_NOTIFICATION_0_SEC();
    else
        return;
    _time_left_label->setText(text);
}

QString PresenseDetectionNotificationWidget::titleText() const
{
    return _title_label->text();
}

QString PresenseDetectionNotificationWidget::timeLeftText() const
{
    return _time_left_label->text();
}
