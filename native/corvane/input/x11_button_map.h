#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace corvane::input {

// The buttons programs see for XInput 2 raw button events, which carry the mouse's own numbers: through that mouse's
// map (xinput set-button-map) and then the server's pointer map (xmodmap -e 'pointer = 3 2 1'), either of which
// may turn a button off. Follows both maps' changes from the events of the connection it reads on; the connection's
// owner hands it every event. One thread at a time.
class X11ButtonMap
{
public:
    // On `connection`, which outlives this; `xinput` is the XInput extension's data there. Takes the numbers as they
    // come until follow_changes().
    X11ButtonMap(xcb_connection_t* connection, xcb_window_t root, const xcb_query_extension_reply_t& xinput);

    // Selects on the root the events that tell of the maps' changes, forgetting the mice's maps and reading the
    // server's again, as after a time of not following them; stop_following() unselects what it can.
    void follow_changes();
    void stop_following();

    // Takes in an event that tells of a map's change; false for every other one (a keyboard's MappingNotify too).
    bool take_change(const xcb_generic_event_t* event);

    // The button programs see for a raw press or release; 0 for one the maps turn off.
    int button(const xcb_input_raw_button_press_event_t& raw);

private:
    using Map = std::vector<std::uint8_t>;

    static Map _read_server_map(xcb_connection_t* connection);
    static Map _read_device_map(xcb_connection_t* connection, int device);
    static int _mapped(const Map& map, int button);
    void _select_device_map_changes();
    void _select_device_list_changes(bool follow);

    xcb_connection_t* _connection;
    xcb_window_t _root;
    std::uint8_t _xinput_opcode;
    std::uint8_t _xinput_first_event;
    Map _server_map;
    std::map<int, Map> _device_maps;   // by slave, read at its first press
};

}   // namespace corvane::input
