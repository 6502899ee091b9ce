#include "Hushlens/Backend/GameConnectionPresenceProcessManager.h"

#include <QProcess>
#include <QTimer>

#include "Common/Utils/OS/child_spawn.h"

GameConnectionPresenceProcessManager::GameConnectionPresenceProcessManager(
    GameConnectionRuntimeAssetsManager* runtime_assets_manager, QObject* parent)
    : QObject(parent)
    , _runtime_assets_manager(runtime_assets_manager)
    , _retry_timer(new QTimer(this))
{
    _retry_timer->setSingleShot(true);
    _retry_timer->setInterval(RETRY_DELAY_MS);
    connect(_retry_timer, &QTimer::timeout, this, &GameConnectionPresenceProcessManager::start);
}

void GameConnectionPresenceProcessManager::start()
{
    // Only a Windows host runs presence helpers of its own; compatibility environments start theirs as a service.
    _started = true;
}

void GameConnectionPresenceProcessManager::_start_presence_process(const std::filesystem::path& executable_path,
                                                                   const QStringList& arguments)
{
    const QString program = QString::fromStdString(executable_path.string());
    std::error_code error;
    if (!std::filesystem::is_regular_file(executable_path, error))
        return;
    for (const QProcess* process : _presence_processes) {
        if (process->program() == program && process->state() != QProcess::NotRunning)
            return;
    }
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setChildProcessModifier(qprocess_child_modifier());
    process->start();
    if (process->waitForStarted(PROCESS_START_TIMEOUT_MS))
        _presence_processes.push_back(process);
    else
        process->deleteLater();
}

void GameConnectionPresenceProcessManager::stop()
{
    _retry_timer->stop();
    for (QProcess* process : _presence_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(PROCESS_TERMINATE_TIMEOUT_MS)) {
                process->kill();
                process->waitForFinished(PROCESS_KILL_TIMEOUT_MS);
            }
        }
        process->deleteLater();
    }
    _presence_processes.clear();
    _started = false;
}
