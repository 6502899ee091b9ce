#include "corvane/oculith/picture_turn.h"

#include <cstddef>
#include <cstring>

namespace corvane::oculith {

oculith_utils::Image2d turned_picture_clockwise(const oculith_utils::Image2d& picture, int quarter_turns)
{
    quarter_turns = ((quarter_turns % 4) + 4) % 4;
    const int w = picture.width;
    const int h = picture.height;
    if (quarter_turns == 0)
        return picture;
    const bool quarter = quarter_turns != 2;
    oculith_utils::Image2d turned =
        oculith_utils::Image2d::create(quarter ? h : w, quarter ? w : h, picture.pixel_format);
    const std::uint8_t* from = picture.bytes.data();
    std::uint8_t* to = turned.bytes.data();
    // Written row by row: each output pixel names the input pixel it shows.
    for (int row = 0; row < turned.height; ++row) {
        for (int column = 0; column < turned.width; ++column) {
            int x = 0, y = 0;
            if (quarter_turns == 1) {
                x = row;
                y = h - 1 - column;
            } else if (quarter_turns == 2) {
                x = w - 1 - column;
                y = h - 1 - row;
            } else {
                x = w - 1 - row;
                y = column;
            }
            std::memcpy(to, from + (static_cast<std::size_t>(y) * w + x) * 3, 3);
            to += 3;
        }
    }
    return turned;
}

}   // namespace corvane::oculith
