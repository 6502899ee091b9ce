#include "Common/GUI/TrayHostWatch.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <qpa/qplatformnativeinterface.h>

#include "Common/GUI/StatusNotifierHostWatch.h"

TrayHostWatch::TrayHostWatch(const QSystemTrayIcon* icon, QObject* parent)
    : QObject(parent)
{
    if (icon != nullptr && isStatusNotifierItem(*icon)) {
        if (StatusNotifierHostWatch* hosts = StatusNotifierHostWatch::session())
            connect(hosts, &StatusNotifierHostWatch::changed, this, &TrayHostWatch::changed);
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // The signal is the xcb platform's own, not part of the native interface's class, so it is looked up by name.
    if (native == nullptr || native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") < 0)
        return;
    connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(_onSystemTrayWindowChanged(QScreen*)));
}

bool TrayHostWatch::available(const QSystemTrayIcon* icon)
{
    if (icon == nullptr || !isStatusNotifierItem(*icon))
        return QSystemTrayIcon::isSystemTrayAvailable();
    const StatusNotifierHostWatch* hosts = StatusNotifierHostWatch::session();
    // Qt made the item for a host it found registered: that holds until the watcher's first word.
    return hosts == nullptr || hosts->hostRegistered().value_or(true);
}

bool TrayHostWatch::isStatusNotifierItem(const QSystemTrayIcon& icon)
{
    QMenu* menu = icon.contextMenu();
    return menu != nullptr && menu->platformMenu() != nullptr;
}

void TrayHostWatch::_onSystemTrayWindowChanged(QScreen*)
{
    emit changed();
}
