#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// A stored or received 64-bit number as an int held to [minimum, maximum]: beyond the range it is the nearer end,
// never the number's low bits.
constexpr int clamped_int(
    std::int64_t value, int minimum = std::numeric_limits<int>::min(), int maximum = std::numeric_limits<int>::max())
{
    return static_cast<int>(std::clamp<std::int64_t>(value, minimum, maximum));
}
