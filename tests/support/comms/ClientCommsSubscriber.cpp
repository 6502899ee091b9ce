#include "tests/support/comms/ClientCommsSubscriber.h"

#include <pthread.h>
#include <unistd.h>

#include <exception>
#include <utility>

#include <zmq.hpp>

#include "client_runtime/keys/client_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"

namespace orvel_test {

namespace ser = corvane::serialization;
namespace keys = corvane::orvel_eye_tracker;
using namespace std::chrono_literals;

namespace {

constexpr int POLL_MS = 20;
constexpr auto HANDSHAKE_ATTEMPT = 1000ms;

std::string _key_text(const std::vector<uint8_t>& key)
{
    return std::string(key.begin(), key.end());
}

void _set_client_keys(zmq::socket_t& socket, const std::string& server_key)
{
    socket.set(zmq::sockopt::curve_server, false);
    socket.set(zmq::sockopt::curve_serverkey, server_key);
    socket.set(zmq::sockopt::curve_publickey, _key_text(keys::PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
    socket.set(zmq::sockopt::curve_secretkey, _key_text(keys::PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP));
    socket.set(zmq::sockopt::linger, 0);
}

std::string _request_bytes(ser::RequestType type, const std::string& friendly_name)
{
    ser::Request request;
    request.set_type(type);
    request.mutable_client()->set_pid(static_cast<int32_t>(::getpid()));
    if (type == ser::RequestType_HANDSHAKING) {
        ser::HandshakeRequest* handshake = request.mutable_handshake();
        handshake->set_friendly_name(friendly_name);
        ser::ViewportGeometry* viewport = handshake->mutable_viewport_geometry();
        viewport->set_point_11_x(1919);
        viewport->set_point_11_y(1079);
    }
    return request.SerializeAsString();
}

ClientCommsSubscriber::TrackingUpdate _decoded(const ser::TrackingUpdate& wire)
{
    ClientCommsSubscriber::TrackingUpdate update;
    update.timestamp = wire.timestamp();
    if (wire.people_size() == 0)
        return update;
    const ser::UserState& user = wire.people(0).user_state();
    update.user_valid = user.is_valid();
    const ser::Matrix3x3& r = user.head_pose().transform().rotation();
    update.head.rotation = {r.c_00(), r.c_01(), r.c_02(), r.c_10(), r.c_11(), r.c_12(), r.c_20(), r.c_21(), r.c_22()};
    const ser::Vector3D& t = user.head_pose().transform().translation();
    update.head.translation = {t.x(), t.y(), t.z()};
    update.head.lost = user.head_pose().confidence() == ser::LOST_TRACKING;
    return update;
}

}   // namespace

ClientCommsSubscriber::ClientCommsSubscriber(std::string user_folder, std::string friendly_name)
    : _folder(std::move(user_folder)),
      _friendly_name(std::move(friendly_name))
{
    _thread = std::thread([this] { _run_nothrow(); });
}

ClientCommsSubscriber::~ClientCommsSubscriber()
{
    stop();
}

void ClientCommsSubscriber::stop()
{
    _running.store(false);
    if (_thread.joinable())
        _thread.join();
}

bool ClientCommsSubscriber::session_established() const
{
    std::lock_guard held(_lock);
    return _session;
}

void ClientCommsSubscriber::request_start_tracking()
{
    std::lock_guard held(_lock);
    _start_requested = true;
    _start_reply.reset();
}

std::optional<ClientCommsSubscriber::Reply> ClientCommsSubscriber::start_reply() const
{
    std::lock_guard held(_lock);
    return _start_reply;
}

std::vector<ClientCommsSubscriber::TrackingUpdate> ClientCommsSubscriber::tracking_updates() const
{
    std::lock_guard held(_lock);
    return _updates;
}

std::size_t ClientCommsSubscriber::tracking_update_count() const
{
    std::lock_guard held(_lock);
    return _updates.size();
}

std::vector<std::string> ClientCommsSubscriber::tracking_update_bytes() const
{
    std::lock_guard held(_lock);
    return _update_bytes;
}

std::vector<std::string> ClientCommsSubscriber::errors() const
{
    std::lock_guard held(_lock);
    return _errors;
}

void ClientCommsSubscriber::_add_error(const std::string& error)
{
    std::lock_guard held(_lock);
    _errors.push_back(error);
}

void ClientCommsSubscriber::_run_nothrow() noexcept
{
    pthread_setname_np(pthread_self(), "test-comms");
    try {
        _run();
    } catch (const std::exception& error) {
        _add_error(error.what());
    } catch (...) {
        _add_error("unknown error");
    }
}

void ClientCommsSubscriber::_run()
{
    zmq::context_t context;
    const std::string request_endpoint = "ipc://" + _folder + "/comms1";
    std::optional<zmq::socket_t> request;
    std::string stream_key;

    // A REQ socket whose handshake went unanswered cannot send again: a new socket per attempt, as the library.
    while (_running.load() && stream_key.empty()) {
        request.emplace(context, zmq::socket_type::req);
        _set_client_keys(*request, _key_text(keys::PUBLIC_KEY_AS_BYTES_OF_DESKTOP_NODE_FOR_COMMS_TO_THIRD_PARTY));
        request->set(zmq::sockopt::rcvtimeo, POLL_MS);
        request->connect(request_endpoint);
        const std::string bytes = _request_bytes(ser::RequestType_HANDSHAKING, _friendly_name);
        request->send(zmq::buffer(bytes), zmq::send_flags::none);
        const auto deadline = std::chrono::steady_clock::now() + HANDSHAKE_ATTEMPT;
        zmq::message_t reply;
        while (_running.load() && std::chrono::steady_clock::now() < deadline) {
            if (!request->recv(reply, zmq::recv_flags::none))
                continue;
            ser::Response response;
            if (!response.ParseFromArray(reply.data(), static_cast<int>(reply.size())) ||
                response.type() != ser::RequestType_HANDSHAKING || !response.handshake().authorized()) {
                _add_error("handshake refused");
                return;
            }
            stream_key = response.handshake().curve_serverkey();
            break;
        }
    }
    if (stream_key.empty())
        return;

    zmq::socket_t stream(context, zmq::socket_type::sub);
    _set_client_keys(stream, stream_key);
    stream.connect("ipc://" + _folder + "/comms2");
    stream.set(zmq::sockopt::subscribe, "");
    {
        std::lock_guard held(_lock);
        _session = true;
    }

    bool awaiting_reply = false;
    while (_running.load()) {
        bool send_start = false;
        if (!awaiting_reply) {
            std::lock_guard held(_lock);
            send_start = std::exchange(_start_requested, false);
        }
        if (send_start) {
            const std::string bytes = _request_bytes(ser::RequestType_START_TRACKING_AND_API, _friendly_name);
            request->send(zmq::buffer(bytes), zmq::send_flags::none);
            awaiting_reply = true;
        }
        zmq::pollitem_t items[] = {{stream.handle(), 0, ZMQ_POLLIN, 0}, {request->handle(), 0, ZMQ_POLLIN, 0}};
        zmq::poll(items, awaiting_reply ? 2 : 1, std::chrono::milliseconds(POLL_MS));
        if (items[0].revents & ZMQ_POLLIN) {
            zmq::message_t part;
            while (stream.recv(part, zmq::recv_flags::dontwait)) {
                ser::Update update;
                if (!update.ParseFromArray(part.data(), static_cast<int>(part.size()))) {
                    _add_error("undecodable update");
                    continue;
                }
                if (update.type() != ser::UpdateType_TRACKING)
                    continue;
                TrackingUpdate decoded = _decoded(update.tracking_update());
                std::lock_guard held(_lock);
                _updates.push_back(std::move(decoded));
                _update_bytes.push_back(part.to_string());
            }
        }
        if (awaiting_reply && (items[1].revents & ZMQ_POLLIN)) {
            zmq::message_t reply;
            if (request->recv(reply, zmq::recv_flags::dontwait)) {
                awaiting_reply = false;
                ser::Response response;
                Reply answer = Reply::OTHER;
                if (response.ParseFromArray(reply.data(), static_cast<int>(reply.size())) &&
                    response.type() == ser::RequestType_START_TRACKING_AND_API)
                    answer = response.status() == ser::ResponseStatus_OK       ? Reply::OK
                             : response.status() == ser::ResponseStatus_FAILED ? Reply::FAILED
                                                                                : Reply::OTHER;
                std::lock_guard held(_lock);
                _start_reply = answer;
            }
        }
    }
}

}   // namespace orvel_test
