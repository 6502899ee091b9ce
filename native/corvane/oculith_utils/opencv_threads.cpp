#include "corvane/oculith_utils/opencv_threads.h"

#include <atomic>

namespace corvane::oculith_utils {

namespace {

std::atomic<int> _num_threads{0};
std::atomic<int> _set_count{0};

}   // namespace

void setOpenCVNumThreads(int count)
{
    _num_threads.store(count);
    _set_count.fetch_add(1);
}

namespace testing {

int opencv_num_threads()
{
    return _num_threads.load();
}

int opencv_num_threads_set_count()
{
    return _set_count.load();
}

}   // namespace testing

}   // namespace corvane::oculith_utils
