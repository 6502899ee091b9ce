// The library's only exported symbol; everything else is reached through the table it fills.
#include "client_runtime/api/orvel_eye_tracker_client_implementation.h"

extern "C" __attribute__((visibility("default"))) int32_t KZ_ORV_Runtime_GetExports(int32_t api_version,
                                                                                    uint32_t table_size, void* table)
{
    return corvane::orvel_eye_tracker::fill_runtime_exports(api_version, table_size, table);
}
