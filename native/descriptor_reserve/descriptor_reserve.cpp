#include "descriptor_reserve/descriptor_reserve.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <sys/resource.h>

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

bool below_reserve()
{
    const std::optional<long> free = free_descriptors();
    return free.has_value() && *free < reserve();
}

}   // namespace descriptor_reserve
