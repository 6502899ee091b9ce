#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include <QString>

namespace orvel_test {

// A FIFO whose writer waits in a thread of its own and counts the readers that opened it. The writer opens it again
// at once after each, so a reader waits only a moment and a test of code that reads it ends either way.
class FifoWatch
{
public:
    explicit FifoWatch(std::filesystem::path path)
        : _path(std::move(path))
    {
        if (::mkfifo(_path.c_str(), 0600) != 0)
            throw std::runtime_error("no FIFO at " + _path.string());
        _writer = std::thread([this] {
            while (!_stop.load()) {
                const int fd = ::open(_path.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd < 0)
                    return;
                if (!_stop.load())
                    _opened.fetch_add(1);
                ::close(fd);
            }
        });
    }
    ~FifoWatch()
    {
        _stop.store(true);
        // Lets a writer's open that waits for a reader go.
        const int fd = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        _writer.join();
        if (fd >= 0)
            ::close(fd);
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    int opened() const { return _opened.load(); }
    QString name() const { return QString::fromStdString(_path.string()); }

private:
    std::filesystem::path _path;
    std::atomic<bool> _stop { false };
    std::atomic<int> _opened { 0 };
    std::thread _writer;
};

}   // namespace orvel_test
