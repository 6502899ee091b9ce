/* Public C interface of the Orvel eye tracker client runtime library.
 * A game loads the library, looks up KZ_ORV_Runtime_GetExports and does everything else through the table.
 * Every record is plain data, little-endian, naturally aligned; reserved bytes are zero in what the library
 * produces. The table only ever grows at its end. */
#ifndef ORVEL_EYE_TRACKER_CLIENT_RUNTIME_H
#define ORVEL_EYE_TRACKER_CLIENT_RUNTIME_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#include <atomic>
typedef std::atomic<int32_t> KZ_ORV_AtomicInt32;
#define KZ_ORV_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#include <stdatomic.h>
#include <stdbool.h>
typedef _Atomic int32_t KZ_ORV_AtomicInt32;
#define KZ_ORV_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#define KZ_ORV_EXPORTS_API_VERSION 1
#define KZ_ORV_EXPORTS_TABLE_SIZE 176
#define KZ_ORV_EXPORTS_MIN_TABLE_SIZE 168
#define KZ_ORV_STATE_SET_SIZE 2576

typedef int32_t KZ_ORV_TrackingConfidence;
enum {
    KZ_ORV_TRACKING_CONFIDENCE_LOST_TRACKING = 0,
    KZ_ORV_TRACKING_CONFIDENCE_LOW = 1,
    KZ_ORV_TRACKING_CONFIDENCE_MEDIUM = 2,
    KZ_ORV_TRACKING_CONFIDENCE_HIGH = 3
};

typedef int32_t KZ_ORV_TrackingDataReceptionStatus;
enum {
    KZ_ORV_NOT_RECEIVING_TRACKING_DATA = 0,
    KZ_ORV_RECEIVING_TRACKING_DATA = 1,
    KZ_ORV_ATTEMPTING_TRACKING_START = 2
};

typedef struct KZ_ORV_ViewportGeometry {
    int32_t point_00_x;
    int32_t point_00_y;
    int32_t point_11_x;   /* inclusive */
    int32_t point_11_y;   /* inclusive */
} KZ_ORV_ViewportGeometry;

typedef struct KZ_ORV_SimCameraTransform3D {
    float roll_in_radians;
    float pitch_in_radians;
    float yaw_in_radians;
    float x_in_meters;
    float y_in_meters;
    float z_in_meters;
} KZ_ORV_SimCameraTransform3D;

typedef struct KZ_ORV_HeadPose {
    KZ_ORV_TrackingConfidence confidence;
    float rotation[9];   /* c_00, c_01, c_02, c_10, c_11, c_12, c_20, c_21, c_22 */
    float translation[3];
    uint8_t reserved_0[4];
    uint64_t track_session_uid;
} KZ_ORV_HeadPose;

typedef struct KZ_ORV_UnifiedScreenGaze {
    KZ_ORV_TrackingConfidence confidence;
    uint8_t reserved_0[4];
    int32_t x;
    int32_t y;
    int32_t unbounded_x;
    int32_t unbounded_y;
} KZ_ORV_UnifiedScreenGaze;

typedef struct KZ_ORV_ViewportGaze {
    KZ_ORV_TrackingConfidence confidence;
    uint8_t reserved_0[4];
    float normalized_x;
    float normalized_y;
} KZ_ORV_ViewportGaze;

typedef struct KZ_ORV_UserState {
    uint64_t struct_version;
    double timestamp_in_seconds;   /* -1.0: no data */
    KZ_ORV_HeadPose head_pose;
    KZ_ORV_UnifiedScreenGaze unified_screen_gaze;
    KZ_ORV_ViewportGaze viewport_gaze;
    uint8_t reserved[128];
} KZ_ORV_UserState;

typedef struct KZ_ORV_SimGameCameraState {
    uint64_t struct_version;
    double timestamp_in_seconds;
    KZ_ORV_SimCameraTransform3D eye_tracking_pose_component;
    KZ_ORV_SimCameraTransform3D head_tracking_pose_component;
    uint8_t reserved[1024];
} KZ_ORV_SimGameCameraState;

typedef struct KZ_ORV_GameImmersiveHUDState {
    uint64_t struct_version;
    double timestamp_in_seconds;
    float looking_at_viewport_top_left;
    float looking_at_viewport_top_middle;
    float looking_at_viewport_top_right;
    float looking_at_viewport_center_left;
    float looking_at_viewport_center_right;
    float looking_at_viewport_bottom_left;
    float looking_at_viewport_bottom_middle;
    float looking_at_viewport_bottom_right;
    uint8_t reserved[128];
} KZ_ORV_GameImmersiveHUDState;

typedef struct KZ_ORV_FoveatedRenderingState {
    uint64_t struct_version;
    double timestamp_in_seconds;
    float normalized_foveation_center_x;
    float normalized_foveation_center_y;
    float normalized_radius_level_1;
    float normalized_radius_level_2;
    float normalized_radius_level_3;
    float normalized_radius_level_4;
    uint8_t reserved[1024];
} KZ_ORV_FoveatedRenderingState;

/* Offsets of the four states inside a state-set block. */
#define KZ_ORV_STATE_SET_USER_STATE_OFFSET 0
#define KZ_ORV_STATE_SET_SIM_GAME_CAMERA_STATE_OFFSET 248
#define KZ_ORV_STATE_SET_GAME_IMMERSIVE_HUD_STATE_OFFSET 1336
#define KZ_ORV_STATE_SET_FOVEATED_RENDERING_STATE_OFFSET 1512

/* The callbacks run one at a time on the library's own threads, under its listener lock. From inside one, do not
 * register or unregister callbacks or destroy the last handle, and do not wait for a lock that a thread of the game
 * may hold while it unregisters: each of these waits for the callback that waits for it. */
typedef void (*KZ_ORV_TrackingStatusCallback)(int32_t status, void* user);
typedef void (*KZ_ORV_TrackingDataCallback)(const void* state_set, double timestamp, void* user);

typedef struct KZ_ORV_RuntimeExports {
    uint32_t version;
    uint32_t size;
    int32_t (*runtime_api_create)(const char* friendly_name, KZ_ORV_ViewportGeometry geometry, void** out_handle);
    void (*runtime_api_destroy)(void* handle);
    void (*runtime_api_update_viewport_geometry)(void* handle, KZ_ORV_ViewportGeometry geometry);
    void (*runtime_api_attempt_starting_the_orvel_eye_tracker)(void* handle);
    bool (*runtime_api_wait_for_new_tracking_state_set)(void* handle, double* last_timestamp, uint32_t timeout_ms);
    int32_t (*runtime_api_get_tracking_data_reception_status)(void* handle);
    int32_t (*runtime_api_create_and_fill_latest_tracking_state_set)(void* handle, void** out_block);
    void (*runtime_tracking_state_set_destroy)(void* block);
    int32_t (*runtime_tracking_state_set_copy_user_state)(const void* block, KZ_ORV_UserState* out);
    int32_t (*runtime_tracking_state_set_copy_sim_game_camera_state)(const void* block, KZ_ORV_SimGameCameraState* out);
    int32_t (*runtime_tracking_state_set_copy_game_immersive_hud_state)(const void* block,
                                                                        KZ_ORV_GameImmersiveHUDState* out);
    int32_t (*runtime_tracking_state_set_copy_foveated_rendering_state)(const void* block,
                                                                        KZ_ORV_FoveatedRenderingState* out);
    int32_t (*runtime_api_register_tracking_callbacks)(void* handle, KZ_ORV_TrackingStatusCallback on_status,
                                                       KZ_ORV_TrackingDataCallback on_data, void* user,
                                                       void** out_listener);
    void (*runtime_api_unregister_tracking_callbacks)(void* handle, void* listener);
    KZ_ORV_SimCameraTransform3D (*runtime_api_compute_sim_game_camera_transform_parameters)(
        const KZ_ORV_SimGameCameraState* state, float eye_tracking_weight, float head_tracking_weight);
    KZ_ORV_SimCameraTransform3D (*runtime_api_compute_smooth_sim_game_camera_transform_parameters)(
        void* handle, const KZ_ORV_SimGameCameraState* state, float eye_tracking_weight, float head_tracking_weight);
    bool (*runtime_api_recenter_sim_game_camera_start)(void* handle);
    void (*runtime_api_recenter_sim_game_camera_end)(void* handle);
    int32_t (*runtime_api_sample_and_fill_smooth_sim_game_camera_state)(void* handle, KZ_ORV_SimGameCameraState* out);
    void (*register_freetrack_program_profile_id)(int32_t program_profile_id,
                                                  KZ_ORV_AtomicInt32* received_profile_id_out,
                                                  volatile uint64_t* table_out);
} KZ_ORV_RuntimeExports;

typedef int32_t (*KZ_ORV_Runtime_GetExports_Fn)(int32_t api_version, uint32_t table_size, void* table);

/* The library's only exported symbol. 0: table filled; 1: bad version, too small a buffer or null table. */
int32_t KZ_ORV_Runtime_GetExports(int32_t api_version, uint32_t table_size, void* table);

KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_ViewportGeometry) == 16, "viewport geometry size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_ViewportGeometry, point_11_y) == 12, "viewport geometry layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_SimCameraTransform3D) == 24, "camera transform size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_SimCameraTransform3D, z_in_meters) == 20, "camera transform layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_UserState) == 248, "user state size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, timestamp_in_seconds) == 8, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, head_pose.confidence) == 16, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, head_pose.rotation) == 20, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, head_pose.translation) == 56, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, head_pose.track_session_uid) == 72, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, unified_screen_gaze.confidence) == 80, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, unified_screen_gaze.x) == 88, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, unified_screen_gaze.y) == 92, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, unified_screen_gaze.unbounded_x) == 96, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, unified_screen_gaze.unbounded_y) == 100, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, viewport_gaze.confidence) == 104, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, viewport_gaze.normalized_x) == 112, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, viewport_gaze.normalized_y) == 116, "user state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_UserState, reserved) == 120, "user state layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_SimGameCameraState) == 1088, "sim-game camera state size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_SimGameCameraState, eye_tracking_pose_component) == 16, "camera state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_SimGameCameraState, head_tracking_pose_component) == 40, "camera state layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_SimGameCameraState, reserved) == 64, "camera state layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_GameImmersiveHUDState) == 176, "immersive HUD state size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_GameImmersiveHUDState, looking_at_viewport_top_left) == 16, "HUD layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_GameImmersiveHUDState, looking_at_viewport_bottom_right) == 44, "HUD layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_GameImmersiveHUDState, reserved) == 48, "HUD layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_FoveatedRenderingState) == 1064, "foveated rendering state size");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_FoveatedRenderingState, normalized_foveation_center_x) == 16, "foveated layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_FoveatedRenderingState, normalized_radius_level_4) == 36, "foveated layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_FoveatedRenderingState, reserved) == 40, "foveated layout");
KZ_ORV_STATIC_ASSERT(KZ_ORV_STATE_SET_SIM_GAME_CAMERA_STATE_OFFSET == sizeof(KZ_ORV_UserState), "block layout");
KZ_ORV_STATIC_ASSERT(KZ_ORV_STATE_SET_GAME_IMMERSIVE_HUD_STATE_OFFSET
                         == KZ_ORV_STATE_SET_SIM_GAME_CAMERA_STATE_OFFSET + sizeof(KZ_ORV_SimGameCameraState),
                     "block layout");
KZ_ORV_STATIC_ASSERT(KZ_ORV_STATE_SET_FOVEATED_RENDERING_STATE_OFFSET
                         == KZ_ORV_STATE_SET_GAME_IMMERSIVE_HUD_STATE_OFFSET + sizeof(KZ_ORV_GameImmersiveHUDState),
                     "block layout");
KZ_ORV_STATIC_ASSERT(KZ_ORV_STATE_SET_SIZE
                         == KZ_ORV_STATE_SET_FOVEATED_RENDERING_STATE_OFFSET + sizeof(KZ_ORV_FoveatedRenderingState),
                     "block layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_RuntimeExports, runtime_api_create) == 8, "table layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_RuntimeExports, runtime_api_sample_and_fill_smooth_sim_game_camera_state) == 152,
                     "table layout");
KZ_ORV_STATIC_ASSERT(offsetof(KZ_ORV_RuntimeExports, register_freetrack_program_profile_id) == 160, "table layout");
KZ_ORV_STATIC_ASSERT(sizeof(KZ_ORV_RuntimeExports) == KZ_ORV_EXPORTS_MIN_TABLE_SIZE, "table size");
KZ_ORV_STATIC_ASSERT(sizeof(bool) == 1, "bool results are one byte");

#ifdef __cplusplus
}
#endif

#endif
