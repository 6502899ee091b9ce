#pragma once
#include <QAbstractButton>

class QLabel;

// A button shown as a large icon over a short text; both labels take their look from the style sheet,
// keyed on the button's object name and checked state.
class IconPushButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit IconPushButton(const QString& label, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void _toggled();

private:
    QLabel* _icon_label;
    QLabel* _text_label;
};
