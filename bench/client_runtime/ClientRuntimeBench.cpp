// Budgets of the client runtime, as ratios against the work it wraps, measured in the same run.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "client_runtime/api/orvel_eye_tracker_api_impl.h"
#include "client_runtime/api/orvel_eye_tracker_client_implementation.h"
#include "bench/support/BenchTiming.h"
#include "tests/client_runtime/support/WireBuilders.h"

namespace {

thread_local bool g_counting = false;   // only the measuring thread counts
std::atomic<size_t> g_allocations{0};
std::atomic<size_t> g_last_size{0};

}   // namespace

// Counts allocations while a measurement asks for it; everything else goes to the usual allocator.
// GCC pairs the inlined replacement new with free() and warns; the pair is ours and consistent.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (g_counting) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        g_last_size.store(size, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace corvane::orvel_eye_tracker;
namespace ser = corvane::serialization;
namespace wire = orvel_test::wire;
using orvel_bench::ns_per_call;

// One recorded frame: one person with all four states, the camera parameters by fingerprint only.
ser::Update recorded_frame(bool with_params)
{
    ser::Update update = wire::tracking(12.5);
    wire::add_valid_user(update, 640, 360);
    wire::add_sim_camera(update, with_params, 0xEB50A7E8u, 1, 0.3f);
    auto* person = update.mutable_tracking_update()->mutable_people(0);
    person->mutable_game_immersive_hud()->set_is_valid(true);
    person->mutable_game_immersive_hud()->set_looking_at_viewport_top_left(0.5f);
    person->mutable_foveated_rendering()->set_is_valid(true);
    person->mutable_foveated_rendering()->set_normalized_radius_level_1(0.1f);
    return update;
}

struct QuietRuntime {
    QuietRuntime() { setenv("ORV_COMMS_FILE", "/nonexistent/orv_comms.json", 1); }
    std::unique_ptr<API> api = std::make_unique<API>("bench", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079});
    bool feed(const ser::Update& update)
    {
        auto message = wire::multipart({update.SerializeAsString()});
        return api->impl().deserialize_zmq_subscriber_multipart_message(message);
    }
};

void BM_Slot19AgainstFilter(benchmark::State& state)
{
    QuietRuntime runtime;
    runtime.feed(recorded_frame(true));
    KZ_ORV_RuntimeExports table{};
    fill_runtime_exports(1, sizeof table, &table);
    RuntimeAPIWrapper* handle = nullptr;
    table.runtime_api_create("bench", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079}, reinterpret_cast<void**>(&handle));

    SimGameCameraMapAndFilter filter;
    SimGameCameraMapAndFilter::State own;
    filter.update(SimGameCameraMapAndFilter::Input::from_freetrack_ordered_head_rotation_angles({0.3f, 0, 0}, {0, 0, 0},
                                                                                                {0, 0}, 1.0),
                  own);
    KZ_ORV_SimGameCameraState out{};
    double t = 1.0;
    double slot_ns = 0;
    double filter_ns = 0;
    for (auto _ : state) {
        slot_ns += ns_per_call([&] { table.runtime_api_sample_and_fill_smooth_sim_game_camera_state(handle, &out); }, 1000);
        filter_ns += ns_per_call([&] { filter.compute_smooth_sim_game_camera_state(own, t += 1e-3); }, 1000);
        benchmark::DoNotOptimize(out);
    }
    state.counters["slot19_ns"] = slot_ns / state.iterations();
    state.counters["filter_ns"] = filter_ns / state.iterations();
    state.counters["ratio"] = slot_ns / filter_ns;
    if (slot_ns / filter_ns > 2.0 || slot_ns / state.iterations() > 2000.0) {
        std::fprintf(stderr, "slot 19: %.1f ns, filter: %.1f ns\n", slot_ns / state.iterations(),
                     filter_ns / state.iterations());
        state.SkipWithError("slot 19 over budget: more than 2x the filter or 2 us");
    }
    table.runtime_api_destroy(handle);
}
BENCHMARK(BM_Slot19AgainstFilter)->Iterations(200);

void BM_Slot16AgainstFilterTransform(benchmark::State& state)
{
    QuietRuntime runtime;
    runtime.feed(recorded_frame(true));
    KZ_ORV_RuntimeExports table{};
    fill_runtime_exports(1, sizeof table, &table);
    void* handle = nullptr;
    table.runtime_api_create("bench", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079}, &handle);
    SimGameCameraMapAndFilter filter;
    const KZ_ORV_SimGameCameraState pose{1, 1.0, {0.1f, 0.2f, 0.3f, 0, 0, 0}, {0.3f, 0.2f, 0.1f, 0.01f, 0.02f, 0.03f}, {}};
    KZ_ORV_SimCameraTransform3D out{};
    double slot_ns = 0;
    double filter_ns = 0;
    for (auto _ : state) {
        slot_ns += ns_per_call(
            [&] { out = table.runtime_api_compute_smooth_sim_game_camera_transform_parameters(handle, &pose, 0.5f, 1.0f); },
            1000);
        filter_ns += ns_per_call([&] { out = filter.compute_sim_game_camera_transform_parameters(pose, 0.5f, 1.0f); }, 1000);
        benchmark::DoNotOptimize(out);
    }
    state.counters["slot16_ns"] = slot_ns / state.iterations();
    state.counters["filter_ns"] = filter_ns / state.iterations();
    state.counters["ratio"] = slot_ns / filter_ns;
    if (slot_ns / filter_ns > 2.0 || slot_ns / state.iterations() > 2000.0) {
        std::fprintf(stderr, "slot 16: %.1f ns, filter: %.1f ns\n", slot_ns / state.iterations(),
                     filter_ns / state.iterations());
        state.SkipWithError("slot 16 over budget: more than 2x the filter or 2 us");
    }
    table.runtime_api_destroy(handle);
}
BENCHMARK(BM_Slot16AgainstFilterTransform)->Iterations(200);

struct CountingListener : TrackingListener {
    void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus) override {}
    void on_tracking_state_set_update(const TrackingStateSet& set, double) override { benchmark::DoNotOptimize(&set); }
};

void BM_MessageHandlingAgainstParse(benchmark::State& state)
{
    QuietRuntime runtime;
    const std::string bytes = recorded_frame(false).SerializeAsString();
    std::vector<zmq::message_t> message;
    message.emplace_back(bytes.data(), bytes.size());
    ser::Update reused;
    for (int i = 0; i < 100; ++i) {   // warm-up: the reused messages reach their shape
        runtime.api->impl().deserialize_zmq_subscriber_multipart_message(message);
        reused.ParseFromString(bytes);
    }
    double handle_ns = 0;
    double parse_ns = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        g_allocations = 0;
        g_counting = true;
        handle_ns += ns_per_call([&] { runtime.api->impl().deserialize_zmq_subscriber_multipart_message(message); }, 200);
        g_counting = false;
        allocations += g_allocations.load();
        parse_ns += ns_per_call([&] { reused.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())); }, 200);
    }
    state.counters["handle_ns"] = handle_ns / state.iterations();
    state.counters["parse_ns"] = parse_ns / state.iterations();
    state.counters["ratio"] = handle_ns / parse_ns;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["last_allocation_bytes"] = static_cast<double>(g_last_size.load());
    if (allocations != 0) {
        std::fprintf(stderr, "allocations %zu, last of %zu bytes\n", allocations, g_last_size.load());
        state.SkipWithError("message handling allocated after warm-up");
    }
    else if (handle_ns / parse_ns > 3.0)
        state.SkipWithError("message handling over budget: more than 3x parsing");

    // With one listener: exactly one allocation, the 2576-byte state set.
    CountingListener listener;
    const uint64_t id = runtime.api->start_receiving_tracking_data_on_listener(&listener);
    runtime.api->impl().deserialize_zmq_subscriber_multipart_message(message);
    g_allocations = 0;
    g_counting = true;
    runtime.api->impl().deserialize_zmq_subscriber_multipart_message(message);
    g_counting = false;
    state.counters["listener_allocations"] = static_cast<double>(g_allocations.load());
    state.counters["listener_allocation_bytes"] = static_cast<double>(g_last_size.load());
    if (g_allocations.load() != 1 || g_last_size.load() != KZ_ORV_STATE_SET_SIZE)
        state.SkipWithError("with a listener, expected exactly one 2576-byte allocation");
    runtime.api->stop_receiving_tracking_data_on_listener(id);
}
BENCHMARK(BM_MessageHandlingAgainstParse)->Iterations(200);

}   // namespace
