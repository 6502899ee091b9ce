#pragma once
#include <string>

// CurveZMQ keys of the application side of the client channels, as Z85 text. Never logged.
namespace corvane::orvel_eye_tracker::application_keys {

// The request channel's (comms1) key pair; clients hold the public key.
extern const std::string COMMS1_PUBLIC_KEY;
extern const std::string COMMS1_SECRET_KEY;
// The client library's public key, as the application expects it.
extern const std::string THIRD_PARTY_PUBLIC_KEY;

}   // namespace corvane::orvel_eye_tracker::application_keys
