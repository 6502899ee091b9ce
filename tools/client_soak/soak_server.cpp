// The application side of the client soak (developer tool, not shipped), until the result server's network
// stand-in takes its place: answers the request channel (handshake with a per-run stream key and session id,
// heartbeats, OK to the rest) and publishes tracking at a fixed rate in a scratch folder, with malformed and
// truncated frames mixed in. Head pose
// translation x carries the frame number, y and z fixed values, so a client can tell a good state from a bad one.
//
//   client_soak_server --folder DIR [--rate HZ] [--malformed-every N]
// Prints "ready" once the contract file is in place; on SIGUSR1 prints the publish-time figures so far and starts
// them afresh; on SIGTERM prints them and ends.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>
#include <zmq_addon.hpp>

#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "client_runtime/keys/application_curve_keys.h"
#include "client_runtime/serialization/requests.pb.h"
#include "client_runtime/serialization/updates.pb.h"

namespace {

namespace fs = std::filesystem;
namespace ser = corvane::serialization;
using Clock = std::chrono::steady_clock;

std::atomic<bool> g_stop{false};
std::atomic<bool> g_report{false};

void _on_signal(int signal_number)
{
    if (signal_number == SIGTERM || signal_number == SIGINT)
        g_stop.store(true);
    else
        g_report.store(true);
}

ser::Update _frame(std::uint64_t number, double timestamp)
{
    ser::Update update;
    update.set_type(ser::UpdateType_TRACKING);
    ser::TrackingUpdate* tracking = update.mutable_tracking_update();
    tracking->set_timestamp(timestamp);
    ser::UserState* user = tracking->add_people()->mutable_user_state();
    user->set_is_valid(true);
    ser::HeadPoseInfo* head = user->mutable_head_pose();
    head->set_confidence(ser::HIGH);
    ser::Matrix3x3* rotation = head->mutable_transform()->mutable_rotation();
    rotation->set_c_00(1.0f);
    rotation->set_c_11(1.0f);
    rotation->set_c_22(1.0f);
    ser::Vector3D* translation = head->mutable_transform()->mutable_translation();
    translation->set_x(static_cast<float>(number));
    translation->set_y(0.25f);
    translation->set_z(0.6f);
    return update;
}

// Both channels, CurveZMQ servers over ipc:// in the folder; the request channel on its own thread.
class SoakApplication
{
public:
    explicit SoakApplication(const fs::path& folder)
        : _folder(folder), _router(_context, zmq::socket_type::router), _publisher(_context, zmq::socket_type::pub)
    {
        char public_key[41];
        char secret_key[41];
        zmq_curve_keypair(public_key, secret_key);
        _stream_public_key = public_key;
        _session_id = static_cast<std::uint32_t>(::getpid());
        _router.set(zmq::sockopt::curve_server, true);
        _router.set(zmq::sockopt::curve_secretkey, corvane::orvel_eye_tracker::application_keys::COMMS1_SECRET_KEY);
        _router.set(zmq::sockopt::linger, 0);
        _router.set(zmq::sockopt::rcvtimeo, 50);
        _router.bind("ipc://" + (folder / "comms1").string());
        _publisher.set(zmq::sockopt::curve_server, true);
        _publisher.set(zmq::sockopt::curve_secretkey, std::string(secret_key));
        _publisher.set(zmq::sockopt::linger, 0);
        _publisher.bind("ipc://" + (folder / "comms2").string());
        _thread = std::thread([this] { _serve(); });
    }
    ~SoakApplication()
    {
        _running.store(false);
        _thread.join();
    }

    std::string contract_text() const
    {
        corvane::orvel_eye_tracker::SdkContract contract;
        contract.comms1_endpoint = (_folder / "comms1").string();
        contract.comms1_alt_endpoint = "ipc://" + contract.comms1_endpoint;
        contract.comms2_endpoint = (_folder / "comms2").string();
        contract.comms2_alt_endpoint = "ipc://" + contract.comms2_endpoint;
        return corvane::orvel_eye_tracker::serialize_sdk_contract(contract);
    }

    void publish(const ser::Update& update) { publish_bytes({update.SerializeAsString()}); }

    // Parts as given, one multipart message; a slow subscriber loses it rather than holding up the rate.
    void publish_bytes(const std::vector<std::string>& parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto more = i + 1 < parts.size() ? zmq::send_flags::sndmore : zmq::send_flags::none;
            _publisher.send(zmq::buffer(parts[i]), more | zmq::send_flags::dontwait);
        }
    }

private:
    void _serve()
    {
        while (_running.load()) {
            std::vector<zmq::message_t> frames;
            try {
                if (!zmq::recv_multipart(_router, std::back_inserter(frames)) || frames.size() != 3)
                    continue;
            } catch (const zmq::error_t&) {
                continue;
            }
            ser::Request request;
            if (!request.ParseFromArray(frames[2].data(), static_cast<int>(frames[2].size())))
                continue;
            ser::Response response;
            response.set_type(request.type());
            response.mutable_client()->set_pid(request.client().pid());
            if (request.type() == ser::RequestType_HANDSHAKING) {
                response.mutable_handshake()->set_authorized(true);
                response.mutable_handshake()->set_session_id(_session_id);
                response.mutable_handshake()->set_curve_serverkey(_stream_public_key);
            } else if (request.type() == ser::RequestType_HEARTBEAT) {
                response.mutable_heartbeat()->set_session_id(_session_id);
            } else {
                response.set_status(ser::ResponseStatus_OK);
            }
            const std::string bytes = response.SerializeAsString();
            std::array<zmq::const_buffer, 3> reply = {zmq::buffer(frames[0].data(), frames[0].size()),
                                                     zmq::const_buffer(), zmq::buffer(bytes)};
            try {
                zmq::send_multipart(_router, reply);
            } catch (const zmq::error_t&) {
            }
        }
    }

    fs::path _folder;
    std::string _stream_public_key;
    std::uint32_t _session_id = 0;   // one per run, as the application does
    zmq::context_t _context;
    zmq::socket_t _router;
    zmq::socket_t _publisher;   // main thread only
    std::atomic<bool> _running{true};
    std::thread _thread;   // last: started once everything above exists
};

void _print_figures(const char* label, std::vector<double>& publish_us, std::uint64_t malformed)
{
    double p50 = 0.0;
    double p99 = 0.0;
    if (!publish_us.empty()) {
        std::sort(publish_us.begin(), publish_us.end());
        p50 = publish_us[publish_us.size() / 2];
        p99 = publish_us[std::min(publish_us.size() - 1, publish_us.size() * 99 / 100)];
    }
    std::printf("publish %s frames %zu p50_us %.1f p99_us %.1f malformed %llu\n", label, publish_us.size(), p50, p99,
                static_cast<unsigned long long>(malformed));
    std::fflush(stdout);
    publish_us.clear();
}

// Bytes no client may take for tracking: a message cut inside its nested fields, a wrong wire type, nothing, and a
// good part followed by garbage (a message is taken whole or not at all).
void _publish_malformed(SoakApplication& application, std::uint64_t kind, const ser::Update& good)
{
    std::string bytes = good.SerializeAsString();
    switch (kind % 4) {
    case 0:
        bytes.resize(bytes.size() - 1);
        application.publish_bytes({bytes});
        break;
    case 1:
        application.publish_bytes({std::string("\xff\xff\xff\xff\x0f garbage", 13)});
        break;
    case 2:
        application.publish_bytes({std::string()});
        break;
    default:
        application.publish_bytes({bytes, std::string("\x0b\x0c", 2)});
        break;
    }
}

}   // namespace

int main(int argc, char** argv)
{
    fs::path folder;
    double rate = 60.0;
    std::uint64_t malformed_every = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--folder") == 0)
            folder = argv[i + 1];
        else if (std::strcmp(argv[i], "--rate") == 0)
            rate = std::stod(argv[i + 1]);
        else if (std::strcmp(argv[i], "--malformed-every") == 0)
            malformed_every = std::stoull(argv[i + 1]);
    }
    if (folder.empty() || rate <= 0.0) {
        std::fprintf(stderr, "usage: client_soak_server --folder DIR [--rate HZ] [--malformed-every N]\n");
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = _on_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGTERM, SIGINT, SIGUSR1})
        ::sigaction(signal_number, &action, nullptr);

    SoakApplication application(folder);
    const fs::path contract = folder / "orv_comms.json";
    const fs::path temporary = folder / "orv_comms.json.tmp";
    std::ofstream(temporary) << application.contract_text();
    fs::rename(temporary, contract);
    std::printf("ready\n");
    std::fflush(stdout);

    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point start = Clock::now();
    std::vector<double> publish_us;
    std::uint64_t malformed = 0;
    std::uint64_t number = 0;
    for (Clock::time_point next = start; !g_stop.load(); next += period) {
        std::this_thread::sleep_until(next);
        if (g_report.exchange(false))
            _print_figures("idle", publish_us, malformed);
        ++number;
        const ser::Update frame =
            _frame(number, std::chrono::duration<double>(Clock::now() - start).count());
        const Clock::time_point before = Clock::now();
        application.publish(frame);
        publish_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        if (malformed_every > 0 && number % malformed_every == 0)
            _publish_malformed(application, malformed++, frame);
    }
    _print_figures("loaded", publish_us, malformed);
    return 0;
}
