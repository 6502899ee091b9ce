// The game client of tracking_road_bench: loads the client runtime library as a game does, in a process that
// holds no copy of the wire schema (the library's would clash with one). Descriptor 3 is the bench's go pipe: a
// byte connects, its end disconnects; descriptor 4 the report: "r" at the first frame, then at the end one line
// per frame received, its timestamp and the CLOCK_MONOTONIC time of the callback in nanoseconds.
//   tracking_road_client LIBRARY
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"

namespace {

constexpr int GO_FD = 3;
constexpr int REPORT_FD = 4;

struct Received {
    double timestamp;
    std::int64_t ns;
};

std::vector<Received> g_received;
std::atomic<bool> g_told_first{false};

std::int64_t _now_ns()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void _on_status(int32_t, void*) {}

void _on_data(const void*, double timestamp, void*)   // the library's receiving thread
{
    if (g_received.size() < g_received.capacity())
        g_received.push_back({timestamp, _now_ns()});
    if (!g_told_first.exchange(true))
        (void)!::write(REPORT_FD, "r", 1);
}

}   // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    char byte = 0;
    if (::read(GO_FD, &byte, 1) != 1)
        return 1;
    void* module = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    const auto get_exports = module == nullptr ? nullptr
                                               : reinterpret_cast<KZ_ORV_Runtime_GetExports_Fn>(
                                                     ::dlsym(module, "KZ_ORV_Runtime_GetExports"));
    KZ_ORV_RuntimeExports table{};
    void* handle = nullptr;
    if (get_exports == nullptr || get_exports(KZ_ORV_EXPORTS_API_VERSION, sizeof table, &table) != 0
        || table.runtime_api_create("tracking road bench", KZ_ORV_ViewportGeometry{0, 0, 1919, 1079}, &handle) != 0) {
        std::fprintf(stderr, "tracking_road_client: the client runtime did not start\n");
        return 1;
    }
    g_received.reserve(1u << 16);
    void* listener = nullptr;
    table.runtime_api_register_tracking_callbacks(handle, _on_status, _on_data, nullptr, &listener);
    while (::read(GO_FD, &byte, 1) > 0) {
    }
    table.runtime_api_unregister_tracking_callbacks(handle, listener);
    table.runtime_api_destroy(handle);
    std::string lines;
    char line[64];
    for (const Received& r : g_received) {
        std::snprintf(line, sizeof line, "%.6f %lld\n", r.timestamp, static_cast<long long>(r.ns));
        lines += line;
    }
    for (std::size_t sent = 0; sent < lines.size();) {
        const ssize_t n = ::write(REPORT_FD, lines.data() + sent, lines.size() - sent);
        if (n <= 0)
            return 1;
        sent += static_cast<std::size_t>(n);
    }
    return 0;
}
