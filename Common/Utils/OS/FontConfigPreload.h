#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>

// Loads fontconfig's configuration and font caches on the thread "FontConfigLoad" while the start-up goes on with
// work that needs no font, so Qt's own FcInit finds them loaded. fontconfig reads the environment while it loads:
// the preload starts once the start-up has made its own changes to the environment, and ends before anything else
// changes it or loads fontconfig itself. GUI thread only; the worker holds its state through a shared_ptr.
class FontConfigPreload
{
public:
    enum class Outcome { NotStarted, Loaded, Failed, TimedOut };

    // Runs on the worker; false when fontconfig could not load its configuration. An exception counts as false.
    using Load = std::function<bool()>;

    // A load takes a few ms; past this the start goes on and Qt loads fontconfig itself.
    static constexpr std::chrono::milliseconds WAIT_LIMIT_MS{1000};

    FontConfigPreload();   // loads fontconfig with load_configuration
    explicit FontConfigPreload(Load load);
    ~FontConfigPreload();   // finish()
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Starts the worker, once per preload; false when it was started or finished before, has no load, or could
    // not start (logged). Returns at once.
    bool start();

    // Waits at most `limit` for the load, then joins the worker. One still loading is let go to end on its own and
    // installs nothing: fontconfig then keeps the configuration Qt loads. A failure or a late load is logged once.
    // Later calls return the first call's outcome at once.
    Outcome finish(std::chrono::milliseconds limit = WAIT_LIMIT_MS);

    // Loads the configuration and makes it fontconfig's current one, under a "C" locale of the calling thread's
    // own: Qt sets the process's locale while the application is built, and fontconfig reads the numbers in its
    // files through the locale. A preload that was let go installs nothing: Qt may have loaded its own by then.
    static bool load_fontconfig() noexcept;

    // The configuration FcInit would load, with its fonts, or null; the caller destroys it. FcInit also parses
    // every file of fontconfig's folder of configuration templates for the descriptions fc-conflist prints, a
    // third of its work, which nothing here reads; where FcInit takes a road of its own (debugging output, a
    // system root, no configuration file or no cache folder) it loads the configuration itself.
    static FcConfig* load_configuration() noexcept;

    // Whether building the QApplication changes the environment: Qt's platform plugins take the launcher's
    // start-up token (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN) out of it. The preload ends before it in any case.
    static bool application_changes_environment();

    // The process's preload: main starts it, the application finishes it before Qt first asks fontconfig.
    static FontConfigPreload& process();

    // Test seam: the process's load, replaced before main starts the preload; an empty one leaves it unstarted.
    static void set_process_load_for_testing(Load load);

    struct Shared;

private:
    using Run = std::function<bool(Shared&)>;
    static Run _run_of(Load load);

    Run _load;
    std::shared_ptr<Shared> _shared;
    std::thread _thread;
    bool _started = false;
    std::optional<Outcome> _outcome;
};
