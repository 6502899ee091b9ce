#pragma once
#include <cstddef>
#include <cstdint>

// The table of the head tracker module, which the engine loads when its first tracker is made: the face network,
// the pose solver and the optical flow pull in OpenCV's dnn, calib3d and video libraries (and protobuf), which
// nothing before tracking needs. Plain C, so that nothing thrown crosses it; it grows only at its end.
extern "C" {

#define CORVANE_HEAD_TRACKER_MODULE_FILE "libcorvane_head_tracker.so"
#define CORVANE_HEAD_TRACKER_ENTRY "corvane_head_tracker_api"

// 8-bit RGB, rows packed; only read, and only during the call.
struct CorvaneHeadTrackerPicture {
    const std::uint8_t* rgb;
    int width;
    int height;
};

// The camera's pinhole intrinsics for the picture and where to search it (a zero size: the whole picture).
struct CorvaneHeadTrackerView {
    double fx;
    double fy;
    double cx;
    double cy;
    int search_x;
    int search_y;
    int search_width;
    int search_height;
};

struct CorvaneHeadTrackerFilter {
    int enabled;
    double rotation_min_cutoff_hz;
    double rotation_beta;
    double translation_min_cutoff_hz;
    double translation_beta;
};

// One head: score and head-to-camera transform (rotation row by row, translation in metres).
struct CorvaneHeadTrackerHead {
    float score;
    double rotation[9];
    double translation[3];
};

enum CorvaneHeadTrackerResult { CORVANE_HEAD_TRACKER_FAILED = -1 };

// One line of the module's own log; the host writes it where the engine's lines go.
typedef void (*CorvaneHeadTrackerLog)(const char* line);

struct CorvaneHeadTrackerApi {
    std::uint32_t size;   // of the table the module was built with
    // A tracker of the face model in `model_path` (null: the engine's default); null when none can be made.
    void* (*create)(const char* model_path, CorvaneHeadTrackerLog log);
    void (*destroy)(void* tracker);
    int (*set_filter)(void* tracker, const CorvaneHeadTrackerFilter* filter);   // 0, or FAILED
    // One person followed from picture to picture: 1 with `head` filled, 0 without a face, or FAILED.
    int (*track)(void* tracker, const CorvaneHeadTrackerPicture* picture, double timestamp,
                 const CorvaneHeadTrackerView* view, CorvaneHeadTrackerHead* head);
    // Every face of the picture, best first: how many of `heads` were filled (at most `capacity`), or FAILED.
    int (*find_all)(void* tracker, const CorvaneHeadTrackerPicture* picture, const CorvaneHeadTrackerView* view,
                    CorvaneHeadTrackerHead* heads, int capacity);
    // Why the tracker's last call failed; valid until its next call.
    const char* (*last_error)(void* tracker);
};

typedef const CorvaneHeadTrackerApi* (*CorvaneHeadTrackerEntry)(void);
}

static_assert(sizeof(CorvaneHeadTrackerPicture) == 16);
static_assert(offsetof(CorvaneHeadTrackerPicture, width) == 8);
static_assert(sizeof(CorvaneHeadTrackerView) == 48);
static_assert(offsetof(CorvaneHeadTrackerView, search_x) == 32);
static_assert(sizeof(CorvaneHeadTrackerFilter) == 40);
static_assert(offsetof(CorvaneHeadTrackerFilter, rotation_min_cutoff_hz) == 8);
static_assert(sizeof(CorvaneHeadTrackerHead) == 104);
static_assert(offsetof(CorvaneHeadTrackerHead, rotation) == 8);
static_assert(offsetof(CorvaneHeadTrackerHead, translation) == 80);
static_assert(sizeof(CorvaneHeadTrackerApi) == 56);
static_assert(offsetof(CorvaneHeadTrackerApi, create) == 8);
static_assert(offsetof(CorvaneHeadTrackerApi, destroy) == 16);
static_assert(offsetof(CorvaneHeadTrackerApi, set_filter) == 24);
static_assert(offsetof(CorvaneHeadTrackerApi, track) == 32);
static_assert(offsetof(CorvaneHeadTrackerApi, find_all) == 40);
static_assert(offsetof(CorvaneHeadTrackerApi, last_error) == 48);
