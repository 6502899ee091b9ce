#include "corvane/oculith/pose_filter.h"

#include "corvane/oculith/head_pose.h"

namespace corvane::oculith {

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
    _channels.reset();
}

AffineTransform3D PoseFilter::filter(const AffineTransform3D& pose, double timestamp)
{
    const EulerAngles angles = euler_from_rotation(pose.rotation);
    const OneEuroTuning rotation{_settings.rotation_min_cutoff_hz, _settings.rotation_beta};
    const OneEuroTuning translation{_settings.translation_min_cutoff_hz, _settings.translation_beta};
    const std::vector<double> raw = {angles.yaw,         angles.pitch,       angles.roll,
                                     pose.translation.x, pose.translation.y, pose.translation.z};
    const std::vector<double> out = _channels.filter(
        raw, timestamp, {rotation, rotation, rotation, translation, translation, translation}, _settings.enabled);
    if (out == raw)
        return pose;   // taken as it is
    return AffineTransform3D(rotation_from_euler({out[0], out[1], out[2]}), Vector3D{out[3], out[4], out[5]});
}

}   // namespace corvane::oculith
