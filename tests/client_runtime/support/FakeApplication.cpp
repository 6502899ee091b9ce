#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/support/LoadScaledWait.h"

#include <zmq_addon.hpp>

#include "client_runtime/keys/application_curve_keys.h"

namespace orvel_test {

namespace ser = corvane::serialization;
namespace keys = corvane::orvel_eye_tracker::application_keys;

FakeApplication::FakeApplication(const std::filesystem::path& folder)
    : _folder(folder), _router(_context, zmq::socket_type::router), _publisher(_context, zmq::socket_type::pub)
{
    _start("ipc://" + comms1_path(), "ipc://" + comms2_path());
}

namespace {

int _bound_port(zmq::socket_t& socket)
{
    const std::string endpoint = socket.get(zmq::sockopt::last_endpoint);
    return std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
}

}   // namespace

FakeApplication::FakeApplication(const std::filesystem::path& folder, LoopbackPorts ports)
    : _folder(folder), _router(_context, zmq::socket_type::router), _publisher(_context, zmq::socket_type::pub)
{
    auto at = [](int port) { return "tcp://127.0.0.1:" + (port == 0 ? std::string("*") : std::to_string(port)); };
    _start(at(ports.comms1), at(ports.comms2));
    _ports = {_bound_port(_router), _bound_port(_publisher)};
    _tcp = _ports;
}

std::string FakeApplication::contract_text() const
{
    if (!_tcp)
        return contract_text_for(_folder);
    auto contract = contract_for(_folder);
    contract.comms1_alt_endpoint = "tcp://127.0.0.1:" + std::to_string(_tcp->comms1);
    contract.comms2_alt_endpoint = "tcp://127.0.0.1:" + std::to_string(_tcp->comms2);
    return corvane::orvel_eye_tracker::serialize_sdk_contract(contract);
}

void FakeApplication::_start(const std::string& comms1, const std::string& comms2)
{
    char public_key[41];
    char secret_key[41];
    zmq_curve_keypair(public_key, secret_key);
    _stream_public_key = public_key;
    _stream_secret_key = secret_key;

    _router.set(zmq::sockopt::curve_server, true);
    _router.set(zmq::sockopt::curve_secretkey, keys::COMMS1_SECRET_KEY);
    _router.set(zmq::sockopt::linger, 0);
    _router.set(zmq::sockopt::rcvtimeo, 50);
    _router.bind(comms1);
    _publisher.set(zmq::sockopt::curve_server, true);
    _publisher.set(zmq::sockopt::curve_secretkey, _stream_secret_key);
    _publisher.set(zmq::sockopt::linger, 0);
    _publisher.bind(comms2);
    _thread = std::thread([this] { _serve(); });
}

FakeApplication::~FakeApplication()
{
    _running.store(false);
    _thread.join();
}

std::string FakeApplication::contract_text_for(const std::filesystem::path& folder)
{
    return corvane::orvel_eye_tracker::serialize_sdk_contract(contract_for(folder));
}

corvane::orvel_eye_tracker::SdkContract FakeApplication::contract_for(const std::filesystem::path& folder)
{
    corvane::orvel_eye_tracker::SdkContract contract;
    contract.comms1_endpoint = (folder / "comms1").string();
    contract.comms1_alt_endpoint = "ipc://" + contract.comms1_endpoint;
    contract.comms2_endpoint = (folder / "comms2").string();
    contract.comms2_alt_endpoint = "ipc://" + contract.comms2_endpoint;
    return contract;
}

void FakeApplication::set_session_id(uint32_t id)
{
    std::lock_guard held(_lock);
    _session_id = id;
}

void FakeApplication::set_authorized(bool authorized)
{
    std::lock_guard held(_lock);
    _authorized = authorized;
}

void FakeApplication::set_stream_key_override(std::optional<std::string> key)
{
    std::lock_guard held(_lock);
    _stream_key_override = std::move(key);
}

void FakeApplication::set_start_status(ser::ResponseStatus status)
{
    std::lock_guard held(_lock);
    _start_status = status;
}

void FakeApplication::set_responder(Responder responder)
{
    std::lock_guard held(_lock);
    _responder = std::move(responder);
}

void FakeApplication::publish(const std::vector<ser::Update>& parts)
{
    std::vector<std::string> bytes;
    bytes.reserve(parts.size());
    for (const auto& part : parts)
        bytes.push_back(part.SerializeAsString());
    publish_bytes(bytes);
}

void FakeApplication::publish_bytes(const std::vector<std::string>& parts)
{
    std::lock_guard held(_publisher_lock);
    for (size_t i = 0; i < parts.size(); ++i)
        _publisher.send(zmq::buffer(parts[i]), i + 1 < parts.size() ? zmq::send_flags::sndmore : zmq::send_flags::none);
}

std::vector<FakeApplication::LoggedRequest> FakeApplication::requests() const
{
    std::lock_guard held(_lock);
    return _requests;
}

size_t FakeApplication::count(ser::RequestType type) const
{
    std::lock_guard held(_lock);
    size_t n = 0;
    for (const auto& logged : _requests)
        n += logged.request.type() == type;
    return n;
}

bool FakeApplication::wait_for_requests(ser::RequestType type, size_t wanted, std::chrono::milliseconds timeout)
{
    std::unique_lock held(_lock);
    return _changed.wait_for(held, orvel_test::load_scaled(timeout), [&] {
        size_t n = 0;
        for (const auto& logged : _requests)
            n += logged.request.type() == type;
        return n >= wanted;
    });
}

void FakeApplication::_default_reply(const ser::Request& request, ser::Response& response)
{
    response.set_type(request.type());
    response.mutable_client()->set_pid(request.client().pid());
    switch (request.type()) {
    case ser::RequestType_HANDSHAKING:
        response.mutable_handshake()->set_authorized(_authorized);
        response.mutable_handshake()->set_session_id(_session_id);
        response.mutable_handshake()->set_curve_serverkey(_stream_key_override.value_or(_stream_public_key));
        break;
    case ser::RequestType_HEARTBEAT:
        response.mutable_heartbeat()->set_session_id(_session_id);
        break;
    case ser::RequestType_START_TRACKING_AND_API:
        response.set_status(_start_status);
        break;
    default:
        response.set_status(ser::ResponseStatus_OK);
        break;
    }
}

void FakeApplication::_serve()
{
    while (_running.load()) {
        std::vector<zmq::message_t> frames;
        try {
            if (!zmq::recv_multipart(_router, std::back_inserter(frames)))
                continue;
        } catch (const zmq::error_t&) {
            continue;
        }
        if (frames.size() != 3)
            continue;
        ser::Request request;
        if (!request.ParseFromArray(frames[2].data(), static_cast<int>(frames[2].size())))
            continue;
        ser::Response response;
        bool answer = true;
        Responder responder;
        {
            std::lock_guard held(_lock);
            _requests.push_back({request, std::chrono::steady_clock::now()});
            _default_reply(request, response);
            responder = _responder;
        }
        _changed.notify_all();
        if (responder)
            answer = responder(request, response);
        if (!answer)
            continue;
        const std::string bytes = response.SerializeAsString();
        std::array<zmq::const_buffer, 3> reply = {zmq::buffer(frames[0].data(), frames[0].size()), zmq::const_buffer(),
                                                 zmq::buffer(bytes)};
        try {
            zmq::send_multipart(_router, reply);
        } catch (const zmq::error_t&) {
        }
    }
}

}   // namespace orvel_test
