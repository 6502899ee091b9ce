#pragma once
#include <cstdint>

#include "client_runtime/api/orvel_eye_tracker_api.h"
#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"

// The C layer over API: the handle, the listener that forwards to C callbacks and the table of entries.
// No exception leaves an entry.
namespace corvane::orvel_eye_tracker {

// The opaque handle of the table: owns exactly one API.
struct RuntimeAPIWrapper {
    RuntimeAPIWrapper(const char* friendly_name, const KZ_ORV_ViewportGeometry& geometry) : api(friendly_name, geometry)
    {
    }
    API api;
};

class RuntimeTrackingListener : public TrackingListener
{
public:
    RuntimeTrackingListener(KZ_ORV_TrackingStatusCallback on_status, KZ_ORV_TrackingDataCallback on_data, void* user)
        : _on_status(on_status), _on_data(on_data), _user(user)
    {
    }

    void on_tracking_data_reception_status_changed(TrackingDataReceptionStatus status) override;
    void on_tracking_state_set_update(const TrackingStateSet& set, double timestamp) override;

    uint64_t id = 0;

private:
    KZ_ORV_TrackingStatusCallback _on_status;
    KZ_ORV_TrackingDataCallback _on_data;
    void* _user;
    TrackingStateSet _buffer;   // handed to the data callback, reused for every update
};

// Fills a caller's table: 1 (and nothing written) for a bad version, a short buffer or a null table.
int32_t fill_runtime_exports(int32_t api_version, uint32_t table_size, void* table);

}   // namespace corvane::orvel_eye_tracker
