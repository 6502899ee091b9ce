#pragma once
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

signals:
    void showMessageReceived();
    void actionMessageReceived(const QString& action_message);

private:
    void _onNewConnection();

    QLocalServer _server;
};
