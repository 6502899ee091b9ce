#pragma once
#include <QObject>

class QScreen;
class QSystemTrayIcon;

// Tells when a system tray comes or goes: at a login the panel's tray often comes up after the programs the session
// starts. Qt's xcb platform announces the X tray (the tray's MANAGER message, its window's end); where the icon is a
// StatusNotifier item, the watcher on the session bus tells of its hosts. Elsewhere nothing is told.
class TrayHostWatch : public QObject
{
    Q_OBJECT
public:
    // `icon`: the one a tray is awaited for; its StatusNotifier host is followed where it is that host's item.
    explicit TrayHostWatch(const QSystemTrayIcon* icon, QObject* parent = nullptr);

    // Whether a tray shows `icon` now, with no wait on a bus peer. Qt's own check asks the StatusNotifier watcher on
    // the calling thread, up to 25 s a call, where Qt made its icons such items: there the watcher's last word
    // answers. Elsewhere, or without an icon, Qt's check does (the X tray's selection; no bus call then).
    static bool available(const QSystemTrayIcon* icon);

    // Qt made `icon` a StatusNotifier item; it settles that for the whole process at its first icon, by whether a
    // host was registered then. Only such an icon's menu gets the exported menu Qt makes for it.
    static bool isStatusNotifierItem(const QSystemTrayIcon& icon);

signals:
    void changed();

private slots:
    void _onSystemTrayWindowChanged(QScreen* screen);
};
