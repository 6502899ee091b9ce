#pragma once

// Prepares, at most once and away from the caller, the keyboard-layout provider that hotkey labels use.
// Safe from any thread; returns at once.
void prewarm_keyboard_display_keymap();

// Whether a prewarm has been started in this process.
bool keyboard_display_keymap_prewarm_started();
