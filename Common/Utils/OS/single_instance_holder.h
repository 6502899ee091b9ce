#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <ctime>
#include <sys/types.h>

#include "Common/Utils/OS/single_instance_channel.h"

// Who holds a user folder's single-instance claim and where it listens, kept beside the lock: a start whose
// environment names another channel (another runtime folder, or none) still reaches the running one, and a start
// that cannot reach it can name it. The holder writes it whole when it takes the claim and again once it listens;
// the starts that find the claim held read it. Nothing here throws.
struct SingleInstanceHolder
{
    pid_t pid = 0;
    std::optional<SingleInstanceChannel> channel;   // none until the holder listens

    bool operator==(const SingleInstanceHolder&) const = default;
};

// "<user folder>/<main window name>.instance"; none for an empty name or while the user folder is not known.
std::optional<std::string> single_instance_holder_path(const std::string& main_window_name);

// The record's text: the process id on the first line, then "file <path>" or "abstract <name>" when it listens.
std::string format_single_instance_holder(const SingleInstanceHolder& holder);
// The record in `text`: none unless the first line is a positive process id. A channel line of another form, or
// whose name is empty, holds a line break or does not fit a socket address, is left out.
std::optional<SingleInstanceHolder> parse_single_instance_holder(std::string_view text);

// Replaces the record atomically; the path and the system's reason when it cannot.
std::optional<std::string> write_single_instance_holder(const std::string& main_window_name,
                                                        const SingleInstanceHolder& holder);
// The record as last written: none when it is missing, not a regular file of this user, too long or malformed.
std::optional<SingleInstanceHolder> read_single_instance_holder(const std::string& main_window_name);

// The same with the record's modification time, which tells its process from a later one under the same pid.
struct WrittenSingleInstanceHolder {
    SingleInstanceHolder holder;
    timespec written {};
};
std::optional<WrittenSingleInstanceHolder> read_written_single_instance_holder(const std::string& main_window_name);
