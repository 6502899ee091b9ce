// The in-test application as a program, for driving a game (the probe) from the shell. It serves the client
// channels beside the contract file (ORV_COMMS_FILE, else the per-user folder), publishes frames at 60 Hz and
// prints every request it gets. Its behaviour is changed with commands, one per line: given with -c before it
// starts serving, and read from standard input while it serves. "help" lists them. A script waits for what the
// game does ("await"), never for a time the game may not keep.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "Common/Utils/HexDigit.h"
#include "client_runtime/api/orvel_eye_tracker_sdk_contract_file.h"
#include "tests/client_runtime/support/FakeApplication.h"
#include "tests/client_runtime/support/WireBuilders.h"

namespace {

namespace ser = corvane::serialization;
namespace wire = orvel_test::wire;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* USAGE =
    "usage: orv_fake_application_server [--seconds N] [--end-file PATH] [-c COMMAND]...\n"
    "  --seconds N      the run ends after N seconds at the latest\n"
    "  --end-file PATH  the run ends once PATH exists\n";

constexpr const char* COMMANDS =
    "commands:\n"
    "  session-id N                       replies carry session id N from now on\n"
    "  authorized yes|no                  how handshakes are answered\n"
    "  start-status ok|failed|unspecified|not-yet-implemented\n"
    "  reply TYPE normal|drop             answer requests of TYPE as usual, or not at all\n"
    "  reply TYPE delay MS                answer them MS milliseconds late\n"
    "  reply TYPE pid N | type TYPE2      answer them for another process or as another request type\n"
    "  freetrack-table [HEX]              the table bytes of FreeTrack replies (any length, none when empty)\n"
    "  frames user                        frames carry the user state only\n"
    "  frames fingerprint|params HASH GEN frames also carry a sim-game camera with the parameters' fingerprint,\n"
    "                                     or the full parameters; parameter requests are answered with them\n"
    "  client-specific PID | off          add a pair (marker for PID, its own user state) at the end of every\n"
    "                                     frame, or remove all pairs\n"
    "  recentre-now                       the next frame carries a recentre-now part\n"
    "  bad-part                           the next frame ends with a part that does not parse\n"
    "  stop-publishing | start-publishing\n"
    "  wait SECONDS                       run the next command later\n"
    "  await request TYPE [N]             run the next command once N (1 unless given) requests of TYPE came\n"
    "  await file PATH                    run the next command once PATH (the rest of the line) exists\n"
    "  quit\n"
    "TYPE is a request type without its prefix: HANDSHAKING, HEARTBEAT, START_TRACKING_AND_API, ...\n"
    "\"await\" is read from standard input only; it ends with an error when the run ends first.\n"
    "Output: one line per request (type, pid, time, payload) and per command (its time). Times are seconds\n"
    "of the monotonic clock, as are the frames' time stamps.\n";

double now_seconds()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// Lines from several threads, whole and flushed, so a reader of the pipe sees them as they happen.
void print_line(const std::string& line)
{
    static std::mutex lock;
    std::lock_guard held(lock);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string format_time(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

std::optional<ser::RequestType> parse_request_type(const std::string& name)
{
    ser::RequestType type{};
    if (!ser::RequestType_Parse("RequestType_" + name, &type) || type == ser::RequestType_UNSPECIFIED)
        return std::nullopt;
    return type;
}

std::string request_type_name(ser::RequestType type)
{
    const std::string& name = ser::RequestType_Name(type);
    const std::string prefix = "RequestType_";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : std::to_string(static_cast<int>(type));
}

// The text form of a wire message. The classes are built for the lite runtime, which has none: the schema's
// descriptor set, written by the build, gives it back.
class WireText
{
public:
    WireText()
    {
        google::protobuf::FileDescriptorSet files;
        std::ifstream in(ORV_WIRE_SCHEMA_DESCRIPTOR_SET, std::ios::binary);
        if (!files.ParseFromIstream(&in))
            return;
        for (const auto& file : files.file())
            _pool.BuildFile(file);
    }

    std::string of(const google::protobuf::MessageLite& message)
    {
        const google::protobuf::Descriptor* type = _pool.FindMessageTypeByName(message.GetTypeName());
        if (type == nullptr)
            return "(no text form: " + message.GetTypeName() + " is not in " + ORV_WIRE_SCHEMA_DESCRIPTOR_SET + ")";
        const std::unique_ptr<google::protobuf::Message> copy(_factory.GetPrototype(type)->New());
        copy->ParseFromString(message.SerializeAsString());
        return copy->ShortDebugString();
    }

private:
    google::protobuf::DescriptorPool _pool;
    google::protobuf::DynamicMessageFactory _factory{&_pool};   // thread-safe
};

std::string short_text(const google::protobuf::MessageLite& message)
{
    static WireText text;
    return text.of(message);
}

std::optional<long long> parse_integer(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return value;
}

std::optional<double> parse_seconds(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !(value >= 0.0) || value > 1e6)
        return std::nullopt;
    return value;
}

std::optional<std::string> parse_hex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = hex_digit_value(text[i]);
        const int low = hex_digit_value(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

// How replies to one request type are shaped.
struct ReplyShape {
    enum class Kind { NORMAL, DROP, DELAY, OTHER_PID, OTHER_TYPE } kind = Kind::NORMAL;
    long long value = 0;   // milliseconds, pid or request type
};

enum class FrameKind { USER, FINGERPRINT, PARAMS };

// What the commands set; read by the reply thread of the application and by the publishing thread.
struct Controls {
    std::map<ser::RequestType, ReplyShape> shapes;
    std::string freetrack_table = std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    FrameKind frames = FrameKind::PARAMS;
    uint32_t params_hash = 1;
    uint32_t params_generation = 1;
    std::vector<int32_t> client_specific_pids;
    bool recentre_next = false;
    bool bad_part_next = false;
    bool publishing = true;
};

class FakeApplicationServer
{
public:
    // Waits end at `end` at the latest, and once `end_file` exists when one is named.
    FakeApplicationServer(const fs::path& folder, Clock::time_point end, std::optional<fs::path> end_file)
        : _end(end)
        , _end_file(std::move(end_file))
        , _application(folder)
    {
    }

    ~FakeApplicationServer()
    {
        stop();
        if (_publisher.joinable())
            _publisher.join();
        if (_end_watcher.joinable())
            _end_watcher.join();
        // The application goes first (its member comes last): its reply thread may be inside a responder.
    }

    void start()
    {
        _application.set_responder([this](const ser::Request& request, ser::Response& response) {
            return _respond(request, response);
        });
        {
            std::lock_guard held(_lock);
            _serving = true;
        }
        _publisher = std::thread([this] { _publish_loop(); });
        if (_end_file)
            _end_watcher = std::thread([this] { _watch_end_file(); });
    }

    bool stopping()
    {
        std::lock_guard held(_lock);
        return _stopping;
    }

    // Carries out one command; an error text when it is not one.
    std::optional<std::string> execute(const std::vector<std::string>& words, bool& quit)
    {
        const std::string& name = words[0];
        const size_t arguments = words.size() - 1;
        const auto bad = [&] { return "bad arguments for \"" + name + "\" (\"help\" lists the commands)"; };
        if (name == "help") {
            print_line(COMMANDS);
        } else if (name == "quit") {
            quit = true;
        } else if (name == "wait") {
            const auto seconds = arguments == 1 ? parse_seconds(words[1]) : std::nullopt;
            if (!seconds)
                return bad();
            const auto until = std::min(
                _end, Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds)));
            std::unique_lock held(_lock);
            _stop_cv.wait_until(held, until, [this] { return _stopping; });
        } else if (name == "await") {
            return _await(words);
        } else if (name == "session-id") {
            const auto id = arguments == 1 ? parse_integer(words[1]) : std::nullopt;
            if (!id || *id < 0 || *id > UINT32_MAX)
                return bad();
            _application.set_session_id(static_cast<uint32_t>(*id));
        } else if (name == "authorized") {
            if (arguments != 1 || (words[1] != "yes" && words[1] != "no"))
                return bad();
            _application.set_authorized(words[1] == "yes");
        } else if (name == "start-status") {
            static const std::map<std::string, ser::ResponseStatus> statuses = {
                {"ok", ser::ResponseStatus_OK}, {"failed", ser::ResponseStatus_FAILED},
                {"unspecified", ser::ResponseStatus_UNSPECIFIED},
                {"not-yet-implemented", ser::ResponseStatus_NOT_YET_IMPLEMENTED}};
            const auto found = arguments == 1 ? statuses.find(words[1]) : statuses.end();
            if (found == statuses.end())
                return bad();
            _application.set_start_status(found->second);
        } else if (name == "reply") {
            const auto type = arguments >= 2 ? parse_request_type(words[1]) : std::nullopt;
            const auto shape = type ? _parse_shape(words) : std::nullopt;
            if (!shape)
                return bad();
            std::lock_guard held(_lock);
            _controls.shapes[*type] = *shape;
        } else if (name == "freetrack-table") {
            const auto table = arguments == 0 ? std::optional<std::string>("") : parse_hex(words[1]);
            if (arguments > 1 || !table)
                return bad();
            std::lock_guard held(_lock);
            _controls.freetrack_table = *table;
        } else if (name == "frames") {
            if (arguments == 1 && words[1] == "user") {
                std::lock_guard held(_lock);
                _controls.frames = FrameKind::USER;
                return std::nullopt;
            }
            const auto hash = arguments == 3 ? parse_integer(words[2]) : std::nullopt;
            const auto generation = arguments == 3 ? parse_integer(words[3]) : std::nullopt;
            if (!hash || !generation || (words[1] != "fingerprint" && words[1] != "params") || *hash < 0
                || *hash > UINT32_MAX || *generation < 0 || *generation > UINT32_MAX)
                return bad();
            std::lock_guard held(_lock);
            _controls.frames = words[1] == "params" ? FrameKind::PARAMS : FrameKind::FINGERPRINT;
            _controls.params_hash = static_cast<uint32_t>(*hash);
            _controls.params_generation = static_cast<uint32_t>(*generation);
        } else if (name == "client-specific") {
            if (arguments == 1 && words[1] == "off") {
                std::lock_guard held(_lock);
                _controls.client_specific_pids.clear();
                return std::nullopt;
            }
            const auto pid = arguments == 1 ? parse_integer(words[1]) : std::nullopt;
            if (!pid || *pid < INT32_MIN || *pid > INT32_MAX)
                return bad();
            std::lock_guard held(_lock);
            _controls.client_specific_pids.push_back(static_cast<int32_t>(*pid));
        } else if (name == "recentre-now" || name == "bad-part" || name == "stop-publishing"
                   || name == "start-publishing") {
            if (arguments != 0)
                return bad();
            std::lock_guard held(_lock);
            if (name == "recentre-now")
                _controls.recentre_next = true;
            else if (name == "bad-part")
                _controls.bad_part_next = true;
            else
                _controls.publishing = name == "start-publishing";
        } else {
            return "unknown command \"" + name + "\" (\"help\" lists the commands)";
        }
        return std::nullopt;
    }

    // Ends a wait in progress and the publishing, from another thread.
    void stop()
    {
        {
            std::lock_guard held(_lock);
            _stopping = true;
        }
        _stop_cv.notify_all();
    }

private:
    static constexpr auto FILE_POLL_PERIOD_MS = std::chrono::milliseconds(20);   // for files, which nothing announces

    // "await request TYPE [N]" and "await file PATH": blocks until the event, or fails when the run ends first.
    std::optional<std::string> _await(const std::vector<std::string>& words)
    {
        const std::string what = words.size() >= 2 ? words[1] : "";
        std::optional<ser::RequestType> type;
        std::optional<long long> count = 1;
        if (what == "request" && (words.size() == 3 || words.size() == 4)) {
            type = parse_request_type(words[2]);
            if (words.size() == 4)
                count = parse_integer(words[3]);
        }
        const bool file = what == "file" && words.size() == 3;
        if (!file && (!type || !count || *count < 1))
            return "bad arguments for \"await\" (\"help\" lists the commands)";

        const std::string event = "\"" + words[0] + " " + what + " " + words[2] + "\"";
        std::unique_lock held(_lock);
        if (!_serving)
            return "\"await\" waits for what the game does: give it on standard input";
        for (;;) {
            bool arrived = false;
            if (file) {
                held.unlock();
                arrived = fs::exists(words[2]);
                held.lock();
            } else {
                const auto found = _received.find(*type);
                arrived = found != _received.end() && found->second >= static_cast<unsigned long long>(*count);
            }
            if (arrived)
                return std::nullopt;
            const auto now = Clock::now();
            if (_stopping || now >= _end)
                return event + ": the run ended first";
            // A request is announced; a file is looked for again each period. The end is never passed.
            const Clock::duration slice =
                file ? Clock::duration(FILE_POLL_PERIOD_MS) : Clock::duration(std::chrono::seconds(1));
            _stop_cv.wait_until(held, _end - now < slice ? _end : now + slice);
        }
    }

    void _watch_end_file()
    {
        std::unique_lock held(_lock);
        while (!_stopping) {
            held.unlock();
            const bool ended = fs::exists(*_end_file);
            held.lock();
            if (ended) {
                _stopping = true;
                _stop_cv.notify_all();
                return;
            }
            _stop_cv.wait_for(held, FILE_POLL_PERIOD_MS, [this] { return _stopping; });
        }
    }

    static std::optional<ReplyShape> _parse_shape(const std::vector<std::string>& words)
    {
        using Kind = ReplyShape::Kind;
        const std::string& how = words[2];
        if (words.size() == 3 && (how == "normal" || how == "drop"))
            return ReplyShape{how == "drop" ? Kind::DROP : Kind::NORMAL, 0};
        if (words.size() != 4)
            return std::nullopt;
        if (how == "type") {
            const auto other = parse_request_type(words[3]);
            if (!other)
                return std::nullopt;
            return ReplyShape{Kind::OTHER_TYPE, *other};
        }
        const auto value = parse_integer(words[3]);
        if (!value)
            return std::nullopt;
        if (how == "delay" && *value >= 0 && *value <= 600000)
            return ReplyShape{Kind::DELAY, *value};
        if (how == "pid" && *value >= INT32_MIN && *value <= INT32_MAX)
            return ReplyShape{Kind::OTHER_PID, *value};
        return std::nullopt;
    }

    // Runs on the application's reply thread, after its default reply is filled.
    bool _respond(const ser::Request& request, ser::Response& response)
    {
        ser::Request payload = request;
        payload.clear_type();
        payload.clear_client();
        print_line("request " + request_type_name(request.type()) + " pid " + std::to_string(request.client().pid())
                   + " at " + format_time(now_seconds()) + " " + short_text(payload));

        std::unique_lock held(_lock);
        ++_received[request.type()];
        _stop_cv.notify_all();
        if (request.type() == ser::RequestType_GET_FREETRACK_GAME_TABLE) {
            auto* table = response.mutable_freetrack_game_table_response();
            table->set_game_id(request.freetrack_game_table_request().game_id());
            table->set_table(_controls.freetrack_table);
        }
        if (request.type() == ser::RequestType_SEND_CURRENT_SIM_GAME_CAMERA_PARAMS
            && _controls.frames != FrameKind::USER) {
            auto* container = response.mutable_current_sim_game_camera_params()->mutable_params_container();
            container->mutable_fingerprint()->set_hash(_controls.params_hash);
            container->mutable_fingerprint()->set_generation(_controls.params_generation);
            wire::fill_params(container->mutable_params());
        }
        const auto shape = _controls.shapes.find(request.type());
        if (shape == _controls.shapes.end())
            return true;
        switch (shape->second.kind) {
        case ReplyShape::Kind::NORMAL:
            return true;
        case ReplyShape::Kind::DROP:
            return false;
        case ReplyShape::Kind::DELAY:
            _stop_cv.wait_for(held, std::chrono::milliseconds(shape->second.value), [this] { return _stopping; });
            return !_stopping;
        case ReplyShape::Kind::OTHER_PID:
            response.mutable_client()->set_pid(static_cast<int32_t>(shape->second.value));
            return true;
        case ReplyShape::Kind::OTHER_TYPE:
            response.set_type(static_cast<ser::RequestType>(shape->second.value));
            return true;
        }
        return true;
    }

    std::vector<std::string> _frame_nolock(const std::unique_lock<std::mutex>&, double timestamp)
    {
        std::vector<std::string> parts;
        if (_controls.recentre_next)
            parts.push_back(wire::recenter_now().SerializeAsString());
        _controls.recentre_next = false;
        ser::Update update = wire::tracking(timestamp);
        wire::add_valid_user(update, 600, 300);
        if (_controls.frames != FrameKind::USER)
            wire::add_sim_camera(update, _controls.frames == FrameKind::PARAMS, _controls.params_hash,
                                 _controls.params_generation, 0.6f);
        parts.push_back(update.SerializeAsString());
        for (const int32_t pid : _controls.client_specific_pids) {
            parts.push_back(wire::client_marker(pid).SerializeAsString());
            ser::Update own = wire::tracking(timestamp);
            wire::add_valid_user(own, 900, 300);
            parts.push_back(own.SerializeAsString());
        }
        if (_controls.bad_part_next)
            parts.push_back(std::string("\xff\xff\xff\xff", 4));
        _controls.bad_part_next = false;
        return parts;
    }

    void _publish_loop()
    {
        auto next = Clock::now();
        std::unique_lock held(_lock);
        while (!_stopping) {
            if (_controls.publishing) {
                const std::vector<std::string> parts = _frame_nolock(held, now_seconds());
                held.unlock();
                _application.publish_bytes(parts);
                held.lock();
            }
            next += std::chrono::microseconds(16667);
            _stop_cv.wait_until(held, next, [this] { return _stopping; });
        }
    }

    const Clock::time_point _end;
    const std::optional<fs::path> _end_file;
    std::mutex _lock;   // guards the five below
    std::condition_variable _stop_cv;   // a stop, or a request received
    Controls _controls;
    std::map<ser::RequestType, unsigned long long> _received;
    bool _serving = false;
    bool _stopping = false;
    std::thread _publisher;
    std::thread _end_watcher;
    orvel_test::FakeApplication _application;   // last: destroyed first, joining its reply thread
};

// The words of a command line; the PATH of "await file PATH" is the rest of the line, so that it may hold spaces.
std::vector<std::string> split_words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
        if (words.size() == 2 && words[0] == "await" && words[1] == "file") {
            std::string rest;
            std::getline(in >> std::ws, rest);
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            if (!rest.empty())
                words.push_back(rest);
            break;
        }
    }
    return words;
}

// Runs one command line; false when the line is not a command. Prints the time it ran.
bool run_command(FakeApplicationServer& server, const std::string& line, const std::string& where, bool& quit)
{
    const std::vector<std::string> words = split_words(line);
    if (words.empty() || words[0][0] == '#')
        return true;
    const auto error = server.execute(words, quit);
    if (error) {
        std::fprintf(stderr, "orv_fake_application_server: %s: %s\n", where.c_str(), error->c_str());
        return false;
    }
    print_line("command " + line + " at " + format_time(now_seconds()));
    return true;
}

// Reads command lines from standard input until `quit` or the end of the run; the input may end earlier.
void serve_standard_input(FakeApplicationServer& server, Clock::time_point end)
{
    std::string pending;
    bool input_open = true;
    int line_number = 0;
    bool quit = false;
    while (!quit && Clock::now() < end && !server.stopping()) {
        const size_t newline = pending.find('\n');
        if (newline != std::string::npos) {
            const std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            run_command(server, line, "line " + std::to_string(++line_number), quit);
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        // Short enough that an end the end file asks for is seen at once.
        const int timeout_ms = static_cast<int>(std::clamp<long long>(left, 0, 50));
        if (!input_open) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
            continue;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, timeout_ms) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0) {
            pending.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            input_open = false;
            if (!pending.empty())
                pending.push_back('\n');   // a last line without its newline
        }
    }
}

}   // namespace

int main(int argc, char** argv)
{
    std::optional<double> seconds;
    std::optional<fs::path> end_file;
    std::vector<std::string> setup;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(USAGE, stdout);
            std::fputs(COMMANDS, stdout);
            return 0;
        }
        if (argument == "--seconds" && i + 1 < argc && (seconds = parse_seconds(argv[i + 1]))) {
            ++i;
        } else if (argument == "--end-file" && i + 1 < argc && argv[i + 1][0] != '\0') {
            end_file = argv[++i];
        } else if (argument == "-c" && i + 1 < argc) {
            setup.push_back(argv[++i]);
        } else {
            std::fprintf(stderr, "orv_fake_application_server: bad argument \"%s\"\n%s", argument.c_str(), USAGE);
            return 2;
        }
    }
    const fs::path contract_path = corvane::orvel_eye_tracker::get_sdk_contract_file_path();
    if (contract_path.empty()) {
        std::fprintf(stderr, "orv_fake_application_server: no contract path (set HOME or ORV_COMMS_FILE)\n");
        return 2;
    }
    const fs::path folder = contract_path.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "orv_fake_application_server: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }

    const auto end = seconds ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(*seconds))
                             : Clock::time_point::max();
    FakeApplicationServer server(folder, end, end_file);
    bool quit = false;
    for (size_t i = 0; i < setup.size(); ++i)
        if (!run_command(server, setup[i], "-c " + std::to_string(i + 1), quit))
            return 2;
    // Clients find the application only once it is shaped as the setup commands say.
    if (!corvane::orvel_eye_tracker::write_sdk_contract_to(contract_path,
                                                           orvel_test::FakeApplication::contract_for(folder),
                                                           corvane::orvel_eye_tracker::SdkContractFileOps::system())) {
        std::fprintf(stderr, "orv_fake_application_server: cannot write %s\n", contract_path.c_str());
        return 1;
    }
    server.start();
    print_line("serving " + folder.string() + " at " + format_time(now_seconds()));
    if (!quit)
        serve_standard_input(server, end);
    server.stop();
    print_line("stopped at " + format_time(now_seconds()));
    return 0;
}
