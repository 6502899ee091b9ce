#include <gtest/gtest.h>

#include "Common/Utils/PyTextFormat.h"

using py_text::FormatValue;
using py_text::NamedFormatValues;

namespace {

struct FormatCase {
    const char* name;
    const char* templ;
    std::vector<FormatValue> positional;
    NamedFormatValues named;
    const char* expected;
};

class PyTextFormatTest : public ::testing::TestWithParam<FormatCase> {};

const char* const DEVICE = "This binding is specific to the device with vendorID: VID_{:04X} and productID: PID_{:04X}";

}   // namespace

TEST_P(PyTextFormatTest, FillsSlots)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(py_text::format(c.templ, c.positional, c.named), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PyTextFormatTest, ::testing::Values(
    FormatCase{"VendorAndProductInHex", DEVICE, {std::int64_t{1133}, std::int64_t{50475}}, {},
               "This binding is specific to the device with vendorID: VID_046D and productID: PID_C52B"},
    FormatCase{"SmallVendorIsZeroPadded", "VID_{:04X}", {std::int64_t{10}}, {}, "VID_000A"},
    FormatCase{"WideValueIsNotCut", "{:04X}", {std::int64_t{0x12345}}, {}, "12345"},
    FormatCase{"LowerHex", "{:x}", {std::int64_t{255}}, {}, "ff"},
    FormatCase{"LeftToRight", "{} (build {})", {std::string("2.06.0003"), std::int64_t{53112}}, {},
               "2.06.0003 (build 53112)"},
    FormatCase{"Escapes", "{{}}", {}, {}, "{}"},
    FormatCase{"EscapesAroundASlot", "{{{}}}", {std::string("x")}, {}, "{x}"},
    FormatCase{"Named", "Visit {site} now", {}, {{"site", std::string("orvel.example")}}, "Visit orvel.example now"},
    FormatCase{"MissingNamedStays", "A {known} and {unknown}", {}, {{"known", std::string("B")}}, "A B and {unknown}"},
    FormatCase{"MissingPositionalStays", "{} and {}", {std::string("one")}, {}, "one and {}"},
    FormatCase{"HexOfTextStays", "{:X}", {std::string("abc")}, {}, "{:X}"},
    FormatCase{"UnknownSpecStays", "{:>8}", {std::string("abc")}, {}, "{:>8}"},
    FormatCase{"LoneBraceStays", "a { b", {}, {}, "a { b"},
    FormatCase{"Utf8Passes", "\xF0\x9F\x94\x8D{}", {std::string("Browse")}, {}, "\xF0\x9F\x94\x8D" "Browse"},
    FormatCase{"NegativeDecimal", "{:05d}", {std::int64_t{-42}}, {}, "-0042"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PyTextFormatQStringTest, KeepsNonAsciiText)
{
    const QString filled = py_text::qformat(QStringLiteral("Öffne {}"), {py_text::text_value(QStringLiteral("Größe"))});
    EXPECT_EQ(filled, QStringLiteral("Öffne Größe"));
}
