#include "Common/Utils/OS/keyboard_display_keymap.h"

#include <atomic>

namespace {

std::atomic<bool> g_prewarm_started{false};

}   // namespace

void prewarm_keyboard_display_keymap()
{
    // The layout provider comes with the hotkey labels; until then there is nothing to prepare.
    g_prewarm_started.exchange(true);
}

bool keyboard_display_keymap_prewarm_started()
{
    return g_prewarm_started.load();
}
