#pragma once
#include <QGroupBox>
#include <QLineEdit>

// A line edit that reports its keyboard focus changes before its own focus handling runs.
class FocusAwareLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FocusAwareLineEdit(const QString& contents, QWidget* parent = nullptr);

    void updateStyle();

signals:
    void focusChanged(bool in_focus);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A sign-in field that carries its own hint: inside the field while it is unfocused and empty, as the
// caption on its border while it has the focus. Hidden input masks what is typed, never the hint.
class LoginLineEdit : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool helpTextIsDisplayed READ helpTextIsDisplayed)
    Q_PROPERTY(bool inputHasFocus READ inputHasFocus)

public:
    explicit LoginLineEdit(const QString& help_text = QString(), bool hide_input = false, QWidget* parent = nullptr);

    QString text() const;   // the help text while it is displayed
    void clearFocus();      // the inner line edit's, then this box's; reach it through this type
    bool helpTextIsDisplayed() const;
    bool inputHasFocus() const;

signals:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void _inputFocusChanged(bool in_focus);

private:
    void _takeHintOut();
    void _putHintBack();
    void _restyle();   // the properties have no change signal: the sheet is re-applied at each change of state

    FocusAwareLineEdit* _line_edit = nullptr;   // null while it is being created
    bool _hide_input = false;
    QString _help_text;
};
