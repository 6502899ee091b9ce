#include "corvane/oculith/one_euro_filter.h"

#include <cmath>
#include <numbers>

namespace corvane::oculith {

namespace {

constexpr double DERIVATIVE_CUTOFF_HZ = 1.0;
constexpr double NOMINAL_FRAME_S = 1.0 / 30.0;
constexpr double MAX_FRAME_S = 0.5;   // a longer gap, either way, restarts the filter

double _alpha(double cutoff_hz, double dt)
{
    const double tau = 1.0 / (2.0 * std::numbers::pi * cutoff_hz);
    return 1.0 / (1.0 + tau / dt);
}

}   // namespace

OneEuroFilter::OneEuroFilter(std::size_t channels)
    : _channels(channels)
{
}

void OneEuroFilter::reset()
{
    _last_timestamp.reset();
}

std::vector<double> OneEuroFilter::filter(const std::vector<double>& raw, double timestamp,
                                          const std::vector<OneEuroTuning>& tunings, bool enabled)
{
    double dt = _last_timestamp ? timestamp - *_last_timestamp : 0.0;
    // A clock that went back further is a new stream (another camera, a clock set back), not a repeated frame.
    if (!enabled || !_last_timestamp || !(std::abs(dt) <= MAX_FRAME_S) || raw.size() != _channels.size()
        || tunings.size() != _channels.size()) {
        for (std::size_t i = 0; i < _channels.size() && i < raw.size(); ++i)
            _channels[i] = {raw[i], 0.0};
        _last_timestamp = timestamp;
        return raw;
    }
    if (!(dt > 0.0))
        dt = NOMINAL_FRAME_S;   // repeated or reordered timestamps
    _last_timestamp = timestamp;
    std::vector<double> out(raw.size());
    const double a_d = _alpha(DERIVATIVE_CUTOFF_HZ, dt);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        Channel& channel = _channels[i];
        if (!std::isfinite(channel.value) || !std::isfinite(channel.derivative)) {
            channel = {raw[i], 0.0};   // the last sample was no number: there is nothing to smooth from
            out[i] = raw[i];
            continue;
        }
        channel.derivative += a_d * ((raw[i] - channel.value) / dt - channel.derivative);
        const double cutoff = tunings[i].min_cutoff_hz + tunings[i].beta * std::abs(channel.derivative);
        // A cut-off that is no number takes the raw value rather than poisoning the channel's state.
        channel.value += (std::isfinite(cutoff) ? _alpha(cutoff, dt) : 1.0) * (raw[i] - channel.value);
        out[i] = channel.value;
    }
    return out;
}

}   // namespace corvane::oculith
