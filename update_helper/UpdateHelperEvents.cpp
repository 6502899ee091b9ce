#include "update_helper/UpdateHelperEvents.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/PyText.h"

std::optional<std::string> update_helper_event_line(std::string_view event, EventFields fields)
{
    fields["event"] = std::string(event);
    // The writer refuses text that is not UTF-8 by throwing; a check first spares the exception per line.
    for (const auto& [key, value] : fields)
        if (!py_text::is_valid_utf8(key) || !py_text::is_valid_utf8(value))
            return std::nullopt;
    // nlohmann::json keeps object keys in a std::map: byte order, which is code-point order for UTF-8.
    nlohmann::json object = nlohmann::json::object();
    for (auto& [key, value] : fields)
        object[key] = std::move(value);
    try {
        return object.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

EventOutput::EventOutput() : EventOutput(&EventOutput::write_to_standard_output) {}

EventOutput::EventOutput(Sink sink) : _sink(std::move(sink)) {}

void EventOutput::emit(std::string_view event, const EventFields& fields) const
{
    auto line = update_helper_event_line(event, fields);
    if (!line)
        return;
    line->push_back('\n');
    _sink(*line);
}

void EventOutput::write_to_standard_output(std::string_view line_with_newline)
{
    std::fwrite(line_with_newline.data(), 1, line_with_newline.size(), stdout);
    std::fflush(stdout);
}

void EventOutput::write_to_standard_error(std::string_view line_with_newline)
{
    std::fwrite(line_with_newline.data(), 1, line_with_newline.size(), stderr);
    std::fflush(stderr);
}

std::optional<std::string> write_install_handoff_file(const std::filesystem::path& path)
{
    const auto content = update_helper_event_line(INSTALL_HANDOFF_EVENT, {});
    if (!content)
        return std::string("Installation handoff could not be serialised");
    try {
        atomic_write_file(path, *content);
    } catch (const std::filesystem::filesystem_error& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}
