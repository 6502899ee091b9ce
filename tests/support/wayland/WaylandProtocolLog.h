#pragma once
#include <string>
#include <vector>

// What a client's surfaces showed, read from the requests it sent as libwayland-client writes them with
// WAYLAND_DEBUG=1 (" -> interface@id.request(arguments)"; events and other lines are passed over). Each surface
// with a shell role is followed from its creation to its destruction: its title, the frames it committed with a
// buffer, the size of the first and of the last, the input region in force at each (a surface takes the pointer
// everywhere until it is given one), and whether a frame was still on its way as it lost its role (the
// compositor's wl_callback.done for it, an event, not read yet).
namespace orvel_test::wayland {

struct ShownSurface
{
    unsigned id = 0;     // the wl_surface's object id (ids come back once destroyed)
    std::string role;    // "xdg_toplevel", "xdg_popup", "layer_surface"
    std::string title;   // the last xdg_toplevel.set_title, empty for none
    int frames = 0;                // commits while a buffer was attached
    int frames_taking_input = 0;   // of those, with an input region that was not empty
    int empty_input_regions = 0;   // set_input_region requests with a region nothing was added to
    int width = 0;    // of the last frame's buffer, where the client made it in shared memory
    int height = 0;
    int first_width = 0;    // of the first's: the size the client chose, before a tiling compositor resized it
    int first_height = 0;
    bool destroyed = false;
    // Frame callbacks asked for and not done yet as the surface's role was destroyed (the window hidden).
    int frames_on_their_way_at_unmap = 0;
};

// Every surface that was given a shell role, in the order of its creation.
std::vector<ShownSurface> shown_surfaces(const std::string& protocol_log);

// One line for each, for a failure's text.
std::string describe(const std::vector<ShownSurface>& surfaces);

}   // namespace orvel_test::wayland
