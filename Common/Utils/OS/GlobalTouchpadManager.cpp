#include "Common/Utils/OS/GlobalTouchpadManager.h"

GlobalTouchpadManager::GlobalTouchpadManager(QObject* parent)
    : QObject(parent)
{
}

int GlobalTouchpadManager::contactCount() const
{
    return 0;
}

bool GlobalTouchpadManager::handler(const QByteArray&, void*)
{
    return false;
}
