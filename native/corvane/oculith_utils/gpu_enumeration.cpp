#include "corvane/oculith_utils/gpu_enumeration.h"

#include <mutex>
#include <stdexcept>

namespace corvane::oculith_utils {

namespace {

struct StandInState
{
    std::mutex lock;   // guards everything below
    std::vector<CoreProcessingGpuInfo> gpus;
    int failures_left = 0;
    int calls = 0;
};

StandInState& _state()
{
    static StandInState state;
    return state;
}

}   // namespace

std::vector<CoreProcessingGpuInfo> enumerate_core_processing_compatible_gpu_infos()
{
    StandInState& state = _state();
    std::lock_guard held(state.lock);
    ++state.calls;
    if (state.failures_left > 0) {
        --state.failures_left;
        throw std::runtime_error("GPU enumeration failed");
    }
    return state.gpus;
}

namespace stand_in {

void set_gpu_infos(std::vector<CoreProcessingGpuInfo> gpus)
{
    StandInState& state = _state();
    std::lock_guard held(state.lock);
    state.gpus = std::move(gpus);
}

void fail_next_enumerations(int count)
{
    StandInState& state = _state();
    std::lock_guard held(state.lock);
    state.failures_left = count;
}

int enumeration_count()
{
    StandInState& state = _state();
    std::lock_guard held(state.lock);
    return state.calls;
}

void reset()
{
    StandInState& state = _state();
    std::lock_guard held(state.lock);
    state.gpus.clear();
    state.failures_left = 0;
    state.calls = 0;
}

}   // namespace stand_in

}   // namespace corvane::oculith_utils
