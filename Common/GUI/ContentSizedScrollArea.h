#pragma once
#include <QScrollArea>

// Asks for what its content asks of a layout, so a window sizes itself as without it; a window manager that tiles
// the window smaller than that gets scroll bars instead of a cut or squeezed content.
class ContentSizedScrollArea : public QScrollArea
{
public:
    // Frameless and resizing its content, which it takes; the tab chain stays the content's own.
    ContentSizedScrollArea(QWidget* content, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize _withFrame(const QSize& size) const;
};
