#include "Common/GUI/TrayHostWatch.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

TrayHostWatch::TrayHostWatch(QObject* parent)
    : QObject(parent)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // The signal is the xcb platform's own, not part of the native interface's class, so it is looked up by name.
    if (native == nullptr || native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") < 0)
        return;
    connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(_onSystemTrayWindowChanged(QScreen*)));
}

void TrayHostWatch::_onSystemTrayWindowChanged(QScreen*)
{
    emit changed();
}
