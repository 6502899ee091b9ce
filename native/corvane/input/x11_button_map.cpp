#include "x11_button_map.h"

#include <cstdlib>
#include <string>

#include "logs.h"

namespace corvane::input {

X11ButtonMap::X11ButtonMap(xcb_connection_t* connection, xcb_window_t root, const xcb_query_extension_reply_t& xinput)
    : _connection(connection)
    , _root(root)
    , _xinput_opcode(xinput.major_opcode)
    , _xinput_first_event(xinput.first_event)
{
}

void X11ButtonMap::follow_changes()
{
    _server_map = _read_server_map(_connection);
    _device_maps.clear();
    _select_device_map_changes();
    _select_device_list_changes(true);
}

void X11ButtonMap::stop_following()
{
    // The old XInput selection of the mice's map changes stays: those are rare, and it has no way to drop one alone.
    _select_device_list_changes(false);
}

bool X11ButtonMap::take_change(const xcb_generic_event_t* event)
{
    const std::uint8_t type = event->response_type & 0x7f;
    // Sent to every client, selected or not; xmodmap's "pointer = 3 2 1" is one.
    if (type == XCB_MAPPING_NOTIFY) {
        if (reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER)
            return false;
        _server_map = _read_server_map(_connection);
        return true;
    }
    if (type == _xinput_first_event + XCB_INPUT_DEVICE_MAPPING_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_input_device_mapping_notify_event_t*>(event);
        if (notify->request == XCB_MAPPING_POINTER)
            _device_maps.erase(notify->device_id);
        return true;
    }
    if (type != XCB_GE_GENERIC)
        return false;
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (generic->extension != _xinput_opcode)
        return false;
    if (generic->event_type == XCB_INPUT_HIERARCHY) {
        // Ids of unplugged devices come back for new ones.
        _device_maps.clear();
        _select_device_map_changes();
        return true;
    }
    if (generic->event_type == XCB_INPUT_DEVICE_CHANGED) {
        const auto* changed = reinterpret_cast<const xcb_input_device_changed_event_t*>(event);
        if (changed->reason == XCB_INPUT_CHANGE_REASON_DEVICE_CHANGE) {
            _device_maps.erase(changed->deviceid);
            _device_maps.erase(changed->sourceid);
        }
        return true;
    }
    return false;
}

int X11ButtonMap::button(const xcb_input_raw_button_press_event_t& raw)
{
    // A master's own map is the server's.
    int number = static_cast<int>(raw.detail);
    if (raw.sourceid != raw.deviceid) {
        auto found = _device_maps.find(raw.sourceid);
        if (found == _device_maps.end())
            found = _device_maps.emplace(raw.sourceid, _read_device_map(_connection, raw.sourceid)).first;
        number = _mapped(found->second, number);
    }
    return number == 0 ? 0 : _mapped(_server_map, number);
}

// Entry i is the button programs see for the device's button i + 1 (1 and 3 trade places for a left-handed user, 0
// turns a button off). Empty when it cannot be read.
X11ButtonMap::Map X11ButtonMap::_read_server_map(xcb_connection_t* connection)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_pointer_mapping_reply_t* reply
        = xcb_get_pointer_mapping_reply(connection, xcb_get_pointer_mapping(connection), &error);
    std::free(error);
    if (reply == nullptr) {
        log_line(logging::LogSeverity::WARN, "X11 pointer map unreadable: buttons follow the device's numbers");
        return {};
    }
    const std::uint8_t* map = xcb_get_pointer_mapping_map(reply);
    Map result(map, map + xcb_get_pointer_mapping_map_length(reply));
    std::free(reply);
    return result;
}

// Empty (its numbers as they come) when it cannot be read, say for a device unplugged since.
X11ButtonMap::Map X11ButtonMap::_read_device_map(xcb_connection_t* connection, int device)
{
    xcb_generic_error_t* error = nullptr;
    xcb_input_get_device_button_mapping_reply_t* reply = xcb_input_get_device_button_mapping_reply(
        connection, xcb_input_get_device_button_mapping(connection, static_cast<std::uint8_t>(device)), &error);
    std::free(error);
    if (reply == nullptr)
        return {};
    const std::uint8_t* map = xcb_input_get_device_button_mapping_map(reply);
    Map result(map, map + xcb_input_get_device_button_mapping_map_length(reply));
    std::free(reply);
    return result;
}

// Buttons past the map's end are taken as they come.
int X11ButtonMap::_mapped(const Map& map, int button)
{
    if (button >= 1 && static_cast<std::size_t>(button) <= map.size())
        return map[static_cast<std::size_t>(button) - 1];
    return button;
}

// The X server tells of a device map's change only through the old XInput event, selected per device: so for every
// slave pointer there is now, again after each change of the device list.
void X11ButtonMap::_select_device_map_changes()
{
    xcb_input_xi_query_device_reply_t* devices = xcb_input_xi_query_device_reply(
        _connection, xcb_input_xi_query_device(_connection, XCB_INPUT_DEVICE_ALL), nullptr);
    if (devices == nullptr)
        return;
    std::vector<xcb_input_event_class_t> classes;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices); it.rem > 0; xcb_input_xi_device_info_next(&it))
        if (it.data->type == XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER)
            classes.push_back(static_cast<xcb_input_event_class_t>(it.data->deviceid << 8)
                | static_cast<std::uint8_t>(_xinput_first_event + XCB_INPUT_DEVICE_MAPPING_NOTIFY));
    std::free(devices);
    if (classes.empty())
        return;
    // A device gone since the list fails the whole request; its removal's own event brings a fresh list.
    xcb_generic_error_t* error = xcb_request_check(_connection,
        xcb_input_select_extension_event_checked(
            _connection, _root, static_cast<std::uint16_t>(classes.size()), classes.data()));
    if (error != nullptr) {
        log_line(logging::LogSeverity::DEBUG,
            "X11 device map changes unselected: error " + std::to_string(error->error_code));
        std::free(error);
    }
}

// The device list's changes are offered only for every device at once; a slave's changed classes can resize its map.
void X11ButtonMap::_select_device_list_changes(bool follow)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask {};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL;
    mask.head.mask_len = 1;
    mask.bits = follow ? XCB_INPUT_XI_EVENT_MASK_HIERARCHY | XCB_INPUT_XI_EVENT_MASK_DEVICE_CHANGED : 0;
    xcb_input_xi_select_events(_connection, _root, 1, &mask.head);
    xcb_flush(_connection);
}

}   // namespace corvane::input
