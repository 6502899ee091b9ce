#pragma once
#include <cstdint>

// The fake Carbon and CoreFoundation library's switches and records, reached through the exported
// "fake_carbon_control".
struct FakeCarbonControl {
    bool source_null = false;
    bool data_null = false;
    long data_length = 4;
    std::uint8_t data_bytes[4] = {'L', 'A', 'Y', '1'};
    std::int32_t status = 0;
    long reported_length = -1;       // -1: the text's own length
    std::uint16_t text[128][16] = {};   // per virtual key, UTF-16
    unsigned long text_length[128] = {};
    int queries = 0;
    int releases = 0;
    int translations = 0;
    unsigned long last_capacity = 0;
    std::uint16_t last_action = 0;
    std::uint32_t last_options = 0;
    std::uint32_t last_keyboard_type = 0;
    std::uint8_t last_layout_first_byte = 0;
    const void* last_layout = nullptr;
};
