#pragma once
#include <atomic>
#include <string>
#include <thread>
#include <unistd.h>

#include <zmq.hpp>

#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"

namespace orvel_bench {

// A fresh CurveZMQ key pair, as each client makes its own.
struct KeyPair {
    KeyPair()
    {
        char public_text[41];
        char secret_text[41];
        zmq_curve_keypair(public_text, secret_text);
        public_key = public_text;
        secret_key = secret_text;
    }
    std::string public_key;
    std::string secret_key;
};

// A client socket of a server known by its public key, with keys of its own and no linger.
inline void set_client_keys(zmq::socket_t& socket, const std::string& server_key)
{
    const KeyPair client;
    socket.set(zmq::sockopt::linger, 0);
    socket.set(zmq::sockopt::curve_serverkey, server_key);
    socket.set(zmq::sockopt::curve_publickey, client.public_key);
    socket.set(zmq::sockopt::curve_secretkey, client.secret_key);
}

// What a client learns in its handshake on the application's request endpoint: the stream's public key (empty
// when no answer came within 5 s).
inline std::string handshake_stream_key(zmq::context_t& context, const std::string& request_endpoint)
{
    namespace ser = corvane::serialization;
    zmq::socket_t request(context, zmq::socket_type::req);
    set_client_keys(request, corvane::orvel_eye_tracker::application_keys::COMMS1_PUBLIC_KEY);
    request.set(zmq::sockopt::rcvtimeo, 5000);
    request.connect(request_endpoint);
    ser::Request handshake;
    handshake.set_type(ser::RequestType_HANDSHAKING);
    handshake.mutable_client()->set_pid(static_cast<int32_t>(::getpid()));
    handshake.mutable_handshake()->set_friendly_name("bench");
    request.send(zmq::buffer(handshake.SerializeAsString()));
    zmq::message_t reply;
    ser::Response response;
    if (!request.recv(reply) || !response.ParseFromArray(reply.data(), static_cast<int>(reply.size())))
        return {};
    return response.handshake().curve_serverkey();
}

// Reads and drops on a thread of its own (one read per call of `read`, which must return within a short receive
// time-out), so a publisher never meets a full queue.
class Drain
{
public:
    template <typename Read>
    explicit Drain(Read read)
        : _thread([this, read] {
              while (!_stop.load())
                  read();
          })
    {
    }
    // One subscriber's messages.
    explicit Drain(zmq::socket_t& subscriber)
        : Drain([&subscriber] {
              zmq::message_t message;
              (void)subscriber.recv(message, zmq::recv_flags::none);
          })
    {
    }
    ~Drain()
    {
        _stop.store(true);
        _thread.join();
    }
    Drain(const Drain&) = delete;
    Drain& operator=(const Drain&) = delete;

private:
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

}   // namespace orvel_bench
