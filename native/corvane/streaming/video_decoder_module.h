#pragma once
#include <string>

#include "corvane/streaming/video_decoder/video_decoder_api.h"

// The video decoder module, loaded on first use and kept for the life of the process (decoders it made may still be
// open). Safe from any thread.
namespace corvane::streaming {

// The module's table; null when it cannot be loaded, with the reason in `error` (logged once).
const CorvaneVideoDecoderApi* video_decoder_api(std::string& error);

namespace testing {
// Loads the module from `file` from now on (empty: where the program finds it); forgets the table loaded so far.
void use_video_decoder_module(const std::string& file);
}   // namespace testing

}   // namespace corvane::streaming
