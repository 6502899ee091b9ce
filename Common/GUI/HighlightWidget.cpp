#include "Common/GUI/HighlightWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <cmath>

HighlightWidget::HighlightWidget(QWidget* parent) : QFrame(parent)
{
    _opacity_effect = new QGraphicsOpacityEffect(this);
    _opacity_effect->setOpacity(1.0);
    setGraphicsEffect(_opacity_effect);

    _shake_and_fade_sequence_animation = new QSequentialAnimationGroup(this);
    _shake_animation = new QPropertyAnimation(this, "pos", _shake_and_fade_sequence_animation);
    _shake_animation->setEasingCurve(QEasingCurve::InOutCubic);
    _fade_animation = new QPropertyAnimation(_opacity_effect, "opacity", _shake_and_fade_sequence_animation);
    _fade_animation->setEasingCurve(QEasingCurve::InOutCubic);
    _shake_and_fade_sequence_animation->addAnimation(_shake_animation);
    _shake_and_fade_sequence_animation->addAnimation(_fade_animation);

    // Hidden first, so receivers of finished() see the widget hidden.
    connect(_shake_and_fade_sequence_animation, &QAbstractAnimation::finished, this, &QWidget::hide);
    connect(_shake_and_fade_sequence_animation, &QAbstractAnimation::finished, this, &HighlightWidget::finished);
    hide();
}

std::array<HighlightWidget::ShakeKey, 5> HighlightWidget::shakeKeyValues(QPoint base, int amplitude)
{
    const int half_down = static_cast<int>(std::floor(amplitude / 2.0));
    return {{{0.0, base},
             {0.2, base + QPoint(0, amplitude)},
             {0.5, base + QPoint(0, -amplitude)},
             {0.8, base + QPoint(0, half_down)},
             {1.0, base}}};
}

void HighlightWidget::show_shake_and_fade_out(QWidget* widget_to_highlight, int amplitude, int shake_duration_ms,
                                              int fade_duration_ms)
{
    _reposition(widget_to_highlight);
    show();
    _opacity_effect->setOpacity(1.0);
    if (_shake_and_fade_sequence_animation->state() == QAbstractAnimation::Running)
        _shake_and_fade_sequence_animation->stop();

    _shake_animation->setDuration(shake_duration_ms);
    for (const ShakeKey& key : shakeKeyValues(pos(), amplitude))
        _shake_animation->setKeyValueAt(key.step, key.position);

    _fade_animation->setDuration(fade_duration_ms);
    _fade_animation->setStartValue(1.0);
    _fade_animation->setEndValue(0.0);

    _shake_and_fade_sequence_animation->start();
}

void HighlightWidget::_reposition(QWidget* widget_to_highlight)
{
    const QPoint top_left = widget_to_highlight->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(top_left, widget_to_highlight->size()));
    raise();
}
