#include "Common/Backend/camera_utils.h"

#include <cmath>
#include <optional>

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyText.h"

namespace {

struct FormatNumbers {
    double framerate = 0.0;
    double height = 0.0;
};

// The second piece of `text` split at every `separator`, as Python's split()[1]; none when there is no second piece.
std::optional<std::string> _second_piece(const std::string& text, char separator)
{
    const std::size_t first = text.find(separator);
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t next = text.find(separator, first + 1);
    return text.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::optional<FormatNumbers> _read_format(const std::string& format)
{
    const auto rate_text = _second_piece(format, '@');
    const auto height_text = _second_piece(format.substr(0, format.find('@')), 'x');
    if (!rate_text || !height_text)
        return std::nullopt;
    const auto framerate = py_text::parse_float_with_underscores(*rate_text);
    const auto height = py_text::parse_float_with_underscores(*height_text);
    if (!framerate || !height)
        return std::nullopt;
    return FormatNumbers{*framerate, *height};
}

}   // namespace

std::vector<std::string> _extract_formats_at_framerate(const std::vector<std::string>& formats, double framerate,
                                                       double tolerance, double min_height)
{
    std::vector<std::string> found;
    for (const auto& format : formats) {
        const auto numbers = _read_format(format);
        if (numbers && std::abs(numbers->framerate - framerate) < tolerance && numbers->height > min_height)
            found.push_back(format);
    }
    return found;
}

std::string get_preferred_camera_format(const std::vector<std::string>& formats)
{
    // Camera drivers report these texts; one bad entry must not take the list's good ones with it.
    for (const auto& format : formats) {
        if (!_read_format(format))
            Logger::logw("camera_utils: skipping malformed camera format", py_text::str_repr(format));
    }
    std::vector<std::string> candidates;
    for (double framerate : {60.0, 90.0, 30.0, 120.0, 15.0}) {
        candidates = _extract_formats_at_framerate(formats, framerate);
        if (!candidates.empty())
            break;
    }
    if (candidates.empty())
        return formats.empty() ? std::string() : formats.front();
    double best_distance = 1000000.0;
    const std::string* best = nullptr;
    for (const auto& candidate : candidates) {
        const double distance = std::abs(_read_format(candidate)->height - 720.0);
        if (distance < best_distance) {
            best_distance = distance;
            best = &candidate;
        }
    }
    if (best != nullptr)
        return *best;
    return formats.front();
}
