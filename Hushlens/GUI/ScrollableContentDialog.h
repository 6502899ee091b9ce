#pragma once
#include <QString>
#include <optional>

#include "Common/GUI/FramelessCustomWindow.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QSvgWidget;
class QTextBrowser;

// A modal, resizable frameless window for long read-only content: the product logo over the title bar, one
// scrolling browser, an optional context line and a close button. Subclasses fill `content_browser`; the browser
// opens no link by itself, so a subclass that wants links handles its anchorClicked.
class ScrollableContentDialog : public FramelessCustomWindow
{
    Q_OBJECT

public:
    static constexpr int WINDOW_WIDTH = 720;
    static constexpr int WINDOW_HEIGHT = 540;

    ScrollableContentDialog(const QString& window_title, const QString& close_button_text, QWidget* parent = nullptr,
                            std::optional<QString> context_text = std::nullopt);

    // Restores, centres on the primary screen and brings the dialog in front, now and once more on the next pass
    // of the event loop (a window manager may still be placing it on the first).
    void showProminently();

    QTextBrowser* content_browser = nullptr;
    QLabel* context_label = nullptr;   // null without a context text

protected:
    void _activateWindow();
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSvgWidget* _product_logo = nullptr;
    QPushButton* _close_button = nullptr;
};
