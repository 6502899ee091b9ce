#pragma once
#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QPropertyAnimation>

#include "Common/GUI/UIStrings.h"

class QLabel;

// The library's on/off switch: a check box painted as a pill with a round handle that slides over an
// eased animation; at rest a soft glow lies under the handle. Never takes keyboard focus.
class AnimatedToggle : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(double HandlePosition READ handlePosition WRITE setHandlePosition)

public:
    explicit AnimatedToggle(QWidget* parent = nullptr, const QColor& bar_color = QColor("#808080"),
                            const QColor& checked_color = QColor("#DD0333"),
                            const QColor& handle_color = QColor(Qt::white), int animation_duration = 200,
                            const QColor& gradient_checked_color = QColor("#82021F"),
                            const QColor& gradient_color = QColor("#4D4D4D"),
                            const QColor& inactive_color = QColor("#505050"));

    double handlePosition() const;
    void setHandlePosition(double pos);

signals:
    void stateToggled(bool checked);   // at the start of the handle's travel

protected:
    bool hitButton(const QPoint& pos) const override;

private slots:
    void _onCheckStateChanged(Qt::CheckState state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _bar_color;
    QColor _handle_color;
    QColor _checked_color;
    QColor _gradient_checked_color;
    QColor _gradient_color;
    QColor _inactive_color;
    double _handle_margin_to_ratio_on_height;
    QBrush _bar_brush;
    QBrush _bar_checked_brush;
    QBrush _bar_inactive_brush;
    QBrush _handle_brush;
    double _handle_position = 0.0;

public:
    QPropertyAnimation* animation;   // drives HandlePosition; owned by the toggle
};

// An animated toggle with a status label that names the current state.
class LabeledAnimatedToggle : public QWidget
{
    Q_OBJECT

public:
    explicit LabeledAnimatedToggle(QWidget* parent = nullptr, bool horizontal = true,
                                   const QColor& bar_color = QColor("#808080"),
                                   const QColor& checked_color = QColor("#DD0333"),
                                   const QColor& handle_color = QColor(Qt::white),
                                   const QColor& gradient_checked_color = QColor("#82021F"),
                                   const QColor& gradient_color = QColor("#4D4D4D"),
                                   const QColor& inactive_color = QColor("#505050"),
                                   const QString& enabled_text = CommonGui::UIStrings::ENABLED,
                                   const QString& disabled_text = CommonGui::UIStrings::DISABLED);

    void updateLabelText();
    void setChecked(bool state);
    bool isChecked() const;

signals:
    void stateToggled(bool checked);

private:
    QString _enabled_text;
    QString _disabled_text;
    QLabel* _enabled_label;
    AnimatedToggle* _toggle_widget;
};
