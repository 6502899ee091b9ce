#pragma once
#include <optional>

#include <QDialog>
#include <QPointF>
#include <QPointer>
#include <QScreen>
#include <QString>

// The full-screen calibration on one screen: targets the user confirms one by one, then a success or failure
// screen. Modal; its Qt finished(int) tells that it closed. GUI thread only.
class MultiplePointCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    enum class ResultScreen { None, Success, Failure };

    MultiplePointCalibrationDialog(QWidget* parent, QScreen* screen, bool calibration_from_quick_setup);

    // Shows the next target at this position of the calibration screen and clears the confirmed flag.
    void setCalibrationTarget(double x, double y);
    void showSuccessScreen();
    void showFailureScreen(const QString& message);
    void setTrackingStatus(bool user_is_being_tracked);
    void changeScreen(QScreen* screen);

    std::optional<QPointF> calibrationTarget() const { return _calibration_target; }
    ResultScreen resultScreen() const { return _result_screen; }
    QString failureMessage() const { return _failure_message; }
    bool isUserBeingTracked() const { return _user_is_being_tracked; }
    bool isCalibrationFromQuickSetup() const { return _calibration_from_quick_setup; }
    QScreen* calibrationScreen() const { return _screen; }

signals:
    void CalibrationPointClicked();
    void UserPressedEscKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QScreen> _screen;
    bool _calibration_from_quick_setup = false;
    std::optional<QPointF> _calibration_target;
    bool _target_confirmed = false;
    ResultScreen _result_screen = ResultScreen::None;
    QString _failure_message;
    bool _user_is_being_tracked = true;
};
