#include "tests/support/wayland/WaylandProtocolLog.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <optional>
#include <sstream>
#include <string_view>

namespace orvel_test::wayland {
namespace {

enum class Input
{
    Whole,   // none given, or nil: the whole surface
    Empty,
    Some,
};

struct Request
{
    std::string interface;
    unsigned id = 0;
    std::string name;
    std::string arguments;
};

struct SurfaceState
{
    ShownSurface shown;
    std::optional<Input> pending_input;
    Input input = Input::Whole;
    std::optional<std::optional<unsigned>> pending_buffer;   // attached: a buffer or nil
    std::optional<unsigned> buffer;
    bool unmapped = false;   // its role destroyed
};

// A frame callback's done, an event ("[time] wl_callback@N.done(…)"): the callback's id.
std::optional<unsigned> _frame_done(const std::string& line)
{
    if (line.find(" -> ") != std::string::npos)
        return std::nullopt;
    const std::size_t at = line.find("] wl_callback@");
    if (at == std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long id = std::strtoul(line.c_str() + at + 14, &end, 10);
    if (end == nullptr || std::string_view(end).rfind(".done(", 0) != 0)
        return std::nullopt;
    return static_cast<unsigned>(id);
}

std::optional<Request> _request(const std::string& line)
{
    const std::size_t arrow = line.find(" -> ");
    if (arrow == std::string::npos)
        return std::nullopt;
    const std::string text = line.substr(arrow + 4);
    const std::size_t at = text.find('@');
    const std::size_t dot = text.find('.', at == std::string::npos ? 0 : at);
    const std::size_t open = text.find('(', dot == std::string::npos ? 0 : dot);
    const std::size_t close = text.rfind(')');
    if (at == std::string::npos || dot == std::string::npos || open == std::string::npos || close == std::string::npos
        || close < open)
        return std::nullopt;
    Request request;
    request.interface = text.substr(0, at);
    request.id = static_cast<unsigned>(std::strtoul(text.c_str() + at + 1, nullptr, 10));
    request.name = text.substr(dot + 1, open - dot - 1);
    request.arguments = text.substr(open + 1, close - open - 1);
    return request;
}

// The id of the first "interface@id" in the arguments after `from`, with its position; nullopt when there is none.
std::optional<unsigned> _object(const std::string& arguments, const std::string& interface, std::size_t from = 0,
                                std::size_t* found_at = nullptr)
{
    const std::string key = interface + "@";
    for (std::size_t at = arguments.find(key, from); at != std::string::npos; at = arguments.find(key, at + 1)) {
        // "wl_surface@" must not match the end of another interface's name.
        if (at > 0 && arguments[at - 1] != ' ' && arguments[at - 1] != ',')
            continue;
        if (found_at != nullptr)
            *found_at = at;
        return static_cast<unsigned>(std::strtoul(arguments.c_str() + at + key.size(), nullptr, 10));
    }
    return std::nullopt;
}

std::optional<unsigned> _new_object(const std::string& arguments, const std::string& interface)
{
    const std::size_t at = arguments.find("new id " + interface + "@");
    if (at == std::string::npos)
        return std::nullopt;
    return _object(arguments, interface, at + 7);
}

// The surface named after the new object in a role request (get_xdg_surface, get_layer_surface).
std::optional<unsigned> _surface_argument(const std::string& arguments)
{
    std::size_t at = 0;
    std::optional<unsigned> surface = _object(arguments, "wl_surface", 0, &at);
    if (surface && at >= 7 && arguments.compare(at - 7, 7, "new id ") == 0)
        surface = _object(arguments, "wl_surface", at + 1);
    return surface;
}

std::string _quoted(const std::string& arguments)
{
    const std::size_t first = arguments.find('"');
    const std::size_t last = arguments.rfind('"');
    return first == std::string::npos || last <= first ? std::string() : arguments.substr(first + 1, last - first - 1);
}

class Reader
{
public:
    void read(const Request& r)
    {
        if (r.interface == "wl_compositor" && r.name == "create_surface") {
            if (const std::optional<unsigned> id = _new_object(r.arguments, "wl_surface")) {
                _finish(*id);
                _surfaces.push_back(SurfaceState{});
                _surfaces.back().shown.id = *id;
                _live[*id] = _surfaces.size() - 1;
            }
        } else if (r.interface == "wl_compositor" && r.name == "create_region") {
            if (const std::optional<unsigned> id = _new_object(r.arguments, "wl_region"))
                _region_has_area[*id] = false;
        } else if (r.interface == "wl_shm_pool" && r.name == "create_buffer") {
            // (new id wl_buffer@N, offset, width, height, stride, format)
            if (const std::optional<unsigned> id = _new_object(r.arguments, "wl_buffer")) {
                int offset = 0;
                int width = 0;
                int height = 0;
                const std::size_t comma = r.arguments.find(',');
                if (comma != std::string::npos
                    && std::sscanf(r.arguments.c_str() + comma + 1, "%d, %d, %d", &offset, &width, &height) == 3)
                    _buffer_sizes[*id] = {width, height};
            }
        } else if (r.interface == "wl_region" && r.name == "add") {
            _region_has_area[r.id] = true;
        } else if (r.interface == "wl_surface") {
            _surface_request(r);
        } else if (r.interface == "xdg_wm_base" && r.name == "get_xdg_surface") {
            const std::optional<unsigned> xdg = _new_object(r.arguments, "xdg_surface");
            const std::optional<unsigned> surface = _surface_argument(r.arguments);
            if (xdg && surface && _live.count(*surface) != 0)
                _xdg_surfaces[*xdg] = _live[*surface];
        } else if (r.interface == "xdg_surface" && (r.name == "get_toplevel" || r.name == "get_popup")) {
            const char* role = r.name == "get_toplevel" ? "xdg_toplevel" : "xdg_popup";
            const auto xdg = _xdg_surfaces.find(r.id);
            if (xdg == _xdg_surfaces.end())
                return;
            _surfaces[xdg->second].shown.role = role;
            if (const std::optional<unsigned> toplevel = _new_object(r.arguments, role))
                _roles[*toplevel] = xdg->second;
        } else if ((r.interface == "xdg_toplevel" || r.interface == "xdg_popup") && r.name == "destroy") {
            if (const auto role = _roles.find(r.id); role != _roles.end())
                _unmap(role->second);
        } else if (r.interface == "xdg_toplevel" && r.name == "set_title") {
            if (const auto toplevel = _roles.find(r.id); toplevel != _roles.end())
                _surfaces[toplevel->second].shown.title = _quoted(r.arguments);
        } else if (r.interface == "zwlr_layer_shell_v1" && r.name == "get_layer_surface") {
            const std::optional<unsigned> surface = _surface_argument(r.arguments);
            if (surface && _live.count(*surface) != 0)
                _surfaces[_live[*surface]].shown.role = "layer_surface";
        }
    }

    void frame_done(unsigned callback) { _frames_on_their_way.erase(callback); }

    std::vector<ShownSurface> shown() const
    {
        std::vector<ShownSurface> shown;
        for (const SurfaceState& state : _surfaces)
            if (!state.shown.role.empty())
                shown.push_back(state.shown);
        return shown;
    }

private:
    void _surface_request(const Request& r)
    {
        const auto live = _live.find(r.id);
        if (live == _live.end())
            return;
        SurfaceState& state = _surfaces[live->second];
        if (r.name == "frame") {
            if (const std::optional<unsigned> callback = _new_object(r.arguments, "wl_callback"))
                _frames_on_their_way[*callback] = live->second;
        } else if (r.name == "set_input_region") {
            const std::optional<unsigned> region = _object(r.arguments, "wl_region");
            if (!region) {
                state.pending_input = Input::Whole;
            } else {
                const bool has_area = _region_has_area[*region];
                state.pending_input = has_area ? Input::Some : Input::Empty;
                if (!has_area)
                    ++state.shown.empty_input_regions;
            }
        } else if (r.name == "attach") {
            state.pending_buffer = _object(r.arguments, "wl_buffer");
        } else if (r.name == "commit") {
            if (state.pending_input)
                state.input = *state.pending_input;
            if (state.pending_buffer) {
                state.buffer = *state.pending_buffer;
                if (state.buffer) {
                    const auto size = _buffer_sizes.find(*state.buffer);
                    state.shown.width = size != _buffer_sizes.end() ? size->second.first : 0;
                    state.shown.height = size != _buffer_sizes.end() ? size->second.second : 0;
                }
            }
            state.pending_input.reset();
            state.pending_buffer.reset();
            if (state.buffer) {
                if (state.shown.frames == 0) {
                    state.shown.first_width = state.shown.width;
                    state.shown.first_height = state.shown.height;
                }
                ++state.shown.frames;
                if (state.input != Input::Empty)
                    ++state.shown.frames_taking_input;
            }
        } else if (r.name == "destroy") {
            _finish(r.id);
        }
    }

    void _unmap(std::size_t surface)
    {
        SurfaceState& state = _surfaces[surface];
        if (state.unmapped)
            return;
        state.unmapped = true;
        for (const auto& [callback, of] : _frames_on_their_way)
            if (of == surface)
                ++state.shown.frames_on_their_way_at_unmap;
    }

    void _finish(unsigned id)
    {
        if (const auto live = _live.find(id); live != _live.end()) {
            _unmap(live->second);
            _surfaces[live->second].shown.destroyed = true;
            _live.erase(live);
        }
    }

    std::vector<SurfaceState> _surfaces;
    std::map<unsigned, std::size_t> _live;           // surface id -> its state, while it lives
    std::map<unsigned, bool> _region_has_area;       // region id -> whether anything was added
    std::map<unsigned, std::pair<int, int>> _buffer_sizes;   // shared-memory buffer id -> width, height
    std::map<unsigned, std::size_t> _xdg_surfaces;   // xdg_surface id -> its surface's state
    std::map<unsigned, std::size_t> _roles;          // xdg_toplevel or xdg_popup id -> its surface's state
    std::map<unsigned, std::size_t> _frames_on_their_way;   // frame callback id -> its surface's state, until done
};

}   // namespace

std::vector<ShownSurface> shown_surfaces(const std::string& protocol_log)
{
    Reader reader;
    std::istringstream lines(protocol_log);
    for (std::string line; std::getline(lines, line);) {
        if (const std::optional<Request> request = _request(line))
            reader.read(*request);
        else if (const std::optional<unsigned> callback = _frame_done(line))
            reader.frame_done(*callback);
    }
    return reader.shown();
}

std::string describe(const std::vector<ShownSurface>& surfaces)
{
    std::string text = "surfaces with a role:\n";
    for (const ShownSurface& s : surfaces)
        text += "  wl_surface@" + std::to_string(s.id) + " " + s.role + " \"" + s.title + "\": "
            + std::to_string(s.width) + "x" + std::to_string(s.height) + " (first " + std::to_string(s.first_width)
            + "x" + std::to_string(s.first_height) + "), " + std::to_string(s.frames) + " frames, "
            + std::to_string(s.frames_taking_input) + " taking input, "
            + std::to_string(s.empty_input_regions) + " empty input regions" + (s.destroyed ? ", destroyed" : "")
            + (s.frames_on_their_way_at_unmap > 0
                   ? " with " + std::to_string(s.frames_on_their_way_at_unmap) + " frame on its way"
                   : std::string())
            + "\n";
    return text;
}

}   // namespace orvel_test::wayland
