#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <QByteArray>
#include <QDialog>
#include <QString>

#include "Common/Utils/OS/single_instance_channel.h"

class QSocketNotifier;
class QTimer;

// Milliseconds between taking a connection on the channel and the show request it raises.
inline constexpr int SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS = 500;

// The running instance's end of the single-instance channel: an invisible 1 x 1 top-level window titled with
// the window name, which a later start reaches through the channel socket (macOS, Linux) or by window
// messages (Windows). Every connection on the socket is one show request, up to two waiting at once; nothing is read
// from it.
// GUI thread; a child of the main window.
class OsShowMessagesReceiver : public QDialog
{
    Q_OBJECT

public:
    explicit OsShowMessagesReceiver(const QString& window_os_name, QWidget* parent = nullptr);
    ~OsShowMessagesReceiver() override;

    // A native event of the GUI thread; true only when it was consumed. Always false off Windows.
    bool handler(const QByteArray& eventType, void* message);

    // From the event loop's first turn after construction on, while the channel could be bound.
    bool is_listening() const { return _listen_fd >= 0; }
    // The socket file's path, or "@" and the abstract name; empty when not listening.
    QString channel_path() const;
    // From the quit on, and once a termination signal came, requests are left untaken: a start that made one sees
    // this process end and runs in its place, where a taken one would count as shown. The socket goes only as the
    // process ends: its close would pass for a taking while the process still runs. A socket file goes at once, so
    // that later starts find no listener and wait for the claim.
    void stopTakingRequests();
    bool takes_requests() const { return _taking; }

signals:
    void showMessageReceived();
    void actionMessageReceived(const QString& action_message);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void _onNewLocalConnection();
    void _ensureHiddenState();

private:
    void _listen(const std::string& window_name);
    void _stopListening();
    // Leaves a connection the system could not take queued, for a short while, logging once for a run of them.
    void _pauseAccepting(int error);

    QTimer* _hide_timer = nullptr;   // single shot, armed by every show
    int _listen_fd = -1;   // the channel's listening socket, non-blocking; owned
    QSocketNotifier* _connection_notifier = nullptr;
    std::optional<SingleInstanceChannel> _channel;   // set once bound
    int _pending_shows = 0;   // show requests taken whose signal is still to come
    bool _taking = true;
    bool _accept_failing = false;   // a run of accepts refused for want of descriptors or memory is going on
};

// The text of a copy-data payload: UTF-16-LE, at most `cb_data` bytes, ending at the first NUL.
QString decode_copy_data_text(const void* data, std::size_t cb_data);
