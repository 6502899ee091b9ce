#pragma once
#include <QObject>

class GameConnectionRuntimeAssetsManager;
class QTimer;

// Keeps the game-connection presence processes running while the application runs. Only Windows has such
// processes; here start and stop only record the state. GUI thread only.
class GameConnectionPresenceProcessManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int RETRY_DELAY_MS = 15000;

    explicit GameConnectionPresenceProcessManager(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                                  QObject* parent = nullptr);

    void start();
    void stop();

    bool is_started() const { return _started; }
    QTimer* retry_timer() const { return _retry_timer; }

private:
    GameConnectionRuntimeAssetsManager* _runtime_assets_manager = nullptr;
    QTimer* _retry_timer = nullptr;
    bool _started = false;
};
