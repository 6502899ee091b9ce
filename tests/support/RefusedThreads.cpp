#include "RefusedThreads.h"

#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

thread_local int t_to_let_through = 0;
thread_local int t_to_refuse = 0;
thread_local int t_refused = 0;

using PthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

}   // namespace

// Stands in for the C library's: the program's own definition is the one every library calls. The next one in the
// search order is the C library's, or a sanitizer's that wraps it.
extern "C" __attribute__((visibility("default"))) int pthread_create(pthread_t* thread,
                                                                     const pthread_attr_t* attributes,
                                                                     void* (*body)(void*), void* argument)
{
    if (t_to_let_through > 0) {
        --t_to_let_through;
    } else if (t_to_refuse > 0) {
        --t_to_refuse;
        ++t_refused;
        return EAGAIN;
    }
    static const auto next = reinterpret_cast<PthreadCreate>(::dlsym(RTLD_NEXT, "pthread_create"));
    return next(thread, attributes, body, argument);
}

namespace orvel_test {

RefusedThreads::RefusedThreads(int count, int after)
{
    t_to_let_through = after;
    t_to_refuse = count;
    t_refused = 0;
}

RefusedThreads::~RefusedThreads()
{
    t_to_let_through = 0;
    t_to_refuse = 0;
}

int RefusedThreads::refused() const
{
    return t_refused;
}

}   // namespace orvel_test
