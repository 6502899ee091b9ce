#include "Common/Utils/OS/FontConfigPreload.h"

#include <atomic>
#include <cstdlib>
#include <locale.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "Common/Utils/EventFlag.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/TerminationRequest.h"

struct FontConfigPreload::Shared {
    EventFlag ended;
    std::atomic<bool> loaded{false};
    // Held while the load installs its configuration and while finish lets the worker go.
    std::mutex install;
    bool let_go = false;
};

namespace {

void _run(const std::shared_ptr<FontConfigPreload::Shared>& shared,
          const std::function<bool(FontConfigPreload::Shared&)>& load) noexcept
{
    pthread_setname_np(pthread_self(), "FontConfigLoad");
    bool loaded = false;
    try {
        loaded = load(*shared);
    } catch (...) {
        loaded = false;
    }
    shared->loaded.store(loaded);
    shared->ended.set();
}

bool _names_a_cache_folder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr)
        return false;
    const bool named = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return named;
}

bool _set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Loads under a "C" locale of this thread's own and installs unless the preload was let go; the configuration's
// own reference is dropped either way.
bool _load_and_install(FontConfigPreload::Shared& shared) noexcept
{
    const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c_locale == static_cast<locale_t>(nullptr))
        return false;
    const locale_t previous = ::uselocale(c_locale);
    FcConfig* config = FontConfigPreload::load_configuration();
    ::uselocale(previous);
    ::freelocale(c_locale);
    if (config == nullptr)
        return false;
    bool installed = false;
    {
        const std::lock_guard<std::mutex> held(shared.install);
        if (!shared.let_go)
            installed = FcConfigSetCurrent(config) == FcTrue;
    }
    FcConfigDestroy(config);
    return installed;
}

}   // namespace

FontConfigPreload::FontConfigPreload() : _load(&_load_and_install), _shared(std::make_shared<Shared>()) {}

FontConfigPreload::FontConfigPreload(Load load) : _load(_run_of(std::move(load))), _shared(std::make_shared<Shared>())
{
}

FontConfigPreload::Run FontConfigPreload::_run_of(Load load)
{
    if (!load)
        return {};
    return [load = std::move(load)](Shared&) { return load(); };
}

FontConfigPreload::~FontConfigPreload()
{
    finish();
}

bool FontConfigPreload::start()
{
    if (_started || _outcome || !_load)
        return false;
    _started = true;
    // A fault in the worker still reaches the crash handler.
    const TerminationSignalsBlocked blocked;
    try {
        _thread = std::thread([shared = _shared, load = _load] { _run(shared, load); });
    } catch (const std::system_error& error) {
        Logger::logw(std::string("FontConfigPreload.start: the preload thread did not start: ") + error.what());
        _outcome = Outcome::Failed;
    }
    return _thread.joinable();
}

FontConfigPreload::Outcome FontConfigPreload::finish(std::chrono::milliseconds limit)
{
    if (_outcome)
        return *_outcome;
    if (!_thread.joinable()) {
        _outcome = Outcome::NotStarted;
        return *_outcome;
    }
    if (!_shared->ended.wait_for(limit)) {
        {
            const std::lock_guard<std::mutex> held(_shared->install);
            _shared->let_go = true;
        }
        Logger::logw("FontConfigPreload.finish: fontconfig did not load within " + std::to_string(limit.count())
                     + " ms; the fonts load without the preload");
        _thread.detach();
        _outcome = Outcome::TimedOut;
        return *_outcome;
    }
    _thread.join();
    _outcome = _shared->loaded.load() ? Outcome::Loaded : Outcome::Failed;
    if (*_outcome == Outcome::Failed)
        Logger::logw("FontConfigPreload.finish: fontconfig could not load its configuration; the fonts load "
                     "without the preload");
    return *_outcome;
}

bool FontConfigPreload::load_fontconfig() noexcept
{
    Shared shared;
    return _load_and_install(shared);
}

FcConfig* FontConfigPreload::load_configuration() noexcept
{
    if (_set("FC_DEBUG") || _set("FONTCONFIG_SYSROOT"))
        return FcInitLoadConfigAndFonts();
    FcConfig* config = FcConfigCreate();
    if (config == nullptr)
        return FcInitLoadConfigAndFonts();
    FcChar8* file = FcConfigGetFilename(config, nullptr);
    const bool has_file = file != nullptr;
    FcStrFree(file);
    if (!has_file || FcConfigParseAndLoad(config, nullptr, FcTrue) != FcTrue || !_names_a_cache_folder(config)
        || FcConfigBuildFonts(config) != FcTrue) {
        FcConfigDestroy(config);
        return FcInitLoadConfigAndFonts();
    }
    return config;
}

bool FontConfigPreload::application_changes_environment()
{
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr || std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

FontConfigPreload& FontConfigPreload::process()
{
    static FontConfigPreload preload;
    return preload;
}

void FontConfigPreload::set_process_load_for_testing(Load load)
{
    process()._load = _run_of(std::move(load));
}
