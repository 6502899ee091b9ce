#include "Common/GUI/FramedBoxWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/Utils/OS/Logger.h"

FramedBoxWidget::FramedBoxWidget(const QString& title, QWidget* inner_widget, QWidget* header_widget,
                                 QWidget* parent)
    : QFrame(parent)
{
    auto* header_layout = new QHBoxLayout();
    auto* layout = new QVBoxLayout();

    auto* input_label = new QLabel(title, this);
    input_label->setAlignment(Qt::AlignVCenter);

    if (inner_widget != nullptr)
        inner_widget->setParent(this);
    else
        Logger::logw("FramedBoxWidget - no inner widget given, the box stays empty");

    _configuration_needed_icon = new QSvgWidget(":/Icons/icon_warning.svg", this);
    _configuration_needed_icon->setObjectName("ConfigurationNeededIcon");

    header_layout->setAlignment(Qt::AlignVCenter);
    header_layout->addWidget(input_label);
    header_layout->addWidget(_configuration_needed_icon);
    header_layout->addStretch(0);
    if (header_widget != nullptr) {
        header_widget->setParent(this);
        header_layout->addWidget(header_widget);
    }
    header_layout->setContentsMargins(0, 0, 0, 0);
    header_layout->setSpacing(0);

    layout->addLayout(header_layout);
    if (inner_widget != nullptr)
        layout->addWidget(inner_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

void FramedBoxWidget::setConfigurationNeededFeedback(bool needed)
{
    if (needed)
        _configuration_needed_icon->show();
    else
        _configuration_needed_icon->hide();
}

ToolTipCapableFramedBoxWidget::ToolTipCapableFramedBoxWidget(const QString& title, QWidget* inner_widget,
                                                             QWidget* header_widget, const QString& tooltip_title,
                                                             const QString& tooltip_description, QWidget* parent)
    : ToolTipCapable(tooltip_title, tooltip_description, title, inner_widget, header_widget, parent)
{
}
