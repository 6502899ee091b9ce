#include "corvane/oculith/pose_filter.h"

#include <cmath>
#include <numbers>

#include "corvane/oculith/head_pose.h"

namespace corvane::oculith {

namespace {

constexpr double DERIVATIVE_CUTOFF_HZ = 1.0;
constexpr double NOMINAL_FRAME_S = 1.0 / 30.0;
constexpr double MAX_FRAME_S = 0.5;   // a longer gap restarts the filter

}   // namespace

PoseFilter::PoseFilter(PoseFilterSettings settings)
    : _settings(settings)
{
}

void PoseFilter::set_settings(const PoseFilterSettings& settings)
{
    _settings = settings;
}

void PoseFilter::reset()
{
    _last_timestamp.reset();
}

double PoseFilter::_alpha(double cutoff_hz, double dt)
{
    const double tau = 1.0 / (2.0 * std::numbers::pi * cutoff_hz);
    return 1.0 / (1.0 + tau / dt);
}

double PoseFilter::_step(Channel& channel, double raw, double dt, double min_cutoff, double beta) const
{
    const double a_d = _alpha(DERIVATIVE_CUTOFF_HZ, dt);
    channel.derivative += a_d * ((raw - channel.value) / dt - channel.derivative);
    const double cutoff = min_cutoff + beta * std::abs(channel.derivative);
    channel.value += _alpha(cutoff, dt) * (raw - channel.value);
    return channel.value;
}

AffineTransform3D PoseFilter::filter(const AffineTransform3D& pose, double timestamp)
{
    const EulerAngles angles = euler_from_rotation(pose.rotation);
    const std::array<double, 6> raw = {angles.yaw, angles.pitch, angles.roll,
                                       pose.translation.x, pose.translation.y, pose.translation.z};
    double dt = _last_timestamp ? timestamp - *_last_timestamp : 0.0;
    if (!_settings.enabled || !_last_timestamp || dt > MAX_FRAME_S) {
        for (std::size_t i = 0; i < raw.size(); ++i)
            _channels[i] = {raw[i], 0.0};
        _last_timestamp = timestamp;
        return pose;
    }
    if (!(dt > 0.0))
        dt = NOMINAL_FRAME_S;   // repeated or reordered timestamps
    _last_timestamp = timestamp;
    std::array<double, 6> out{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const bool rotation = i < 3;
        out[i] = _step(_channels[i], raw[i], dt,
                       rotation ? _settings.rotation_min_cutoff_hz : _settings.translation_min_cutoff_hz,
                       rotation ? _settings.rotation_beta : _settings.translation_beta);
    }
    return AffineTransform3D(rotation_from_euler({out[0], out[1], out[2]}), Vector3D{out[3], out[4], out[5]});
}

}   // namespace corvane::oculith
