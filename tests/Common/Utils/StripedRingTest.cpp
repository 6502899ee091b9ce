#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Utils/StripedRing.h"

namespace {

struct Entry {
    std::int64_t order = 0;
    int thread = -1;
};

using Ring = StripedRing<Entry, 100>;

std::vector<Entry> _newest(const Ring& ring)
{
    return ring.newest([](const Entry& e) { return e.order; });
}

TEST(StripedRingTest, KeepsNewestEntriesInOrder)
{
    Ring ring;
    for (int i = 0; i < 130; ++i)
        ring.push([&](Entry& slot) { slot.order = i; });
    const auto entries = _newest(ring);
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().order, 30);
    EXPECT_EQ(entries.back().order, 129);
    ring.clear();
    EXPECT_TRUE(_newest(ring).empty());
}

// Whatever stripe each writer lands on, the merge answers exactly the newest entries overall.
TEST(StripedRingTest, ConcurrentWritersKeepGlobalNewest)
{
    Ring ring;
    std::atomic<std::int64_t> order{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i) {
                ring.push([&](Entry& slot) {
                    slot.order = order.fetch_add(1);
                    slot.thread = t;
                });
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    const auto entries = _newest(ring);
    ASSERT_EQ(entries.size(), 100u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].order, 8 * 5000 - 100 + static_cast<std::int64_t>(i));
}

// Short-lived threads give their stripe back: after many came and went, the threads alive at once still write into
// stripes of their own, apart from a thread that has lived all along (a counter would wrap onto its stripe).
TEST(StripedRingTest, ThreadsAliveAtOnceNeverShareAStripeAfterOthersCameAndWent)
{
    using Fresh = StripedRing<Entry, 4>;   // its own stripe table
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::size_t> stripes;
    int alive = 0;
    bool release = false;
    const auto hold = [&] {
        std::unique_lock held(lock);
        stripes.push_back(Fresh::stripe_of_this_thread());
        ++alive;
        changed.notify_all();
        changed.wait(held, [&] { return release; });
    };
    std::thread long_lived(hold);
    {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return alive == 1; });
    }
    for (int i = 0; i < 15; ++i)
        std::thread([] { (void)Fresh::stripe_of_this_thread(); }).join();
    std::vector<std::thread> later;
    for (int i = 0; i < 8; ++i)
        later.emplace_back(hold);
    {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return alive == 9; });
        release = true;
    }
    changed.notify_all();
    long_lived.join();
    for (auto& thread : later)
        thread.join();
    EXPECT_EQ(std::set<std::size_t>(stripes.begin(), stripes.end()).size(), stripes.size());
}

}   // namespace
