#pragma once
#include <QObject>

class QScreen;

// Tells when a system tray comes or goes on X11: at a login the panel's tray often comes up after the programs the
// session starts. Qt's xcb platform announces it (the tray's MANAGER message, its window's end); on other platforms
// nothing is told.
class TrayHostWatch : public QObject
{
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject* parent = nullptr);

signals:
    void changed();

private slots:
    void _onSystemTrayWindowChanged(QScreen* screen);
};
