#include "client_runtime/framework/fork_guard.h"

#include <algorithm>
#include <vector>

#include <pthread.h>

namespace corvane::framework::fork_guard {

namespace {

struct Guarded {
    Depth depth;
    std::mutex* lock;   // or, when null, the hooks
    Hooks hooks;
};

// Made once and never destroyed: a fork may come while the host's exit runs static destructors.
struct Registry {
    std::mutex mutex;   // held from before a fork to after it, so the list stays as it was held
    std::vector<Guarded> guarded;   // outer depths first; within one depth, in the order they were added
};

Registry& _registry()
{
    static Registry* const instance = new Registry();
    return *instance;
}

void _hold()
{
    Registry& registry = _registry();
    registry.mutex.lock();
    for (const Guarded& guarded : registry.guarded) {
        if (guarded.lock != nullptr)
            guarded.lock->lock();
        else
            guarded.hooks.hold();
    }
}

template <bool IN_CHILD> void _release()
{
    Registry& registry = _registry();
    for (auto it = registry.guarded.rbegin(); it != registry.guarded.rend(); ++it) {
        if (it->lock != nullptr)
            it->lock->unlock();
        else if constexpr (IN_CHILD)
            it->hooks.release_in_child();
        else
            it->hooks.release_in_parent();
    }
    registry.mutex.unlock();
}

// Once, and never under the registry's mutex: fork() holds the system's handler lock while it runs _hold.
bool _install_handlers()
{
    static const bool installed = pthread_atfork(_hold, _release<false>, _release<true>) == 0;
    return installed;
}

bool _add(const Guarded& added)
{
    if (!_install_handlers())
        return false;
    Registry& registry = _registry();
    std::lock_guard held(registry.mutex);
    const auto after = std::upper_bound(registry.guarded.begin(), registry.guarded.end(), added.depth,
        [](Depth depth, const Guarded& guarded) { return depth < guarded.depth; });
    registry.guarded.insert(after, added);
    return true;
}

}   // namespace

bool hold_across_fork(std::mutex& lock, Depth depth)
{
    return _add({ depth, &lock, {} });
}

bool hold_across_fork(const Hooks& hooks, Depth depth)
{
    return _add({ depth, nullptr, hooks });
}

}   // namespace corvane::framework::fork_guard
