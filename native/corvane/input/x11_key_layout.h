#pragma once
#include <cstdint>
#include <memory>

#include <xcb/xcb.h>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace corvane::input {

// What the X server's keyboard layout makes of a key in the layout group in force: the real modifiers (X11 state
// bits) it sets held alone, and whether it gives a modifier keysym. The core modifier map cannot say this: it is one
// for every group, so with "us,de" right Alt stays in Mod1 while the German group makes it AltGr. Follows the group
// and the keymap through XKB events on the connection of its owner, who hands it every event. One thread at
// a time.
class X11KeyLayout
{
public:
    // None (logged) when the server offers no XKB or its keymap cannot be read: the core maps are all there is.
    static std::unique_ptr<X11KeyLayout> open(xcb_connection_t* connection);
    ~X11KeyLayout();
    X11KeyLayout(const X11KeyLayout&) = delete;
    X11KeyLayout& operator=(const X11KeyLayout&) = delete;

    enum class Change { None, Group, Keymap };
    // Takes in a change of the group or of the keymap (setxkbmap, xmodmap), which it reads again at once; None for
    // every other event. The server tells an XKB client of a keymap's change this way only: no MappingNotify.
    Change take_change(const xcb_generic_event_t* event);

    // For an X key code, in the group in force now.
    std::uint32_t modifiers(int x_code) const;
    bool gives_modifier_keysym(int x_code) const;

private:
    bool _reread();   // false (logged) keeps the old keymap and group
    X11KeyLayout(xcb_connection_t* connection, std::uint8_t first_event, std::int32_t device);

    xcb_connection_t* _connection;
    std::uint8_t _first_event;
    std::int32_t _device;
    xkb_context* _context = nullptr;
    xkb_keymap* _keymap = nullptr;
    xkb_state* _state = nullptr;   // only its group is kept up to date
};

// Shift, Control, Caps and Shift Lock, Meta, Alt, Super, Hyper, the ISO level and group shifts and locks, Mode_switch
// and Num_Lock, as Xlib's IsModifierKey has them.
bool is_modifier_keysym(std::uint32_t keysym);

}   // namespace corvane::input
