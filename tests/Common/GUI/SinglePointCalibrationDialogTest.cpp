#include "Common/GUI/SinglePointCalibrationDialog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

SinglePointCalibrationDialog* make_dialog(QWidget* parent)
{
    return new SinglePointCalibrationDialog(nullptr, true, QColor(Qt::white), QColor(Qt::green), QColor(Qt::black),
                                            parent);
}

struct OpacityCase {
    const char* name;
    int percentage;
    double opacity;
};

class SinglePointCalibrationOpacityTest : public ::testing::TestWithParam<OpacityCase> {};

TEST_P(SinglePointCalibrationOpacityTest, KeepsTheClampedPercentageAsOpacity)
{
    QWidget parent;
    SinglePointCalibrationDialog* dialog = make_dialog(&parent);
    dialog->setMaximumOverlayOpacityPercentage(GetParam().percentage);
    EXPECT_DOUBLE_EQ(dialog->maximumOverlayOpacity(), GetParam().opacity);
}

INSTANTIATE_TEST_SUITE_P(Cases, SinglePointCalibrationOpacityTest, ::testing::Values(
    OpacityCase{"Below", -20, 0.0},
    OpacityCase{"Inside", 65, 0.65},
    OpacityCase{"Above", 140, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SinglePointCalibrationDialogTest, WithoutAScreenIsATopLevelOverlayThatNeverTakesInput)
{
    QWidget parent;
    SinglePointCalibrationDialog* dialog = make_dialog(&parent);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->calibrationScreen(), nullptr);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dialog->preparePassiveOverlay();
    EXPECT_TRUE(dialog->isPassiveOverlayPrepared());
    EXPECT_FALSE(dialog->isVisible());
}

TEST(SinglePointCalibrationDialogTest, FinishesOnlyAnActiveCalibration)
{
    QWidget parent;
    SinglePointCalibrationDialog* dialog = make_dialog(&parent);
    QSignalSpy finished(dialog, &SinglePointCalibrationDialog::Finished);
    dialog->activateCalibration(false);
    dialog->setSuccessStatus(true);
    EXPECT_EQ(finished.count(), 0);

    dialog->beginCalibrationOverlay();
    EXPECT_TRUE(dialog->isCalibrationOverlayActive());
    dialog->activateCalibration(true);
    EXPECT_EQ(finished.count(), 0);
    dialog->activateCalibration(false);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
}

TEST(SinglePointCalibrationDialogTest, IdleAndHideEndAnActiveOverlayWithoutFinishing)
{
    QWidget parent;
    SinglePointCalibrationDialog* dialog = make_dialog(&parent);
    QSignalSpy finished(dialog, &SinglePointCalibrationDialog::Finished);
    dialog->beginCalibrationOverlay();
    dialog->returnToIdleTransparent();
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    dialog->beginCalibrationOverlay();
    dialog->hide();
    EXPECT_FALSE(dialog->isCalibrationOverlayActive());
    EXPECT_EQ(finished.count(), 0);
}

}   // namespace
