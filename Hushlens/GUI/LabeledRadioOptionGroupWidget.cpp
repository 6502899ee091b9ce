#include "Hushlens/GUI/LabeledRadioOptionGroupWidget.h"

#include <stdexcept>
#include <string>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

LabeledRadioOptionWidget::LabeledRadioOptionWidget(const QString& option_name, const QString& option_info,
                                                   QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* name_label = new QLabel(option_name, this);
    auto* info_label = new QLabel(option_info, this);
    name_label->setObjectName(QStringLiteral("LabeledRadioOptionName"));
    info_label->setObjectName(QStringLiteral("LabeledRadioOptionInfo"));

    auto* labels_layout = new QVBoxLayout();
    labels_layout->addStretch();
    labels_layout->addWidget(name_label);
    labels_layout->addWidget(info_label);
    labels_layout->addStretch();
    labels_layout->setContentsMargins(0, 0, 0, 0);
    labels_layout->setSpacing(0);

    radio_button = new QRadioButton(QString(), this);

    auto* row_layout = new QHBoxLayout();
    row_layout->addWidget(radio_button);
    row_layout->addLayout(labels_layout);
    row_layout->addStretch();
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(0);
    setLayout(row_layout);
}

LabeledRadioOptionGroupWidget::LabeledRadioOptionGroupWidget(QWidget* parent)
    : QWidget(parent)
{
    _button_group = new QButtonGroup(this);
    connect(_button_group, &QButtonGroup::idToggled, this, &LabeledRadioOptionGroupWidget::_onButtonToggled);
    _layout = new QVBoxLayout();
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    setLayout(_layout);
}

void LabeledRadioOptionGroupWidget::addOption(int option_id, LabeledRadioOptionWidget* option_widget)
{
    _option_widgets_by_id[option_id] = option_widget;
    _button_group->addButton(option_widget->radio_button, option_id);
    _layout->addWidget(option_widget);
}

void LabeledRadioOptionGroupWidget::addBottomSpace(const QString& object_name)
{
    auto* space = new QWidget(this);
    space->setObjectName(object_name);
    _layout->addWidget(space);
}

int LabeledRadioOptionGroupWidget::selectedId() const
{
    return _button_group->checkedId();
}

void LabeledRadioOptionGroupWidget::setSelectedId(int option_id)
{
    const auto found = _option_widgets_by_id.find(option_id);
    if (found == _option_widgets_by_id.end())
        return;
    found->second->radio_button->setChecked(true);
}

LabeledRadioOptionWidget* LabeledRadioOptionGroupWidget::optionWidget(int option_id) const
{
    const auto found = _option_widgets_by_id.find(option_id);
    if (found == _option_widgets_by_id.end())
        throw std::out_of_range("LabeledRadioOptionGroupWidget.optionWidget: no option " + std::to_string(option_id));
    return found->second;
}

void LabeledRadioOptionGroupWidget::_onButtonToggled(int option_id, bool checked)
{
    if (checked)
        emit selectionChanged(option_id);
}
