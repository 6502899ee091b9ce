#include "x11_backend.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include "logs.h"

namespace corvane::input {

std::uint32_t mouse_mask_from_x11_button(int button)
{
    switch (button) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 4;
    case 8: return 8;
    case 9: return 16;
    default: return 0;
    }
}

struct X11Backend::State {
    Sink sink;
    xcb_connection_t* connection = nullptr;
    std::uint8_t xi_opcode = 0;
    int wake_fd = -1;
    std::atomic<bool> failed{false};

    ~State()
    {
        if (connection != nullptr)
            xcb_disconnect(connection);
        if (wake_fd >= 0)
            ::close(wake_fd);
    }
};

namespace {

bool _select_raw_events(xcb_connection_t* connection, std::uint8_t& opcode, std::string& why)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (extension == nullptr || !extension->present) {
        why = "no XInputExtension";
        return false;
    }
    opcode = extension->major_opcode;
    xcb_generic_error_t* error = nullptr;
    xcb_input_xi_query_version_reply_t* version
        = xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), &error);
    const bool version_ok = version != nullptr && version->major_version >= 2;
    std::free(version);
    std::free(error);
    if (!version_ok) {
        why = "XInput 2 not offered";
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr) {
        why = "no screen";
        return false;
    }
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.mask = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    error = xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, screen->root, 1, &mask.head));
    if (error != nullptr) {
        why = "selecting raw events failed with error " + std::to_string(error->error_code);
        std::free(error);
        return false;
    }
    return true;
}

void _run(const std::shared_ptr<X11Backend::State>& state, const std::atomic<bool>& stopping)
{
    std::set<int> held_modifiers;
    const int x_fd = xcb_get_file_descriptor(state->connection);
    while (!stopping.load()) {
        pollfd fds[2] = {{state->wake_fd, POLLIN, 0}, {x_fd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (stopping.load())
            return;
        while (xcb_generic_event_t* generic = xcb_poll_for_event(state->connection)) {
            if ((generic->response_type & 0x7f) == XCB_GE_GENERIC) {
                const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(generic);
                if (ge->extension == state->xi_opcode) {
                    const bool key = ge->event_type == XCB_INPUT_RAW_KEY_PRESS || ge->event_type == XCB_INPUT_RAW_KEY_RELEASE;
                    const bool button = ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS
                        || ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE;
                    const bool pressed = ge->event_type == XCB_INPUT_RAW_KEY_PRESS
                        || ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS;
                    const auto* raw = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(generic);
                    InputEvent event;
                    event.pressed = pressed;
                    if (key && raw->detail >= 8) {
                        const int code = static_cast<int>(raw->detail) - 8;
                        if (DetectorCore::is_modifier_key(code)) {
                            if (pressed)
                                held_modifiers.insert(code);
                            else
                                held_modifiers.erase(code);
                        } else {
                            int flags = 0;
                            for (int held : held_modifiers)
                                flags |= DetectorCore::modifier_flag(held);
                            event.spec = HotkeySpecification{GameInputDeviceKind::Keyboard, (code << 16) | flags};
                            state->sink(event);
                        }
                    } else if (button) {
                        if (const std::uint32_t mask = mouse_mask_from_x11_button(static_cast<int>(raw->detail))) {
                            event.spec = HotkeySpecification{GameInputDeviceKind::Mouse, 0,
                                                             KzGameInputLabel::GameInputLabelNone, mask};
                            state->sink(event);
                        }
                    }
                }
            }
            std::free(generic);
        }
        if (const int error = xcb_connection_has_error(state->connection)) {
            log_line(logging::LogSeverity::ERROR, "X11 connection broke: error " + std::to_string(error));
            break;
        }
    }
    state->failed.store(true);
}

}   // namespace

X11Backend::X11Backend(Sink sink) : _state(std::make_shared<State>())
{
    _state->sink = std::move(sink);
    _state->wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

X11Backend::~X11Backend()
{
    stop();
}

bool X11Backend::start(const std::string& display)
{
    if (_thread.running())
        return true;
    stop();
    auto state = std::make_shared<State>();
    state->sink = _state->sink;
    state->wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    state->connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    if (const int error = xcb_connection_has_error(state->connection)) {
        log_line(logging::LogSeverity::WARN, "X11 backend cannot connect: error " + std::to_string(error));
        _state = state;
        _state->failed.store(true);
        return false;
    }
    std::string why;
    if (!_select_raw_events(state->connection, state->xi_opcode, why)) {
        log_line(logging::LogSeverity::WARN, "X11 backend unusable: " + why);
        _state = state;
        _state->failed.store(true);
        return false;
    }
    _state = state;
    _thread.start("CorvaneInputX11", [state](const std::atomic<bool>& stopping) { _run(state, stopping); });
    log_line(logging::LogSeverity::INFO, "X11 backend listening");
    return true;
}

void X11Backend::stop()
{
    const int wake_fd = _state->wake_fd;
    _thread.stop(INPUT_THREAD_STOP_LIMIT_MS, [wake_fd] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_fd, &one, sizeof one);
    });
}

bool X11Backend::healthy() const
{
    return _thread.running() && !_state->failed.load();
}

}   // namespace corvane::input
