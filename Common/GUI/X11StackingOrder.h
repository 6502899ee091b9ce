#pragma once
#include <cstdint>
#include <vector>

// Where the application's kept-above windows go among the root's children: over the highest viewable window a
// window manager manages, the full-screen overlays below the small ones that stand over them (toasts, pointer
// clones), each layer in the order it stands now. Other unmanaged windows above them (menus, tooltips) stay above;
// an unmanaged frame that holds a client of the window manager's (i3 and icewm make their frames so) counts as
// managed. Another program's unmanaged window over the whole root above the highest managed one (a screen locker)
// stays over every kept window: one raised or mapped over it goes back under it.
// No X server here, so that the order can be read on its own.
namespace x11_stacking_order {

enum class Layer
{
    FullScreen,   // overlays covering a screen
    OverOverlays,   // toasts and pointer clones: over the full-screen ones
};

struct Child
{
    std::uint32_t id = 0;
    bool viewable = false;
    bool override_redirect = false;   // no window manager stacks it
    bool holds_client = false;        // it, or a window inside it, is a client the window manager manages
    bool ours = false;                // made on the application's own connection
    bool covers_root = false;         // over the whole root, as a screen locker's window is
};

struct Kept
{
    std::uint32_t id = 0;
    Layer layer = Layer::FullScreen;
};

// One restack: `window` goes right above `sibling`.
struct Move
{
    std::uint32_t window = 0;
    std::uint32_t sibling = 0;

    bool operator==(const Move& other) const = default;
};

// The restacks that put `kept` in place, in the order they are to be made; `children` bottom first. Kept windows
// that are no child here are left out; none when all stand right already.
std::vector<Move> moves(const std::vector<Child>& children, const std::vector<Kept>& kept);

}   // namespace x11_stacking_order
