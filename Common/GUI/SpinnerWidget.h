#pragma once
#include <QWidget>

class QTimer;

// A rotating arc over a faint circle in the widget's text colour. It turns while visible and stops when hidden,
// so callers usually only show and hide it; it has no size of its own. GUI thread only.
class SpinnerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int STEP_INTERVAL_MS = 70;
    static constexpr int STEP_DEGREES = 30;

    explicit SpinnerWidget(QWidget* parent = nullptr);

    // Starts (without restarting a running timer) or stops the rotation; the angle is kept either way.
    void setSpinning(bool spinning);

    int angle() const { return _angle; }
    const QTimer& timer() const { return *_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void _advance();

private:
    int _angle = 0;
    QTimer* _timer;
};
