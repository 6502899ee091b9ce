// A module the camera layer must refuse, built once per fault (REFUSED_DECODER_FAULT).
#include "corvane/streaming/video_decoder/video_decoder_api.h"

#define REFUSED_DECODER_SHORT_TABLE 1
#define REFUSED_DECODER_NO_FUNCTIONS 2
#define REFUSED_DECODER_NO_TABLE 3
#define REFUSED_DECODER_NO_ENTRY 4

#define REFUSED_DECODER_EXPORT extern "C" __attribute__((visibility("default")))

#if REFUSED_DECODER_FAULT == REFUSED_DECODER_SHORT_TABLE || REFUSED_DECODER_FAULT == REFUSED_DECODER_NO_FUNCTIONS
namespace {

void* _open(const char*, int*, int*) { return nullptr; }
void _close(void*) {}

#if REFUSED_DECODER_FAULT == REFUSED_DECODER_SHORT_TABLE
int _next(void*, int, CorvaneVideoDecoderFrame*) { return CORVANE_VIDEO_DECODER_FAILED; }

// Built with an older, shorter table.
const CorvaneVideoDecoderApi table{offsetof(CorvaneVideoDecoderApi, close), _open, _next, _close};
#else
const CorvaneVideoDecoderApi table{sizeof(CorvaneVideoDecoderApi), _open, nullptr, _close};
#endif

}   // namespace

REFUSED_DECODER_EXPORT const CorvaneVideoDecoderApi* corvane_video_decoder_api() { return &table; }
#elif REFUSED_DECODER_FAULT == REFUSED_DECODER_NO_TABLE
REFUSED_DECODER_EXPORT const CorvaneVideoDecoderApi* corvane_video_decoder_api() { return nullptr; }
#else
REFUSED_DECODER_EXPORT int corvane_video_decoder_something_else() { return 0; }
#endif
