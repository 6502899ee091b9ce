// Pages of the window frame, the tray popup and the row widgets.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include "Common/GUI/DroppableRowBoxWidgetGroupWidget.h"
#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/FramelessCustomWindow.h"
#include "Common/GUI/HighlightWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/TrayWidget.h"
#include "GalleryPages.h"

namespace {

std::unique_ptr<QWidget> _framelessPage(const GalleryContext& context)
{
    auto window = std::make_unique<FramelessCustomWindow>();
    auto* central = new QFrame();
    auto* layout = new QHBoxLayout(central);
    auto* overlay = new QPushButton("grayed overlay");
    overlay->setCheckable(true);
    auto* shadow = new QPushButton("shadow");
    shadow->setCheckable(true);
    shadow->setChecked(true);
    layout->addWidget(overlay);
    layout->addWidget(shadow);
    window->setCentralWidget(central);
    window->setWindowTitle("Gallery: frameless");
    window->setResizable(true);
    FramelessCustomWindow* w = window.get();
    QObject::connect(overlay, &QPushButton::toggled, w, &FramelessCustomWindow::setGrayedOverlayVisible);
    QObject::connect(shadow, &QPushButton::toggled, w, &FramelessCustomWindow::setShadowEffectEnabled);
    context.trace(w);
    if (context.pos) {
        w->resize(640, 400);
        w->move(*context.pos);
        w->show();
    } else {
        w->attemptShowNormalOnPrimary(640, 400);
    }
    return window;
}

class GalleryTrayPopup : public TrayWidget
{
public:
    GalleryTrayPopup(QSystemTrayIcon* icon, QWidget* parent) : TrayWidget(icon, parent)
    {
        setWindowTitle("Gallery: tray popup");
        setFixedSize(300, 400);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("Tray popup"));
        layout->addWidget(new QPushButton("a button in the popup"));
        setBoundPositionToTaskbar(true);
    }
};

std::unique_ptr<QWidget> _trayPage(const GalleryContext& context)
{
    auto window = makePageWindow();
    auto* layout = new QVBoxLayout(window.get());
    auto* show_popup = new QPushButton("show popup");
    layout->addWidget(show_popup);
    window->resize(320, 120);
    auto* icon = new QSystemTrayIcon(window.get());   // never shown: the popup takes the fallback corner
    auto* popup = new GalleryTrayPopup(icon, window.get());
    QObject::connect(show_popup, &QPushButton::clicked, popup, [popup] { popup->show(); });
    context.trace(window.get());
    if (context.pos)
        window->move(*context.pos);
    window->show();
    popup->show();
    return window;
}

std::unique_ptr<QWidget> _rowsPage(const GalleryContext&)
{
    auto window = makePageWindow();
    auto* columns = new QHBoxLayout(window.get());
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);

    auto* main_row = new RowBoxWidget("Drop-down group", new QPushButton("toggle"));
    QList<QWidget*> subs;
    for (int i = 1; i <= 3; ++i) {
        auto* sub = new RowBoxWidget(QString("Sub row %1").arg(i), new QPushButton("x"));
        sub->setFixedHeight(36);
        subs << sub;
    }
    auto* group = new DroppableRowBoxWidgetGroupWidget(main_row, subs);
    group->setObjectName("GalleryGroup");
    left->addWidget(group);

    const QString long_text = "An elided label cuts a long text at its right end with an ellipsis";
    for (int width : {120, 400}) {
        auto* label = new ElidedTextLabelWidget(long_text);
        label->setFixedWidth(width);
        left->addWidget(label);
    }
    auto* highlight_button = new QPushButton("highlight the group");
    left->addWidget(highlight_button);
    left->addStretch();

    auto* with_icon = new FramedBoxWidget("Framed box with warning", new QLabel("inner widget"));
    auto* without_icon = new FramedBoxWidget("Framed box without warning", new QLabel("inner widget"));
    without_icon->setConfigurationNeededFeedback(false);
    auto* with_header = new FramedBoxWidget("Framed box with header", new QLabel("inner widget"),
                                            new QPushButton("header"));
    for (auto* box : {with_icon, without_icon, with_header})
        right->addWidget(box);
    right->addStretch();

    auto* highlight = new HighlightWidget(window.get());
    QObject::connect(highlight_button, &QPushButton::clicked, highlight,
                     [highlight, group] { highlight->show_shake_and_fade_out(group); });
    return window;
}

const GalleryPageRegistration _frameless("frameless", _framelessPage);
const GalleryPageRegistration _tray("tray", _trayPage);
const GalleryPageRegistration _rows("rows", _rowsPage);

}   // namespace
