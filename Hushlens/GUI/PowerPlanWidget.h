#pragma once
#include <QString>

#include "Common/Backend/backend_api_definitions.h"
#include "Hushlens/GUI/LabeledRadioOptionGroupWidget.h"

// A power plan option row; its labels carry names of their own for the style sheet.
class LabeledPowerPlanRadioButton : public LabeledRadioOptionWidget
{
    Q_OBJECT

public:
    LabeledPowerPlanRadioButton(const QString& option_name, const QString& option_info, QWidget* parent = nullptr);
};

// The four power plans, keyed by their PowerMode values; SystemDetermined is selected when built. GUI thread only.
class PowerPlanWidget : public LabeledRadioOptionGroupWidget
{
    Q_OBJECT

public:
    explicit PowerPlanWidget(QWidget* parent = nullptr);

    PowerMode powerMode() const;
    // Not blocked: a different plan emits powerPlanChanged; a value that is no plan changes nothing.
    void setPowerMode(PowerMode mode);

    LabeledPowerPlanRadioButton* _power_plan_default_option_widget = nullptr;
    LabeledPowerPlanRadioButton* _power_plan_balanced_option_widget = nullptr;
    LabeledPowerPlanRadioButton* _power_plan_power_saving_option_widget = nullptr;
    LabeledPowerPlanRadioButton* _power_plan_high_performance_option_widget = nullptr;

signals:
    void powerPlanChanged(int power_mode);

private:
    void _onAnyPowerRadioButtonToggled(int id);
};
