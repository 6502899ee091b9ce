#pragma once
#include <cerrno>
#include <string>

// The program's ZeroMQ calls go through forwarders defined with C linkage under libzmq's own names; the library
// is loaded once, on the first call from any thread. When it cannot be loaded, every call fails as libzmq
// reports failure, with errno LIBRARY_UNAVAILABLE_ERRNO.
namespace zmq_lazy {

inline constexpr const char* LIBRARY_NAME = "libzmq.so.5";
inline constexpr int LIBRARY_UNAVAILABLE_ERRNO = ENOSYS;

namespace testing {
// Loads another library instead; takes effect only before the first ZeroMQ call of the process.
void set_library_name(const std::string& name);
}   // namespace testing

}   // namespace zmq_lazy
