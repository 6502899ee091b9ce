#include "Hushlens/GUI/ToolTipCapableGameCommunicationOptionWidget.h"

#include <QEnterEvent>

ToolTipCapableGameCommunicationOptionWidget::ToolTipCapableGameCommunicationOptionWidget(
    const QString& option_name, const QString& option_info, const QString& tooltip_title,
    const QString& tooltip_description, QWidget* parent)
    : LabeledRadioOptionWidget(option_name, option_info, parent)
    , _tooltip_title(tooltip_title)
    , _tooltip_description(tooltip_description)
{
}

void ToolTipCapableGameCommunicationOptionWidget::enterEvent(QEnterEvent* event)
{
    emit toolTipNeedsUpdate(_tooltip_title, _tooltip_description);
    LabeledRadioOptionWidget::enterEvent(event);
}

void ToolTipCapableGameCommunicationOptionWidget::leaveEvent(QEvent* event)
{
    emit toolTipNeedsUpdate(QString(), QString());
    LabeledRadioOptionWidget::leaveEvent(event);
}
