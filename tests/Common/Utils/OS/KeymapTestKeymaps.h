#pragma once
#include <cstdlib>
#include <string>

#include "Common/Utils/OS/keyboard_display_keymap.h"

// Keymap text of layouts with their options ("ctrl:nocaps"), compiled by the system's libxkbcommon from its rule
// names.
inline std::string keymap_text_for_layout(const char* layout, const char* options = "")
{
    struct RuleNames {
        const char* rules;
        const char* model;
        const char* layout;
        const char* variant;
        const char* options;
    };
    auto xkb = _load_cdll({"xkbcommon", "libxkbcommon.so.0"});
    auto context_new = xkb->function<void* (*)(int)>("xkb_context_new");
    auto from_names = xkb->function<void* (*)(void*, const RuleNames*, int)>("xkb_keymap_new_from_names");
    auto as_string = xkb->function<char* (*)(void*, int)>("xkb_keymap_get_as_string");
    auto keymap_unref = xkb->function<void (*)(void*)>("xkb_keymap_unref");
    auto context_unref = xkb->function<void (*)(void*)>("xkb_context_unref");
    void* context = context_new(0);
    const RuleNames names{"evdev", "pc105", layout, "", options};
    void* keymap = from_names(context, &names, 0);
    std::string text;
    if (keymap != nullptr) {
        char* raw = as_string(keymap, 1);
        text = raw != nullptr ? raw : "";
        std::free(raw);
        keymap_unref(keymap);
    }
    context_unref(context);
    return text;
}
