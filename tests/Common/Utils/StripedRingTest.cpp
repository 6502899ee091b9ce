#include <atomic>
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

}   // namespace
