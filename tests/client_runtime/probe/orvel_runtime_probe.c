/* Loads the client runtime library like a game does: dlopen, one symbol, everything else through the table.
 *   orvel_runtime_probe <library.so> exports
 *   orvel_runtime_probe <library.so> unload
 *   orvel_runtime_probe <library.so> stream --seconds N [--after-status S [--wait-seconds W]] [--start]
 *                       [--freetrack PROFILE_ID] [--receiving-mark PATH] [--stall-after-start SECONDS]
 * The stream is read for N seconds from the probe's start or, with --after-status, from the first report of status
 * S, waited for at most W seconds after the client's creation (60 unless given): a probe the machine holds up
 * before the application answers still reads its whole window. When S never came, the summary follows the wait and
 * the exit code is 3.
 * Status changes print as "status S at T" (T: seconds of the monotonic clock); the last line is the summary. It ends
 * with the latest user state's head confidence and z, the seconds from creation to the first
 * RECEIVING_TRACKING_DATA (-1 when it never came) and, with --freetrack, the received id and table. With
 * --receiving-mark, the file PATH is made at the first RECEIVING_TRACKING_DATA, for a script that waits for it.
 * With --stall-after-start, the probe is stopped (SIGSTOP) just after its start and continued (SIGCONT) SECONDS
 * later, before it creates the client and so before its first request, as a starved machine stops a game;
 * "continued at T" follows.
 * unload closes the library while a started client lives, as a host that unloads its plug-ins does, prints
 * "mapped after close N" (1: the library stayed in memory for the client's threads), then opens it again and
 * destroys the client through the new table.
 */
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client_runtime/api/orvel_eye_tracker_client_runtime.h"

static atomic_int g_status_callbacks;
static atomic_int g_data_callbacks;
static atomic_int g_last_status;
static atomic_llong g_created_us;
static atomic_llong g_first_receiving_us = -1;
static int g_window_status = -1;   /* -1: the window opens at creation */
static atomic_llong g_window_opened_us = -1;
static KZ_ORV_AtomicInt32 g_freetrack_received_id;
static volatile uint64_t g_freetrack_table;
static const char* g_receiving_mark;

static double now_seconds(void);

static void on_status(int32_t status, void* user)
{
    (void)user;
    atomic_fetch_add(&g_status_callbacks, 1);
    atomic_store(&g_last_status, status);
    if (status == g_window_status) {
        long long none = -1;
        atomic_compare_exchange_strong(&g_window_opened_us, &none, (long long)(now_seconds() * 1e6));
    }
    if (status == KZ_ORV_RECEIVING_TRACKING_DATA) {
        long long none = -1;
        if (atomic_compare_exchange_strong(&g_first_receiving_us, &none, (long long)(now_seconds() * 1e6))
            && g_receiving_mark != NULL) {
            FILE* mark = fopen(g_receiving_mark, "w");
            if (mark != NULL)
                fclose(mark);
        }
    }
    printf("status %d at %.3f\n", (int)status, now_seconds());
    fflush(stdout);
}

static void on_data(const void* block, double timestamp, void* user)
{
    (void)block;
    (void)timestamp;
    (void)user;
    atomic_fetch_add(&g_data_callbacks, 1);
}

static double now_seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int print_exports(const KZ_ORV_RuntimeExports* table)
{
    const void* const* slots = (const void* const*)((const char*)table + 8);
    int filled = 0;
    for (int i = 0; i < 20; ++i)
        filled += slots[i] != NULL;
    printf("version %u size %u slots %d\n", (unsigned)table->version, (unsigned)table->size, filled);
    return filled == 20 ? 0 : 1;
}

/* Stops this whole process with SIGSTOP for `seconds` and continues it with SIGCONT, from a helper child it waits
 * for: nothing of the probe runs meanwhile, as on a starved machine. */
static int stall(double seconds)
{
    const pid_t self = getpid();
    const pid_t helper = fork();
    if (helper < 0) {
        perror("orvel_runtime_probe: fork");
        return 1;
    }
    if (helper == 0) {
        struct timespec left = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
        kill(self, SIGSTOP);
        while (nanosleep(&left, &left) != 0 && errno == EINTR)
            ;
        kill(self, SIGCONT);
        _exit(0);
    }
    int status = 0;
    while (waitpid(helper, &status, 0) < 0 && errno == EINTR)
        ;
    printf("continued at %.3f\n", now_seconds());
    fflush(stdout);
    return 0;
}

/* Reads the stream until the window ends; 0 when it ended, 3 when the status that opens it never came. */
static int read_stream(const KZ_ORV_RuntimeExports* table, void* handle, double seconds, double wait_seconds,
                       double* last)
{
    const double created = now_seconds();
    for (;;) {
        const long long opened_us = atomic_load(&g_window_opened_us);
        const double now = now_seconds();
        if (opened_us >= 0 && now >= (double)opened_us / 1e6 + seconds)
            return 0;
        if (opened_us < 0 && now >= created + wait_seconds) {
            fprintf(stderr, "orvel_runtime_probe: status %d did not come within %.3f s\n", g_window_status,
                    wait_seconds);
            return 3;
        }
        table->runtime_api_wait_for_new_tracking_state_set(handle, last, 200);
    }
}

static int run_stream(const KZ_ORV_RuntimeExports* table, double seconds, double wait_seconds, double stall_seconds,
                      int start, int32_t freetrack_id)
{
    if (g_window_status < 0)
        atomic_store(&g_window_opened_us, (long long)(now_seconds() * 1e6));
    if (stall_seconds > 0.0 && stall(stall_seconds) != 0)
        return 1;
    if (freetrack_id != 0)
        table->register_freetrack_program_profile_id(freetrack_id, &g_freetrack_received_id, &g_freetrack_table);
    KZ_ORV_ViewportGeometry geometry = {0, 0, 1919, 1079};
    void* handle = NULL;
    atomic_store(&g_created_us, (long long)(now_seconds() * 1e6));
    int32_t created = table->runtime_api_create("orvel runtime probe", geometry, &handle);
    if (created != 0) {
        printf("create failed %d\n", (int)created);
        return 1;
    }
    void* listener = NULL;
    if (table->runtime_api_register_tracking_callbacks(handle, on_status, on_data, NULL, &listener) != 0) {
        table->runtime_api_destroy(handle);
        return 1;
    }
    if (start)
        table->runtime_api_attempt_starting_the_orvel_eye_tracker(handle);
    double last = -1.0;
    const int read = read_stream(table, handle, seconds, wait_seconds, &last);

    KZ_ORV_SimGameCameraState camera;
    memset(&camera, 0, sizeof camera);
    table->runtime_api_sample_and_fill_smooth_sim_game_camera_state(handle, &camera);
    void* block = NULL;
    KZ_ORV_UserState user;
    memset(&user, 0, sizeof user);
    if (table->runtime_api_create_and_fill_latest_tracking_state_set(handle, &block) == 0) {
        table->runtime_tracking_state_set_copy_user_state(block, &user);
        table->runtime_tracking_state_set_destroy(block);
    }
    const KZ_ORV_SimCameraTransform3D eye =
        table->runtime_api_compute_smooth_sim_game_camera_transform_parameters(handle, &camera, 1.0f, 0.0f);
    printf("summary status %d statuses %d callbacks %d last_timestamp %.3f user_timestamp %.3f "
           "camera_timestamp %.3f head_roll %.6f eye_yaw %.6f transform_yaw %.6f "
           "user_head_confidence %d user_head_z %.6f first_receiving_after %.3f",
           (int)table->runtime_api_get_tracking_data_reception_status(handle), atomic_load(&g_status_callbacks),
           atomic_load(&g_data_callbacks), last, user.timestamp_in_seconds, camera.timestamp_in_seconds,
           (double)camera.head_tracking_pose_component.roll_in_radians,
           (double)camera.eye_tracking_pose_component.yaw_in_radians, (double)eye.yaw_in_radians,
           (int)user.head_pose.confidence, (double)user.head_pose.translation[2],
           atomic_load(&g_first_receiving_us) < 0
               ? -1.0
               : (double)(atomic_load(&g_first_receiving_us) - atomic_load(&g_created_us)) / 1e6);
    if (freetrack_id != 0) {
        /* The id is stored after the table, with release ordering. */
        const int32_t received = atomic_load_explicit(&g_freetrack_received_id, memory_order_acquire);
        printf(" freetrack_id %d freetrack_table %llu", (int)received, (unsigned long long)g_freetrack_table);
    }
    printf("\n");
    table->runtime_api_unregister_tracking_callbacks(handle, listener);
    table->runtime_api_destroy(handle);
    if (freetrack_id != 0)
        table->register_freetrack_program_profile_id(0, NULL, NULL);
    return read;
}

static int run_unload(const char* path, void* library, const KZ_ORV_RuntimeExports* table)
{
    KZ_ORV_ViewportGeometry geometry = {0, 0, 1919, 1079};
    void* handle = NULL;
    if (table->runtime_api_create("orvel runtime probe", geometry, &handle) != 0)
        return 1;
    table->runtime_api_attempt_starting_the_orvel_eye_tracker(handle);
    dlclose(library);
    void* still = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    printf("mapped after close %d\n", still != NULL);
    fflush(stdout);
    if (still == NULL)
        return 3;   /* the client's threads run in unmapped code: nothing of it may be touched */
    KZ_ORV_Runtime_GetExports_Fn get_exports = (KZ_ORV_Runtime_GetExports_Fn)dlsym(still, "KZ_ORV_Runtime_GetExports");
    KZ_ORV_RuntimeExports again;
    if (get_exports == NULL || get_exports(KZ_ORV_EXPORTS_API_VERSION, sizeof again, &again) != 0)
        return 1;
    again.runtime_api_destroy(handle);
    dlclose(still);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr,
                "usage: %s <library.so> exports | unload | stream --seconds N [--after-status S "
                "[--wait-seconds W]] [--start] [--freetrack PROFILE_ID] [--receiving-mark PATH] "
                "[--stall-after-start SECONDS]\n",
                argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    KZ_ORV_Runtime_GetExports_Fn get_exports = (KZ_ORV_Runtime_GetExports_Fn)dlsym(library, "KZ_ORV_Runtime_GetExports");
    if (get_exports == NULL)
        return 1;
    KZ_ORV_RuntimeExports table;
    if (get_exports(KZ_ORV_EXPORTS_API_VERSION, sizeof table, &table) != 0)
        return 1;
    if (strcmp(argv[2], "exports") == 0)
        return print_exports(&table);
    if (strcmp(argv[2], "unload") == 0)
        return run_unload(argv[1], library, &table);
    if (strcmp(argv[2], "stream") == 0) {
        double seconds = 5.0;
        double wait_seconds = 60.0;
        double stall_seconds = 0.0;
        int start = 0;
        int32_t freetrack_id = 0;
        for (int i = 3; i < argc; ++i) {
            if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
                seconds = atof(argv[++i]);
            else if (strcmp(argv[i], "--start") == 0)
                start = 1;
            else if (strcmp(argv[i], "--freetrack") == 0 && i + 1 < argc)
                freetrack_id = (int32_t)atoi(argv[++i]);
            else if (strcmp(argv[i], "--receiving-mark") == 0 && i + 1 < argc)
                g_receiving_mark = argv[++i];
            else if (strcmp(argv[i], "--after-status") == 0 && i + 1 < argc)
                g_window_status = atoi(argv[++i]);
            else if (strcmp(argv[i], "--wait-seconds") == 0 && i + 1 < argc)
                wait_seconds = atof(argv[++i]);
            else if (strcmp(argv[i], "--stall-after-start") == 0 && i + 1 < argc)
                stall_seconds = atof(argv[++i]);
        }
        return run_stream(&table, seconds, wait_seconds, stall_seconds, start, freetrack_id);
    }
    return 2;
}
