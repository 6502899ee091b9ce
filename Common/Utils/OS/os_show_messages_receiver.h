#pragma once
#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

// The running instance's end of the single-instance channel: listens at the channel path and turns a "show"
// request of a second instance into a signal. GUI thread.
class OsShowMessagesReceiver : public QObject
{
    Q_OBJECT

public:
    explicit OsShowMessagesReceiver(const QString& main_window_name, QObject* parent = nullptr);

    bool is_listening() const { return _server.isListening(); }

    // A native event of the main window; the request travels over the local socket here, so nothing is
    // consumed and false is returned.
    bool handler(const QByteArray& eventType, void* message);

signals:
    void showMessageReceived();
    void actionMessageReceived(const QString& action_message);

private:
    void _onNewConnection();

    QLocalServer _server;
};
