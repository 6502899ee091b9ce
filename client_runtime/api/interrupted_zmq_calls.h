#pragma once
#include <atomic>
#include <string>

#include <zmq.hpp>

// ZeroMQ calls for the library's threads, which live inside a game. A game's timers and child handlers may be
// installed without SA_RESTART and land on any of its threads: a blocking call then comes back with EINTR, which
// cppzmq throws like a broken connection. An interruption is neither a message nor an error.
namespace corvane::interrupted_zmq_calls {

// One frame within the socket's receive time-out, however often the wait is interrupted: an interrupted wait goes
// on for what is left of it. Nothing when the time-out ran out; throws zmq::error_t for any other failure.
zmq::recv_result_t receive(zmq::socket_t& socket, zmq::message_t& message);

// Sends `message`, again after each interruption while `running` holds. Nothing when the socket would block or
// `running` was cleared; throws zmq::error_t for any other failure.
zmq::send_result_t send(
    zmq::socket_t& socket, zmq::message_t& message, zmq::send_flags flags, const std::atomic<bool>& running);

// libzmq is interrupted before it begins a connection, so an interrupted connect is simply made again.
void connect(zmq::socket_t& socket, const std::string& endpoint);

}   // namespace corvane::interrupted_zmq_calls
