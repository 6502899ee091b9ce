#include "client_runtime/api/interrupted_zmq_calls.h"

#include <cerrno>
#include <chrono>

namespace corvane::interrupted_zmq_calls {

namespace {

using Clock = std::chrono::steady_clock;

bool _interrupted(const zmq::error_t& error)
{
    return error.num() == EINTR;
}

}   // namespace

zmq::recv_result_t receive(zmq::socket_t& socket, zmq::message_t& message)
{
    const int timeout_ms = socket.get(zmq::sockopt::rcvtimeo);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // The first wait is the socket's own; after an interruption a poll waits out the rest, so the time-out stays
    // a length of time and a storm of signals neither stretches nor shortens it.
    auto flags = zmq::recv_flags::none;
    for (;;) {
        try {
            if (const auto received = socket.recv(message, flags))
                return received;
            if (flags == zmq::recv_flags::none)
                return std::nullopt;
        } catch (const zmq::error_t& error) {
            if (!_interrupted(error))
                throw;
        }
        flags = zmq::recv_flags::dontwait;
        auto left = std::chrono::milliseconds(-1);
        if (timeout_ms >= 0) {
            const auto now = Clock::now();
            if (now >= deadline)
                return std::nullopt;
            left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        }
        zmq::pollitem_t item { socket.handle(), 0, ZMQ_POLLIN, 0 };
        try {
            zmq::poll(&item, 1, left);
        } catch (const zmq::error_t& error) {
            if (!_interrupted(error))
                throw;
        }
    }
}

zmq::send_result_t send(
    zmq::socket_t& socket, zmq::message_t& message, zmq::send_flags flags, const std::atomic<bool>& running)
{
    for (;;) {
        try {
            return socket.send(message, flags);
        } catch (const zmq::error_t& error) {
            // The message was not taken: it is still whole and is offered again.
            if (!_interrupted(error))
                throw;
            if (!running.load())
                return std::nullopt;
        }
    }
}

void connect(zmq::socket_t& socket, const std::string& endpoint)
{
    for (;;) {
        try {
            socket.connect(endpoint);
            return;
        } catch (const zmq::error_t& error) {
            if (!_interrupted(error))
                throw;
        }
    }
}

}   // namespace corvane::interrupted_zmq_calls
