#include "Hushlens/GUI/PowerPlanWidget.h"

#include <QLabel>

#include "Hushlens/UIStrings.h"

LabeledPowerPlanRadioButton::LabeledPowerPlanRadioButton(const QString& option_name, const QString& option_info,
                                                         QWidget* parent)
    : LabeledRadioOptionWidget(option_name, option_info, parent)
{
    if (auto* name = findChild<QLabel*>(QStringLiteral("LabeledRadioOptionName")))
        name->setObjectName(QStringLiteral("LabeledPowerPlanRadioButtonOptionName"));
    if (auto* info = findChild<QLabel*>(QStringLiteral("LabeledRadioOptionInfo")))
        info->setObjectName(QStringLiteral("LabeledPowerPlanRadioButtonOptionInfo"));
}

PowerPlanWidget::PowerPlanWidget(QWidget* parent)
    : LabeledRadioOptionGroupWidget(parent)
{
    _power_plan_default_option_widget =
        new LabeledPowerPlanRadioButton(tr_global(UIStrings::POWER_PLAN_DEFAULT_OPTION_NAME()),
                                        tr_global(UIStrings::POWER_PLAN_DEFAULT_OPTION_INFO()), this);
    _power_plan_default_option_widget->setObjectName(QStringLiteral("TopLabeledPowerPlanRadioButton"));
    _power_plan_balanced_option_widget =
        new LabeledPowerPlanRadioButton(tr_global(UIStrings::POWER_PLAN_BALANCED_OPTION_NAME()),
                                        tr_global(UIStrings::POWER_PLAN_BALANCED_OPTION_INFO()), this);
    _power_plan_power_saving_option_widget =
        new LabeledPowerPlanRadioButton(tr_global(UIStrings::POWER_PLAN_POWER_SAVING_OPTION_NAME()),
                                        tr_global(UIStrings::POWER_PLAN_POWER_SAVING_OPTION_INFO()), this);
    _power_plan_high_performance_option_widget =
        new LabeledPowerPlanRadioButton(tr_global(UIStrings::POWER_PLAN_HIGH_PERFORMACE_OPTION_NAME()),
                                        tr_global(UIStrings::POWER_PLAN_HIGH_PERFORMACE_OPTION_INFO()), this);

    addOption(static_cast<int>(PowerMode::SystemDetermined), _power_plan_default_option_widget);
    addOption(static_cast<int>(PowerMode::Balanced), _power_plan_balanced_option_widget);
    addOption(static_cast<int>(PowerMode::PowerSaver), _power_plan_power_saving_option_widget);
    addOption(static_cast<int>(PowerMode::HighPerformance), _power_plan_high_performance_option_widget);
    addBottomSpace(QStringLiteral("PowerPlanWidgetBottomSpace"));

    connect(this, &LabeledRadioOptionGroupWidget::selectionChanged, this,
            &PowerPlanWidget::_onAnyPowerRadioButtonToggled);
    setSelectedId(static_cast<int>(PowerMode::SystemDetermined));
}

PowerMode PowerPlanWidget::powerMode() const
{
    return static_cast<PowerMode>(selectedId());
}

void PowerPlanWidget::setPowerMode(PowerMode mode)
{
    setSelectedId(static_cast<int>(mode));
}

void PowerPlanWidget::_onAnyPowerRadioButtonToggled(int id)
{
    emit powerPlanChanged(static_cast<int>(static_cast<PowerMode>(id)));
}
