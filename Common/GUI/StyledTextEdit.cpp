#include "Common/GUI/StyledTextEdit.h"

#include <QImage>
#include <QUrl>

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

// A dropped or pasted fragment may name pictures and style sheets on disk. The fields keep text only, and a file on
// a share that does not answer would hold the GUI thread: such a file is never read. The application's own
// resources and what the fragment carries inside itself (data URLs) still load.
QVariant StyledTextEdit::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("qrc") || name.scheme() == QLatin1String("data"))
        return QTextEdit::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return QByteArray("");
    // An empty picture would send the layout to the file itself: a blank pixel stands in.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

void StyledTextEdit::_onTextChanged()
{
    repolish(this);
}
