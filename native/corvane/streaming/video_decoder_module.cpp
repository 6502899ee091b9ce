#include "corvane/streaming/video_decoder_module.h"

#include "corvane/modules/module_file.h"
#include "corvane/streaming/logs.h"

namespace corvane::streaming {

namespace {

modules::ModuleTable<CorvaneVideoDecoderApi>& _table()
{
    static modules::ModuleTable<CorvaneVideoDecoderApi> table;
    return table;
}

// The table of the module in `file`, or null with the reason appended to `error`.
const CorvaneVideoDecoderApi* _load(const std::string& file, std::string& error)
{
    const auto module = modules::open_module(file, CORVANE_VIDEO_DECODER_ENTRY, error);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<CorvaneVideoDecoderEntry>(module->entry);
    const CorvaneVideoDecoderApi* api = entry != nullptr ? entry() : nullptr;
    if (api == nullptr || api->size < sizeof(CorvaneVideoDecoderApi) || api->open == nullptr || api->next == nullptr
        || api->close == nullptr) {
        modules::refuse_module(*module, file, "not a video decoder module of this version", error);
        return nullptr;
    }
    return api;
}

}   // namespace

const CorvaneVideoDecoderApi* video_decoder_api(std::string& error)
{
#ifdef CORVANE_VIDEO_DECODER_BUILD_MODULE
    const char* build_file = CORVANE_VIDEO_DECODER_BUILD_MODULE;
#else
    const char* build_file = nullptr;
#endif
    const auto loaded = _table().get(CORVANE_VIDEO_DECODER_MODULE_FILE, build_file, _load, [](const std::string& reasons) {
        return "the video decoder module cannot be loaded" + reasons;
    });
    error = loaded.error;
    if (loaded.just_failed)
        log_line(logging::LogSeverity::ERROR, "VideoDecoderModule.load: " + loaded.error);
    return loaded.api;
}

namespace testing {

void use_video_decoder_module(const std::string& file)
{
    _table().use_file(file);
}

}   // namespace testing

}   // namespace corvane::streaming
