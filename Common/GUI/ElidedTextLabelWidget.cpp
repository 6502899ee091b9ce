#include "Common/GUI/ElidedTextLabelWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextDocument>
#include <algorithm>

ElidedTextLabelWidget::ElidedTextLabelWidget(const QString& text, QWidget* parent) : QLabel(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Cut to its room as written: a name (a profile's, a compatibility environment's) shows as it is.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ElidedTextLabelWidget::setText(const QString& text)
{
    _full_text = text;
    // A tooltip takes HTML-like text for rich text: such a text is shown as written too.
    setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
    _updateElidedText();
}

void ElidedTextLabelWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _updateElidedText();
}

bool ElidedTextLabelWidget::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // Polish gives the label the font it is shown with; cutting the text to any font before would be thrown away.
    if (event->type() == QEvent::Polish)
        _updateElidedText();
    return handled;
}

void ElidedTextLabelWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        _updateElidedText();
}

void ElidedTextLabelWidget::_updateElidedText()
{
    if (!testAttribute(Qt::WA_WState_Polished)) {
        _elided_from.reset();
        if (QLabel::text() != _full_text)
            QLabel::setText(_full_text);
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    // A style sheet's padding, margin or border leaves the text less than the label's width.
    const int available = std::max(0, contentsRect().width());
    // QLabel's own text is compared too: a caller may have set it past this class.
    if (_elided_from.has_value() && _elided_from->width == available && _elided_from->dpi == metrics.fontDpi()
        && _elided_from->full_text == _full_text && _elided_from->font == font() && QLabel::text() == _elided_from->shown)
        return;
    const QString shown = metrics.elidedText(_full_text, Qt::ElideRight, available);
    QLabel::setText(shown);
    _elided_from = ElidedFrom{_full_text, font(), metrics.fontDpi(), available, shown};
}
