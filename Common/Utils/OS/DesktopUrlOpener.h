#pragma once
#include <QObject>
#include <QUrl>

// While it lives, the addresses handed to QDesktopServices (links, the release notes' mail link, a folder) open
// through xdg-open, as Qt would open them, but started with the environment as the program found it: a session bus
// the program turned off for itself would otherwise stay "disabled:" for the opener and every program it reaches,
// which on most desktops is through that bus; and holding none of the program's descriptors, which Qt's own start
// would hand on. Without xdg-open, Qt opens them itself, unless PATH holds a relative entry, where Qt would look for
// its openers too. Linux only; QDesktopServices calls it on the thread that opens the address.
class DesktopUrlOpener : public QObject
{
    Q_OBJECT

public:
    DesktopUrlOpener();   // registers the handler for every scheme the program opens
    ~DesktopUrlOpener() override;

public slots:
    bool open(const QUrl& url);   // false: nothing could be started
};
