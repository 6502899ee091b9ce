// A stand-in for Carbon's input sources and CoreFoundation's data access, for the macOS layout provider's tests.
#include <algorithm>

#include "fake_carbon.h"

namespace {
int g_source;
int g_data;
}   // namespace

extern "C" {

FakeCarbonControl fake_carbon_control;
const void* kTISPropertyUnicodeKeyLayoutData = "TISPropertyUnicodeKeyLayoutData";

void* TISCopyCurrentKeyboardLayoutInputSource()
{
    ++fake_carbon_control.queries;
    return fake_carbon_control.source_null ? nullptr : &g_source;
}

void* TISGetInputSourceProperty(void*, const void* key)
{
    if (fake_carbon_control.data_null || key != kTISPropertyUnicodeKeyLayoutData)
        return nullptr;
    return &g_data;
}

std::uint8_t LMGetKbdType()
{
    return 40;
}

std::int32_t UCKeyTranslate(const void* layout, std::uint16_t vk, std::uint16_t action, std::uint32_t, std::uint32_t keyboard_type,
                            std::uint32_t options, std::uint32_t*, unsigned long capacity, unsigned long* length,
                            std::uint16_t* out)
{
    FakeCarbonControl& c = fake_carbon_control;
    ++c.translations;
    c.last_capacity = capacity;
    c.last_action = action;
    c.last_options = options;
    c.last_keyboard_type = keyboard_type;
    c.last_layout = layout;
    c.last_layout_first_byte = *static_cast<const std::uint8_t*>(layout);
    const unsigned long n = vk < 128 ? c.text_length[vk] : 0;
    std::copy_n(c.text[vk < 128 ? vk : 0], std::min(n, capacity), out);
    *length = c.reported_length >= 0 ? static_cast<unsigned long>(c.reported_length) : n;
    return c.status;
}

long CFDataGetLength(const void*)
{
    return fake_carbon_control.data_length;
}

const std::uint8_t* CFDataGetBytePtr(const void*)
{
    return fake_carbon_control.data_bytes;
}

void CFRelease(const void*)
{
    ++fake_carbon_control.releases;
}

}
