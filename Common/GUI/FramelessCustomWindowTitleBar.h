#pragma once
#include <QFrame>
#include <QPointF>

class QLabel;
class QSpacerItem;
class QSvgWidget;
class QToolButton;

// The title strip of a frameless window: icon, title, free space and the minimize, maximize/restore
// and close buttons. It turns button clicks into signals and moves its window while dragged with the
// left button; a drag of a maximized window first restores it and keeps the cursor over the same place
// of the bar. Its only user is FramelessCustomWindow, which reaches the buttons directly.
class FramelessCustomWindowTitleBar : public QFrame
{
    Q_OBJECT
    friend class FramelessCustomWindow;

public:
    explicit FramelessCustomWindowTitleBar(QWidget* parent = nullptr);

    void setWindowTitle(const QString& title_text);   // the label only, not the bar's own title
    void refreshDynamicStyle();

    // Where a press holds the bar: the pixel itself on the icon, otherwise fractions of the free space
    // (the spacer's top-left corner when it has no area).
    static QPointF pressAnchor(bool picked_icon_or_title, QPoint pos, QRect spacer_rect);
    // The held point in bar coordinates for the spacer as it is now (fractions rounded half to even).
    static QPoint anchorInBar(bool picked_icon_or_title, QPointF anchor_point, QRect spacer_rect);

signals:
    void minimizeClicked();
    void closeClicked();
    void maximizeToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool _windowIsMaximized() const;
    bool _startSystemMove();

    QToolButton* _minimize_button = nullptr;
    QToolButton* _maximize_button = nullptr;
    QToolButton* _close_button = nullptr;
    QLabel* _title_label = nullptr;
    QSvgWidget* _svg_icon = nullptr;
    QFrame* _icon_frame = nullptr;
    QSpacerItem* _spacer_item = nullptr;   // owned by the bar's layout

    bool _moving = false;
    bool _native_move_in_progress = false;
    bool _picked_icon_or_title = false;
    QPointF _anchor_point;
};
