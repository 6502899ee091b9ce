#include "Common/Utils/OS/os_show_messages_receiver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/TerminationRequest.h"
#include "Common/Utils/OS/app_instance_checker.h"
#include "Common/Utils/OS/single_instance_channel.h"
#include "Common/Utils/OS/single_instance_holder.h"

// A start that handed the request over watches this process until the window should be up.
static_assert(SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS < AppInstanceChecker::SHOWN_AFTER_TAKEN_MS);

namespace {

constexpr int HIDE_TIMER_INTERVAL_MS = 100;
constexpr int LISTEN_BACKLOG = 50;
// A start connects twice, to probe and to ask: more show requests than that waiting at once are one burst, so that
// peers that connect and close in a loop cannot keep the window coming up.
constexpr int MAX_PENDING_SHOWS = 2;
// Well inside the time a start waits for its request to be taken.
constexpr int ACCEPT_RETRY_MS = 200;

// The listening sockets of receivers that stopped taking requests, closed as the process ends. Made at the quit, so
// destroyed before the claim the start made earlier: a start that takes the claim finds the name free.
class HeldUntilTheProcessEnds
{
public:
    static void hold(int fd) { _held()._fds.push_back(fd); }

private:
    static HeldUntilTheProcessEnds& _held()
    {
        static HeldUntilTheProcessEnds held;
        return held;
    }
    ~HeldUntilTheProcessEnds()
    {
        for (const int fd : _fds)
            ::close(fd);
    }
    std::vector<int> _fds;
};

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
    // Made before the first show, which arms it.
    _hide_timer = new QTimer(this);
    _hide_timer->setSingleShot(true);
    _hide_timer->setInterval(HIDE_TIMER_INTERVAL_MS);
    connect(_hide_timer, &QTimer::timeout, this, &OsShowMessagesReceiver::_ensureHiddenState);
    show();
    hide();
    // Listens once the event loop runs, so that a start that reaches the channel sees its request taken at once; a
    // start during the build of the window waits for the claim's holder meanwhile.
    QTimer::singleShot(0, this, [this, window_name = window_os_name.toStdString()] { _listen(window_name); });
}

void OsShowMessagesReceiver::_listen(const std::string& window_name)
{
    if (TerminationRequest::noted_at())
        _taking = false;
    if (!_taking)
        return;
    std::optional<SingleInstanceChannel> channel = single_instance_channel(window_name);
    if (!channel) {
        Logger::logw("OsShowMessagesReceiver: no channel path; show requests are not received");
        return;
    }
    int unremoved = 0;   // errno of a stale socket of ours that could not be removed
    if (channel->kind == SingleInstanceChannel::Kind::File) {
        // A socket of ours that refuses connections is an instance that died. Anything else still at the path is
        // left alone: listening would replace a live instance's socket. The start that builds this window holds the
        // claim, so no other start binds there meanwhile.
        unremoved = remove_stale_single_instance_socket(*channel);
        std::error_code error;
        if (unremoved == 0 && std::filesystem::exists(std::filesystem::symlink_status(channel->name, error))) {
            Logger::logw("OsShowMessagesReceiver: the channel path is taken, show requests are not received:",
                         channel->name);
            return;
        }
    }
    int fd = -1;
    if (unremoved != 0)
        errno = unremoved;   // the folder refuses the channel as a refused bind would
    else
        fd = listen_on_single_instance_channel(*channel, LISTEN_BACKLOG);
    if (fd < 0 && channel->kind == SingleInstanceChannel::Kind::File && errno != EADDRINUSE) {
        // A runtime folder on a vfat, FUSE or read-only mount refuses socket files; the abstract name needs no
        // folder, and the record below leads later starts to it.
        const int refused = errno;
        if (const std::optional<SingleInstanceChannel> abstract = single_instance_abstract_channel(window_name)) {
            Logger::logw("OsShowMessagesReceiver: cannot listen at " + channel->name + ": " + std::strerror(refused)
                         + "; listening at " + single_instance_channel_text(*abstract) + " instead");
            channel = abstract;
            fd = listen_on_single_instance_channel(*channel, LISTEN_BACKLOG);
        } else {
            errno = refused;
        }
    }
    if (fd < 0) {
        Logger::logw("OsShowMessagesReceiver: cannot listen at", single_instance_channel_text(*channel), ":",
                     std::strerror(errno));
        return;
    }
    // Taken without blocking: a start that connects and leaves at once must not stall the GUI thread.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        Logger::logw("OsShowMessagesReceiver: cannot listen at", single_instance_channel_text(*channel), ":",
                     std::strerror(errno));
        ::close(fd);
        if (channel->kind == SingleInstanceChannel::Kind::File)
            ::unlink(channel->name.c_str());
        return;
    }
    _listen_fd = fd;
    _connection_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(_connection_notifier, &QSocketNotifier::activated, this, &OsShowMessagesReceiver::_onNewLocalConnection);
    _channel = *channel;
    // Starts that see another runtime folder, or none, find this channel through the record beside the claim.
    if (single_instance_holder_path(window_name)) {
        if (const std::optional<std::string> failure =
                write_single_instance_holder(window_name, SingleInstanceHolder{::getpid(), *channel}))
            Logger::logw("OsShowMessagesReceiver: starts that see another runtime folder cannot reach this one:",
                         *failure);
    }
}

OsShowMessagesReceiver::~OsShowMessagesReceiver()
{
    if (TerminationRequest::noted_at())
        stopTakingRequests();
    if (!_taking && _listen_fd >= 0) {
        HeldUntilTheProcessEnds::hold(_listen_fd);
        _listen_fd = -1;
    }
    _stopListening();
}

void OsShowMessagesReceiver::stopTakingRequests()
{
    if (!_taking)
        return;
    _taking = false;
    if (_connection_notifier != nullptr)
        _connection_notifier->setEnabled(false);
    if (_listen_fd >= 0 && _channel && _channel->kind == SingleInstanceChannel::Kind::File)
        ::unlink(_channel->name.c_str());
}

void OsShowMessagesReceiver::_stopListening()
{
    // The socket file bound here goes with the receiver.
    if (_listen_fd < 0)
        return;
    // Called from the notifier's own signal too: disabled at once (its socket closes next), deleted later.
    _connection_notifier->setEnabled(false);
    _connection_notifier->deleteLater();
    _connection_notifier = nullptr;
    ::close(_listen_fd);
    _listen_fd = -1;
    if (_channel && _channel->kind == SingleInstanceChannel::Kind::File)
        ::unlink(_channel->name.c_str());
}

QString OsShowMessagesReceiver::channel_path() const
{
    return _channel ? QString::fromStdString(single_instance_channel_text(*_channel)) : QString();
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
    if (TerminationRequest::noted_at())
        stopTakingRequests();
    if (!_taking)
        return;
    // One request per connection taken; a signal without a pending connection still counts as one.
    int taken = 0;
    int foreign = 0;
    bool paused = false;   // a connection is still queued, to be taken after the pause
    // No more than the queue holds in one turn: peers that connect again at once must not hold the GUI thread here.
    for (int accepted = 0; accepted < LISTEN_BACKLOG; ++accepted) {
        const int connection = ::accept4(_listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK) {
                _accept_failing = false;
                break;
            }
            if (error == EBADF || error == EINVAL || error == ENOTSOCK || error == EOPNOTSUPP) {
                // The socket itself is broken and would report the same at once again.
                Logger::logw("OsShowMessagesReceiver: cannot take a connection, show requests are no longer "
                             "received:", std::strerror(error));
                _stopListening();
                break;
            }
            if (error == EINTR || error == ECONNABORTED)
                continue;
            // Out of descriptors or memory for a moment, or a network error passed on: the connection may stay
            // queued, and the notifier would report it again at once.
            _pauseAccepting(error);
            paused = true;
            break;
        }
        _accept_failing = false;
        // Another account can reach an abstract name; only this user's starts may show the window.
        if (single_instance_peer_is_this_user(connection))
            ++taken;
        else
            ++foreign;
        ::close(connection);
    }
    if (taken == 0 && (foreign > 0 || paused))
        return;
    const int shows = std::min(std::max(taken, 1), MAX_PENDING_SHOWS - _pending_shows);
    for (int i = 0; i < shows; ++i) {
        ++_pending_shows;
        QTimer::singleShot(SHOW_MESSAGE_RECEIVED_EVENT_SIGNAL_DELAY_MILLISECONDS, this, [this] {
            --_pending_shows;
            emit showMessageReceived();
        });
    }
}

void OsShowMessagesReceiver::_pauseAccepting(int error)
{
    if (!std::exchange(_accept_failing, true))
        Logger::logw("OsShowMessagesReceiver: cannot take a connection now, trying again every",
                     ACCEPT_RETRY_MS, "ms:", std::strerror(error));
    _connection_notifier->setEnabled(false);
    QTimer::singleShot(ACCEPT_RETRY_MS, this, [this] {
        // Unless the listening ended, or the quit began, meanwhile.
        if (_connection_notifier != nullptr && _taking)
            _connection_notifier->setEnabled(true);
    });
}

void OsShowMessagesReceiver::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show can make the window visible: undone one tick later, with no clock running while it stays hidden.
    _hide_timer->start();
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
