// The update helper's event lines on both ends. The application reads any output line of a helper (JSON events,
// the AppImage tool's progress text); the helper writes fields (input parts: event name, then key and value
// pairs), and each line it writes reads back in the application as the same event with the same fields.
#include "Common/Updater/updater.h"
#include "fuzz/FuzzTarget.h"
#include "update_helper/UpdateHelperEvents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = orvel_fuzz::as_text(data, size);
    // Read once, with the progress text parser: a reader without one takes the same JSON path and stops where
    // this one goes on to the text (the written lines below are read without one).
    static const updater::HelperTextEventParser progress = [](std::string_view line) {
        return updater::_appimageupdatetool_progress_event(line);
    };
    if (const auto event = updater::_helper_line_event(text, progress))
        orvel_fuzz::check(event->is_object() && event->contains("event"), "an event without its name");

    const std::vector<std::string> parts = orvel_fuzz::split_parts(text, 9);
    if (parts.empty() || parts[0].empty())
        return 0;
    EventFields fields;
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2)
        fields[parts[i]] = parts[i + 1];
    const auto line = update_helper_event_line(parts[0], fields);
    if (!line)
        return 0;
    orvel_fuzz::check(line->find('\n') == std::string::npos, "an event line with a line break");
    const auto read = updater::_helper_line_event(*line + "\n", nullptr);
    orvel_fuzz::check(read.has_value(), "a written event the application does not read");
    fields["event"] = parts[0];
    orvel_fuzz::check(read->size() == fields.size(), "an event read back with other fields");
    for (const auto& [key, value] : fields) {
        const auto found = read->find(key);
        orvel_fuzz::check(found != read->end() && *found == value, "an event field read back differently");
    }
    return 0;
}
