#include "Common/Utils/OS/keyboard_display_keymap_x11.h"

#include <latch>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "KeymapTestLog.h"

namespace {

// A scripted X server: the provider's C entries are replaced by these, which read and record the globals.
struct FakeServer {
    bool connect_null = false;
    int connection_error = 0;
    int connects = 0;
    int disconnects = 0;
    bool keymap_fails = false;
    int compiles = 0;
    std::uintptr_t next = 0x100;
    std::vector<std::string> releases;
    std::map<std::uintptr_t, std::string> text_of_state;
    std::string next_text = "y";
};
FakeServer g_server;

void* _connect(const char*, int*)
{
    ++g_server.connects;
    return g_server.connect_null ? nullptr : reinterpret_cast<void*>(0x42);
}
int _has_error(void*) { return g_server.connection_error; }
void _disconnect(void*) { ++g_server.disconnects; }
int _setup(void*, std::uint16_t, std::uint16_t, int, std::uint16_t*, std::uint16_t*, std::uint8_t*, std::uint8_t*) { return 1; }
std::int32_t _device(void*) { return 3; }
void* _keymap(void*, void*, std::int32_t, int)
{
    ++g_server.compiles;
    return g_server.keymap_fails ? nullptr : reinterpret_cast<void*>(g_server.next++);
}
void* _state(void*, void*, std::int32_t)
{
    const std::uintptr_t state = g_server.next++;
    g_server.text_of_state[state] = g_server.next_text;
    return reinterpret_cast<void*>(state);
}
void _unref_keymap(void* keymap) { g_server.releases.push_back("keymap " + std::to_string(reinterpret_cast<std::uintptr_t>(keymap))); }
void _unref_state(void* state) { g_server.releases.push_back("state " + std::to_string(reinterpret_cast<std::uintptr_t>(state))); }
int _utf8(void* state, std::uint32_t, char* buffer, std::size_t)
{
    const std::string& text = g_server.text_of_state[reinterpret_cast<std::uintptr_t>(state)];
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

// A server without XKB news: nothing is followed between refreshes.
const void* _no_extension(void*, void*) { return nullptr; }
void* _no_event(void*) { return nullptr; }

// The provider's C entries become the fake server's; the xkb context stays the real library's.
void _use_fake_server(_X11KeymapProvider& provider)
{
    auto& xcb = provider.xcb_functions();
    xcb.xcb_connect = &_connect;
    xcb.xcb_connection_has_error = &_has_error;
    xcb.xcb_disconnect = &_disconnect;
    xcb.xcb_get_extension_data = &_no_extension;
    xcb.xcb_poll_for_event = &_no_event;
    auto& xkb = provider.xkb().functions;
    xkb.xkb_x11_setup_xkb_extension = &_setup;
    xkb.xkb_x11_get_core_keyboard_device_id = &_device;
    xkb.xkb_x11_keymap_new_from_device = &_keymap;
    xkb.xkb_x11_state_new_from_device = &_state;
    xkb.xkb_keymap_unref = &_unref_keymap;
    xkb.xkb_state_unref = &_unref_state;
    xkb.xkb_state_key_get_utf8 = &_utf8;
}

class X11KeymapProviderTest : public ::testing::Test
{
protected:
    X11KeymapProviderTest()
    {
        g_server = FakeServer{};
        _use_fake_server(provider);
    }

    KeymapTestLog log;
    double now = 10.0;
    _X11KeymapProvider provider{[this] { return now; }};
};

TEST_F(X11KeymapProviderTest, IsNotReadyBeforeTheFirstRefresh)
{
    EXPECT_FALSE(provider.ready());
    EXPECT_EQ(provider.key_label(21), "");
    EXPECT_EQ(g_server.connects, 0);
}

TEST_F(X11KeymapProviderTest, CoalescesRefreshesOnceReady)
{
    provider.refresh();
    ASSERT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_label(21), "y");
    now = 10.1;
    g_server.next_text = "z";
    provider.refresh();
    EXPECT_EQ(provider.last_refresh(), 10.0);
    EXPECT_EQ(provider.key_label(21), "y");
    now = 10.3;
    provider.refresh();
    EXPECT_EQ(g_server.compiles, 2);
    EXPECT_EQ(provider.key_label(21), "z");
    EXPECT_EQ(g_server.connects, 1);   // the first connection is kept
}

TEST_F(X11KeymapProviderTest, BeforeReadyEveryRefreshTriesAndOneReasonIsLoggedOnce)
{
    g_server.connect_null = true;
    provider.refresh();
    now = 10.1;
    provider.refresh();
    EXPECT_EQ(g_server.connects, 2);
    EXPECT_EQ(log.count("X11 keymap provider refresh failed: xcb_connect failed"), 1);
}

TEST_F(X11KeymapProviderTest, ConnectionErrorWarnsAtEveryAttempt)
{
    g_server.connection_error = 5;
    provider.refresh();
    provider.refresh();
    EXPECT_EQ(log.count("X11 keymap provider xcb_connection_has_error=5"), 2);
    EXPECT_EQ(log.count("X11 keymap provider refresh failed: xcb_connect failed"), 1);
    EXPECT_EQ(g_server.disconnects, 2);
}

TEST_F(X11KeymapProviderTest, FailedRefreshKeepsTheOldKeymapAndASuccessResetsTheReason)
{
    const std::string line = "X11 keymap provider refresh failed: xkbcommon-x11 did not return a keymap/state";
    g_server.keymap_fails = true;
    provider.refresh();
    g_server.keymap_fails = false;
    provider.refresh();
    ASSERT_TRUE(provider.ready());
    g_server.keymap_fails = true;
    now = 11.0;
    provider.refresh();
    now = 12.0;
    provider.refresh();
    EXPECT_EQ(log.count(line), 2);
    EXPECT_TRUE(provider.ready());
    EXPECT_EQ(provider.key_label(21), "y");
}

TEST_F(X11KeymapProviderTest, ReplacingReleasesTheOldStateThenTheOldKeymapOnce)
{
    provider.refresh();   // keymap 256, state 257
    EXPECT_TRUE(g_server.releases.empty());
    now = 11.0;
    provider.refresh();
    EXPECT_EQ(g_server.releases, (std::vector<std::string>{"state 257", "keymap 256"}));
}

TEST_F(X11KeymapProviderTest, DestructionReleasesTheStateTheKeymapAndTheConnectionOnce)
{
    auto own = std::make_unique<_X11KeymapProvider>([this] { return now; });
    _use_fake_server(*own);
    own->refresh();   // keymap 256, state 257
    ASSERT_TRUE(own->ready());
    own.reset();
    EXPECT_EQ(g_server.releases, (std::vector<std::string>{"state 257", "keymap 256"}));
    EXPECT_EQ(g_server.disconnects, 1);
}

TEST_F(X11KeymapProviderTest, DestructionBeforeAnyKeymapReleasesNothing)
{
    auto own = std::make_unique<_X11KeymapProvider>([this] { return now; });
    _use_fake_server(*own);
    own.reset();
    EXPECT_TRUE(g_server.releases.empty());
    EXPECT_EQ(g_server.disconnects, 0);
}

// Another thread holds `lock` for this object's life.
template <typename Lock>
class LockHeldElsewhere
{
public:
    explicit LockHeldElsewhere(Lock& lock)
        : _holder([this, &lock] {
              std::lock_guard held(lock);
              _held.count_down();
              _done.wait();
          })
    {
        _held.wait();
    }
    ~LockHeldElsewhere()
    {
        _done.count_down();
        _holder.join();
    }

private:
    std::latch _held{1};
    std::latch _done{1};
    std::thread _holder;
};

TEST_F(X11KeymapProviderTest, BusyLockMakesLabelsEmptyAndRefreshesSkip)
{
    provider.refresh();
    {
        const LockHeldElsewhere busy(provider.lock_for_testing());
        now = 20.0;
        EXPECT_EQ(provider.key_label(21), "");
        provider.refresh();
        EXPECT_EQ(g_server.compiles, 1);
    }
    EXPECT_EQ(provider.key_label(21), "y");
}

// The fake server's keymap: X key 108 (right Alt) is AltGr.
std::uint32_t _layout_of_key(void*, std::uint32_t) { return 0; }
int _syms_by_level(void*, std::uint32_t key, std::uint32_t, std::uint32_t, const std::uint32_t** syms)
{
    static const std::uint32_t altgr = _XKB_KEY_ISO_LEVEL3_SHIFT;
    static const std::uint32_t alt_l = 0xffe9;
    *syms = key == 108 ? &altgr : &alt_l;
    return 1;
}

TEST_F(X11KeymapProviderTest, LevelThreeNeedsAKeymapAndAFreeLock)
{
    provider.xkb().functions.xkb_state_key_get_layout = &_layout_of_key;
    provider.xkb().functions.xkb_keymap_key_get_syms_by_level = &_syms_by_level;
    EXPECT_EQ(provider.key_is_level3_shift(100), std::nullopt);
    provider.refresh();
    EXPECT_EQ(provider.key_is_level3_shift(100), std::optional(true));
    EXPECT_EQ(provider.key_is_level3_shift(56), std::optional(false));
    const LockHeldElsewhere busy(provider.lock_for_testing());
    EXPECT_EQ(provider.key_is_level3_shift(100), std::nullopt);   // never waits for a refresh
}

TEST(X11KeymapProviderNoDisplayTest, RealLibrariesWithoutAServerStayUnready)
{
    orvel_test::ScopedEnv display("DISPLAY", ":99999");
    KeymapTestLog log;
    _X11KeymapProvider provider;
    provider.refresh();
    EXPECT_FALSE(provider.ready());
    EXPECT_EQ(log.count("X11 keymap provider refresh failed: xcb_connect failed"), 1);
    EXPECT_EQ(log.count("X11 keymap provider xcb_connection_has_error="), 1);
}

}   // namespace
