#pragma once
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

#include "client_runtime/framework/logger.h"

namespace orvel_test {

// What the network logger ("CORVANE_NETWORK", which the client service and the ZeroMQ forwarders use) wrote since
// the last call: the stream is swapped under the logger's own lock, so the text read is no longer written to.
class NetworkLogLines
{
public:
    NetworkLogLines() { _swap(); }
    ~NetworkLogLines()
    {
        corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", nullptr,
                                                             corvane::framework::log::ERROR);
    }
    NetworkLogLines(const NetworkLogLines&) = delete;
    NetworkLogLines& operator=(const NetworkLogLines&) = delete;

    // Everything written since this object was made.
    const std::string& take()
    {
        const auto written = _swap();
        _text += written->str();
        return _text;
    }
    // How often `part` occurs in it.
    std::size_t count(const std::string& part)
    {
        const std::string& text = take();
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

private:
    std::shared_ptr<std::ostringstream> _swap()
    {
        auto previous = std::move(_stream);
        _stream = std::make_shared<std::ostringstream>();
        corvane::framework::log::SimpleLogger::init_singleton("CORVANE_NETWORK", _stream,
                                                             corvane::framework::log::ERROR);
        return previous;
    }

    std::shared_ptr<std::ostringstream> _stream;
    std::string _text;
};

}   // namespace orvel_test
