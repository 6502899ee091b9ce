#include "Hushlens/GUI/ScrollableContentDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/GUI/EnterKey.h"
#include "Hushlens/GUI/AppIcon.h"

ScrollableContentDialog::ScrollableContentDialog(const QString& window_title, const QString& close_button_text,
                                                 QWidget* parent, std::optional<QString> context_text)
    : FramelessCustomWindow(parent)
{
    setShadowEffectEnabled(false);
    setObjectName("ScrollableContentDialog");
    setWindowIcon(get_app_window_icon());
    setWindowTitle(window_title);
    setModal(true);
    setResizable(true);
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);

    // Its picture comes from the style sheet only.
    _product_logo = new QSvgWidget(_content_frame);
    _product_logo->setObjectName("ScrollableContentProductLogo");
    _product_logo->setGeometry(24, 12, 127, 42);
    // Presses go through to the title bar below, so the window can be dragged by the logo.
    _product_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    _product_logo->setProperty("lookOverlay", true);   // stands over the title bar by design

    auto* central = new QWidget(this);
    content_browser = new QTextBrowser(central);
    content_browser->setObjectName("ScrollableContentBrowser");
    content_browser->setOpenLinks(false);
    content_browser->setOpenExternalLinks(false);

    _close_button = new QPushButton(close_button_text, central);
    _close_button->setObjectName("ScrollableContentCloseButton");
    connect(_close_button, &QPushButton::clicked, this, &ScrollableContentDialog::accept);

    auto* footer = new QHBoxLayout();
    if (context_text.has_value()) {
        context_label = new QLabel(*context_text, central);
        context_label->setObjectName("ScrollableContentContext");
        context_label->setWordWrap(true);
        context_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        footer->addWidget(context_label, 1);
    } else {
        footer->addStretch();
    }
    footer->addWidget(_close_button);

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(24, 18, 24, 20);
    layout->setSpacing(10);
    layout->addWidget(content_browser, 1);
    layout->addLayout(footer);
    central->setLayout(layout);
    setCentralWidget(central);

    // The title bar was laid out in the same frame after the logo was created.
    _product_logo->raise();
}

void ScrollableContentDialog::showProminently()
{
    attemptShowNormalOnPrimary(WINDOW_WIDTH, WINDOW_HEIGHT);
    _activateWindow();
    QTimer::singleShot(0, this, &ScrollableContentDialog::_activateWindow);
}

void ScrollableContentDialog::_activateWindow()
{
    raise();
    activateWindow();
}

void ScrollableContentDialog::keyPressEvent(QKeyEvent* event)
{
    // An Enter in the text, which only a focused link takes, would press Close and end the reading.
    if (isEnterKeyPress(event)) {
        event->accept();
        return;
    }
    FramelessCustomWindow::keyPressEvent(event);
}
