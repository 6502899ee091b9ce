#include "descriptor_reserve/descriptor_reserve.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace descriptor_reserve {

long reserve()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur >= static_cast<rlim_t>(SERVING_LIMIT))
        return RESERVE;
    return reserve_for_limit(static_cast<long>(limit.rlim_cur));
}

std::optional<long> free_descriptors()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir("/proc/self/fd"), &::closedir);
    if (!listing) {
        if (errno == EMFILE || errno == ENFILE)
            return 0;
        return std::nullopt;
    }
    const int own = ::dirfd(listing.get());
    // Only descriptors below the soft limit take a place a new one could have: one opened before the limit was
    // lowered may lie above it.
    long below_limit = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        if (static_cast<rlim_t>(fd) < limit.rlim_cur)
            ++below_limit;
    }
    return static_cast<long>(limit.rlim_cur) - below_limit;
}

namespace {

// The size of this process's descriptor table, below which every open descriptor lies; none when the system does
// not say. One short read, however many are open.
std::optional<long> _descriptor_table_size()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char text[1024];
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    text[got] = '\0';
    static constexpr char FIELD[] = "\nFDSize:";
    const char* field = std::strstr(text, FIELD);
    if (field == nullptr)
        return std::nullopt;
    char* end = nullptr;
    const long size = std::strtol(field + sizeof FIELD - 1, &end, 10);
    return end != field + sizeof FIELD - 1 && size > 0 ? std::optional<long>(size) : std::nullopt;
}

}   // namespace

bool below_reserve()
{
    // Asked at every accept: counting the open descriptors is a pass over each of them, which thousands of peers
    // make slow enough to hold the next one back. Far below the soft limit the table's size answers at once.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::optional<long> table = _descriptor_table_size();
        if (table && static_cast<long>(limit.rlim_cur) - *table >= reserve())
            return false;
    }
    const std::optional<long> free = free_descriptors();
    return free.has_value() && *free < reserve();
}

}   // namespace descriptor_reserve
