#include "Common/Utils/OS/os_show_messages_receiver.h"

#include <filesystem>

#include <QLocalSocket>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/app_instance_checker.h"

namespace {

constexpr qint64 MAX_MESSAGE_BYTES = 4096;

}   // namespace

OsShowMessagesReceiver::OsShowMessagesReceiver(const QString& main_window_name, QObject* parent)
    : QObject(parent)
{
    const std::string path = single_instance_channel_path(main_window_name.toStdString());
    if (path.empty()) {
        Logger::logw("OsShowMessagesReceiver: no channel path; show requests are not received");
        return;
    }
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, &OsShowMessagesReceiver::_onNewConnection);
    // The probe removes a socket of ours that refuses connections (an instance that died). Anything still at
    // the path is left alone: listening would replace it.
    AppInstanceChecker("", "", main_window_name.toStdString()).instance_already_running();
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        Logger::logw("OsShowMessagesReceiver: the channel path is taken, show requests are not received:", path);
        return;
    }
    if (!_server.listen(QString::fromStdString(path)))
        Logger::logw("OsShowMessagesReceiver: cannot listen at", path, ":", _server.errorString());
}

bool OsShowMessagesReceiver::handler(const QByteArray& eventType, void* message)
{
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
}

void OsShowMessagesReceiver::_onNewConnection()
{
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray data = socket->peek(MAX_MESSAGE_BYTES);
            if (data.startsWith("show")) {
                socket->disconnectFromServer();
                emit showMessageReceived();
            } else if (data.size() >= 4) {
                socket->disconnectFromServer();
            }
        });
    }
}
