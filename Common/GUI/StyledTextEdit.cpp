#include "Common/GUI/StyledTextEdit.h"

#include "Common/GUI/Repolish.h"

StyledTextEdit::StyledTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // The fields are short notes in forms: a Tab typed into one would keep the keyboard from the buttons below.
    setTabChangesFocus(true);
    // Connected first, so the look is right before the users' own slots run.
    connect(this, &QTextEdit::textChanged, this, &StyledTextEdit::_onTextChanged);
}

bool StyledTextEdit::isEmpty() const
{
    return document()->isEmpty();
}

void StyledTextEdit::_onTextChanged()
{
    repolish(this);
}
