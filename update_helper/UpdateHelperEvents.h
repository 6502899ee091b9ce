#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The helper's reports: one compact JSON object a line, keys sorted, every value a text.
using EventFields = std::map<std::string, std::string>;

// The line without its "\n"; the event name goes under "event", replacing such a field. None when the
// fields cannot be serialised (text that is not UTF-8).
std::optional<std::string> update_helper_event_line(std::string_view event, EventFields fields);

// Writes each line with "\n" to standard output and flushes it at once; a line that cannot be serialised is
// dropped silently. Tests replace the sink.
class EventOutput
{
public:
    using Sink = std::function<void(std::string_view line_with_newline)>;

    EventOutput();
    explicit EventOutput(Sink sink);

    void emit(std::string_view event, const EventFields& fields = {}) const;

    static void write_to_standard_output(std::string_view line_with_newline);
    static void write_to_standard_error(std::string_view line_with_newline);

private:
    Sink _sink;
};

inline constexpr const char* INSTALL_HANDOFF_EVENT = "install_handoff_ready";

// Writes {"event":"install_handoff_ready"} (no line break) atomically to `path`, replacing a file there.
// Answers the failure's description, or none on success.
std::optional<std::string> write_install_handoff_file(const std::filesystem::path& path);
