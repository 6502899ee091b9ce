// A reply on the request channel as the client library's request thread checks and handles it: the first byte
// names the request it answers (low four bits) and, unless its top bit is set, the type and the client's own
// process id are appended, so the fuzzer reaches past the library's check of both; the rest is the reply.
#include <unistd.h>

#include <cstdlib>

#include <google/protobuf/stubs/common.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "fuzz/FuzzTarget.h"

namespace oet = corvane::orvel_eye_tracker;
namespace ser = corvane::serialization;

namespace {

constexpr KZ_ORV_ViewportGeometry GEOMETRY{0, 0, 1919, 1079};

oet::API& _api()
{
    // No contract file: the request thread never connects, so replies reach the runtime only from here.
    static oet::API* api = [] {
        ::setenv("ORV_COMMS_FILE", (orvel_fuzz::scratch_folder() / "none/orv_comms.json").c_str(), 1);
        oet::testing_api::set_launcher([] { return false; });
        return new oet::API("Fuzz game", GEOMETRY);   // lives for the whole run
    }();
    return *api;
}

void _append_varint(std::string& out, std::uint64_t value)
{
    do {
        const auto low = static_cast<char>(value & 0x7f);
        value >>= 7;
        out += static_cast<char>(low | (value != 0 ? 0x80 : 0));
    } while (value != 0);
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvel_fuzz::silence_stdout();
    google::protobuf::SetLogHandler(nullptr);   // a complaint per text field that is not UTF-8
    (void)_api();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    oet::API& api = _api();
    const auto type = static_cast<ser::RequestType>((data[0] & 0x0f) % 9);
    std::string reply(orvel_fuzz::as_text(data + 1, size - 1));
    if ((data[0] & 0x80) == 0) {
        reply += '\x08';   // type
        _append_varint(reply, static_cast<std::uint64_t>(type));
        std::string client = "\x08";   // pid; a negative int32 travels as ten bytes
        _append_varint(client, static_cast<std::uint64_t>(static_cast<std::int64_t>(::getpid())));
        reply += '\x12';
        _append_varint(reply, client.size());
        reply += client;
    }
    try {
        (void)api.impl().handle_reply_for_testing(type, reply);
    } catch (const std::exception&) {
        // A connection cycle ends on these (a session id mismatch, a refused key); the next one starts afresh.
    }

    // What a game reads next.
    (void)api.get_latest_tracking_state_set();
    const KZ_ORV_SimGameCameraState camera = api.sample_smooth_sim_game_camera_state();
    (void)api.compute_smooth_sim_game_camera_transform_parameters(camera, 0.5f, 1.0f);
    (void)api.get_tracking_data_reception_status();
    // A stream thread left running would allocate while the leak check after this input looks, which reads as
    // a leak of the socket it is making.
    api.impl().stop_stream_for_testing();
    return 0;
}
