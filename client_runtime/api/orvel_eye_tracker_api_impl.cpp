#include "client_runtime/api/orvel_eye_tracker_api_impl.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include <utf8.h>

#include "client_runtime/api/orvel_eye_tracker_utils.h"
#include "client_runtime/framework/fork_guard.h"
#include "client_runtime/framework/logger.h"
#include "client_runtime/framework/standard_descriptors.h"

namespace corvane::orvel_eye_tracker {

namespace ser = corvane::serialization;

namespace {

constexpr size_t MAX_FRIENDLY_NAME_BYTES = 200;

std::atomic<uint64_t> g_next_handle{1};   // listener ids are never reused within the process

std::mutex g_singleton_mutex;
std::weak_ptr<APIImpl> g_singleton;   // guarded by g_singleton_mutex

// Runtimes a forked child inherited and let go of, guarded by g_singleton_mutex. Their threads, sockets and ZeroMQ
// context are the parent's: destroying them in the child would join threads that are not there and wait forever on
// the context. Never destroyed, not even by the child's exit.
std::vector<std::shared_ptr<APIImpl>>& _inherited_runtimes()
{
    static auto* const kept = new std::vector<std::shared_ptr<APIImpl>>();
    return *kept;
}

// This process's id, read on every entry with a handle: fork() refreshes it in the child before returning there,
// which spares the entries a system call each.
std::atomic<int32_t> g_process_id{0};

// A game thread may be making, releasing or looking up a handle when another forks: the lock is held across the
// fork, and the child learns its own id before its copy of the lock is free.
void _hold_singleton()
{
    g_singleton_mutex.lock();
}

void _release_singleton_in_parent()
{
    g_singleton_mutex.unlock();
}

void _release_singleton_in_child()
{
    g_process_id.store(static_cast<int32_t>(::getpid()));
    g_singleton_mutex.unlock();
}

bool _guard_singleton_across_fork()
{
    g_process_id.store(static_cast<int32_t>(::getpid()));
    return framework::fork_guard::hold_across_fork(
        {_hold_singleton, _release_singleton_in_parent, _release_singleton_in_child},
        framework::fork_guard::Depth::RUNTIME);
}

[[maybe_unused]] const bool g_singleton_held_across_fork = _guard_singleton_across_fork();

template <typename Record>
void _reset_record(Record& record)
{
    record.struct_version = 1;
    record.timestamp_in_seconds = -1.0;
}

void _reset_user_state(KZ_ORV_UserState& state)
{
    _reset_record(state);
    state.head_pose.confidence = 0;
    state.unified_screen_gaze.confidence = 0;
    state.viewport_gaze.confidence = 0;
}

void _reset_block(TrackingStateBlock& block)
{
    _reset_user_state(block.user_state);
    _reset_record(block.sim_game_camera_state);
    _reset_record(block.game_immersive_hud_state);
    _reset_record(block.foveated_rendering_state);
}

SimGameCameraMapAndFilter::CurveMap _curve_map(bool present, const ser::SimGameCameraCurveMappingParams& wire)
{
    if (!present)
        return {0, 0, 0, 0, 0};
    return {wire.max_output(), wire.abs_input_for_zero_output(), wire.abs_max_input(), wire.exponent(),
            wire.importance()};
}

void _copy_transform(KZ_ORV_SimCameraTransform3D& out, const ser::SimGameCameraTransform3D& wire)
{
    out = {wire.roll_in_radians(), wire.pitch_in_radians(), wire.yaw_in_radians(),
           wire.x_in_meters(),     wire.y_in_meters(),      wire.z_in_meters()};
}

bool _is_rated_confidence(int wire)
{
    return wire == ser::LOW || wire == ser::MEDIUM || wire == ser::HIGH;
}

}   // namespace

KZ_ORV_TrackingConfidence map_tracking_confidence(int wire)
{
    switch (wire) {
    case ser::LOW:
        return KZ_ORV_TRACKING_CONFIDENCE_LOW;
    case ser::MEDIUM:
        return KZ_ORV_TRACKING_CONFIDENCE_MEDIUM;
    case ser::HIGH:
        return KZ_ORV_TRACKING_CONFIDENCE_HIGH;
    default:
        return KZ_ORV_TRACKING_CONFIDENCE_LOST_TRACKING;
    }
}

SimGameCameraMapAndFilter::Params protobuf_to_sim_game_camera_params(const ser::SimGameCameraMapAndFilterParams& w)
{
    SimGameCameraMapAndFilter::Params p;
    p.head_roll_map = _curve_map(w.has_head_roll_map(), w.head_roll_map());
    p.head_pitch_map = _curve_map(w.has_head_pitch_map(), w.head_pitch_map());
    p.head_yaw_map = _curve_map(w.has_head_yaw_map(), w.head_yaw_map());
    p.head_x_map = _curve_map(w.has_head_x_map(), w.head_x_map());
    p.head_y_map = _curve_map(w.has_head_y_map(), w.head_y_map());
    p.head_z_map = _curve_map(w.has_head_z_map(), w.head_z_map());
    p.eyes_yaw_map = _curve_map(w.has_eyes_yaw_map(), w.eyes_yaw_map());
    p.eyes_pitch_map = _curve_map(w.has_eyes_pitch_map(), w.eyes_pitch_map());
    p.head_rotation_rate_of_change_cutoff_freq_hz = w.head_rotation_rate_of_change_cutoff_freq_hz();
    p.head_translation_rate_of_change_cutoff_freq_hz = w.head_translation_rate_of_change_cutoff_freq_hz();
    p.screen_gaze_rate_of_change_cutoff_freq_hz = w.screen_gaze_rate_of_change_cutoff_freq_hz();
    p.head_rotation_diff_to_cutoff_freq_map =
        _curve_map(w.has_head_rotation_diff_to_cutoff_freq_map(), w.head_rotation_diff_to_cutoff_freq_map());
    p.head_translation_diff_to_cutoff_freq_map =
        _curve_map(w.has_head_translation_diff_to_cutoff_freq_map(), w.head_translation_diff_to_cutoff_freq_map());
    p.screen_gaze_diff_to_cutoff_freq_map =
        _curve_map(w.has_screen_gaze_diff_to_cutoff_freq_map(), w.screen_gaze_diff_to_cutoff_freq_map());
    p.camera_position_linked_to_camera_view = w.camera_position_linked_to_camera_view();
    p.eyes_offset_in_hcs_x = w.eyes_offset_in_hcs_x();
    p.eyes_offset_in_hcs_y = w.eyes_offset_in_hcs_y();
    p.eyes_offset_in_hcs_z = w.eyes_offset_in_hcs_z();
    p.global_angles_offset_in_gcs_roll = w.global_angles_offset_in_gcs_roll();
    p.global_angles_offset_in_gcs_pitch = w.global_angles_offset_in_gcs_pitch();
    p.global_angles_offset_in_gcs_yaw = w.global_angles_offset_in_gcs_yaw();
    p.global_translation_offset_in_hcs_x = w.global_translation_offset_in_hcs_x();
    p.global_translation_offset_in_hcs_y = w.global_translation_offset_in_hcs_y();
    p.global_translation_offset_in_hcs_z = w.global_translation_offset_in_hcs_z();
    return p;
}

TrackingStateBlock default_tracking_state_block()
{
    TrackingStateBlock block;
    std::memset(&block, 0, sizeof block);
    _reset_block(block);
    return block;
}

// ---- runtime lifetime ----

std::mutex& APIImpl::singleton_mutex()
{
    return g_singleton_mutex;
}

std::shared_ptr<APIImpl> APIImpl::living()
{
    std::unique_lock held(g_singleton_mutex);
    return living_nolock(held);
}

std::shared_ptr<APIImpl> APIImpl::join_or_create(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry)
{
    std::unique_lock held(g_singleton_mutex);
    if (auto existing = living_nolock(held)) {
        existing->update_viewport_geometry(geometry);
        ++existing->_handles;
        return existing;
    }
    auto created = std::make_shared<APIImpl>(friendly_name, geometry);
    created->_handles = 1;
    g_singleton = created;
    return created;
}

std::shared_ptr<APIImpl> APIImpl::add_handle(const std::shared_ptr<APIImpl>& reference)
{
    std::lock_guard held(g_singleton_mutex);
    if (reference)
        ++reference->_handles;
    return reference;
}

void APIImpl::release(std::shared_ptr<APIImpl>& reference)
{
    // Given up under the lock; when it was the last, the runtime is destroyed here, after the lock is released,
    // so a listener that takes the lock cannot block the shutdown.
    std::shared_ptr<APIImpl> last;
    {
        std::unique_lock held(g_singleton_mutex);
        last = std::move(reference);
        if (last && !last->made_by_this_process()) {
            _inherited_runtimes().push_back(std::move(last));
            return;
        }
        if (last && --last->_handles == 0) {
            // No one finds it any more; a borrow already begun ends before this release lets go.
            if (g_singleton.lock() == last)
                g_singleton.reset();
            last->_borrows_ended.wait(held, [&] { return last->_borrows == 0; });
        }
    }
}

APIImpl::Borrowed::Borrowed()
{
    std::unique_lock held(g_singleton_mutex);
    _runtime = living_nolock(held);
    if (_runtime)
        ++_runtime->_borrows;
}

APIImpl::Borrowed::~Borrowed()
{
    if (!_runtime)
        return;
    std::lock_guard held(g_singleton_mutex);
    // Never the last reference: the last handle's release holds one until every borrow has ended.
    if (--_runtime->_borrows == 0)
        _runtime->_borrows_ended.notify_all();
    _runtime.reset();
}

std::shared_ptr<APIImpl> APIImpl::living_nolock(const std::unique_lock<std::mutex>&)
{
    // A forked child's copy of its parent's runtime has none of its threads: the child makes its own.
    auto living = g_singleton.lock();
    if (living && !living->made_by_this_process())
        return nullptr;
    return living;
}

bool APIImpl::made_by_this_process() const
{
    return _pid == g_process_id.load(std::memory_order_relaxed);
}

APIImpl::APIImpl(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry)
    : _filter_clock_origin(Clock::now()),
      _viewport_geometry(geometry),
      _latest_states(default_tracking_state_block()),
      _last_consumption_time(Clock::now() - std::chrono::milliseconds(400)),
      _update_arena_block(std::make_unique<char[]>(UPDATE_ARENA_BYTES))
{
    google::protobuf::ArenaOptions arena_options;
    arena_options.initial_block = _update_arena_block.get();
    arena_options.initial_block_size = UPDATE_ARENA_BYTES;
    _update_arena = std::make_unique<google::protobuf::Arena>(arena_options);
    if (friendly_name == nullptr)
        throw std::invalid_argument("Friendly name is missing");
    // Bounded: a game's fixed name buffer may lack its terminator, and no byte past the limit changes the answer.
    const size_t length = ::strnlen(friendly_name, MAX_FRIENDLY_NAME_BYTES + 1);
    if (length > MAX_FRIENDLY_NAME_BYTES)
        throw std::invalid_argument("Friendly name exceeds 200 bytes");
    if (!utf8::is_valid(friendly_name, friendly_name + length))
        throw std::invalid_argument("Friendly name is not a valid UTF-8 string");
    _friendly_name.assign(friendly_name, length);
    // Before the contract file, the context and the sockets take descriptors of their own.
    framework::standard_descriptors::occupy_closed();
    _pid = get_current_process_id();
    // Sent in a protobuf string, which both sides refuse in other bytes: a game below a folder named in Latin-1
    // would fail every handshake.
    _executable_full_path = utf8::replace_invalid(get_current_process_executable_path().string());
    _filter_state.reset();
    try_refresh_endpoints_from_contract();
    _zmq_context = std::make_shared<zmq::context_t>();
    _zmq_context->set(zmq::ctxopt::io_threads, 2);
    _zmq_context->set(zmq::ctxopt::max_sockets, 1023);
    _subscriber = std::make_unique<TrackingZMQSubscriber>(
        _zmq_context,
        [this](TrackingZMQSubscriber::Multipart& multipart) {
            return deserialize_zmq_subscriber_multipart_message(multipart);
        },
        [this](TrackingZMQSubscriber::Status status) { on_zmq_subscriber_status_change(status); },
        NO_DATA_TIMEOUT_MS);
    _request_thread = std::thread([this] { request_thread_loop(); });
}

APIImpl::~APIImpl()
{
    {
        std::lock_guard held(_listener_lock);
        _listeners.clear();
    }
    {
        std::lock_guard held(_queue_lock);
        _running.store(false);
    }
    _queue_cv.notify_all();
    if (_request_thread.joinable())
        _request_thread.join();
    _request_socket.reset();
    // The stream thread reads `_subscriber` in its status callback: stop it before the pointer is cleared.
    if (_subscriber)
        _subscriber->disconnect_zmq_subscriber();
    _subscriber.reset();
    if (_zmq_context)
        _zmq_context->close();
}

// ---- geometry, listeners, status ----

KZ_ORV_ViewportGeometry APIImpl::viewport_geometry() const
{
    std::lock_guard held(_geometry_lock);
    return _viewport_geometry;
}

void APIImpl::update_viewport_geometry(const KZ_ORV_ViewportGeometry& g)
{
    if (g.point_00_x == g.point_11_x && g.point_00_y == g.point_11_y)
        return;
    {
        std::lock_guard held(_geometry_lock);
        if (std::memcmp(&g, &_viewport_geometry, sizeof g) == 0)
            return;
        _viewport_geometry = g;
    }
    queue_request_type(ser::RequestType_UPDATE_VIEWPORT_GEOMETRY);
}

uint64_t APIImpl::start_receiving_tracking_data_on_listener(TrackingListener* listener)
{
    std::lock_guard held(_listener_lock);
    const uint64_t id = g_next_handle.fetch_add(1);
    _listeners[id] = listener;
    return id;
}

void APIImpl::stop_receiving_tracking_data_on_listener(uint64_t id)
{
    std::lock_guard held(_listener_lock);
    _listeners.erase(id);
}

TrackingDataReceptionStatus APIImpl::get_tracking_data_reception_status() const
{
    return static_cast<TrackingDataReceptionStatus>(_reception_status.load());
}

void APIImpl::_reset_latest_states_nolock(const std::unique_lock<std::mutex>&)
{
    _latest_timestamp = -1.0;
    _reset_block(_latest_states);
}

void APIImpl::try_update_and_propagate_tracking_status(bool attempting)
{
    // Under the listener lock, so two threads' changes reach listeners in the order they were made.
    std::lock_guard listeners_held(_listener_lock);
    const bool receiving = _subscriber && _subscriber->is_receiving_data();
    const int32_t status = receiving ? 1 : (attempting ? 2 : 0);
    if (status == _reception_status.load())
        return;
    if (status == 0) {
        {
            std::unique_lock held(_states_lock);
            _reset_latest_states_nolock(held);
        }
        // The sampled camera goes with them: else a game keeps the last pose under a running clock, and the next
        // stream glides on from it.
        std::lock_guard held(_filter_lock);
        _filter_state.reset();
        _filter_has_input = false;
    }
    _reception_status.store(status);
    for (const auto& [id, listener] : _listeners)
        listener->on_tracking_data_reception_status_changed(static_cast<TrackingDataReceptionStatus>(status));
}

void APIImpl::on_zmq_subscriber_status_change(TrackingZMQSubscriber::Status)
{
    try_update_and_propagate_tracking_status(false);
}

// ---- tracking stream ----

bool APIImpl::deserialize_zmq_subscriber_multipart_message(TrackingZMQSubscriber::Multipart& multipart)
{
    CollectedStates collected;
    bool skip_next = false;
    bool last_was_tracking = false;
    double last_timestamp = 0.0;
    for (zmq::message_t& part : multipart) {
        if (skip_next) {
            skip_next = false;
            continue;
        }
        _update_arena->Reset();
        ser::Update& update = *google::protobuf::Arena::CreateMessage<ser::Update>(_update_arena.get());
        if (!update.ParseFromArray(part.data(), static_cast<int>(part.size()))) {
            ORV_LOG_ERROR(CLIENT_LOGGER, "Failed to parse update message");
            return false;
        }
        last_was_tracking = false;
        switch (update.type()) {
        case ser::UpdateType_SIM_GAME_CAMERA_RECENTER_NOW: {
            std::lock_guard held(_filter_lock);
            _filter_state.recenter_on_next_filtering = true;
            break;
        }
        case ser::UpdateType_TRACKING:
            _fold_tracking_update(update.tracking_update(), collected);
            last_was_tracking = true;
            last_timestamp = update.tracking_update().timestamp();
            break;
        case ser::UpdateType_NEXT_MESSAGE_IS_CLIENT_SPECIFIC:
            skip_next = update.client().pid() != _pid;
            break;
        default:
            break;
        }
    }
    if (last_was_tracking)
        _assign_received_tracking_data_to_latest_states(last_timestamp, collected);
    return true;
}

void APIImpl::_fold_tracking_update(const ser::TrackingUpdate& update, CollectedStates& collected)
{
    if (update.people_size() == 0)
        return;
    const ser::TrackedUser& person = update.people(0);
    const double timestamp = update.timestamp();
    const TrackingStateBlock defaults = default_tracking_state_block();

    if (person.has_user_state()) {
        const ser::UserState& wire = person.user_state();
        KZ_ORV_UserState& out = collected.block.user_state;
        out = defaults.user_state;
        out.timestamp_in_seconds = wire.is_valid() ? timestamp : -1.0;
        if (wire.is_valid()) {
            const auto& m = wire.head_pose().transform().rotation();
            const float rotation[9] = {m.c_00(), m.c_01(), m.c_02(), m.c_10(), m.c_11(),
                                       m.c_12(), m.c_20(), m.c_21(), m.c_22()};
            std::memcpy(out.head_pose.rotation, rotation, sizeof rotation);
            const auto& t = wire.head_pose().transform().translation();
            out.head_pose.translation[0] = t.x();
            out.head_pose.translation[1] = t.y();
            out.head_pose.translation[2] = t.z();
            out.head_pose.confidence = map_tracking_confidence(wire.head_pose().confidence());
            out.head_pose.track_session_uid = wire.head_pose().track_session_uid();
            const ser::UnifiedScreenGaze& gaze = wire.unified_screen_gaze();
            out.unified_screen_gaze.x = gaze.x();
            out.unified_screen_gaze.y = gaze.y();
            out.unified_screen_gaze.unbounded_x = gaze.unbounded_x();
            out.unified_screen_gaze.unbounded_y = gaze.unbounded_y();
            const KZ_ORV_TrackingConfidence c = map_tracking_confidence(gaze.confidence());
            out.unified_screen_gaze.confidence = c;
            out.viewport_gaze.confidence = c;
            const KZ_ORV_ViewportGeometry g = viewport_geometry();
            // In 64 bits: a game's corners, or the gaze and a corner, may lie further apart than 32 bits hold.
            const double w = static_cast<double>(int64_t{g.point_11_x} - g.point_00_x) + 1.0;
            const double h = static_cast<double>(int64_t{g.point_11_y} - g.point_00_y) + 1.0;
            if (_is_rated_confidence(gaze.confidence()) && std::fabs(w) > 1.0 && std::fabs(h) > 1.0) {
                const double dx = static_cast<double>(int64_t{gaze.x()} - g.point_00_x);
                const double dy = static_cast<double>(int64_t{gaze.y()} - g.point_00_y);
                out.viewport_gaze.normalized_x = static_cast<float>(dx / w);
                out.viewport_gaze.normalized_y = static_cast<float>(dy / h);
            }
        }
        collected.user = true;
    }
    if (person.has_sim_game_camera()) {
        const ser::SimGameCameraInfo& wire = person.sim_game_camera();
        KZ_ORV_SimGameCameraState& out = collected.block.sim_game_camera_state;
        out = defaults.sim_game_camera_state;
        out.timestamp_in_seconds = wire.is_valid() ? timestamp : -1.0;
        if (wire.is_valid()) {
            _copy_transform(out.eye_tracking_pose_component, wire.eye_tracking_pose_component());
            _copy_transform(out.head_tracking_pose_component, wire.head_tracking_pose_component());
            _apply_sim_game_camera_info_to_local_filter(wire);
        }
        collected.sim = true;
    }
    if (person.has_game_immersive_hud()) {
        const ser::GameImmersiveHUDInfo& wire = person.game_immersive_hud();
        KZ_ORV_GameImmersiveHUDState& out = collected.block.game_immersive_hud_state;
        out = defaults.game_immersive_hud_state;
        out.timestamp_in_seconds = wire.is_valid() ? timestamp : -1.0;
        if (wire.is_valid()) {
            out.looking_at_viewport_top_left = wire.looking_at_viewport_top_left();
            out.looking_at_viewport_top_middle = wire.looking_at_viewport_top_middle();
            out.looking_at_viewport_top_right = wire.looking_at_viewport_top_right();
            out.looking_at_viewport_center_left = wire.looking_at_viewport_center_left();
            out.looking_at_viewport_center_right = wire.looking_at_viewport_center_right();
            out.looking_at_viewport_bottom_left = wire.looking_at_viewport_bottom_left();
            out.looking_at_viewport_bottom_middle = wire.looking_at_viewport_bottom_middle();
            out.looking_at_viewport_bottom_right = wire.looking_at_viewport_bottom_right();
        }
        collected.hud = true;
    }
    if (person.has_foveated_rendering()) {
        const ser::FoveatedRenderingInfo& wire = person.foveated_rendering();
        KZ_ORV_FoveatedRenderingState& out = collected.block.foveated_rendering_state;
        out = defaults.foveated_rendering_state;
        out.timestamp_in_seconds = wire.is_valid() ? timestamp : -1.0;
        if (wire.is_valid()) {
            out.normalized_foveation_center_x = wire.normalized_foveation_center_x();
            out.normalized_foveation_center_y = wire.normalized_foveation_center_y();
            out.normalized_radius_level_1 = wire.normalized_radius_level_1();
            out.normalized_radius_level_2 = wire.normalized_radius_level_2();
            out.normalized_radius_level_3 = wire.normalized_radius_level_3();
            out.normalized_radius_level_4 = wire.normalized_radius_level_4();
        }
        collected.fov = true;
    }
}

double APIImpl::_filter_seconds() const
{
    return std::chrono::duration<double>(Clock::now() - _filter_clock_origin).count();
}

void APIImpl::_apply_sim_game_camera_info_to_local_filter(const ser::SimGameCameraInfo& info)
{
    std::lock_guard held(_filter_lock);
    if (info.has_params_container()) {
        const auto& container = info.params_container();
        const uint32_t hash = container.fingerprint().hash();
        const uint32_t generation = container.fingerprint().generation();
        if (container.has_params()) {
            if (!_params_received || generation > _params_generation) {
                _filter.set_params(protobuf_to_sim_game_camera_params(container.params()));
                _params_hash = hash;
                _params_generation = generation;
                _params_received = true;
                _params_request_pending = false;
            }
        } else {
            const bool current = _params_received && (hash == _params_hash || generation <= _params_generation);
            if (!current && !_params_request_pending) {
                _params_request_pending = true;
                if (!queue_request_type(ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS))
                    _params_request_pending = false;   // no session: ask again with a later frame
            }
        }
    }
    if (info.recenter_held() != _recenter_held) {
        _filter.set_recentering(info.recenter_held());
        _recenter_held = info.recenter_held();
    }
    if (info.has_input() && _params_received) {
        const auto& in = info.input();
        const auto input = SimGameCameraMapAndFilter::Input::from_freetrack_ordered_head_rotation_angles(
            {in.freetrack_ordered_head_rotation_roll_in_radians(), in.freetrack_ordered_head_rotation_pitch_in_radians(),
             in.freetrack_ordered_head_rotation_yaw_in_radians()},
            {in.head_translation_x_in_meters(), in.head_translation_y_in_meters(), in.head_translation_z_in_meters()},
            {in.screen_gaze_pitch_input(), in.screen_gaze_yaw_input()}, _filter_seconds());
        _filter.update(input, _filter_state);
        _filter_has_input = true;
    }
}

void APIImpl::_assign_received_tracking_data_to_latest_states(double timestamp, const CollectedStates& collected)
{
    {
        std::unique_lock held(_states_lock);
        _latest_timestamp = timestamp;
        if (collected.user || collected.sim || collected.hud || collected.fov) {
            if (collected.user)
                _latest_states.user_state = collected.block.user_state;
            if (collected.sim)
                _latest_states.sim_game_camera_state = collected.block.sim_game_camera_state;
            if (collected.hud)
                _latest_states.game_immersive_hud_state = collected.block.game_immersive_hud_state;
            if (collected.fov)
                _latest_states.foveated_rendering_state = collected.block.foveated_rendering_state;
            // A state from before the times went back is as far behind as an older one.
            auto stale = [timestamp](double t) { return t != -1.0 && std::abs(timestamp - t) > STALE_STATE_SEC; };
            if (stale(_latest_states.user_state.timestamp_in_seconds))
                _reset_user_state(_latest_states.user_state);
            if (stale(_latest_states.sim_game_camera_state.timestamp_in_seconds))
                _reset_record(_latest_states.sim_game_camera_state);
            if (stale(_latest_states.game_immersive_hud_state.timestamp_in_seconds))
                _reset_record(_latest_states.game_immersive_hud_state);
            if (stale(_latest_states.foveated_rendering_state.timestamp_in_seconds))
                _reset_record(_latest_states.foveated_rendering_state);
        }
    }
    _new_state_cv.notify_all();

    std::lock_guard listeners_held(_listener_lock);
    if (_listeners.empty())
        return;
    TrackingStateSet set;
    double latest = 0.0;
    {
        std::lock_guard held(_states_lock);
        set.block() = _latest_states;
        latest = _latest_timestamp;
        _last_consumption_time = Clock::now();
    }
    for (const auto& [id, listener] : _listeners)
        listener->on_tracking_state_set_update(set, latest);
}

// ---- callers' reads ----

TrackingStateSet APIImpl::get_latest_tracking_state_set()
{
    TrackingStateSet set;
    std::lock_guard held(_states_lock);
    set.block() = _latest_states;
    _last_consumption_time = Clock::now();
    return set;
}

bool APIImpl::wait_for_new_tracking_state_set(double& last_timestamp, uint32_t timeout_ms)
{
    std::unique_lock held(_states_lock);
    auto is_new = [&] { return _latest_timestamp != -1.0 && _latest_timestamp != last_timestamp; };
    if (timeout_ms > 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!is_new() && Clock::now() < deadline)
            _new_state_cv.wait_until(held, deadline);
    }
    if (!is_new())
        return false;
    last_timestamp = _latest_timestamp;
    return true;
}

bool APIImpl::recenter_sim_game_camera_start()
{
    if (get_tracking_data_reception_status() != TrackingDataReceptionStatus::RECEIVING_TRACKING_DATA)
        return false;
    return queue_request_type(ser::RequestType_START_RECENTER_SIM_GAME_CAMERA);
}

bool APIImpl::recenter_sim_game_camera_end()
{
    return queue_request_type(ser::RequestType_END_RECENTER_SIM_GAME_CAMERA);
}

KZ_ORV_SimGameCameraState APIImpl::sample_smooth_sim_game_camera_state()
{
    KZ_ORV_SimGameCameraState out;
    sample_smooth_sim_game_camera_state_into(out);
    return out;
}

void APIImpl::sample_smooth_sim_game_camera_state_into(KZ_ORV_SimGameCameraState& out)
{
    std::lock_guard held(_filter_lock);
    if (!_params_received || !_filter_has_input) {
        out = default_tracking_state_block().sim_game_camera_state;
        return;
    }
    const double t = _filter_seconds();
    _filter.compute_smooth_sim_game_camera_state(_filter_state, t);
    out = _filter_state.last_filtered_sim_game_camera_state;
    out.timestamp_in_seconds = t;
}

KZ_ORV_SimCameraTransform3D APIImpl::compute_smooth_sim_game_camera_transform_parameters(
    const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight) const
{
    return _filter.compute_sim_game_camera_transform_parameters(state, eye_tracking_weight, head_tracking_weight);
}

// ---- TrackingStateSet and API ----

TrackingStateSet::TrackingStateSet() : _block(std::make_unique<TrackingStateBlock>())
{
    std::memset(_block.get(), 0, sizeof(TrackingStateBlock));
}

TrackingStateSet::TrackingStateSet(TrackingStateSet&& other) : TrackingStateSet()
{
    std::swap(_block, other._block);
}

TrackingStateSet& TrackingStateSet::operator=(TrackingStateSet&& other)
{
    std::swap(_block, other._block);
    return *this;
}

TrackingStateSet::~TrackingStateSet() = default;

API::API(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry)
    : _impl(std::make_unique<std::shared_ptr<APIImpl>>(APIImpl::join_or_create(friendly_name, geometry)))
{
}

API::~API()
{
    if (_impl)
        APIImpl::release(*_impl);
}

API::API(API&& other) : _impl(std::make_unique<std::shared_ptr<APIImpl>>(APIImpl::add_handle(*other._impl)))
{
}

API& API::operator=(API&& other)
{
    if (this == &other)
        return *this;
    std::shared_ptr<APIImpl> previous = std::move(*_impl);
    *_impl = APIImpl::add_handle(*other._impl);
    APIImpl::release(previous);
    return *this;
}

void API::update_viewport_geometry(const KZ_ORV_ViewportGeometry& geometry)
{
    impl().update_viewport_geometry(geometry);
}

uint64_t API::start_receiving_tracking_data_on_listener(TrackingListener* listener)
{
    return impl().start_receiving_tracking_data_on_listener(listener);
}

void API::stop_receiving_tracking_data_on_listener(uint64_t id)
{
    impl().stop_receiving_tracking_data_on_listener(id);
}

void API::attempt_starting_the_orvel_eye_tracker()
{
    impl().attempt_starting_the_orvel_eye_tracker();
}

bool API::wait_for_new_tracking_state_set(double& last_timestamp, uint32_t timeout_ms)
{
    return impl().wait_for_new_tracking_state_set(last_timestamp, timeout_ms);
}

TrackingDataReceptionStatus API::get_tracking_data_reception_status() const
{
    return impl().get_tracking_data_reception_status();
}

bool API::recenter_sim_game_camera_start()
{
    return impl().recenter_sim_game_camera_start();
}

bool API::recenter_sim_game_camera_end()
{
    return impl().recenter_sim_game_camera_end();
}

KZ_ORV_SimGameCameraState API::sample_smooth_sim_game_camera_state() const
{
    return impl().sample_smooth_sim_game_camera_state();
}

void API::sample_smooth_sim_game_camera_state_into(KZ_ORV_SimGameCameraState& out) const
{
    impl().sample_smooth_sim_game_camera_state_into(out);
}

KZ_ORV_SimCameraTransform3D API::compute_smooth_sim_game_camera_transform_parameters(
    const KZ_ORV_SimGameCameraState& state, float eye_tracking_weight, float head_tracking_weight) const
{
    return impl().compute_smooth_sim_game_camera_transform_parameters(state, eye_tracking_weight, head_tracking_weight);
}

KZ_ORV_SimCameraTransform3D API::compute_sim_game_camera_transform_parameters(const KZ_ORV_SimGameCameraState& state,
                                                                              float eye_tracking_weight,
                                                                              float head_tracking_weight)
{
    if (APIImpl::Borrowed runtime; runtime)
        return runtime->compute_smooth_sim_game_camera_transform_parameters(state, eye_tracking_weight,
                                                                            head_tracking_weight);
    const float e = eye_tracking_weight > 0.0f ? eye_tracking_weight : 0.0f;
    const float h = head_tracking_weight > 0.0f ? head_tracking_weight : 0.0f;
    const auto& a = state.eye_tracking_pose_component;
    const auto& b = state.head_tracking_pose_component;
    return {e * a.roll_in_radians + h * b.roll_in_radians, e * a.pitch_in_radians + h * b.pitch_in_radians,
            e * a.yaw_in_radians + h * b.yaw_in_radians,   e * a.x_in_meters + h * b.x_in_meters,
            e * a.y_in_meters + h * b.y_in_meters,         e * a.z_in_meters + h * b.z_in_meters};
}

TrackingStateSet API::get_latest_tracking_state_set() const
{
    return impl().get_latest_tracking_state_set();
}

}   // namespace corvane::orvel_eye_tracker
