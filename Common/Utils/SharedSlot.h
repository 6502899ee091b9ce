#pragma once
#include <memory>
#include <mutex>
#include <utility>

// A shared_ptr that one thread replaces while others read it: every reader takes its own copy, so the object
// lives until the last reader lets go. A tiny lock rather than std::atomic<std::shared_ptr>, whose libstdc++ form
// ThreadSanitizer cannot see through. The previous value is released outside the lock.
template <typename T>
class SharedSlot
{
public:
    std::shared_ptr<T> load() const
    {
        std::lock_guard held(_lock);
        return _value;
    }

    void store(std::shared_ptr<T> value) { exchange(std::move(value)); }

    std::shared_ptr<T> exchange(std::shared_ptr<T> value)
    {
        std::lock_guard held(_lock);
        return std::exchange(_value, std::move(value));
    }

private:
    mutable std::mutex _lock;
    std::shared_ptr<T> _value;
};
