#pragma once
#include <new>
#include <utility>

namespace corvane::framework {

// An object that the host's exit never destroys: the library's threads and the host's fork handlers may still use
// it while static destructors run. It is made in place in the library's own static storage, not on the heap, so a
// game that unloads the library loses nothing with it; what the object itself puts on the heap is its own affair.
template <typename T> class NeverDestroyed
{
public:
    template <typename... Args> explicit NeverDestroyed(Args&&... args)
    {
        new (_storage) T(std::forward<Args>(args)...);
    }
    ~NeverDestroyed() = default;   // trivial: nothing is registered to run at exit
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(_storage)); }

private:
    alignas(T) unsigned char _storage[sizeof(T)];
};

}   // namespace corvane::framework
