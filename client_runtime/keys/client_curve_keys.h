#pragma once
#include <cstdint>
#include <vector>

// CurveZMQ keys of the client runtime library, each the 40 bytes of its Z85 text. Never logged.
namespace corvane::orvel_eye_tracker {

extern const std::vector<uint8_t> PUBLIC_KEY_AS_BYTES_OF_DESKTOP_NODE_FOR_COMMS_TO_THIRD_PARTY;
extern const std::vector<uint8_t> PUBLIC_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP;
extern const std::vector<uint8_t> PRIVATE_KEY_AS_BYTES_OF_THIRD_PARTY_NODE_FOR_COMMS_TO_DESKTOP;

}   // namespace corvane::orvel_eye_tracker
