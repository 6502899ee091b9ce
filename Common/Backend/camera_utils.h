#pragma once
#include <string>
#include <vector>

// Picks a camera's default format: a rate near 60, then 90, 30, 120, 15 frames per second, and among those the
// height nearest to 720 lines, above 300. Formats are camera-layer texts "WxH@F", returned unchanged.

// The preferred format, or the empty text for an empty list; a list with no candidate gives its first format.
// A format whose rate or height does not read as a number matches no rate and is skipped with a logged warning.
std::string get_preferred_camera_format(const std::vector<std::string>& formats);

std::vector<std::string> _extract_formats_at_framerate(const std::vector<std::string>& formats, double framerate,
                                                       double tolerance = 5.0, double min_height = 300);
