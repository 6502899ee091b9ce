#include "corvane/streaming/video_decoder_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "corvane/streaming/logs.h"

namespace corvane::streaming {

namespace {

struct ModuleState {
    std::mutex lock;   // guards everything below
    std::string file_for_testing;
    bool tried = false;
    const CorvaneVideoDecoderApi* api = nullptr;
    std::string error;
};

ModuleState& _state()
{
    static ModuleState state;
    return state;
}

// Beside the program first (as it is shipped), then where the build tree made it, for the build tree's own tools.
std::vector<std::string> _candidates(const std::string& file_for_testing)
{
    if (!file_for_testing.empty())
        return {file_for_testing};
    std::vector<std::string> candidates;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        candidates.push_back((program.parent_path() / CORVANE_VIDEO_DECODER_MODULE_FILE).string());
#ifdef CORVANE_VIDEO_DECODER_BUILD_MODULE
    if (candidates.empty() || candidates.front() != CORVANE_VIDEO_DECODER_BUILD_MODULE)
        candidates.push_back(CORVANE_VIDEO_DECODER_BUILD_MODULE);
#endif
    return candidates;
}

// The table of the module in `file`, or null with the reason appended to `error`.
const CorvaneVideoDecoderApi* _load(const std::string& file, std::string& error)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error += "; " + file + ": no such file";
        return nullptr;
    }
    // Never closed once taken: the module's code runs for as long as a decoder it made is open.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        error += "; " + file + ": " + (reason != nullptr ? reason : "cannot be loaded");
        return nullptr;
    }
    const auto entry = reinterpret_cast<CorvaneVideoDecoderEntry>(::dlsym(module, CORVANE_VIDEO_DECODER_ENTRY));
    const CorvaneVideoDecoderApi* api = entry != nullptr ? entry() : nullptr;
    if (api == nullptr || api->size < sizeof(CorvaneVideoDecoderApi) || api->open == nullptr || api->next == nullptr
        || api->close == nullptr) {
        error += "; " + file + ": not a video decoder module of this version";
        ::dlclose(module);
        return nullptr;
    }
    return api;
}

}   // namespace

const CorvaneVideoDecoderApi* video_decoder_api(std::string& error)
{
    ModuleState& state = _state();
    std::string failure;
    {
        std::lock_guard held(state.lock);
        if (state.tried) {
            error = state.error;
            return state.api;
        }
        state.tried = true;
        std::string reasons;
        for (const std::string& file : _candidates(state.file_for_testing)) {
            state.api = _load(file, reasons);
            if (state.api != nullptr)
                break;
        }
        if (state.api == nullptr)
            state.error = "the video decoder module cannot be loaded" + reasons;
        error = state.error;
        failure = state.error;
        if (state.api != nullptr)
            return state.api;
    }
    log_line(logging::LogSeverity::ERROR, "VideoDecoderModule.load: " + failure);
    return nullptr;
}

namespace testing {

void use_video_decoder_module(const std::string& file)
{
    ModuleState& state = _state();
    std::lock_guard held(state.lock);
    state.file_for_testing = file;
    state.tried = false;
    state.api = nullptr;
    state.error.clear();
}

}   // namespace testing

}   // namespace corvane::streaming
