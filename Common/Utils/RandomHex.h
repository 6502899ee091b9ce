#pragma once
#include <cstddef>
#include <string>

// `byte_count` bytes from the kernel's random source as lower-case hex (two digits per byte).
// Throws std::runtime_error when the source gives none.
std::string random_hex(std::size_t byte_count);
