#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "tests/Hushlens/GUI/ThinWindowsInfo.h"

namespace {

class MultiplePointCalibrationDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvel_test::ensure_thin_windows_info(); }
};

TEST_F(MultiplePointCalibrationDialogTest, CoversTheGivenScreenModally)
{
    QWidget parent;
    QScreen* screen = QGuiApplication::primaryScreen();
    auto* dialog = new MultiplePointCalibrationDialog(&parent, screen, true);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->calibrationScreen(), screen);
    EXPECT_EQ(dialog->geometry(), screen->geometry());
    EXPECT_TRUE(dialog->isCalibrationFromQuickSetup());
    EXPECT_EQ(dialog->windowTitle(), "Orvel Eye Zevarez - Calibration");
}

TEST_F(MultiplePointCalibrationDialogTest, KeepsTargetTrackingStatusAndResult)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, false);
    dialog.setCalibrationTarget(100.5, 200);
    EXPECT_EQ(dialog.calibrationTarget(), QPointF(100.5, 200));
    dialog.setTrackingStatus(false);
    EXPECT_FALSE(dialog.isUserBeingTracked());
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::None);
    dialog.showFailureScreen("Camera lost");
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::Failure);
    EXPECT_EQ(dialog.failureMessage(), "Camera lost");
    dialog.showSuccessScreen();
    EXPECT_EQ(dialog.resultScreen(), MultiplePointCalibrationDialog::ResultScreen::Success);
}

TEST_F(MultiplePointCalibrationDialogTest, EscapeIsAnnouncedAndDoesNotCloseTheDialog)
{
    MultiplePointCalibrationDialog dialog(nullptr, nullptr, false);
    QSignalSpy escape(&dialog, &MultiplePointCalibrationDialog::UserPressedEscKey);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_EQ(finished.count(), 1);
}

}   // namespace
