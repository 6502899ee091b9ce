#include "Common/GUI/SpinnerWidget.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int TRACK_ALPHA = 55;
constexpr int ARC_ALPHA = 230;
constexpr int PEN_WIDTH = 2;
constexpr int INSET = 2;
constexpr int ARC_SPAN_SIXTEENTHS = -1760;   // 110 degrees, clockwise

}   // namespace

SpinnerWidget::SpinnerWidget(QWidget* parent) : QWidget(parent), _timer(new QTimer(this))
{
    _timer->setInterval(STEP_INTERVAL_MS);
    connect(_timer, &QTimer::timeout, this, &SpinnerWidget::_advance);
}

void SpinnerWidget::setSpinning(bool spinning)
{
    if (spinning) {
        if (!_timer->isActive())
            _timer->start();
    } else {
        _timer->stop();
    }
    update();
}

void SpinnerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setSpinning(true);
}

void SpinnerWidget::hideEvent(QHideEvent* event)
{
    setSpinning(false);
    QWidget::hideEvent(event);
}

void SpinnerWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor base = palette().color(QPalette::WindowText);
    const QRect area = rect().adjusted(INSET, INSET, -INSET, -INSET);

    QColor track = base;
    track.setAlpha(TRACK_ALPHA);
    QPen pen(track, PEN_WIDTH);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(area);

    QColor arc = base;
    arc.setAlpha(ARC_ALPHA);
    pen.setColor(arc);
    painter.setPen(pen);
    painter.drawArc(area, -_angle * 16, ARC_SPAN_SIXTEENTHS);
}

void SpinnerWidget::_advance()
{
    _angle = (_angle + STEP_DEGREES) % 360;
    update();
}
