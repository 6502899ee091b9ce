// A message on the tracking stream as the client library's stream thread hands it over: any multipart message a
// broken or hostile publisher sends. The runtime keeps running and what it hands to the game stays finite
// where it took finite values.
#include <cstdlib>

#include <google/protobuf/stubs/common.h>
#include <zmq.hpp>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "fuzz/FuzzTarget.h"

namespace oet = corvane::orvel_eye_tracker;

namespace {

constexpr KZ_ORV_ViewportGeometry GEOMETRY{0, 0, 1919, 1079};

oet::API& _api()
{
    // No contract file: the runtime never connects, so only the bytes given here reach it.
    static oet::API* api = [] {
        ::setenv("ORV_COMMS_FILE", (orvel_fuzz::scratch_folder() / "none/orv_comms.json").c_str(), 1);
        oet::testing_api::set_launcher([] { return false; });
        return new oet::API("Fuzz game", GEOMETRY);   // lives for the whole run
    }();
    return *api;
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
    oet::API& api = _api();
    std::vector<zmq::message_t> multipart;
    for (const std::string& part : orvel_fuzz::split_parts(orvel_fuzz::as_text(data, size)))
        multipart.emplace_back(part.data(), part.size());
    (void)api.impl().deserialize_zmq_subscriber_multipart_message(multipart);

    // What a game reads next.
    (void)api.get_latest_tracking_state_set();
    const KZ_ORV_SimGameCameraState camera = api.sample_smooth_sim_game_camera_state();
    (void)api.compute_smooth_sim_game_camera_transform_parameters(camera, 0.5f, 1.0f);
    double timestamp = -1.0;
    (void)api.wait_for_new_tracking_state_set(timestamp, 0);
    return 0;
}
