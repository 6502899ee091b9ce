#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sys/uio.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

// Key presses sent by X key code, and button clicks, through the XTEST extension, on a connection of its own. xdotool
// picks a key code by keysym, which for AltGr (ISO_Level3_Shift) is not the key a user presses.
class XTestKeys
{
public:
    explicit XTestKeys(const std::string& display) : _connection(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(_connection) != 0)
            return;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(_connection, &_xtest_extension());
        _usable = extension != nullptr && extension->present;
    }

    ~XTestKeys() { xcb_disconnect(_connection); }

    XTestKeys(const XTestKeys&) = delete;
    XTestKeys& operator=(const XTestKeys&) = delete;

    bool usable() const { return _usable; }

    // Presses the codes in order and releases them in reverse; returns once the server has taken every event.
    bool chord(const std::vector<int>& codes)
    {
        if (!_usable)
            return false;
        for (int code : codes)
            _fake(XCB_KEY_PRESS, code);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            _fake(XCB_KEY_RELEASE, *code);
        std::free(xcb_get_input_focus_reply(_connection, xcb_get_input_focus(_connection), nullptr));
        return xcb_connection_has_error(_connection) == 0;
    }

    // Presses (true) and releases (false) the codes in the order given, so a key can stay down across other
    // requests; returns once the server has taken every event.
    bool keys(const std::vector<std::pair<int, bool>>& steps)
    {
        if (!_usable)
            return false;
        for (auto [code, pressed] : steps)
            _fake(pressed ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
        std::free(xcb_get_input_focus_reply(_connection, xcb_get_input_focus(_connection), nullptr));
        return xcb_connection_has_error(_connection) == 0;
    }

    // Presses and releases a pointer button of the connection's client pointer (XISetClientPointer); returns once
    // the server has taken both.
    bool click(int button)
    {
        if (!_usable)
            return false;
        _fake(XCB_BUTTON_PRESS, button);
        _fake(XCB_BUTTON_RELEASE, button);
        std::free(xcb_get_input_focus_reply(_connection, xcb_get_input_focus(_connection), nullptr));
        return xcb_connection_has_error(_connection) == 0;
    }

    xcb_connection_t* connection() const { return _connection; }

private:
    // XTEST FakeInput; xcb fills in the opcodes and the length.
    struct FakeInput {
        std::uint8_t major = 0;
        std::uint8_t minor = 0;
        std::uint16_t length = 0;
        std::uint8_t type = 0;
        std::uint8_t detail = 0;
        std::uint16_t pad0 = 0;
        std::uint32_t time = 0;   // now
        std::uint32_t root = 0;
        std::uint8_t pad1[8] = {};
        std::int16_t root_x = 0;
        std::int16_t root_y = 0;
        std::uint8_t pad2[7] = {};
        std::uint8_t device = 0;
    };
    static_assert(sizeof(FakeInput) == 36);

    static xcb_extension_t& _xtest_extension()
    {
        static xcb_extension_t extension{"XTEST", 0};
        return extension;
    }

    void _fake(std::uint8_t type, int code)
    {
        FakeInput request;
        request.type = type;
        request.detail = static_cast<std::uint8_t>(code);
        iovec parts[3] = {};   // xcb_send_request uses the two entries before the request
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        const xcb_protocol_request_t protocol{1, &_xtest_extension(), 2, 1};   // FakeInput, no reply
        xcb_send_request(_connection, 0, parts + 2, &protocol);
    }

    xcb_connection_t* _connection;
    bool _usable = false;
};
