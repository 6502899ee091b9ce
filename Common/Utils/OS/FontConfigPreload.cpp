#include "Common/Utils/OS/FontConfigPreload.h"

#include <atomic>
#include <cstdlib>
#include <locale.h>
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
};

namespace {

void _run(const std::shared_ptr<FontConfigPreload::Shared>& shared, const FontConfigPreload::Load& load) noexcept
{
    pthread_setname_np(pthread_self(), "FontConfigLoad");
    bool loaded = false;
    try {
        loaded = load();
    } catch (...) {
        loaded = false;
    }
    shared->loaded.store(loaded);
    shared->ended.set();
}

}   // namespace

FontConfigPreload::FontConfigPreload(Load load) : _load(std::move(load)), _shared(std::make_shared<Shared>()) {}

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
    const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c_locale == static_cast<locale_t>(nullptr))
        return false;
    const locale_t previous = ::uselocale(c_locale);
    const bool loaded = FcInit() == FcTrue;
    ::uselocale(previous);
    ::freelocale(c_locale);
    return loaded;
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
    process()._load = std::move(load);
}
