#include "corvane/oculith/synthetic_truth.h"

#include <cstring>

namespace corvane::oculith {

namespace {

constexpr char MAGIC[4] = {'S', 'Y', 'N', 'F'};
constexpr std::uint16_t VERSION = 1;

// The stand-in only runs on little-endian machines; memcpy keeps unaligned fields safe.
template <typename T>
void _put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

template <typename T>
T _get(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

}   // namespace

bool encode_synthetic_truth(const SyntheticTruth& truth, std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < SyntheticTruth::SIZE)
        return false;
    std::memset(bytes.data(), 0, SyntheticTruth::SIZE);
    std::memcpy(bytes.data(), MAGIC, sizeof(MAGIC));
    _put<std::uint16_t>(bytes, 4, VERSION);
    _put<std::uint16_t>(bytes, 6, static_cast<std::uint16_t>((truth.face ? SyntheticTruth::FLAG_FACE : 0)
                                                           | (truth.engine_error ? SyntheticTruth::FLAG_ENGINE_ERROR : 0)));
    _put<std::uint32_t>(bytes, 8, truth.frame_index);
    _put<std::int32_t>(bytes, 12, truth.gaze_screen);
    _put<float>(bytes, 16, truth.yaw);
    _put<float>(bytes, 20, truth.pitch);
    _put<float>(bytes, 24, truth.roll);
    _put<double>(bytes, 28, truth.x);
    _put<double>(bytes, 36, truth.y);
    _put<double>(bytes, 44, truth.z);
    _put<float>(bytes, 52, truth.u);
    _put<float>(bytes, 56, truth.v);
    return true;
}

std::optional<SyntheticTruth> decode_synthetic_truth(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < SyntheticTruth::SIZE || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0
        || _get<std::uint16_t>(bytes, 4) != VERSION)
        return std::nullopt;
    SyntheticTruth truth;
    const auto flags = _get<std::uint16_t>(bytes, 6);
    truth.face = (flags & SyntheticTruth::FLAG_FACE) != 0;
    truth.engine_error = (flags & SyntheticTruth::FLAG_ENGINE_ERROR) != 0;
    truth.frame_index = _get<std::uint32_t>(bytes, 8);
    truth.gaze_screen = _get<std::int32_t>(bytes, 12);
    truth.yaw = _get<float>(bytes, 16);
    truth.pitch = _get<float>(bytes, 20);
    truth.roll = _get<float>(bytes, 24);
    truth.x = _get<double>(bytes, 28);
    truth.y = _get<double>(bytes, 36);
    truth.z = _get<double>(bytes, 44);
    truth.u = _get<float>(bytes, 52);
    truth.v = _get<float>(bytes, 56);
    return truth;
}

}   // namespace corvane::oculith
