#include "Common/GUI/ElidedNameMessage.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QChar ELLIPSIS(0x2026);

}   // namespace

ElidedNameMessage::ElidedNameMessage(QLabel* label, Lines lines)
    : QObject(label)
    , _label(label)
    , _lines(lines)
{
    _label->installEventFilter(this);
}

void ElidedNameMessage::setMessage(
    const QString& message, const QString& placeholder, const std::optional<QString>& name)
{
    _message = message;
    _placeholder = placeholder;
    _name = name;
    _show();
}

void ElidedNameMessage::clear()
{
    _message.clear();
    _name.reset();
    _label->setText(QString());
    _label->setToolTip(QString());
}

QString ElidedNameMessage::wholeMessage() const
{
    if (!_name || _placeholder.isEmpty())
        return _message;
    return QString(_message).replace(_placeholder, *_name);
}

bool ElidedNameMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _label && _name) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange) {
            _shown_at_width = -1;
            _show();
        } else if (type == QEvent::Resize && _label->contentsRect().width() != _shown_at_width) {
            _show();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ElidedNameMessage::_show()
{
    const QString whole = wholeMessage();
    QString shown = whole;
    const bool named = _name && !_placeholder.isEmpty() && _message.contains(_placeholder);
    // Hidden, the label may have neither its font nor its width yet.
    if (named && _label->isVisible()) {
        _shown_at_width = _label->contentsRect().width();
        // Drawn, a line can run a pixel or two wider than measured: a character's room is kept free.
        const int room = std::max(0, _shown_at_width - 2 * _label->margin() - _label->fontMetrics().averageCharWidth());
        if (!_fits(whole, room)) {
            // The longest start of the name that leaves every line within its room.
            const QString& name = *_name;
            const auto with = [this, &name](qsizetype length) {
                QString start = name.left(length);
                while (!start.isEmpty() && start.back().isSpace())
                    start.chop(1);
                return QString(_message).replace(_placeholder, start + ELLIPSIS);
            };
            qsizetype fitting = 0;
            qsizetype too_long = name.size();
            while (too_long - fitting > 1) {
                const qsizetype middle = fitting + (too_long - fitting) / 2;
                if (_fits(with(middle), room))
                    fitting = middle;
                else
                    too_long = middle;
            }
            // Never half a surrogate pair.
            if (fitting > 0 && name.at(fitting - 1).isHighSurrogate())
                --fitting;
            shown = with(fitting);
        }
    }
    _label->setText(shown);
    // A tooltip reads HTML-like text as rich text: the name is shown as written there too.
    _label->setToolTip(Qt::mightBeRichText(whole) ? Qt::convertFromPlainText(whole, Qt::WhiteSpaceNormal) : whole);
}

bool ElidedNameMessage::_fits(const QString& text, int room) const
{
    if (_lines == Lines::One || !_label->wordWrap())
        return _label->fontMetrics().horizontalAdvance(text) <= room;
    // Word wrap breaks only between words: a word wider than the room runs past it.
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), _label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        fits = fits && line.naturalTextWidth() <= room;
    }
    layout.endLayout();
    return fits;
}
