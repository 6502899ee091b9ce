#include "Common/Updater/updater.h"

#include <algorithm>

#include "Common/Utils/OS/Logger.h"

namespace updater {

FunctionWorker::FunctionWorker(Function function, Sanitizer error_sanitizer, QObject* parent)
    : QThread(parent), _function(std::move(function)), _error_sanitizer(std::move(error_sanitizer))
{
}

const std::any& FunctionWorker::result() const
{
    if (!_has_result)
        throw std::runtime_error("Software updater worker has no completed result");
    return _result;
}

void FunctionWorker::run()
{
    std::string failure;
    try {
        _result = _function();
        _has_result = true;
        emit completed();
        return;
    } catch (const SoftwareUpdaterShutdown&) {
        return;
    } catch (const SoftwareUpdaterError& error) {
        _failure_kind = error.failure_kind;
        failure = error.what();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "Unknown software updater failure";
    }
    std::string message = failure;
    try {
        message = _error_sanitizer ? _error_sanitizer(failure) : failure;
    } catch (...) {
        message = "Software updater failure (its text could not be sanitized)";
    }
    Logger::loge("Software updater worker failed:", message);
    emit failed(QString::fromStdString(message));
}

}   // namespace updater

using updater::FunctionWorker;

FunctionWorker* SoftwareUpdateController::_start_worker_any(FunctionWorker::Function function,
                                                            std::function<void(const std::any&)> success,
                                                            FailureCallback failure)
{
    if (_shutdown_requested.load())
        return nullptr;
    auto* worker = new FunctionWorker(
        std::move(function), [this](const std::string& message) { return _sanitize_error_message(message); }, this);
    _workers.push_back(worker);
    _worker_success_callbacks[worker] = std::move(success);
    _worker_failure_callbacks[worker] = std::move(failure);
    connect(worker, &FunctionWorker::completed, this, &SoftwareUpdateController::_on_worker_completed,
            Qt::QueuedConnection);
    connect(worker, &FunctionWorker::failed, this, &SoftwareUpdateController::_on_worker_failed, Qt::QueuedConnection);
    connect(worker, &QThread::finished, this, &SoftwareUpdateController::_remove_finished_worker, Qt::QueuedConnection);
    worker->start();
    // At the process's thread limit start() fails without a signal: the request then fails as a failed worker's
    // does, through the event loop, so that its operation is no longer marked in progress and the next one runs.
    if (!worker->isRunning() && !worker->isFinished()) {
        FailureCallback lost = _worker_failure_callbacks[worker];
        _remove_worker(worker);
        const std::string message = "The software updater's worker thread did not start: the system refused it";
        Logger::logw("SoftwareUpdateController: the worker thread did not start; the update step fails");
        QMetaObject::invokeMethod(
            this,
            [this, lost = std::move(lost), message] {
                if (_shutdown_requested.load() || !lost)
                    return;
                try {
                    lost(message, SoftwareUpdateFailureKind::GENERAL);
                } catch (const std::exception& error) {
                    Logger::loge("Software updater failure handling failed:", _sanitize_error_message(error.what()));
                }
            },
            Qt::QueuedConnection);
        return nullptr;
    }
    return worker;
}

void SoftwareUpdateController::_on_worker_completed()
{
    if (_shutdown_requested.load())
        return;
    auto* worker = qobject_cast<FunctionWorker*>(sender());
    if (worker == nullptr)
        return;
    const auto it = _worker_success_callbacks.find(worker);
    if (it == _worker_success_callbacks.end())
        return;
    const auto callback = it->second;   // the callback may start workers and change the map
    try {
        callback(worker->result());
    } catch (const std::exception& error) {
        Logger::loge("Software updater completion failed:", _sanitize_error_message(error.what()));
    }
}

void SoftwareUpdateController::_on_worker_failed(const QString& message)
{
    if (_shutdown_requested.load())
        return;
    auto* worker = qobject_cast<FunctionWorker*>(sender());
    if (worker == nullptr)
        return;
    const auto it = _worker_failure_callbacks.find(worker);
    if (it == _worker_failure_callbacks.end())
        return;
    const auto callback = it->second;
    try {
        callback(message.toStdString(), worker->failure_kind());
    } catch (const std::exception& error) {
        Logger::loge("Software updater failure handling failed:", _sanitize_error_message(error.what()));
    }
}

void SoftwareUpdateController::_remove_finished_worker()
{
    if (auto* worker = qobject_cast<FunctionWorker*>(sender()))
        _remove_worker(worker);
}

void SoftwareUpdateController::_remove_worker(FunctionWorker* worker)
{
    const auto it = std::find(_workers.begin(), _workers.end(), worker);
    if (it == _workers.end())
        return;
    _workers.erase(it);
    _worker_success_callbacks.erase(worker);
    _worker_failure_callbacks.erase(worker);
    worker->deleteLater();
}
