#pragma once
#include <cstddef>
#include <optional>
#include <vector>

// One-euro filters over a few channels that share a clock: each channel's cut-off frequency rises with its own
// speed, so a still value stays still and a fast move is followed without lag.
namespace corvane::oculith {

struct OneEuroTuning
{
    double min_cutoff_hz = 1.0;
    double beta = 0.0;   // Hz per unit/s of the channel
};

class OneEuroFilter
{
public:
    explicit OneEuroFilter(std::size_t channels);

    void reset();   // the next sample is taken as it is

    // One sample of every channel at `timestamp` (seconds), one tuning per channel. The first sample, one more than
    // half a second after or before the last and every sample while `enabled` is false are taken as they are.
    std::vector<double> filter(const std::vector<double>& raw, double timestamp,
                               const std::vector<OneEuroTuning>& tunings, bool enabled);

private:
    struct Channel
    {
        double value = 0.0;
        double derivative = 0.0;
    };

    std::optional<double> _last_timestamp;
    std::vector<Channel> _channels;
};

}   // namespace corvane::oculith
