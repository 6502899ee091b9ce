#include "Hushlens/GUI/TrayIcon.h"

#include <QAction>
#include <QMenu>

#include "Common/GUI/TrayHostWatch.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent)
    : QSystemTrayIcon(icon, parent)
    , _menu(std::make_unique<QMenu>())
{
    _open_app_action = new QAction(tr_global(UIStrings::TRAY_ICON_OPEN_APP()), this);
    QFont bold_font = _open_app_action->font();
    bold_font.setBold(true);
    _open_app_action->setFont(bold_font);
    connect(_open_app_action, &QAction::triggered, this, [this] { emit activated(QSystemTrayIcon::DoubleClick); });
    _menu->addAction(_open_app_action);

    _quick_access_action = new QAction(tr_global(UIStrings::TRAY_ICON_OPEN_QUICK_ACCESS()), this);
    connect(_quick_access_action, &QAction::triggered, this, [this] { emit activated(QSystemTrayIcon::Trigger); });
    _menu->addAction(_quick_access_action);

    _menu->addSeparator();

    _toggle_tracker_action = new QAction(tr_global(UIStrings::TRAY_ICON_START_TRACKER()), this);
    connect(_toggle_tracker_action, &QAction::triggered, this, &TrayIcon::ToggleTrackerRequested);
    _menu->addAction(_toggle_tracker_action);

    _menu->addSeparator();

    _quit_action = new QAction(tr_global(UIStrings::QUIT_ACTION()), this);
    connect(_quit_action, &QAction::triggered, this, &TrayIcon::QuitActionCalled);
    _menu->addAction(_quit_action);

    setContextMenu(_menu.get());
    setToolTip(tr_global(UIStrings::APP_NAME()));
    if (!TrayHostWatch::available(this))
        Logger::logw("TrayIcon: no system tray available; the quick-access window stays open instead");
    show();
}

// The items the platform's menu (the bus menu of a tray host) holds for the actions go when the actions leave the
// menu, not with the menu itself.
TrayIcon::~TrayIcon()
{
    _menu->clear();
}

void TrayIcon::setTrackerActive(bool tracker_active)
{
    _toggle_tracker_action->setText(tracker_active ? tr_global(UIStrings::TRAY_ICON_STOP_TRACKER())
                                                   : tr_global(UIStrings::TRAY_ICON_START_TRACKER()));
}
