#include "Common/Utils/OS/KeyCodes.h"

#include <Qt>

const std::map<int, int>& _WIN32_VK_CODE_TO_QT_KEY()
{
    static const std::map<int, int> table = [] {
        std::map<int, int> built = {
            {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},      {0x0C, Qt::Key_Clear},    {0x0D, Qt::Key_Return},
            {0x13, Qt::Key_Pause},     {0x14, Qt::Key_CapsLock}, {0x1B, Qt::Key_Escape},   {0x20, Qt::Key_Space},
            {0x21, Qt::Key_PageUp},    {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},      {0x24, Qt::Key_Home},
            {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},       {0x27, Qt::Key_Right},    {0x28, Qt::Key_Down},
            {0x29, Qt::Key_Select},    {0x2A, Qt::Key_Print},    {0x2B, Qt::Key_Execute},  {0x2C, Qt::Key_Print},
            {0x2D, Qt::Key_Insert},    {0x2E, Qt::Key_Delete},   {0x2F, Qt::Key_Help},     {0x5D, Qt::Key_Menu},
            {0x5F, Qt::Key_Sleep},     {0x90, Qt::Key_NumLock},  {0x91, Qt::Key_ScrollLock},
        };
        // VK_F1 (0x70) to VK_F24 (0x87).
        for (int index = 0; index < 24; ++index)
            built[0x70 + index] = Qt::Key_F1 + index;
        return built;
    }();
    return table;
}

const std::map<int, int>& WIN32_VK_CODE_TO_QT_KEY_MODIFIER()
{
    static const std::map<int, int> table = {
        {0x10, Qt::ShiftModifier},   {0xA0, Qt::ShiftModifier},   {0xA1, Qt::ShiftModifier},
        {0x11, Qt::ControlModifier}, {0xA2, Qt::ControlModifier}, {0xA3, Qt::ControlModifier},
        {0x12, Qt::AltModifier},     {0xA4, Qt::AltModifier},     {0xA5, Qt::AltModifier},
        {0x5B, Qt::MetaModifier},    {0x5C, Qt::MetaModifier},
    };
    return table;
}

int KeyCodes::vkCodeToQtKey(std::int64_t value)
{
    if (const auto alphanumeric = is_valid_alphanumeric_win32_vk_code(value))
        return static_cast<int>(*alphanumeric);
    const auto& table = _WIN32_VK_CODE_TO_QT_KEY();
    const auto found = table.find(static_cast<int>(value));
    if (value >= 0 && value <= 0xFF && found != table.end())
        return found->second;
    return Qt::Key_unknown;
}
