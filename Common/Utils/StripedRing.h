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

    // The stripe this thread writes into (diagnostics and tests).
    static std::size_t stripe_of_this_thread() { return _stripe_index(); }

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

    // A thread takes the stripe fewest live threads use and gives it back when it ends, so that up to `Stripes`
    // threads never share one, however many short-lived threads came before.
    struct StripeClaim {
        StripeClaim()
        {
            std::lock_guard held(_claims_lock());
            auto& users = _stripe_users();
            index = static_cast<std::size_t>(std::min_element(users.begin(), users.end()) - users.begin());
            ++users[index];
        }
        ~StripeClaim()
        {
            std::lock_guard held(_claims_lock());
            --_stripe_users()[index];
        }
        StripeClaim(const StripeClaim&) = delete;
        StripeClaim& operator=(const StripeClaim&) = delete;
        std::size_t index = 0;
    };

    static std::mutex& _claims_lock()
    {
        static std::mutex* lock = new std::mutex;   // never destroyed: threads may end after static destruction
        return *lock;
    }
    static std::array<std::size_t, Stripes>& _stripe_users()
    {
        static auto* users = new std::array<std::size_t, Stripes>{};
        return *users;
    }

    static std::size_t _stripe_index()
    {
        thread_local const StripeClaim claim;
        return claim.index;
    }

    std::array<Stripe, Stripes> _stripes;
};
