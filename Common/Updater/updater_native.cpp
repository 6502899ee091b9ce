#include "Common/Updater/updater.h"

#include <cerrno>
#include <exception>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "Common/Utils/OS/ChildProcess.h"
#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

namespace {

constexpr const char* HELPER_LINE_PREFIX = "Software updater helper:";
const char* const NON_INSTALL_EVENTS[] = {"cancelled", "dismissed", "skipped", "postponed", "no_update"};

std::string _rstrip(std::string_view text)
{
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// Reads a pipe to its end and hands over each line with "\n": "\n", "\r\n" and a lone "\r" each end one.
// A lone "\r" ends its line at once, so progress that a tool redraws in place arrives while it runs.
template <typename OnLine>
void _read_lines(int fd, OnLine on_line)
{
    if (fd < 0)
        return;
    std::string line;
    bool skip_line_feed = false;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (skip_line_feed) {
                skip_line_feed = false;
                if (c == '\n')
                    continue;
            }
            if (c == '\n' || c == '\r') {
                skip_line_feed = c == '\r';
                line += '\n';
                on_line(line);
                line.clear();
            } else {
                line += c;
            }
        }
    }
    if (!line.empty())
        on_line(line);
}

// Both pipes to their ends at once, so neither can fill up while the other is read.
void _collect(int out_fd, int err_fd, std::string& out, std::string& err)
{
    int fds[2] = {out_fd, err_fd};
    std::string* sinks[2] = {&out, &err};
    char buffer[65536];
    while (fds[0] >= 0 || fds[1] >= 0) {
        pollfd polled[2];
        int slot_of[2];
        int count = 0;
        for (int i = 0; i < 2; ++i)
            if (fds[i] >= 0) {
                polled[count] = {fds[i], POLLIN, 0};
                slot_of[count++] = i;
            }
        if (::poll(polled, static_cast<nfds_t>(count), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int k = 0; k < count; ++k) {
            if (polled[k].revents == 0)
                continue;
            const int i = slot_of[k];
            const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
            if (n > 0)
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                fds[i] = -1;
        }
    }
}

// The text split into lines with their ends removed, after "\r\n" and "\r" became "\n".
std::vector<std::string> _split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string _event_name(const UpdateJson& event)
{
    return updater::_json_text(event["event"]);
}

}   // namespace

std::shared_ptr<ChildProcess> SoftwareUpdateController::_start_native_process(const std::vector<std::string>& command,
                                                                               const std::optional<Environment>& env,
                                                                               bool capture_output,
                                                                               int parent_death_signal)
{
    if (_shutdown_requested.load())
        throw updater::SoftwareUpdaterShutdown();
    ChildProcessOptions options;
    options.argv = command;
    options.environment = env;
    options.capture_output = capture_output;
    options.inherit_stdin = true;
    // The thread that starts a helper waits for its end, so the signal comes only with the program's end.
    options.parent_death_signal = parent_death_signal;
    std::shared_ptr<ChildProcess> process = ChildProcess::start(options);
    std::lock_guard held(_native_processes_lock);
    // Tested under the lock: stop() either sees this helper in its copy or this start ends it.
    if (_shutdown_requested.load()) {
        _terminate_helper(process);
        throw updater::SoftwareUpdaterShutdown();
    }
    _native_processes.insert(process);
    return process;
}

void SoftwareUpdateController::_forget_native_process(const std::shared_ptr<ChildProcess>& process)
{
    std::lock_guard held(_native_processes_lock);
    _native_processes.erase(process);
}

namespace updater {

std::optional<UpdateJson> _helper_line_event(std::string_view line, const HelperTextEventParser& text_event_parser)
{
    std::optional<UpdateJson> value;
    std::string_view raw = line;
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r'))
        raw.remove_suffix(1);
    // Most lines of a helper that writes progress text are no JSON: refused without an exception.
    if (std::optional<UpdateJson> parsed = orvel_json::try_parse(raw); parsed && !parsed->is_null())
        value = std::move(*parsed);
    if (!value && text_event_parser)
        value = text_event_parser(line);
    if (value && value->is_object() && value->contains("event") && _json_truthy((*value)["event"]))
        return value;
    return std::nullopt;
}

}   // namespace updater

UpdateApplyResult SoftwareUpdateController::_run_native_updater(const std::vector<std::string>& command,
                                                               const std::optional<Environment>& env,
                                                               EventCallback event_callback,
                                                               TextEventParser text_event_parser,
                                                               int parent_death_signal)
{
    const std::shared_ptr<ChildProcess> process = _start_native_process(command, env, true, parent_death_signal);

    std::mutex run_lock;   // guards events and diagnostics: two readers append in streaming mode
    std::vector<UpdateJson> events;
    std::vector<std::string> diagnostics;

    auto consume_line = [&](const char* stream_name, const std::string& line) {
        const std::string sanitized_line = _sanitize_error_message(_rstrip(line));
        {
            std::lock_guard held(run_lock);
            diagnostics.push_back(sanitized_line);
        }
        const std::optional<UpdateJson> value = updater::_helper_line_event(line, text_event_parser);
        const bool is_event = value.has_value();
        if (is_event) {
            {
                std::lock_guard held(run_lock);
                events.push_back(*value);
            }
            if (event_callback)
                event_callback(*value);
        }
        const bool is_progress = is_event && (*value)["event"].is_string()
                                 && (*value)["event"].get_ref<const std::string&>() == "download_progress";
        if (is_progress)
            return;
        if (std::string_view(stream_name) == "stderr")
            Logger::logw(HELPER_LINE_PREFIX, sanitized_line);
        else
            Logger::logd(HELPER_LINE_PREFIX, sanitized_line);
    };

    int exit_code = 0;
    try {
        if (!event_callback) {
            std::string out, err;
            _collect(process->stdout_fd(), process->stderr_fd(), out, err);
            exit_code = process->wait();
            for (const auto& line : _split_lines(out))
                consume_line("stdout", line);
            for (const auto& line : _split_lines(err))
                consume_line("stderr", line);
        } else {
            std::thread stderr_reader([&] {
                _read_lines(process->stderr_fd(), [&](const std::string& line) {
                    try {
                        consume_line("stderr", line);
                    } catch (const std::exception& error) {
                        Logger::logw("Software updater helper line could not be handled:",
                                     _sanitize_error_message(error.what()));
                    }
                });
            });
            try {
                _read_lines(process->stdout_fd(), [&](const std::string& line) { consume_line("stdout", line); });
            } catch (...) {
                // Nobody reads the helper any more: end it, so the standard error reader meets the pipe's end.
                process->kill();
                stderr_reader.join();
                throw;
            }
            exit_code = process->wait();
            stderr_reader.join();
        }
    } catch (...) {
        _forget_native_process(process);
        throw;
    }
    _forget_native_process(process);

    if (_shutdown_requested.load())
        throw updater::SoftwareUpdaterShutdown();

    if (exit_code != 0) {
        UpdateJson failure = UpdateJson::object();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->contains("error") && updater::_json_truthy((*it)["error"])) {
                failure = *it;
                break;
            }
        const std::string error = failure.contains("error") ? updater::_json_text(failure["error"]) : std::string();
        std::string detail;
        if (!error.empty())
            detail = _sanitize_error_message(error);
        else if (!diagnostics.empty())
            detail = _sanitize_error_message(diagnostics.back());
        else
            detail = "No diagnostics were produced";
        const bool download = failure.contains("error_kind") && failure["error_kind"].is_string()
                              && failure["error_kind"].get_ref<const std::string&>() == "download";
        throw updater::SoftwareUpdaterError("Native updater exited with code " + std::to_string(exit_code) + ": " + detail,
                                            download ? SoftwareUpdateFailureKind::DOWNLOAD
                                                     : SoftwareUpdateFailureKind::GENERAL);
    }

    std::vector<std::string> event_names;
    for (const auto& event : events)
        event_names.push_back(_event_name(event));
    const std::optional<UpdateJson> details = events.empty() ? std::nullopt : std::optional<UpdateJson>(events.back());
    std::string event;
    QString message;
    if (std::find(event_names.begin(), event_names.end(), "shutdown_requested") != event_names.end()) {
        event = "shutdown_requested";
        message = UIStrings::SOFTWARE_UPDATES_STATUS_INSTALLER_HANDOFF();
    } else {
        for (auto it = event_names.rbegin(); it != event_names.rend() && event.empty(); ++it)
            for (const char* name : NON_INSTALL_EVENTS)
                if (*it == name) {
                    event = *it;
                    break;
                }
        if (!event.empty()) {
            message = UIStrings::SOFTWARE_UPDATES_STATUS_NOT_INSTALLED();
        } else {
            event = event_names.empty() ? std::string("finished") : event_names.back();
            message = UIStrings::SOFTWARE_UPDATES_STATUS_NATIVE_UPDATER_FINISHED();
        }
    }
    return UpdateApplyResult(true, message.toStdString(), event, event == "shutdown_requested", details);
}
