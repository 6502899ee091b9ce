#pragma once
#include <cstddef>
#include <cstdint>

// The table of the video decoder module, which the camera layer loads when the first video-file webcam opens: the
// decoders pull in most of the system's media libraries, which nothing else needs. Plain C, so that nothing thrown
// crosses it; it grows only at its end.
extern "C" {

#define CORVANE_VIDEO_DECODER_MODULE_FILE "libcorvane_video_decoder.so"
#define CORVANE_VIDEO_DECODER_ENTRY "corvane_video_decoder_api"

// One picture in 8-bit BGR, owned by the decoder and valid until its next call.
struct CorvaneVideoDecoderFrame {
    const std::uint8_t* bgr;
    int width;
    int height;
    std::size_t stride;
};

enum CorvaneVideoDecoderResult { CORVANE_VIDEO_DECODER_PICTURE = 0, CORVANE_VIDEO_DECODER_END = 1,
                                 CORVANE_VIDEO_DECODER_FAILED = 2 };

struct CorvaneVideoDecoderApi {
    std::uint32_t size;   // of the table the module was built with
    // A decoder of a video read frame by frame or of one still image; null when the file is neither.
    void* (*open)(const char* file, int* width, int* height);
    // The next picture (a still image: the same one again); at the end the first again when `loop`.
    int (*next)(void* decoder, int loop, CorvaneVideoDecoderFrame* frame);
    void (*close)(void* decoder);
};

typedef const CorvaneVideoDecoderApi* (*CorvaneVideoDecoderEntry)(void);
}

static_assert(sizeof(CorvaneVideoDecoderFrame) == 24);
static_assert(offsetof(CorvaneVideoDecoderFrame, stride) == 16);
static_assert(sizeof(CorvaneVideoDecoderApi) == 32);
static_assert(offsetof(CorvaneVideoDecoderApi, open) == 8);
static_assert(offsetof(CorvaneVideoDecoderApi, next) == 16);
static_assert(offsetof(CorvaneVideoDecoderApi, close) == 24);
