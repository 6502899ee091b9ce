#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"

#include <QTimer>

GameConnectionPresenceProcessManager::GameConnectionPresenceProcessManager(
    GameConnectionRuntimeAssetsManager* runtime_assets_manager, QObject* parent)
    : QObject(parent)
    , _runtime_assets_manager(runtime_assets_manager)
    , _retry_timer(new QTimer(this))
{
    _retry_timer->setSingleShot(true);
    _retry_timer->setInterval(RETRY_DELAY_MS);
}

void GameConnectionPresenceProcessManager::start()
{
    _started = true;
}

void GameConnectionPresenceProcessManager::stop()
{
    _retry_timer->stop();
    _started = false;
}
