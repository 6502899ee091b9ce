#include "Hushlens/GUI/MultiplePointCalibrationDialog.h"

#include <QKeyEvent>

#include "Hushlens/Info.h"

MultiplePointCalibrationDialog::MultiplePointCalibrationDialog(QWidget* parent, QScreen* screen,
                                                               bool calibration_from_quick_setup)
    : QDialog(parent)
    , _screen(screen)
    , _calibration_from_quick_setup(calibration_from_quick_setup)
{
    setWindowTitle(Info::calibration_window_title_name());
    setModal(true);
    if (screen != nullptr)
        setGeometry(screen->geometry());
}

void MultiplePointCalibrationDialog::setCalibrationTarget(double x, double y)
{
    _calibration_target = QPointF(x, y);
    _target_confirmed = false;
}

void MultiplePointCalibrationDialog::showSuccessScreen()
{
    _result_screen = ResultScreen::Success;
}

void MultiplePointCalibrationDialog::showFailureScreen(const QString& message)
{
    _result_screen = ResultScreen::Failure;
    _failure_message = message;
}

void MultiplePointCalibrationDialog::setTrackingStatus(bool user_is_being_tracked)
{
    _user_is_being_tracked = user_is_being_tracked;
}

void MultiplePointCalibrationDialog::changeScreen(QScreen* screen)
{
    _screen = screen;
    if (screen != nullptr)
        setGeometry(screen->geometry());
}

void MultiplePointCalibrationDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit UserPressedEscKey();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
