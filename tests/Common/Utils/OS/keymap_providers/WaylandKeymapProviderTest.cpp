#include "Common/Utils/OS/keyboard_display_keymap_wayland.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-server.h>

#include <gtest/gtest.h>

#include "tests/Common/Utils/OS/KeymapTestKeymaps.h"
#include "tests/Common/Utils/OS/KeymapTestLog.h"
#include "tests/support/LoadScaledWait.h"
#include "tests/support/RefusedThreads.h"
#include "tests/support/ScratchFolder.h"

namespace {

using orvel_test::ScopedEnv;
using orvel_test::ScratchFolder;

// A compositor with wl_seat globals whose keyboards send what the test asks, on a thread of its own. Work for
// that thread goes through an eventfd.
class TestCompositor
{
public:
    explicit TestCompositor(const std::filesystem::path& runtime_dir)
        : _runtime("XDG_RUNTIME_DIR", runtime_dir.string()), _display(wl_display_create())
    {
        socket_name = wl_display_add_socket_auto(_display);
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        _wake_source = wl_event_loop_add_fd(wl_display_get_event_loop(_display), _wake, WL_EVENT_READABLE,
                                            &TestCompositor::_on_wake, this);
    }

    ~TestCompositor()
    {
        run([this] { wl_display_terminate(_display); });
        if (_thread.joinable())
            _thread.join();
        wl_display_destroy_clients(_display);
        wl_event_source_remove(_wake_source);   // destroying the loop does not free a source left in it
        wl_display_destroy(_display);
        ::close(_wake);
    }

    void add_seat(std::uint32_t version, std::uint32_t capabilities)
    {
        _seats.push_back(std::make_unique<Seat>(Seat{this, capabilities}));
        wl_global_create(_display, &wl_seat_interface, static_cast<int>(version), _seats.back().get(), &TestCompositor::_bind_seat);
    }

    void start() { _thread = std::thread([this] { wl_display_run(_display); }); }

    // Runs `work` on the compositor's thread and flushes what it sent.
    void run(std::function<void()> work)
    {
        {
            std::lock_guard held(_lock);
            _work.push_back(std::move(work));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(_wake, &one, sizeof one);
    }

    // Returns once the compositor's thread has finished what it was given before: the flush that sent a keymap
    // also closes the server's copy of its descriptor, which may come after the client has read it.
    bool settle()
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ran = done->get_future();
        run([done] { done->set_value(); });
        return ran.wait_for(orvel_test::load_scaled(std::chrono::seconds(5))) == std::future_status::ready;
    }

    void send_capabilities(std::uint32_t capabilities)
    {
        run([this, capabilities] { wl_seat_send_capabilities(_seats.front()->resource, capabilities); });
    }

    void send_keymap(const std::string& bytes, std::uint32_t format = WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1,
                     std::uint32_t size_extra = 0)
    {
        run([this, bytes, format, size_extra] {
            const int fd = memfd_create("keymap", MFD_CLOEXEC);
            [[maybe_unused]] ssize_t written = ::write(fd, bytes.data(), bytes.size());
            wl_keyboard_send_keymap(_keyboard, format, fd, static_cast<std::uint32_t>(bytes.size()) + size_extra);
            ::close(fd);
        });
    }

    void send_modifiers(std::uint32_t group)
    {
        run([this, group] { wl_keyboard_send_modifiers(_keyboard, 1, 0, 0, 0, group); });
    }

    void drop_clients()
    {
        run([this] { wl_display_destroy_clients(_display); });
    }

    std::vector<std::uint32_t> bound_versions()
    {
        std::lock_guard held(_lock);
        return _bound_versions;
    }

    bool wait_keyboard()
    {
        std::unique_lock held(_lock);
        return _changed.wait_for(
            held, orvel_test::load_scaled(std::chrono::seconds(5)), [&] { return _keyboard != nullptr; });
    }

    std::string socket_name;

private:
    struct Seat {
        TestCompositor* owner;
        std::uint32_t capabilities;
        wl_resource* resource = nullptr;
    };

    static int _on_wake(int fd, std::uint32_t, void* data)
    {
        auto* self = static_cast<TestCompositor*>(data);
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t got = ::read(fd, &count, sizeof count);
        std::deque<std::function<void()>> work;
        {
            std::lock_guard held(self->_lock);
            work.swap(self->_work);
        }
        for (auto& item : work)
            item();
        wl_display_flush_clients(self->_display);
        return 0;
    }

    static void _get_keyboard(wl_client* client, wl_resource* seat, std::uint32_t id)
    {
        auto* owner = static_cast<Seat*>(wl_resource_get_user_data(seat))->owner;
        wl_resource* keyboard = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
        static const struct wl_keyboard_interface keyboard_impl = {[](wl_client*, wl_resource* r) { wl_resource_destroy(r); }};
        wl_resource_set_implementation(keyboard, &keyboard_impl, nullptr, nullptr);
        std::lock_guard held(owner->_lock);
        owner->_keyboard = keyboard;
        owner->_changed.notify_all();
    }

    static void _bind_seat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        auto* seat = static_cast<Seat*>(data);
        static const struct wl_seat_interface seat_impl = {
            [](wl_client*, wl_resource*, std::uint32_t) {}, &TestCompositor::_get_keyboard,
            [](wl_client*, wl_resource*, std::uint32_t) {}, [](wl_client*, wl_resource* r) { wl_resource_destroy(r); }};
        seat->resource = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(seat->resource, &seat_impl, seat, nullptr);
        wl_seat_send_capabilities(seat->resource, seat->capabilities);
        std::lock_guard held(seat->owner->_lock);
        seat->owner->_bound_versions.push_back(version);
    }

    ScopedEnv _runtime;
    wl_display* _display;
    int _wake = -1;
    wl_event_source* _wake_source = nullptr;
    std::vector<std::unique_ptr<Seat>> _seats;
    std::thread _thread;
    std::mutex _lock;   // guards the fields below
    std::condition_variable _changed;
    std::deque<std::function<void()>> _work;
    std::vector<std::uint32_t> _bound_versions;
    wl_resource* _keyboard = nullptr;
};

// What the provider's handlers did, in order, with their thread.
struct Observed {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<std::string> threads;

    void add(const std::string& what)
    {
        std::lock_guard held(lock);
        events.push_back(what);
        threads.push_back(_keymap_thread_name());
        changed.notify_all();
    }
    bool wait(const std::string& what, int count = 1)
    {
        std::unique_lock held(lock);
        return changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(5)),
                                [&] { return std::count(events.begin(), events.end(), what) >= count; });
    }
    int count(const std::string& what)
    {
        std::lock_guard held(lock);
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }
};

int _open_descriptors()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

class WaylandKeymapProviderTest : public ::testing::Test
{
protected:
    WaylandKeymapProviderTest() : compositor(runtime.path()), display("WAYLAND_DISPLAY", compositor.socket_name) {}

    // The provider's thread ends inside the test: nothing of it runs on into the next one.
    void TearDown() override
    {
        if (!connected)
            return;
        compositor.drop_clients();
        EXPECT_TRUE(observed.wait("loop-ended"));
    }

    _WaylandProviderOptions options()
    {
        connected = true;
        _WaylandProviderOptions options;
        options.observer = [shared = _observed](const std::string& what) { shared->add(what); };
        return options;
    }

    std::unique_ptr<_WaylandKeymapProvider> connect()
    {
        compositor.start();
        return std::make_unique<_WaylandKeymapProvider>(options());
    }

    // A provider whose seat has its keyboard, waiting for a keymap.
    std::unique_ptr<_WaylandKeymapProvider> connect_keyboard()
    {
        compositor.add_seat(7, WL_SEAT_CAPABILITY_KEYBOARD);
        auto provider = connect();
        EXPECT_TRUE(compositor.wait_keyboard());
        return provider;
    }

    void send_and_wait(const std::string& bytes, std::uint32_t format = WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1,
                       std::uint32_t size_extra = 0)
    {
        const int before = observed.count("keymap");
        compositor.send_keymap(bytes, format, size_extra);
        ASSERT_TRUE(observed.wait("keymap", before + 1));
    }

    KeymapTestLog log;
    ScratchFolder runtime;
    TestCompositor compositor;
    ScopedEnv display;
    std::shared_ptr<Observed> _observed = std::make_shared<Observed>();   // the provider's thread may outlive the test
    Observed& observed = *_observed;
    bool connected = false;
};

TEST_F(WaylandKeymapProviderTest, ConnectsWithoutWaitingAndLabelsArriveOnItsThread)
{
    auto provider = connect_keyboard();
    EXPECT_FALSE(provider->failed());
    EXPECT_EQ(provider->key_label(59), "");   // no keymap yet, not even the fixed labels
    send_and_wait(keymap_text_for_layout("us"));
    EXPECT_TRUE(provider->ready());
    EXPECT_EQ(provider->key_label(21), "y");
    EXPECT_EQ(provider->key_label(59), "F1");
    std::lock_guard held(observed.lock);
    for (const std::string& thread : observed.threads)
        EXPECT_EQ(thread, "KeyboardKeymapWayland");
}

TEST_F(WaylandKeymapProviderTest, BindsOnlyTheFirstSeatAtMostAtVersionSeven)
{
    compositor.add_seat(8, 0);   // the highest this server library offers
    compositor.add_seat(5, 0);
    auto provider = connect();
    ASSERT_TRUE(observed.wait("capabilities"));
    ASSERT_TRUE(observed.wait("global", 2));
    EXPECT_EQ(compositor.bound_versions(), std::vector<std::uint32_t>{7});
}

TEST_F(WaylandKeymapProviderTest, AskedVersionBelowSevenIsKept)
{
    compositor.add_seat(5, 0);
    auto provider = connect();
    ASSERT_TRUE(observed.wait("capabilities"));
    EXPECT_EQ(compositor.bound_versions(), std::vector<std::uint32_t>{5});
}

TEST_F(WaylandKeymapProviderTest, RequestsOneKeyboardOnlyOnceTheSeatHasOne)
{
    compositor.add_seat(7, 1);
    auto provider = connect();
    ASSERT_TRUE(observed.wait("capabilities"));
    EXPECT_EQ(observed.count("get_keyboard"), 0);
    compositor.send_capabilities(3);
    ASSERT_TRUE(observed.wait("capabilities", 2));
    compositor.send_capabilities(2);
    ASSERT_TRUE(observed.wait("capabilities", 3));
    EXPECT_EQ(observed.count("get_keyboard"), 1);
}

TEST_F(WaylandKeymapProviderTest, KeymapsReplaceEachOtherAndBadOnesChangeNothing)
{
    auto provider = connect_keyboard();
    const int descriptors = _open_descriptors();
    send_and_wait(keymap_text_for_layout("us"), 0);   // not XKB text
    EXPECT_FALSE(provider->ready());
    EXPECT_EQ(log.text().find("WARNING"), std::string::npos);
    send_and_wait("xkb_keymap { broken");
    EXPECT_EQ(log.count("Wayland keymap provider failed to compile compositor keymap"), 1);
    EXPECT_FALSE(provider->ready());
    send_and_wait(keymap_text_for_layout("us") + std::string(5, '\0'));   // every trailing zero goes
    EXPECT_EQ(provider->key_label(21), "y");
    send_and_wait("xkb_keymap { broken");
    EXPECT_EQ(provider->key_label(21), "y");
    send_and_wait(keymap_text_for_layout("de"));
    EXPECT_EQ(provider->key_label(21), "z");
    send_and_wait(keymap_text_for_layout("us"), WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, 4096);   // file shorter than told
    EXPECT_EQ(provider->key_label(21), "z");
    EXPECT_TRUE(provider->ready());
    ASSERT_TRUE(compositor.settle());
    EXPECT_EQ(_open_descriptors(), descriptors);   // each keymap's descriptor was closed
}

TEST_F(WaylandKeymapProviderTest, ModifiersPickTheLayoutGroup)
{
    auto provider = connect_keyboard();
    compositor.send_modifiers(1);   // before any keymap: nothing to change
    ASSERT_TRUE(observed.wait("modifiers"));
    send_and_wait(keymap_text_for_layout("us,de"));
    EXPECT_EQ(provider->key_label(21), "y");
    compositor.send_modifiers(1);
    ASSERT_TRUE(observed.wait("modifiers", 2));
    EXPECT_EQ(provider->key_label(21), "z");
}

TEST_F(WaylandKeymapProviderTest, RightAltIsAltGrOnlyInTheGroupThatMakesItSo)
{
    auto provider = connect_keyboard();
    EXPECT_EQ(provider->key_is_level3_shift(100), std::nullopt);   // no keymap yet
    send_and_wait(keymap_text_for_layout("us,de"));
    EXPECT_EQ(provider->key_is_level3_shift(100), std::optional(false));
    compositor.send_modifiers(1);
    ASSERT_TRUE(observed.wait("modifiers"));
    EXPECT_EQ(provider->key_is_level3_shift(100), std::optional(true));
    EXPECT_EQ(provider->key_is_level3_shift(56), std::optional(false));
}

TEST_F(WaylandKeymapProviderTest, GivesTheModifiersTheCompositorLayoutMakesAKeySet)
{
    auto provider = connect_keyboard();
    EXPECT_EQ(provider->key_modifier_state(58), std::nullopt);   // no keymap yet
    send_and_wait(keymap_text_for_layout("us", "ctrl:nocaps"));
    EXPECT_EQ(provider->key_modifier_state(58), std::optional(0x04u));   // Caps Lock made Control
    EXPECT_EQ(provider->key_modifier_state(16), std::optional(0x00u));
}

TEST_F(WaylandKeymapProviderTest, BrokenConnectionEndsTheLoopAndKeepsTheLastKeymap)
{
    auto provider = connect_keyboard();
    send_and_wait(keymap_text_for_layout("de"));
    compositor.drop_clients();
    ASSERT_TRUE(observed.wait("loop-ended"));
    EXPECT_EQ(log.count("Wayland keymap provider event loop failed: "), 1);
    EXPECT_TRUE(provider->failed());
    EXPECT_EQ(provider->key_label(21), "z");
}

int _failing_dispatch(void*)
{
    errno = EPROTO;
    return -1;
}

TEST_F(WaylandKeymapProviderTest, FailedFirstDispatchStillStartsTheThread)
{
    compositor.add_seat(7, WL_SEAT_CAPABILITY_KEYBOARD);
    compositor.start();
    _WaylandProviderOptions given = options();
    given.adjust_functions = [](_WlFunctions& wl) { wl.wl_display_dispatch_pending = &_failing_dispatch; };
    _WaylandKeymapProvider provider(std::move(given));
    EXPECT_EQ(log.count("Wayland keymap provider dispatch failed: "), 1);
    EXPECT_FALSE(provider.failed());
    EXPECT_TRUE(compositor.wait_keyboard());
}

// At the process's thread limit the dispatch thread is refused: the provider is still made and not failed, says so
// once, and the next refresh connects again and takes the keymaps.
TEST_F(WaylandKeymapProviderTest, ARefusedDispatchThreadIsSaidAndTheNextRefreshStartsIt)
{
    compositor.add_seat(7, WL_SEAT_CAPABILITY_KEYBOARD);
    compositor.start();   // its own thread first
    std::unique_ptr<_WaylandKeymapProvider> provider;
    {
        const orvel_test::RefusedThreads refused;
        ASSERT_NO_THROW(provider = std::make_unique<_WaylandKeymapProvider>(options()));
        EXPECT_EQ(refused.refused(), 1);
    }
    EXPECT_EQ(log.count("Wayland keymap provider: the dispatch thread did not start"), 1);
    EXPECT_FALSE(provider->failed());
    provider->refresh();
    ASSERT_TRUE(compositor.wait_keyboard());
    send_and_wait(keymap_text_for_layout("de"));
    EXPECT_EQ(provider->key_label(21), "z");
    EXPECT_EQ(log.count("Wayland keymap provider: the dispatch thread did not start"), 1);
}

// Stand-ins that make the client library's releases and count them.
struct Releases {
    std::mutex lock;
    std::condition_variable changed;
    int proxies = 0;
    int displays = 0;
    void (*proxy_destroy)(void*) = nullptr;
    void (*display_disconnect)(void*) = nullptr;
};
Releases g_releases;

void _counting_proxy_destroy(void* proxy)
{
    g_releases.proxy_destroy(proxy);
    std::lock_guard held(g_releases.lock);
    ++g_releases.proxies;
}
void _counting_display_disconnect(void* display)
{
    g_releases.display_disconnect(display);
    std::lock_guard held(g_releases.lock);
    ++g_releases.displays;
    g_releases.changed.notify_all();
}

TEST_F(WaylandKeymapProviderTest, TheLastHolderReleasesTheProxiesAndTheConnection)
{
    {
        std::lock_guard held(g_releases.lock);
        g_releases.proxies = g_releases.displays = 0;
    }
    compositor.add_seat(7, WL_SEAT_CAPABILITY_KEYBOARD);
    compositor.start();
    _WaylandProviderOptions given = options();
    given.adjust_functions = [](_WlFunctions& wl) {
        g_releases.proxy_destroy = std::exchange(wl.wl_proxy_destroy, &_counting_proxy_destroy);
        g_releases.display_disconnect = std::exchange(wl.wl_display_disconnect, &_counting_display_disconnect);
    };
    auto provider = std::make_unique<_WaylandKeymapProvider>(std::move(given));
    ASSERT_TRUE(compositor.wait_keyboard());
    send_and_wait(keymap_text_for_layout("us"));
    compositor.drop_clients();
    ASSERT_TRUE(observed.wait("loop-ended"));
    provider.reset();   // the thread lets go of its share just after its last event, maybe later than this
    std::unique_lock held(g_releases.lock);
    ASSERT_TRUE(g_releases.changed.wait_for(held, orvel_test::load_scaled(std::chrono::seconds(5)),
                                            [] { return g_releases.displays > 0; }));
    EXPECT_EQ(g_releases.displays, 1);
    EXPECT_EQ(g_releases.proxies, 3);   // keyboard, seat, registry
}

struct UnreachableCase { const char* name; const char* wayland_display; std::vector<std::string> libraries; };
class WaylandUnreachableTest : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(WaylandUnreachableTest, WarnsOnceAndNeverRetries)
{
    ScratchFolder runtime;
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.path().string());
    ScopedEnv display("WAYLAND_DISPLAY", GetParam().wayland_display);
    KeymapTestLog log;
    _WaylandProviderOptions options;
    options.library_names = GetParam().libraries;
    _WaylandKeymapProvider provider(std::move(options));
    EXPECT_FALSE(provider.ready());
    EXPECT_TRUE(provider.failed());
    EXPECT_EQ(provider.key_label(59), "");
    provider.refresh();
    EXPECT_EQ(log.count("Wayland keymap provider failed to initialize: "), 1);
    EXPECT_EQ(log.count("WARNING"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaylandUnreachableTest, ::testing::Values(
    UnreachableCase{"NoCompositor", "orvel-no-such-compositor", {"wayland-client", "libwayland-client.so.0"}},
    UnreachableCase{"NoClientLibrary", "wayland-0", {"wayland-client-orvel-absent"}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
