#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// A ring of the newest `Capacity` entries that many threads add to at once. Each thread writes into one of
// `Stripes` rings of its own stripe, so writers rarely meet on a lock; a reader merges the stripes by the
// entries' order key (`key(entry)`, ascending, e.g. a timestamp) and keeps the newest `Capacity`.
template <typename T, std::size_t Capacity, std::size_t Stripes = 16>
class StripedRing
{
public:
    // `fill(T&)` writes the new entry in place, reusing the slot's storage.
    template <typename Fill>
    void push(Fill&& fill)
    {
        Stripe& stripe = _stripes[_stripe_index()];
        std::lock_guard held(stripe.lock);
        fill(stripe.items[stripe.written % Capacity]);
        ++stripe.written;
    }

    template <typename Key>
    std::vector<T> newest(Key&& key) const
    {
        std::vector<T> all;
        for (const Stripe& stripe : _stripes) {
            std::lock_guard held(stripe.lock);
            const std::uint64_t count = std::min<std::uint64_t>(stripe.written, Capacity);
            for (std::uint64_t i = stripe.written - count; i < stripe.written; ++i)
                all.push_back(stripe.items[i % Capacity]);
        }
        std::stable_sort(all.begin(), all.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
        if (all.size() > Capacity)
            all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(Capacity));
        return all;
    }

    void clear()
    {
        for (Stripe& stripe : _stripes) {
            std::lock_guard held(stripe.lock);
            stripe.written = 0;
        }
    }

private:
    struct alignas(64) Stripe {
        mutable std::mutex lock;   // guards items and written
        std::array<T, Capacity> items{};
        std::uint64_t written = 0;
    };

    static std::size_t _stripe_index()
    {
        static std::atomic<std::size_t> next_thread{0};
        thread_local const std::size_t index = next_thread.fetch_add(1, std::memory_order_relaxed) % Stripes;
        return index;
    }

    std::array<Stripe, Stripes> _stripes;
};
