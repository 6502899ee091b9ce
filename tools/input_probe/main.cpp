// input_probe: keyboard labels of the running session's layout, and the hotkeys detector on a Qt event loop.
//   input_probe keymap [--wait-ms N] CODE...
//   input_probe listen --seconds N [--bind ID=KIND:CODE]... [--capture]
// KIND is keyboard (CODE: native code), mouse (CODE: button mask) or gamepad (CODE: MASK[:VENDOR:PRODUCT]).
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTimer>

#include <corvane/input/HotkeysDetector.h>
#include <corvane/input/input_thread.h>

#include "Common/Utils/OS/GlobalHotkeysManager.h"
#include "Common/Utils/OS/keyboard_display_keymap.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"

using namespace corvane::input;

namespace {

// A day: far more than any listening needs, and its milliseconds still fit the timer's int.
constexpr int MAX_SECONDS = 86400;

std::mutex g_output_lock;   // lines come from the detector's threads too

void _print(const std::string& line)
{
    std::lock_guard held(g_output_lock);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string _json_string(const std::string& text)
{
    // A JSON array of one string, stripped to the string itself.
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

int _usage()
{
    std::fputs("usage: input_probe keymap [--wait-ms N] CODE...\n"
               "       input_probe listen --seconds N [--bind ID=KIND:CODE]... [--capture]\n",
               stderr);
    return 2;
}

// A GUI application only where a display server is named: without one, Qt's platform could not start.
std::unique_ptr<QCoreApplication> _application(int& argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0'))
        return std::make_unique<QGuiApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

std::string _platform_name()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::platformName().toStdString() : "";
}

int _keymap(const std::vector<std::string>& args)
{
    int wait_ms = 2000;
    std::vector<long long> codes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--wait-ms" && i + 1 < args.size()) {
            const auto given = tool_args::whole(args[++i], 0, MAX_SECONDS * 1000);
            if (!given)
                return _usage();
            wait_ms = static_cast<int>(*given);
        } else if (const auto code = tool_args::whole(args[i], LLONG_MIN, LLONG_MAX, true)) {
            codes.push_back(*code);
        } else {
            return _usage();
        }
    }
    if (codes.empty())
        return _usage();
    prewarm_keyboard_display_keymap();
    keyboard_display_keymap_testing::wait_prewarm_done(wait_ms / 1000.0);
    // A Wayland compositor sends its keymap some time after the connection.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    std::shared_ptr<_KeymapProvider> provider = _get_provider_if_ready();
    while (provider && !provider->ready() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        provider->refresh();
    }
    for (long long code : codes)
        _print(std::to_string(code) + " " + _json_string(keyboard_native_code_to_display_string(code)));
    provider = _get_provider_if_ready();
    _print("provider " + (provider ? provider->class_name() : std::string("none")) + " ready "
           + (provider && provider->ready() ? "True" : "False"));
    return 0;
}

bool _parse_bind(const std::string& text, int& id, HotkeySpecification& spec)
{
    const std::size_t equals = text.find('=');
    const std::size_t colon = text.find(':', equals);
    if (equals == std::string::npos || colon == std::string::npos)
        return false;
    const auto given_id = tool_args::whole(text.substr(0, equals), INT_MIN, INT_MAX);
    if (!given_id)
        return false;
    id = static_cast<int>(*given_id);
    const std::string kind = text.substr(equals + 1, colon - equals - 1);
    std::vector<long long> numbers;
    for (std::size_t start = colon + 1; start <= text.size();) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        const auto number = tool_args::whole(text.substr(start, end - start), 0, UINT32_MAX, true);
        if (!number)
            return false;
        numbers.push_back(*number);
        start = end + 1;
    }
    if (kind == "keyboard" && numbers.size() == 1) {
        spec = HotkeySpecification{GameInputDeviceKind::Keyboard, static_cast<std::int32_t>(numbers[0])};
    } else if (kind == "mouse" && numbers.size() == 1) {
        spec = HotkeySpecification{GameInputDeviceKind::Mouse, 0, KzGameInputLabel::GameInputLabelNone,
                                   static_cast<std::uint32_t>(numbers[0])};
    } else if (kind == "gamepad" && (numbers.size() == 1 || numbers.size() == 3)) {
        spec = HotkeySpecification{GameInputDeviceKind::Gamepad, 0, KzGameInputLabel::GameInputLabelNone,
                                   static_cast<std::uint32_t>(numbers[0]),
                                   static_cast<std::uint16_t>(numbers.size() == 3 ? numbers[1] : 0),
                                   static_cast<std::uint16_t>(numbers.size() == 3 ? numbers[2] : 0)};
    } else {
        return false;
    }
    return true;
}

int _listen(const std::vector<std::string>& args)
{
    double seconds = -1;
    bool capture = false;
    std::vector<std::pair<int, HotkeySpecification>> binds;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seconds" && i + 1 < args.size()) {
            const std::optional<double> given = tool_args::number(args[++i], 0.0, MAX_SECONDS);
            if (!given)
                return _usage();
            seconds = *given;
        } else if (args[i] == "--bind" && i + 1 < args.size()) {
            int id = 0;
            HotkeySpecification spec;
            if (!_parse_bind(args[++i], id, spec))
                return _usage();
            binds.emplace_back(id, spec);
        } else if (args[i] == "--capture") {
            capture = true;
        } else {
            return _usage();
        }
    }
    if (seconds < 0)
        return _usage();
    // The detector asks the layout what the program's does (AltGr, Alt swapped with Super, Caps Lock made
    // Control); the provider it asks comes from the prewarm, as in the program.
    prewarm_keyboard_display_keymap();
    HotkeysDetector* self = nullptr;
    HotkeysDetector detector({[](int id, bool pressed) {
                                  _print("{\"event\":\"hotkey\",\"id\":" + std::to_string(id) + ",\"pressed\":"
                                         + (pressed ? "true" : "false") + ",\"thread\":" + _json_string(this_thread_name()) + "}");
                              },
                              [&self](const CapturedInput& input) {
                                  _print("{\"event\":\"capture\",\"kind\":" + _json_string(to_string(input.spec.kind))
                                         + ",\"native_code\":" + std::to_string(input.spec.native_code) + "}");
                                  self->begin_capture_next_input();
                              }},
                             GlobalHotkeysManager::_hotkeys_detector_options());
    self = &detector;
    detector.set_qt_platform_name(_platform_name());
    detector.start();
    for (const auto& [id, spec] : binds)
        if (!detector.register_hotkey(id, spec))
            std::fprintf(stderr, "input_probe: binding %d is not well formed\n", id);
    _print("{\"event\":\"backend\",\"keyboard\":" + _json_string(to_string(detector.active_keyboard_backend()))
           + ",\"gamepad\":" + _json_string(to_string(detector.gamepad_runtime_status())) + "}");
    if (capture)
        detector.begin_capture_next_input();
    QTimer::singleShot(static_cast<int>(seconds * 1000), QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    detector.stop();
    return 0;
}

int _run_tool(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app = _application(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return _usage();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (args[0] == "keymap")
            return _keymap(rest);
        if (args[0] == "listen")
            return _listen(rest);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "input_probe: %s\n", error.what());
        return 2;
    }
    return _usage();
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("input_probe", _run_tool(argc, argv));
}
