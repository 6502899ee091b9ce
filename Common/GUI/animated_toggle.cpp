#include "Common/GUI/animated_toggle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

AnimatedToggle::AnimatedToggle(QWidget* parent, const QColor& bar_color, const QColor& checked_color,
                               const QColor& handle_color, int animation_duration,
                               const QColor& gradient_checked_color, const QColor& gradient_color,
                               const QColor& inactive_color)
    : QCheckBox(parent)
    , _bar_color(bar_color)
    , _handle_color(handle_color)
    , _checked_color(checked_color)
    , _gradient_checked_color(gradient_checked_color)
    , _gradient_color(gradient_color)
    , _inactive_color(inactive_color)
    , _handle_margin_to_ratio_on_height(1.0 / 18.0)
    , _bar_brush(_bar_color)
    , _bar_checked_brush(_checked_color)
    , _bar_inactive_brush(_inactive_color)
    , _handle_brush(_handle_color)
{
    setContentsMargins(0, 0, 0, 0);
    _handle_position = 0.0;
    animation = new QPropertyAnimation(this, "HandlePosition", this);
    animation->setDuration(animation_duration);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    connect(this, &QCheckBox::checkStateChanged, this, &AnimatedToggle::_onCheckStateChanged);
#else
    // Same emissions for a two-state box: one per change, none while signals are blocked.
    connect(this, &QCheckBox::stateChanged, this,
            [this](int state) { _onCheckStateChanged(static_cast<Qt::CheckState>(state)); });
#endif
    setFocusPolicy(Qt::NoFocus);
}

bool AnimatedToggle::hitButton(const QPoint& pos) const
{
    return contentsRect().contains(pos);
}

void AnimatedToggle::_onCheckStateChanged(Qt::CheckState state)
{
    animation->stop();
    // Always from near an end, not from where the handle is: a reversal restarts the travel.
    if (state == Qt::Checked) {
        animation->setStartValue(0.1);
        animation->setEndValue(1.0);
    } else {
        animation->setEndValue(0.0);
        animation->setStartValue(0.9);
    }
    animation->start();
    repaint();
    emit stateToggled(state == Qt::Checked);
}

void AnimatedToggle::paintEvent(QPaintEvent* /*event*/)
{
    const QRect contents = contentsRect();
    const double h = contents.height();
    const double w = contents.width();
    const double p = _handle_position;

    const double bar_radius = h * 0.5;
    const double handle_radius = bar_radius - _handle_margin_to_ratio_on_height * h;
    const double gradient_radius1 = handle_radius + h * 10.0 / 18.0;
    // Negative on purpose: the gradient takes it as it is.
    const double gradient_radius2 = handle_radius - h * 15.0 / 18.0;
    const double y_position_gradient1 = h / 2.0;
    const double y_position_gradient2 = h * 19.0 / 18.0;
    const double rounding = h / 2;
    const double trail_length = w - 2 * bar_radius;
    const double x_pos = contents.x() + bar_radius + trail_length * p;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    double gradient_end_stop = 0.0;
    QColor gradient_color0;
    QColor gradient_color04;
    QColor gradient_color07;
    QColor gradient_color1;
    double top_left_corner = 0.0;

    if (isChecked()) {
        const QColor checked = isEnabled() ? _checked_color : _inactive_color;
        const QColor glow_checked = isEnabled() ? _gradient_checked_color : _inactive_color;
        if (p < 1) {
            const double mix_value = p * 0.7 + 0.3;
            const auto blend = [mix_value](int checked_channel, int bar_channel) {
                return static_cast<int>(checked_channel * mix_value + bar_channel * (1 - mix_value));
            };
            painter.setBrush(QBrush(QColor(blend(checked.red(), _bar_color.red()),
                                           blend(checked.green(), _bar_color.green()),
                                           blend(checked.blue(), _bar_color.blue()))));
        } else {
            painter.setBrush(isEnabled() ? _bar_checked_brush : _bar_inactive_brush);
        }
        painter.drawRoundedRect(contents, rounding, rounding);
        gradient_end_stop = 0.75;
        gradient_color0 = checked;
        gradient_color04 = glow_checked;
        gradient_color07 = checked;
        gradient_color1 = checked;
        top_left_corner = contents.left() + w / 3;
    } else {
        painter.setBrush(_bar_brush);
        painter.drawRoundedRect(contents, rounding, rounding);
        gradient_end_stop = 0.7;
        gradient_color0 = _bar_color;
        gradient_color04 = _gradient_color;
        gradient_color07 = _bar_color;
        gradient_color1 = _bar_color;
        top_left_corner = contents.left();
    }

    if (!(0.0 < p && p < 1.0)) {
        QRadialGradient grad(QPointF(x_pos, y_position_gradient1), gradient_radius1,
                             QPointF(x_pos, y_position_gradient2), gradient_radius2);
        grad.setColorAt(0, gradient_color0);
        grad.setColorAt(0.4, gradient_color04);
        grad.setColorAt(gradient_end_stop, gradient_color07);
        grad.setColorAt(1, gradient_color1);
        painter.setBrush(QBrush(grad));
        // The integer overload: left edge and width are cut to whole pixels.
        painter.drawRoundedRect(static_cast<int>(top_left_corner), contents.top(), static_cast<int>(w * 2 / 3),
                                static_cast<int>(h), rounding, rounding);
    }

    painter.setBrush(_handle_brush);
    painter.drawEllipse(QPointF(x_pos, h / 2.0), handle_radius, handle_radius);
    painter.end();
}

double AnimatedToggle::handlePosition() const
{
    return _handle_position;
}

void AnimatedToggle::setHandlePosition(double pos)
{
    _handle_position = pos;
    update();
}

LabeledAnimatedToggle::LabeledAnimatedToggle(QWidget* parent, bool horizontal, const QColor& bar_color,
                                             const QColor& checked_color, const QColor& handle_color,
                                             const QColor& gradient_checked_color, const QColor& gradient_color,
                                             const QColor& inactive_color, const QString& enabled_text,
                                             const QString& disabled_text)
    : QWidget(parent)
    , _enabled_text(enabled_text)
    , _disabled_text(disabled_text)
    , _enabled_label(new QLabel(this))
    , _toggle_widget(new AnimatedToggle(this, bar_color, checked_color, handle_color, 200, gradient_checked_color,
                                        gradient_color, inactive_color))
{
    QBoxLayout* layout = nullptr;
    if (horizontal) {
        layout = new QHBoxLayout();
        layout->addWidget(_enabled_label);
        layout->addWidget(_toggle_widget);
    } else {
        layout = new QVBoxLayout();
        layout->addWidget(_toggle_widget, 0, Qt::AlignHCenter);
        layout->addWidget(_enabled_label, 0, Qt::AlignHCenter);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
    updateLabelText();
    connect(_toggle_widget, &AnimatedToggle::stateToggled, this, &LabeledAnimatedToggle::stateToggled);
    connect(_toggle_widget, &QCheckBox::stateChanged, this, &LabeledAnimatedToggle::updateLabelText);
}

void LabeledAnimatedToggle::updateLabelText()
{
    _enabled_label->setText(_toggle_widget->isChecked() ? _enabled_text : _disabled_text);
}

void LabeledAnimatedToggle::setChecked(bool state)
{
    _toggle_widget->setChecked(state);
}

bool LabeledAnimatedToggle::isChecked() const
{
    return _toggle_widget->isChecked();
}
