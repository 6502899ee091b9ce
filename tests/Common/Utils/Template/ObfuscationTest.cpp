#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/Template/Obfuscation.h"

namespace {

TEST(ObfuscationTest, MaskIsEighteenAsciiBytesSafeForTheBinTest)
{
    ASSERT_EQ(Obfuscation::mask.size(), 18u);
    for (char c : Obfuscation::mask) {
        EXPECT_NE(c, '\0');
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
    // "{" XOR the first byte must not give JSON white space.
    const char first = static_cast<char>('{' ^ Obfuscation::mask.front());
    EXPECT_TRUE(first != ' ' && first != '\t' && first != '\n' && first != '\r');
}

TEST(ObfuscationTest, MasksEachByteWithTheRepeatingKey)
{
    const std::string text = "0123456789abcdefghi";   // 19 bytes
    const std::string masked = Obfuscation::obfuscate_str_to_bytes(text);
    ASSERT_EQ(masked.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(masked[i], static_cast<char>(text[i] ^ Obfuscation::mask[i % 18])) << i;
    EXPECT_EQ(masked[18], static_cast<char>('i' ^ Obfuscation::mask[0]));
    EXPECT_EQ(Obfuscation::_mask_xor_bytes(masked), text);
    EXPECT_EQ(Obfuscation::deobfuscate_bytes_to_str(masked), text);
}

TEST(ObfuscationTest, EmptyInputGivesEmptyOutput)
{
    EXPECT_EQ(Obfuscation::_mask_xor_bytes(""), "");
    EXPECT_EQ(Obfuscation::deobfuscate_bytes_to_str(""), "");
}

TEST(ObfuscationTest, RefusesBytesThatDoNotDecode)
{
    const std::string masked = Obfuscation::_mask_xor_bytes("\xff\xfe");
    EXPECT_THROW(Obfuscation::deobfuscate_bytes_to_str(masked), std::runtime_error);
}

}   // namespace
