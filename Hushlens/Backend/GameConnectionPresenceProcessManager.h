#pragma once
#include <filesystem>
#include <vector>

#include <QObject>
#include <QStringList>

class GameConnectionRuntimeAssetsManager;
class QProcess;
class QTimer;

// Keeps the host's game-connection presence helpers running while the application runs. Only a Windows host needs
// them (a compatibility environment starts its own helper as a prefix service), so `start` does nothing here.
// GUI thread only.
class GameConnectionPresenceProcessManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int RETRY_DELAY_MS = 15000;
    static constexpr int PROCESS_START_TIMEOUT_MS = 1000;
    static constexpr int PROCESS_TERMINATE_TIMEOUT_MS = 2000;
    static constexpr int PROCESS_KILL_TIMEOUT_MS = 1000;

    explicit GameConnectionPresenceProcessManager(GameConnectionRuntimeAssetsManager* runtime_assets_manager,
                                                  QObject* parent = nullptr);

    void start();
    // Ends every helper (terminate, then kill after 2000 ms) and forgets them.
    void stop();

    // Starts one helper unless one of the same program text still runs; a missing file or a helper that does not
    // start within 1000 ms is skipped silently.
    void _start_presence_process(const std::filesystem::path& executable_path, const QStringList& arguments);

    bool is_started() const { return _started; }
    QTimer* retry_timer() const { return _retry_timer; }
    const std::vector<QProcess*>& presence_processes() const { return _presence_processes; }

private:
    GameConnectionRuntimeAssetsManager* _runtime_assets_manager = nullptr;
    std::vector<QProcess*> _presence_processes;   // children of this object, in start order
    QTimer* _retry_timer = nullptr;
    bool _started = false;
};
