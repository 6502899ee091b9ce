#include "client_runtime/framework/fork_guard.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <pthread.h>

#include "client_runtime/framework/never_destroyed.h"

namespace corvane::framework::fork_guard {

namespace {

struct Guarded {
    Depth depth = Depth::RUNTIME;
    std::mutex* lock = nullptr;   // or, when null, the hooks
    Hooks hooks = {};
};

// The library guards a handful of locks, each made as it loads; room for all of them with some to spare.
constexpr std::size_t CAPACITY = 32;

// Never destroyed: a fork may come while the host's exit runs static destructors. Nothing of it is on the heap, so
// a game that unloads the library loses nothing with it.
struct Registry {
    std::mutex mutex;   // held from before a fork to after it, so the list stays as it was held
    std::array<Guarded, CAPACITY> guarded;   // outer depths first; within one depth, in the order they were added
    std::size_t count = 0;
};

Registry& _registry()
{
    static NeverDestroyed<Registry> instance;
    return instance.get();
}

void _hold()
{
    Registry& registry = _registry();
    registry.mutex.lock();
    for (std::size_t i = 0; i < registry.count; ++i) {
        const Guarded& guarded = registry.guarded[i];
        if (guarded.lock != nullptr)
            guarded.lock->lock();
        else
            guarded.hooks.hold();
    }
}

template <bool IN_CHILD> void _release()
{
    Registry& registry = _registry();
    for (std::size_t i = registry.count; i-- > 0;) {
        const Guarded& guarded = registry.guarded[i];
        if (guarded.lock != nullptr)
            guarded.lock->unlock();
        else if constexpr (IN_CHILD)
            guarded.hooks.release_in_child();
        else
            guarded.hooks.release_in_parent();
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
    if (registry.count == registry.guarded.size())
        return false;
    const auto end = registry.guarded.begin() + static_cast<std::ptrdiff_t>(registry.count);
    const auto after = std::upper_bound(registry.guarded.begin(), end, added.depth,
        [](Depth depth, const Guarded& guarded) { return depth < guarded.depth; });
    std::move_backward(after, end, end + 1);
    *after = added;
    ++registry.count;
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
