#pragma once

namespace orvel_test {

// While it lives, the next `count` threads the calling thread starts (std::thread, QThread, pthread_create), after
// the first `after` of them, are refused as a system at its process limit refuses them: pthread_create returns
// EAGAIN. Threads other threads start are not touched.
class RefusedThreads
{
public:
    explicit RefusedThreads(int count = 1, int after = 0);
    ~RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;

    int refused() const;   // how many were refused so far
};

}   // namespace orvel_test
