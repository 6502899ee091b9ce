#include "Common/Utils/OS/single_instance_holder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/OS/UserFolderManager.h"

namespace {

constexpr std::string_view FILE_PREFIX = "file ";
constexpr std::string_view ABSTRACT_PREFIX = "abstract ";
// A record is a number and one socket address; anything longer is not one of ours.
constexpr std::size_t MAX_RECORD_BYTES = 512;

std::optional<pid_t> _parse_pid(std::string_view digits)
{
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || value > INT_MAX)
        return std::nullopt;
    return static_cast<pid_t>(value);
}

std::optional<SingleInstanceChannel> _parse_channel(std::string_view line)
{
    SingleInstanceChannel channel;
    if (line.starts_with(FILE_PREFIX)) {
        channel.kind = SingleInstanceChannel::Kind::File;
        line.remove_prefix(FILE_PREFIX.size());
        if (!line.starts_with('/'))
            return std::nullopt;
    } else if (line.starts_with(ABSTRACT_PREFIX)) {
        channel.kind = SingleInstanceChannel::Kind::Abstract;
        line.remove_prefix(ABSTRACT_PREFIX.size());
    } else {
        return std::nullopt;
    }
    if (line.find('\0') != std::string_view::npos)
        return std::nullopt;
    channel.name = std::string(line);
    sockaddr_un address;
    socklen_t length = 0;
    if (!single_instance_channel_address(channel, address, length))
        return std::nullopt;
    return channel;
}

}   // namespace

std::optional<std::string> single_instance_holder_path(const std::string& main_window_name)
{
    if (main_window_name.empty())
        return std::nullopt;
    try {
        return (std::filesystem::path(UserFolderManager::userFolderPath()) / (main_window_name + ".instance"))
            .string();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

std::string format_single_instance_holder(const SingleInstanceHolder& holder)
{
    std::string text = std::to_string(holder.pid) + "\n";
    if (holder.channel && holder.channel->name.find('\n') == std::string::npos) {
        const bool file = holder.channel->kind == SingleInstanceChannel::Kind::File;
        text += std::string(file ? FILE_PREFIX : ABSTRACT_PREFIX) + holder.channel->name + "\n";
    }
    return text;
}

std::optional<SingleInstanceHolder> parse_single_instance_holder(std::string_view text)
{
    if (text.size() > MAX_RECORD_BYTES)
        return std::nullopt;
    const std::size_t first_end = text.find('\n');
    SingleInstanceHolder holder;
    const std::optional<pid_t> pid = _parse_pid(text.substr(0, first_end));
    if (!pid)
        return std::nullopt;
    holder.pid = *pid;
    if (first_end == std::string_view::npos)
        return holder;
    std::string_view rest = text.substr(first_end + 1);
    // Only a whole line: a record cut short has no channel.
    const std::size_t second_end = rest.find('\n');
    if (second_end != std::string_view::npos)
        holder.channel = _parse_channel(rest.substr(0, second_end));
    return holder;
}

std::optional<std::string> write_single_instance_holder(const std::string& main_window_name,
                                                        const SingleInstanceHolder& holder)
{
    const std::optional<std::string> path = single_instance_holder_path(main_window_name);
    if (!path)
        return std::string("no place for the single-instance record");
    AtomicWriteOptions options;
    options.temp_prefix = std::filesystem::path(*path).filename().string() + ".";
    options.temp_suffix = ".tmp";
    // Written only by the claim's holder, so another name of this kind is a killed holder's.
    options.remove_stale_temporaries = true;
    options.mode = 0600;
    // Rewritten by every holder and of use only while it runs: a crash that loses it loses nothing.
    options.sync_to_disk = false;
    try {
        atomic_write_file(*path, format_single_instance_holder(holder), options);
    } catch (const std::filesystem::filesystem_error& error) {
        return *path + ": " + error.code().message();
    }
    return std::nullopt;
}

std::optional<SingleInstanceHolder> read_single_instance_holder(const std::string& main_window_name)
{
    std::optional<WrittenSingleInstanceHolder> read = read_written_single_instance_holder(main_window_name);
    return read ? std::optional(read->holder) : std::nullopt;
}

std::optional<WrittenSingleInstanceHolder> read_written_single_instance_holder(const std::string& main_window_name)
{
    const std::optional<std::string> path = single_instance_holder_path(main_window_name);
    if (!path)
        return std::nullopt;
    const int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    struct stat info {};
    // Another account's file could send this user's starts to that account's listener.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        char buffer[MAX_RECORD_BYTES + 1];
        ssize_t got = 0;
        while (text.size() <= MAX_RECORD_BYTES
               && ((got = ::read(fd, buffer, sizeof buffer - text.size())) > 0 || (got < 0 && errno == EINTR))) {
            if (got > 0)
                text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    const std::optional<SingleInstanceHolder> holder = parse_single_instance_holder(text);
    if (!holder)
        return std::nullopt;
#if defined(__APPLE__)
    return WrittenSingleInstanceHolder{*holder, info.st_mtimespec};
#else
    return WrittenSingleInstanceHolder{*holder, info.st_mtim};
#endif
}
