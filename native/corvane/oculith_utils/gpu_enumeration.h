#pragma once
#include <string>
#include <vector>

// GPUs on which the engine's processing can run. This machine has none: the list is empty unless a test sets it.
namespace corvane::oculith_utils {

struct CoreProcessingGpuInfo
{
    std::string guid;   // stable across runs; never "" or "CPU"
    bool is_known_integrated = false;
    int core_processing_device_index = 0;

    bool operator==(const CoreProcessingGpuInfo&) const = default;
};

// Throws std::runtime_error when the enumeration fails. Any thread.
std::vector<CoreProcessingGpuInfo> enumerate_core_processing_compatible_gpu_infos();

// Controls of the stand-in, for tests.
namespace stand_in {

void set_gpu_infos(std::vector<CoreProcessingGpuInfo> gpus);
void fail_next_enumerations(int count);   // the next `count` calls throw
int enumeration_count();                  // calls since the last reset
void reset();                             // empty list, no failures, count 0

}   // namespace stand_in

}   // namespace corvane::oculith_utils
