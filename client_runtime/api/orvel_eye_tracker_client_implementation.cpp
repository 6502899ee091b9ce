#include "client_runtime/api/orvel_eye_tracker_client_implementation.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/framework/logger.h"

namespace corvane::orvel_eye_tracker {

namespace {

void _log_internal_failure(const char* entry) noexcept
{
    try {
        ORV_LOG_ERROR(CLIENT_LOGGER, "%s: internal failure", entry);
    } catch (...) {
    }
}

// The handle's API, or nullptr for a null handle and for one a forked child inherited: that runtime's threads stayed
// in the parent and its locks may have been copied held, so the child is answered as for a null handle and nothing
// of it is touched.
API* _api(void* handle)
{
    if (handle == nullptr)
        return nullptr;
    API& api = static_cast<RuntimeAPIWrapper*>(handle)->api;
    return api.impl().made_by_this_process() ? &api : nullptr;
}

template <typename Record>
int32_t _copy_record(const void* block, Record* out, size_t offset) noexcept
{
    if (block == nullptr || out == nullptr)
        return 1;
    std::memcpy(out, static_cast<const uint8_t*>(block) + offset, sizeof(Record));
    return 0;
}

int32_t runtime_api_create(const char* friendly_name, KZ_ORV_ViewportGeometry geometry, void** out_handle) noexcept
try {
    if (friendly_name == nullptr || out_handle == nullptr)
        return 1;
    auto* wrapper = new RuntimeAPIWrapper(friendly_name, geometry);
    *out_handle = wrapper;
    return 0;
} catch (const std::invalid_argument& error) {
    if (std::strcmp(error.what(), "Friendly name exceeds 200 bytes") == 0)
        return 3;
    if (std::strcmp(error.what(), "Friendly name is not a valid UTF-8 string") == 0)
        return 4;
    return 1;
} catch (...) {
    _log_internal_failure("runtime_api_create");
    return 2;
}

void runtime_api_destroy(void* handle) noexcept
try {
    delete static_cast<RuntimeAPIWrapper*>(handle);
} catch (...) {
    _log_internal_failure("runtime_api_destroy");
}

void runtime_api_update_viewport_geometry(void* handle, KZ_ORV_ViewportGeometry geometry) noexcept
try {
    if (API* api = _api(handle))
        api->update_viewport_geometry(geometry);
} catch (...) {
    _log_internal_failure("runtime_api_update_viewport_geometry");
}

void runtime_api_attempt_starting_the_orvel_eye_tracker(void* handle) noexcept
try {
    if (API* api = _api(handle))
        api->attempt_starting_the_orvel_eye_tracker();
} catch (...) {
    _log_internal_failure("runtime_api_attempt_starting_the_orvel_eye_tracker");
}

bool runtime_api_wait_for_new_tracking_state_set(void* handle, double* last_timestamp, uint32_t timeout_ms) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr || last_timestamp == nullptr)
        return false;
    return api->wait_for_new_tracking_state_set(*last_timestamp, timeout_ms);
} catch (...) {
    _log_internal_failure("runtime_api_wait_for_new_tracking_state_set");
    return false;
}

int32_t runtime_api_get_tracking_data_reception_status(void* handle) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr)
        return 0;
    return static_cast<int32_t>(api->get_tracking_data_reception_status());
} catch (...) {
    _log_internal_failure("runtime_api_get_tracking_data_reception_status");
    return 0;
}

int32_t runtime_api_create_and_fill_latest_tracking_state_set(void* handle, void** out_block) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr || out_block == nullptr)
        return 1;
    const TrackingStateSet latest = api->get_latest_tracking_state_set();
    auto* block = new TrackingStateBlock;
    std::memset(block, 0, sizeof *block);
    *block = latest.block();
    *out_block = block;
    return 0;
} catch (...) {
    _log_internal_failure("runtime_api_create_and_fill_latest_tracking_state_set");
    return 2;
}

void runtime_tracking_state_set_destroy(void* block) noexcept
{
    delete static_cast<TrackingStateBlock*>(block);
}

int32_t runtime_tracking_state_set_copy_user_state(const void* block, KZ_ORV_UserState* out) noexcept
{
    return _copy_record(block, out, KZ_ORV_STATE_SET_USER_STATE_OFFSET);
}

int32_t runtime_tracking_state_set_copy_sim_game_camera_state(const void* block, KZ_ORV_SimGameCameraState* out) noexcept
{
    return _copy_record(block, out, KZ_ORV_STATE_SET_SIM_GAME_CAMERA_STATE_OFFSET);
}

int32_t runtime_tracking_state_set_copy_game_immersive_hud_state(const void* block,
                                                                 KZ_ORV_GameImmersiveHUDState* out) noexcept
{
    return _copy_record(block, out, KZ_ORV_STATE_SET_GAME_IMMERSIVE_HUD_STATE_OFFSET);
}

int32_t runtime_tracking_state_set_copy_foveated_rendering_state(const void* block,
                                                                 KZ_ORV_FoveatedRenderingState* out) noexcept
{
    return _copy_record(block, out, KZ_ORV_STATE_SET_FOVEATED_RENDERING_STATE_OFFSET);
}

int32_t runtime_api_register_tracking_callbacks(void* handle, KZ_ORV_TrackingStatusCallback on_status,
                                                KZ_ORV_TrackingDataCallback on_data, void* user,
                                                void** out_listener) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr || out_listener == nullptr)
        return 1;
    auto listener = std::make_unique<RuntimeTrackingListener>(on_status, on_data, user);
    listener->id = api->start_receiving_tracking_data_on_listener(listener.get());
    *out_listener = listener.release();
    return 0;
} catch (...) {
    _log_internal_failure("runtime_api_register_tracking_callbacks");
    return 2;
}

void runtime_api_unregister_tracking_callbacks(void* handle, void* listener_ptr) noexcept
try {
    if (listener_ptr == nullptr)
        return;
    std::unique_ptr<RuntimeTrackingListener> listener(static_cast<RuntimeTrackingListener*>(listener_ptr));
    if (API* api = _api(handle)) {
        api->stop_receiving_tracking_data_on_listener(listener->id);
        return;
    }
    // No handle (or an inherited one): unregister from the living runtime first, so no callback reaches the freed
    // listener. The wait for a running callback is made without the process-wide lock: a callback that forks
    // waits for that lock.
    if (APIImpl::Borrowed runtime; runtime)
        runtime->stop_receiving_tracking_data_on_listener(listener->id);
} catch (...) {
    _log_internal_failure("runtime_api_unregister_tracking_callbacks");
}

KZ_ORV_SimCameraTransform3D runtime_api_compute_sim_game_camera_transform_parameters(
    const KZ_ORV_SimGameCameraState* state, float eye_tracking_weight, float head_tracking_weight) noexcept
try {
    if (state == nullptr)
        return {};
    return API::compute_sim_game_camera_transform_parameters(*state, eye_tracking_weight, head_tracking_weight);
} catch (...) {
    _log_internal_failure("runtime_api_compute_sim_game_camera_transform_parameters");
    return {};
}

KZ_ORV_SimCameraTransform3D runtime_api_compute_smooth_sim_game_camera_transform_parameters(
    void* handle, const KZ_ORV_SimGameCameraState* state, float eye_tracking_weight,
    float head_tracking_weight) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr || state == nullptr)
        return {};
    return api->compute_smooth_sim_game_camera_transform_parameters(*state, eye_tracking_weight, head_tracking_weight);
} catch (...) {
    _log_internal_failure("runtime_api_compute_smooth_sim_game_camera_transform_parameters");
    return {};
}

bool runtime_api_recenter_sim_game_camera_start(void* handle) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr)
        return false;
    return api->recenter_sim_game_camera_start();
} catch (...) {
    _log_internal_failure("runtime_api_recenter_sim_game_camera_start");
    return false;
}

void runtime_api_recenter_sim_game_camera_end(void* handle) noexcept
try {
    if (API* api = _api(handle))
        api->recenter_sim_game_camera_end();
} catch (...) {
    _log_internal_failure("runtime_api_recenter_sim_game_camera_end");
}

int32_t runtime_api_sample_and_fill_smooth_sim_game_camera_state(void* handle, KZ_ORV_SimGameCameraState* out) noexcept
try {
    API* api = _api(handle);
    if (api == nullptr || out == nullptr)
        return 1;
    api->sample_smooth_sim_game_camera_state_into(*out);
    return 0;
} catch (...) {
    _log_internal_failure("runtime_api_sample_and_fill_smooth_sim_game_camera_state");
    return 2;
}

void register_freetrack_program_profile_id(int32_t program_profile_id, KZ_ORV_AtomicInt32* received_profile_id_out,
                                           volatile uint64_t* table_out) noexcept
try {
    private_ext::register_freetrack_program_profile_id(program_profile_id, received_profile_id_out, table_out);
} catch (...) {
    _log_internal_failure("register_freetrack_program_profile_id");
}

constexpr KZ_ORV_RuntimeExports EXPORTS = {
    .version = KZ_ORV_EXPORTS_API_VERSION,
    .size = KZ_ORV_EXPORTS_TABLE_SIZE,
    .runtime_api_create = runtime_api_create,
    .runtime_api_destroy = runtime_api_destroy,
    .runtime_api_update_viewport_geometry = runtime_api_update_viewport_geometry,
    .runtime_api_attempt_starting_the_orvel_eye_tracker = runtime_api_attempt_starting_the_orvel_eye_tracker,
    .runtime_api_wait_for_new_tracking_state_set = runtime_api_wait_for_new_tracking_state_set,
    .runtime_api_get_tracking_data_reception_status = runtime_api_get_tracking_data_reception_status,
    .runtime_api_create_and_fill_latest_tracking_state_set = runtime_api_create_and_fill_latest_tracking_state_set,
    .runtime_tracking_state_set_destroy = runtime_tracking_state_set_destroy,
    .runtime_tracking_state_set_copy_user_state = runtime_tracking_state_set_copy_user_state,
    .runtime_tracking_state_set_copy_sim_game_camera_state = runtime_tracking_state_set_copy_sim_game_camera_state,
    .runtime_tracking_state_set_copy_game_immersive_hud_state =
        runtime_tracking_state_set_copy_game_immersive_hud_state,
    .runtime_tracking_state_set_copy_foveated_rendering_state =
        runtime_tracking_state_set_copy_foveated_rendering_state,
    .runtime_api_register_tracking_callbacks = runtime_api_register_tracking_callbacks,
    .runtime_api_unregister_tracking_callbacks = runtime_api_unregister_tracking_callbacks,
    .runtime_api_compute_sim_game_camera_transform_parameters =
        runtime_api_compute_sim_game_camera_transform_parameters,
    .runtime_api_compute_smooth_sim_game_camera_transform_parameters =
        runtime_api_compute_smooth_sim_game_camera_transform_parameters,
    .runtime_api_recenter_sim_game_camera_start = runtime_api_recenter_sim_game_camera_start,
    .runtime_api_recenter_sim_game_camera_end = runtime_api_recenter_sim_game_camera_end,
    .runtime_api_sample_and_fill_smooth_sim_game_camera_state =
        runtime_api_sample_and_fill_smooth_sim_game_camera_state,
    .register_freetrack_program_profile_id = register_freetrack_program_profile_id,
};

}   // namespace

void RuntimeTrackingListener::on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status)
{
    if (_on_status != nullptr)
        _on_status(static_cast<int32_t>(status), _user);
}

void RuntimeTrackingListener::on_tracking_state_set_update(const TrackingStateSet& set, double timestamp)
{
    if (_on_data == nullptr)
        return;
    _buffer.block() = set.block();
    _on_data(&_buffer.block(), timestamp, _user);
}

int32_t fill_runtime_exports(int32_t api_version, uint32_t table_size, void* table)
{
    if (table_size < KZ_ORV_EXPORTS_MIN_TABLE_SIZE || api_version != KZ_ORV_EXPORTS_API_VERSION || table == nullptr)
        return 1;
    std::memset(table, 0, table_size);
    std::memcpy(table, &EXPORTS, sizeof EXPORTS);
    return 0;
}

}   // namespace corvane::orvel_eye_tracker
