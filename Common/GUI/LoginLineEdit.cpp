#include "Common/GUI/LoginLineEdit.h"

#include <QEvent>
#include <QHBoxLayout>

#include "Common/GUI/Repolish.h"

FocusAwareLineEdit::FocusAwareLineEdit(const QString& contents, QWidget* parent)
    : QLineEdit(contents, parent)
{
}

void FocusAwareLineEdit::updateStyle()
{
    repolish(this);
}

void FocusAwareLineEdit::focusInEvent(QFocusEvent* event)
{
    emit focusChanged(true);
    QLineEdit::focusInEvent(event);
}

void FocusAwareLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusChanged(false);
    QLineEdit::focusOutEvent(event);
}

LoginLineEdit::LoginLineEdit(const QString& help_text, bool hide_input, QWidget* parent)
    : QGroupBox(parent)
{
    _help_text = help_text;
    _hide_input = hide_input;
    _line_edit = new FocusAwareLineEdit(_help_text, this);
    connect(_line_edit, &FocusAwareLineEdit::focusChanged, this, &LoginLineEdit::_inputFocusChanged);
    connect(_line_edit, &QLineEdit::textChanged, this, &LoginLineEdit::textChanged);
    _line_edit->installEventFilter(this);
    auto* layout = new QHBoxLayout();
    layout->addWidget(_line_edit);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setLayout(layout);
}

QString LoginLineEdit::text() const
{
    return _line_edit->text();
}

void LoginLineEdit::clearFocus()
{
    _line_edit->clearFocus();
    QGroupBox::clearFocus();
}

bool LoginLineEdit::helpTextIsDisplayed() const
{
    return _line_edit != nullptr && _line_edit->text() == _help_text;
}

bool LoginLineEdit::inputHasFocus() const
{
    return _line_edit != nullptr && _line_edit->hasFocus();
}

// A drop gives the field no focus, so the focus reaction never takes the hint out: the dropped text would join the
// hint, and a password would stand unmasked. Text dropped onto the hint takes its place, as if typed.
bool LoginLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _line_edit || event->type() != QEvent::Drop || _line_edit->hasFocus() || !helpTextIsDisplayed())
        return QGroupBox::eventFilter(watched, event);
    _takeHintOut();
    static_cast<QObject*>(_line_edit)->event(event);
    if (_line_edit->text().isEmpty())
        _putHintBack();   // nothing went in
    _restyle();
    return true;
}

// The text is emptied before masking starts, and masking ends before the hint returns: the hint is never shown
// masked.
void LoginLineEdit::_takeHintOut()
{
    _line_edit->setText(QString());
    if (_hide_input)
        _line_edit->setEchoMode(QLineEdit::Password);
}

void LoginLineEdit::_putHintBack()
{
    if (_hide_input)
        _line_edit->setEchoMode(QLineEdit::Normal);
    _line_edit->setText(_help_text);
}

void LoginLineEdit::_restyle()
{
    repolish(this);
    _line_edit->updateStyle();
}

void LoginLineEdit::_inputFocusChanged(bool in_focus)
{
    if (in_focus) {
        setTitle(_help_text);
        if (helpTextIsDisplayed())
            _takeHintOut();
    } else {
        setTitle(QString());
        if (_line_edit->text().isEmpty())
            _putHintBack();
    }
    _restyle();
}
