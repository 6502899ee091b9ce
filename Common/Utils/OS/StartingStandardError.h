#pragma once
#include <string>

// Standard error as the program was started with, reached even after the log has taken over descriptors 1 and 2:
// for the few lines a user who starts the program from a terminal must see. The log's own file gets them through
// the Logger as usual. Never throws.
void write_to_starting_standard_error(const std::string& line) noexcept;
