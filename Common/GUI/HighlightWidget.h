#pragma once
#include <QFrame>
#include <QPoint>
#include <array>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QSequentialAnimationGroup;

// An outline laid over another widget that bounces up and down, then fades out; it then hides itself
// and emits finished(). It takes the mouse events over its target while shown. Its parent must be the
// highlighted widget or one of its ancestors.
class HighlightWidget : public QFrame
{
    Q_OBJECT

public:
    struct ShakeKey {
        double step;
        QPoint position;
    };

    explicit HighlightWidget(QWidget* parent = nullptr);

    // Restarts from the beginning when called while running; the interrupted run emits nothing.
    void show_shake_and_fade_out(QWidget* widget_to_highlight, int amplitude = 6, int shake_duration_ms = 300,
                                 int fade_duration_ms = 1000);

    // Vertical offsets +a, -a, floor(a / 2) around the base position.
    static std::array<ShakeKey, 5> shakeKeyValues(QPoint base, int amplitude);

signals:
    void finished();

private:
    void _reposition(QWidget* widget_to_highlight);

    QGraphicsOpacityEffect* _opacity_effect = nullptr;
    QSequentialAnimationGroup* _shake_and_fade_sequence_animation = nullptr;
    QPropertyAnimation* _shake_animation = nullptr;
    QPropertyAnimation* _fade_animation = nullptr;
};
