#include "Hushlens/GUI/PowerPlanWidget.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class PowerPlanWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(PowerPlanWidgetTest, StartsOnTheSystemSetting)
{
    PowerPlanWidget plans;
    EXPECT_EQ(plans.powerMode(), PowerMode::SystemDetermined);
    EXPECT_TRUE(plans._power_plan_default_option_widget->radio_button->isChecked());
    EXPECT_EQ(plans._power_plan_default_option_widget->objectName(), "TopLabeledPowerPlanRadioButton");
    auto* name = plans._power_plan_default_option_widget->findChild<QLabel*>("LabeledPowerPlanRadioButtonOptionName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Use System Setting (Default)");
}

TEST_F(PowerPlanWidgetTest, SetPowerModeEmitsOncePerChange)
{
    PowerPlanWidget plans;
    QSignalSpy changes(&plans, &PowerPlanWidget::powerPlanChanged);
    plans.setPowerMode(PowerMode::PowerSaver);
    plans.setPowerMode(PowerMode::PowerSaver);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_TRUE(plans._power_plan_power_saving_option_widget->radio_button->isChecked());
    plans.setPowerMode(static_cast<PowerMode>(9));
    EXPECT_EQ(plans.powerMode(), PowerMode::PowerSaver);
}

TEST_F(PowerPlanWidgetTest, ClicksEmitOnlyForAnotherPlan)
{
    PowerPlanWidget plans;
    plans.show();
    QSignalSpy changes(&plans, &PowerPlanWidget::powerPlanChanged);
    QTest::mouseClick(plans._power_plan_default_option_widget->radio_button, Qt::LeftButton);
    EXPECT_EQ(changes.size(), 0);
    QTest::mouseClick(plans._power_plan_high_performance_option_widget->radio_button, Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 3);
    EXPECT_EQ(plans.powerMode(), PowerMode::HighPerformance);
}

TEST_F(PowerPlanWidgetTest, LabelsCarryThePowerPlanNames)
{
    PowerPlanWidget plans;
    for (LabeledPowerPlanRadioButton* row :
         {plans._power_plan_default_option_widget, plans._power_plan_balanced_option_widget,
          plans._power_plan_power_saving_option_widget, plans._power_plan_high_performance_option_widget}) {
        EXPECT_NE(row->findChild<QLabel*>("LabeledPowerPlanRadioButtonOptionName"), nullptr);
        EXPECT_NE(row->findChild<QLabel*>("LabeledPowerPlanRadioButtonOptionInfo"), nullptr);
        EXPECT_EQ(row->findChild<QLabel*>("LabeledRadioOptionName"), nullptr);
        EXPECT_EQ(row->findChild<QLabel*>("LabeledRadioOptionInfo"), nullptr);
    }
    EXPECT_NE(plans.findChild<QWidget*>("PowerPlanWidgetBottomSpace"), nullptr);
}

struct PlanTextCase
{
    const char* name;
    LabeledPowerPlanRadioButton* PowerPlanWidget::*row;
    const char* option_name;
    const char* option_info;
};

class PowerPlanTextTest : public PowerPlanWidgetTest, public ::testing::WithParamInterface<PlanTextCase> {};

TEST_P(PowerPlanTextTest, ShowsTheProductsTexts)
{
    PowerPlanWidget plans;
    LabeledPowerPlanRadioButton* row = plans.*GetParam().row;
    EXPECT_EQ(row->findChild<QLabel*>("LabeledPowerPlanRadioButtonOptionName")->text(), GetParam().option_name);
    EXPECT_EQ(row->findChild<QLabel*>("LabeledPowerPlanRadioButtonOptionInfo")->text(), GetParam().option_info);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerPlanTextTest, ::testing::Values(
    PlanTextCase{"Default", &PowerPlanWidget::_power_plan_default_option_widget, "Use System Setting (Default)",
                 "Will use the power mode settings applied in Windows"},
    PlanTextCase{"Balanced", &PowerPlanWidget::_power_plan_balanced_option_widget, "Balanced",
                 "Automatically balances performance with energy consumption"},
    PlanTextCase{"PowerSaving", &PowerPlanWidget::_power_plan_power_saving_option_widget, "Power Saving",
                 "Reduces performance for best power efficiency"},
    PlanTextCase{"HighPerformance", &PowerPlanWidget::_power_plan_high_performance_option_widget, "High Performance",
                 "Best performance, but may use more energy"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
