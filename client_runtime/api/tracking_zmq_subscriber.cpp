#include "client_runtime/api/tracking_zmq_subscriber.h"

#include <system_error>

#include <pthread.h>

#include "client_runtime/api/interrupted_zmq_calls.h"
#include "client_runtime/api/loopback_listener.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/framework/logger.h"

namespace corvane {

TrackingZMQSubscriber::TrackingZMQSubscriber(std::shared_ptr<zmq::context_t> context, MessageCallback on_message,
                                             StatusCallback on_status, int32_t no_data_timeout_ms)
    : _context(std::move(context)),
      _no_data_timeout_ms(no_data_timeout_ms),
      _on_message(std::move(on_message)),
      _on_status(std::move(on_status))
{
}

TrackingZMQSubscriber::~TrackingZMQSubscriber()
{
    disconnect_zmq_subscriber();
    _socket.reset();
}

void TrackingZMQSubscriber::_stop_thread()
{
    {
        std::lock_guard held(_pause_lock);
        _running.store(false);
    }
    _pause_cv.notify_all();
    if (_thread.joinable())
        _thread.join();
}

bool TrackingZMQSubscriber::connect_zmq_subscriber(const std::string& server_public_key,
                                                   const std::string& client_public_key,
                                                   const std::string& client_secret_key, const std::string& endpoint)
{
    _stop_thread();
    _receiving.store(false);
    _server_public_key = server_public_key;
    _client_public_key = client_public_key;
    _client_secret_key = client_secret_key;
    _endpoint = endpoint;
    _running.store(true);
    try {
        _thread = std::thread([this] { message_listening_loop(); });
    } catch (const std::system_error& error) {
        // At the process's thread limit: no stream now; the next connect tries again.
        _running.store(false);
        ORV_LOG_ERROR(orvel_eye_tracker::CLIENT_LOGGER, "No tracking data: the stream thread was refused: %s",
                      error.what());
        return false;
    }
    return true;
}

void TrackingZMQSubscriber::disconnect_zmq_subscriber()
{
    _stop_thread();
    _receiving.store(false);
}

void TrackingZMQSubscriber::_set_receiving(bool receiving)
{
    if (receiving == _receiving.load())
        return;
    _receiving.store(receiving);
    _on_status(receiving ? Status::RECEIVING_DATA : Status::NOT_RECEIVING_DATA);
}

void TrackingZMQSubscriber::_pause_before_retry(std::chrono::milliseconds pause)
{
    std::unique_lock held(_pause_lock);
    _pause_cv.wait_for(held, pause, [this] { return !_running.load(); });
}

bool TrackingZMQSubscriber::_receive_multipart(zmq::socket_t& socket)
{
    _message.clear();
    int waited_ms = 0;
    while (_running.load() && waited_ms < _no_data_timeout_ms) {
        zmq::message_t part;
        if (!interrupted_zmq_calls::receive(socket, part)) {
            waited_ms += TRACKING_INFO_RECV_TIMEOUT_MS;
            continue;
        }
        // The rest of a multipart message is already queued: parts arrive whole or not at all.
        bool more = part.more();
        _message.push_back(std::move(part));
        while (more) {
            zmq::message_t next;
            if (!interrupted_zmq_calls::receive(socket, next))
                break;
            more = next.more();
            _message.push_back(std::move(next));
        }
        return true;
    }
    return false;
}

bool TrackingZMQSubscriber::_run_one_cycle()
{
    _socket = std::make_unique<zmq::socket_t>(*_context, zmq::socket_type::sub);
    zmq::socket_t& socket = *_socket;
    _receiving.store(false);
    socket.set(zmq::sockopt::rcvhwm, 3);
    socket.set(zmq::sockopt::rcvtimeo, TRACKING_INFO_RECV_TIMEOUT_MS);
    socket.set(zmq::sockopt::rcvbuf, 10240);
    socket.set(zmq::sockopt::curve_server, false);
    socket.set(zmq::sockopt::curve_serverkey, _server_public_key);
    socket.set(zmq::sockopt::curve_publickey, _client_public_key);
    socket.set(zmq::sockopt::curve_secretkey, _client_secret_key);
    socket.set(zmq::sockopt::linger, 0);
    const orvel_eye_tracker::Connection connection =
        orvel_eye_tracker::connect_to_own_listener(socket, _endpoint, TRACKING_INFO_RECV_TIMEOUT_MS);
    if (connection == orvel_eye_tracker::Connection::NONE)
        return false;
    socket.set(zmq::sockopt::subscribe, "");
    while (_running.load()) {
        const bool received = _receive_multipart(socket);
        _set_receiving(received);
        if (_receiving.load()) {
            _cycle_received_message = true;
            _on_message(_message);
        }
        _message.clear();
        // A connection that is never remade on its own is made anew, through the check, once data stops.
        if (!received && connection == orvel_eye_tracker::Connection::SINGLE)
            break;
    }
    return true;
}

void TrackingZMQSubscriber::message_listening_loop()
{
    pthread_setname_np(pthread_self(), "orv-stream");
    auto pause = FIRST_RETRY_PAUSE_MS;
    while (_running.load()) {
        bool failed = false;
        _cycle_received_message = false;
        try {
            // No listener of this account yet: wait as after a failure.
            failed = !_run_one_cycle();
        } catch (const std::exception& error) {
            failed = true;
            ORV_LOG_ERROR(orvel_eye_tracker::CLIENT_LOGGER, "Error listening to data: %s", error.what());
        } catch (...) {
            failed = true;
            ORV_LOG_ERROR(orvel_eye_tracker::CLIENT_LOGGER, "Error listening to data: %s", "unknown error");
        }
        _socket.reset();
        try {
            if (_receiving.load()) {
                _receiving.store(false);
                _on_status(Status::NOT_RECEIVING_DATA);
            }
        } catch (...) {
        }
        if (_cycle_received_message)
            pause = FIRST_RETRY_PAUSE_MS;
        // A key or endpoint that the transport refuses fails every cycle: wait, or the game loses a core.
        if (failed && _running.load()) {
            _pause_before_retry(pause);
            pause = std::min(pause * 2, MAX_RETRY_PAUSE_MS);
        }
    }
}

}   // namespace corvane
