#include "Common/Utils/OS/GlobalTouchpadManager.h"

GlobalTouchpadManager::GlobalTouchpadManager(QWidget* parent)
    : QWidget(parent)
{
    // A child widget would otherwise appear with its parent and take the pointer over its corner.
    hide();
}

int GlobalTouchpadManager::contactCount() const
{
    return 0;
}

bool GlobalTouchpadManager::handler(const QByteArray&, void*)
{
    return false;
}
