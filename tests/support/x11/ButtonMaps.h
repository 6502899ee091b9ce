#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

// What a user's set-up does to the pointer buttons, each on a connection of its own to `display`: the server's
// pointer map (xmodmap -e 'pointer = 3 2 1 ...'), which every program sees the buttons through, and one mouse's own
// map (xinput set-button-map), applied before it. An entry 0 turns the button off.
namespace orvel_test::x11 {

// The XInput id of the device named `wanted`; 0 when there is none.
inline int device_id(xcb_connection_t* connection, const std::string& wanted)
{
    int id = 0;
    xcb_input_xi_query_device_reply_t* devices = xcb_input_xi_query_device_reply(
        connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL), nullptr);
    if (devices == nullptr)
        return 0;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices); it.rem > 0; xcb_input_xi_device_info_next(&it)) {
        const std::string name(xcb_input_xi_device_info_name(it.data), it.data->name_len);
        if (name == wanted)
            id = it.data->deviceid;
    }
    std::free(devices);
    return id;
}

// The server's pointer map's first entries, the rest as they were.
inline bool set_first_pointer_buttons(const std::string& display, std::span<const std::uint8_t> first)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool done = false;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_get_pointer_mapping_reply_t* current
            = xcb_get_pointer_mapping_reply(connection, xcb_get_pointer_mapping(connection), nullptr);
        if (current != nullptr && current->map_len >= first.size()) {
            std::vector<std::uint8_t> map(
                xcb_get_pointer_mapping_map(current), xcb_get_pointer_mapping_map(current) + current->map_len);
            std::copy(first.begin(), first.end(), map.begin());
            xcb_set_pointer_mapping_reply_t* set = xcb_set_pointer_mapping_reply(connection,
                xcb_set_pointer_mapping(connection, static_cast<std::uint8_t>(map.size()), map.data()), nullptr);
            done = set != nullptr && set->status == XCB_MAPPING_STATUS_SUCCESS;
            std::free(set);
        }
        std::free(current);
    }
    xcb_disconnect(connection);
    return done;
}

// The first entries of one mouse's own button map, to that device's buttons only. By default the slave xdotool's
// presses come from.
inline bool set_first_device_buttons(const std::string& display, std::span<const std::uint8_t> first,
    const std::string& device_name = "Virtual core XTEST pointer")
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool done = false;
    const int device = xcb_connection_has_error(connection) == 0 ? device_id(connection, device_name) : 0;
    if (device != 0) {
        const auto id = static_cast<std::uint8_t>(device);
        xcb_input_get_device_button_mapping_reply_t* current = xcb_input_get_device_button_mapping_reply(
            connection, xcb_input_get_device_button_mapping(connection, id), nullptr);
        if (current != nullptr && current->map_size >= first.size()) {
            const std::uint8_t* entries = xcb_input_get_device_button_mapping_map(current);
            std::vector<std::uint8_t> map(entries, entries + current->map_size);
            std::copy(first.begin(), first.end(), map.begin());
            xcb_input_set_device_button_mapping_reply_t* set = xcb_input_set_device_button_mapping_reply(connection,
                xcb_input_set_device_button_mapping(connection, id, static_cast<std::uint8_t>(map.size()), map.data()),
                nullptr);
            done = set != nullptr && set->status == XCB_MAPPING_STATUS_SUCCESS;
            std::free(set);
        }
        std::free(current);
    }
    xcb_disconnect(connection);
    return done;
}

}   // namespace orvel_test::x11
