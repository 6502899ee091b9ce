#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The truth block the synthetic camera writes into the first 64 bytes of every texture and the stand-in engine
// reads back: what a real engine would have to find in the image. Little-endian:
//   0 "SYNF", 4 u16 version (1), 6 u16 flags, 8 u32 frame index, 12 i32 gaze screen,
//   16 f32 yaw, 20 f32 pitch, 24 f32 roll (radians), 28 f64 x, 36 f64 y, 44 f64 z (metres),
//   52 f32 u, 56 f32 v (pixels on the gaze screen), 60 reserved.
namespace corvane::oculith {

struct SyntheticTruth
{
    static constexpr std::uint16_t FLAG_FACE = 1;
    static constexpr std::uint16_t FLAG_ENGINE_ERROR = 2;
    static constexpr std::size_t SIZE = 64;

    bool face = true;
    bool engine_error = false;
    std::uint32_t frame_index = 0;
    int gaze_screen = 0;
    float yaw = 0.0F;
    float pitch = 0.0F;
    float roll = 0.0F;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    float u = 0.0F;
    float v = 0.0F;

    bool operator==(const SyntheticTruth&) const = default;
};

// Writes the block over the first 64 bytes; false when the buffer is shorter.
bool encode_synthetic_truth(const SyntheticTruth& truth, std::vector<std::uint8_t>& bytes);
// No value when the buffer is too short or holds no block of this version.
std::optional<SyntheticTruth> decode_synthetic_truth(const std::vector<std::uint8_t>& bytes);

}   // namespace corvane::oculith
