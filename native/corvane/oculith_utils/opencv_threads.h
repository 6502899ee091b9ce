#pragma once

// The engine utilities' image-processing thread count. The stand-in only keeps what it was given. Any thread.
namespace corvane::oculith_utils {

void setOpenCVNumThreads(int count);

namespace testing {

// The last count given (0 before any), and how many times it was set since the process started.
int opencv_num_threads();
int opencv_num_threads_set_count();

}   // namespace testing

}   // namespace corvane::oculith_utils
