#include "Common/GUI/ContentSizedScrollArea.h"

#include <QEvent>
#include <QLayoutItem>

#include "Common/GUI/FocusInView.h"

ContentSizedScrollArea::ContentSizedScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    keepFocusInView(this);
}

QSize ContentSizedScrollArea::sizeHint() const
{
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    // As a layout holding the content would: its wrapped labels take the height they need at the hinted width.
    const QWidgetItem content(widget());
    QSize hint = content.sizeHint();
    if (content.hasHeightForWidth())
        hint.setHeight(content.heightForWidth(hint.width()));
    return _withFrame(hint);
}

QSize ContentSizedScrollArea::minimumSizeHint() const
{
    return widget() != nullptr ? _withFrame(QWidgetItem(widget()).minimumSize()) : QScrollArea::minimumSizeHint();
}

bool ContentSizedScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout changed, and with it what this asks: the window's layout is to ask again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize ContentSizedScrollArea::_withFrame(const QSize& size) const
{
    return size + QSize(2 * frameWidth(), 2 * frameWidth());
}
