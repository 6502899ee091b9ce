#include "Common/GUI/ElidedTextLabelWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

ElidedTextLabelWidget::ElidedTextLabelWidget(const QString& text, QWidget* parent) : QLabel(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
}

void ElidedTextLabelWidget::setText(const QString& text)
{
    _full_text = text;
    setToolTip(text);
    _updateElidedText();
}

void ElidedTextLabelWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _updateElidedText();
}

void ElidedTextLabelWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        _updateElidedText();
}

void ElidedTextLabelWidget::_updateElidedText()
{
    QLabel::setText(fontMetrics().elidedText(_full_text, Qt::ElideRight, std::max(0, width())));
}
