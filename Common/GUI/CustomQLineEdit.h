#pragma once
#include <QLineEdit>

// A line edit that reports every focus loss and every Return or Enter, whatever its validator thinks of
// the text; Qt's own acceptance may then report the same Return twice more.
class CustomQLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void focusOut();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
