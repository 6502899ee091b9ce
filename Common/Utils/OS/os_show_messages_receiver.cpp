#include "Common/Utils/OS/os_show_messages_receiver.h"

#include <algorithm>
#include <filesystem>

#include <QLocalSocket>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/app_instance_checker.h"

namespace {

constexpr int HIDE_TIMER_INTERVAL_MS = 100;

}   // namespace

OsShowMessagesReceiver::OsShowMessagesReceiver(const QString& window_os_name, QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint |
                   Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(window_os_name);
    show();
    hide();

    auto* hide_timer = new QTimer(this);
    connect(hide_timer, &QTimer::timeout, this, &OsShowMessagesReceiver::_ensureHiddenState);
    hide_timer->start(HIDE_TIMER_INTERVAL_MS);

    _local_server = new QLocalServer(this);
    connect(_local_server, &QLocalServer::newConnection, this, &OsShowMessagesReceiver::_onNewLocalConnection);
    const std::string path = single_instance_channel_path(window_os_name.toStdString());
    if (path.empty()) {
        Logger::logw("OsShowMessagesReceiver: no channel path; show requests are not received");
        return;
    }
    _local_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The probe removes a socket of ours that refuses connections (an instance that died). Anything still at
    // the path is left alone: listening would replace a live instance's socket.
    AppInstanceChecker("", "", window_os_name.toStdString(), {"Linux", nullptr}).instance_already_running();
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        Logger::logw("OsShowMessagesReceiver: the channel path is taken, show requests are not received:", path);
        return;
    }
    if (!_local_server->listen(QString::fromStdString(path)))
        Logger::logw("OsShowMessagesReceiver: cannot listen at", path, ":", _local_server->errorString());
}

bool OsShowMessagesReceiver::handler(const QByteArray& eventType, void* message)
{
#ifdef _WIN32
    if (message == nullptr || (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG"))
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_SHOWWINDOW && msg->hwnd == reinterpret_cast<HWND>(winId()) && msg->wParam != 0) {
        // The window must end hidden again so that the next request is a show event once more.
        QTimer::singleShot(0, this, [this] {
            hide();
            emit showMessageReceived();
        });
        return false;
    }
    if (msg->message == WM_COPYDATA && msg->lParam != 0) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(msg->lParam);
        emit actionMessageReceived(decode_copy_data_text(copy->lpData, copy->cbData));
        return true;
    }
    return false;
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

void OsShowMessagesReceiver::_onNewLocalConnection()
{
    // One request per connection taken; a signal without a pending connection still counts as one.
    int taken = 0;
    while (QLocalSocket* socket = _local_server->nextPendingConnection()) {
        ++taken;
        socket->abort();
        socket->deleteLater();
    }
    for (int i = 0; i < std::max(taken, 1); ++i)
        QTimer::singleShot(SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS, this,
                           [this] { emit showMessageReceived(); });
}

void OsShowMessagesReceiver::_ensureHiddenState()
{
    if (isVisible())
        hide();
}

QString decode_copy_data_text(const void* data, std::size_t cb_data)
{
    if (data == nullptr)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    QString text;
    for (std::size_t i = 0; i + 1 < cb_data; i += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    return text;
}
