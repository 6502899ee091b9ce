#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/PyText.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

struct ReprCase { const char* name; double in; const char* out; };
class FloatReprTest : public ::testing::TestWithParam<ReprCase> {};

TEST_P(FloatReprTest, MatchesPythonRepr)
{
    EXPECT_EQ(py_text::float_repr(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatReprTest, ::testing::Values(
    ReprCase{"One", 1.0, "1.0"},
    ReprCase{"Half", 0.5, "0.5"},
    ReprCase{"TenThousandth", 0.0001, "0.0001"},
    ReprCase{"BelowFixedRange", 1e-05, "1e-05"},
    ReprCase{"SmallWithFraction", 1.5e-07, "1.5e-07"},
    ReprCase{"AtExponentSixteen", 1e16, "1e+16"},
    ReprCase{"LargeWithFraction", 1.5e16, "1.5e+16"},
    ReprCase{"LastFixed", 1e15, "1000000000000000.0"},
    ReprCase{"Zero", 0.0, "0.0"},
    ReprCase{"NegativeZero", -0.0, "-0.0"},
    ReprCase{"Two", 2.0, "2.0"},
    ReprCase{"NegativeFraction", -2.5, "-2.5"},
    ReprCase{"ShortestRoundTrip", 0.1 + 0.2, "0.30000000000000004"},
    ReprCase{"SmallestSubnormal", 5e-324, "5e-324"},
    ReprCase{"Largest", 1.7976931348623157e308, "1.7976931348623157e+308"},
    ReprCase{"IntegralWithDigits", 123456.0, "123456.0"},
    ReprCase{"ManyDigits", 123.456, "123.456"},
    ReprCase{"NotANumber", std::nan(""), "nan"},
    ReprCase{"Infinity", INF, "inf"},
    ReprCase{"NegativeInfinity", -INF, "-inf"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundCase { const char* name; double in; double out; };
class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, MatchesPythonRound)
{
    EXPECT_EQ(py_text::round_half_even(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEvenTest, ::testing::Values(
    RoundCase{"HalfDownToEven", 12.5, 12.0},
    RoundCase{"HalfUpToEven", 13.5, 14.0},
    RoundCase{"NegativeHalf", -2.5, -2.0},
    RoundCase{"BelowHalf", 2.49, 2.0},
    RoundCase{"AboveHalf", 2.51, 3.0},
    RoundCase{"Zero", 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FixedCase { const char* name; double in; int decimals; const char* out; };
class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, MatchesPythonFixedFormat)
{
    EXPECT_EQ(py_text::fixed_text(GetParam().in, GetParam().decimals), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedTextTest, ::testing::Values(
    FixedCase{"ExactHalfDownToEven", 0.25, 1, "0.2"},
    FixedCase{"ExactHalfUpToEven", 0.75, 1, "0.8"},
    FixedCase{"EighthToEven", 0.125, 1, "0.1"},
    FixedCase{"StoredBelowHalf", 0.35, 1, "0.3"},
    FixedCase{"StoredAboveHalf", 0.45, 1, "0.5"},
    FixedCase{"PadsZeros", 50.0, 1, "50.0"},
    FixedCase{"Negative", -12.34, 1, "-12.3"},
    FixedCase{"NegativeZero", -0.04, 1, "-0.0"},
    FixedCase{"Large", 123456789.0, 1, "123456789.0"},
    FixedCase{"NoDecimals", 2.5, 0, "2"},
    FixedCase{"NotANumber", std::nan(""), 1, "nan"},
    FixedCase{"Infinity", INF, 1, "inf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PyTextTest, WritesPythonWordsForBooleansAndNone)
{
    EXPECT_EQ(py_text::bool_text(true), "True");
    EXPECT_EQ(py_text::bool_text(false), "False");
    EXPECT_EQ(py_text::NONE_TEXT, "None");
    EXPECT_EQ(py_text::int_text(-42), "-42");
}

struct StripCase { const char* name; std::string in; std::string out; };
class StripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTest, RemovesPythonWhiteSpaceAtBothEnds)
{
    EXPECT_EQ(py_text::strip(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, StripTest, ::testing::Values(
    StripCase{"AsciiBlanksAndControls", " \t\n\r\v\f x y \x1c\x1f", "x y"},
    StripCase{"NoBreakSpaceAndIdeographic", "\xc2\xa0" "a" "\xe3\x80\x80", "a"},
    StripCase{"NextLineAndLineSeparator", "\xc2\x85" "b" "\xe2\x80\xa8", "b"},
    StripCase{"ZeroWidthSpaceIsKept", "\xe2\x80\x8b" "c", "\xe2\x80\x8b" "c"},
    StripCase{"OnlySpace", " \t ", ""},
    StripCase{"Empty", "", ""},
    StripCase{"InvalidBytesAreKept", "\xff a \xff", "\xff a \xff"},
    StripCase{"MultiByteNonSpaceAtEnd", " \xc3\xa9 ", "\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CodePointCase { const char* name; std::string text; std::size_t pos; std::optional<py_text::CodePoint> out; };
class NextCodePointTest : public ::testing::TestWithParam<CodePointCase> {};

TEST_P(NextCodePointTest, DecodesStrictlyOrAnswersNone)
{
    const auto decoded = py_text::next_code_point(GetParam().text, GetParam().pos);
    ASSERT_EQ(decoded.has_value(), GetParam().out.has_value());
    if (decoded) {
        EXPECT_EQ(decoded->code, GetParam().out->code);
        EXPECT_EQ(decoded->length, GetParam().out->length);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NextCodePointTest, ::testing::Values(
    CodePointCase{"Ascii", "ab", 1, py_text::CodePoint{U'b', 1}},
    CodePointCase{"TwoBytes", "x\xc3\xa9", 1, py_text::CodePoint{0xe9, 2}},
    CodePointCase{"ThreeBytes", "\xe3\x80\x80", 0, py_text::CodePoint{0x3000, 3}},
    CodePointCase{"FourBytesLast", "\xf4\x8f\xbf\xbf", 0, py_text::CodePoint{0x10ffff, 4}},
    CodePointCase{"AtTheEnd", "a", 1, std::nullopt},
    CodePointCase{"CutShort", "\xe3\x80", 0, std::nullopt},
    CodePointCase{"LoneContinuation", "\x80", 0, std::nullopt},
    CodePointCase{"InvalidLead", "\xff", 0, std::nullopt},
    CodePointCase{"Overlong", "\xc0\xaf", 0, std::nullopt},
    CodePointCase{"Surrogate", "\xed\xa0\x80", 0, std::nullopt},
    CodePointCase{"BeyondUnicode", "\xf4\x90\x80\x80", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase { const char* name; const char* in; std::optional<double> out; };
class ParseFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFloatTest, FollowsTheDecimalGrammar)
{
    const auto parsed = py_text::parse_float(GetParam().in);
    ASSERT_EQ(parsed.has_value(), GetParam().out.has_value());
    if (parsed.has_value()) {
        EXPECT_EQ(*parsed, *GetParam().out);
        EXPECT_EQ(std::signbit(*parsed), std::signbit(*GetParam().out));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseFloatTest, ::testing::Values(
    ParseCase{"Integer", "12", 12.0},
    ParseCase{"SurroundingSpace", " \t7.9\n", 7.9},
    ParseCase{"LeadingPoint", ".5", 0.5},
    ParseCase{"TrailingPoint", "5.", 5.0},
    ParseCase{"PlusSign", "+3", 3.0},
    ParseCase{"NegativeZero", "-0", -0.0},
    ParseCase{"Exponent", "1e3", 1000.0},
    ParseCase{"UpperExponentWithSign", "2.5E-1", 0.25},
    ParseCase{"Overflow", "1e400", INF},
    ParseCase{"NegativeOverflow", "-1e400", -INF},
    ParseCase{"Underflow", "1e-400", 0.0},
    ParseCase{"Subnormal", "5e-324", 5e-324},
    ParseCase{"InfWord", "inf", INF},
    ParseCase{"InfinityMixedCase", "-Infinity", -INF},
    ParseCase{"PlusInf", "+INF", INF},
    ParseCase{"Empty", "", std::nullopt},
    ParseCase{"OnlySpace", "  ", std::nullopt},
    ParseCase{"BarePoint", ".", std::nullopt},
    ParseCase{"Comma", "1,5", std::nullopt},
    ParseCase{"Hex", "0x10", std::nullopt},
    ParseCase{"HexFloat", "0x1p3", std::nullopt},
    ParseCase{"Underscore", "1_000", std::nullopt},
    ParseCase{"ExponentWithoutDigits", "1e", std::nullopt},
    ParseCase{"DoubleSign", "--1", std::nullopt},
    ParseCase{"NanPayload", "nan(1)", std::nullopt},
    ParseCase{"PartialWord", "infin", std::nullopt},
    ParseCase{"Word", "abc", std::nullopt},
    ParseCase{"TrailingGarbage", "1.5x", std::nullopt},
    ParseCase{"InnerSpace", "1 5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PyTextTest, ParsesNanWordsInAnyCase)
{
    for (const char* text : {"nan", "NaN", "-nan", " +NAN "}) {
        const auto parsed = py_text::parse_float(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_TRUE(std::isnan(*parsed)) << text;
    }
}

TEST(PyTextTest, FloatReprRoundTripsThroughParse)
{
    for (double value : {0.1, 1.0 / 3.0, 1e22, 2.2250738585072014e-308, 123456789.125, -7e-10}) {
        const auto parsed = py_text::parse_float(py_text::float_repr(value));
        ASSERT_TRUE(parsed.has_value()) << value;
        EXPECT_EQ(*parsed, value);
    }
}

}   // namespace

namespace {

struct QuoteCase { const char* name; std::string in; std::string out; };
class StrReprTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(StrReprTest, QuotesLikePythonRepr)
{
    EXPECT_EQ(py_text::str_repr(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrReprTest, ::testing::Values(
    QuoteCase{"Plain", "beta", "'beta'"},
    QuoteCase{"Empty", "", "''"},
    QuoteCase{"SingleQuoteChoosesDouble", "it's", "\"it's\""},
    QuoteCase{"BothQuotesEscapeSingle", "it's \"x\"", "'it\\'s \"x\"'"},
    QuoteCase{"DoubleQuoteStaysPlain", "a\"b", "'a\"b'"},
    QuoteCase{"Backslash", "a\\b", "'a\\\\b'"},
    QuoteCase{"ShortEscapes", "\t\n\r", "'\\t\\n\\r'"},
    QuoteCase{"ControlAsHex", std::string("\x01\x1f\x7f", 3), "'\\x01\\x1f\\x7f'"},
    QuoteCase{"Nul", std::string("\0", 1), "'\\x00'"},
    QuoteCase{"NoBreakSpaceAsHex", "\xc2\xa0", "'\\xa0'"},
    QuoteCase{"PrintableLatinKept", "\xc3\xa9", "'\xc3\xa9'"},
    QuoteCase{"LineSeparatorAsU", "\xe2\x80\xa8", "'\\u2028'"},
    QuoteCase{"ZeroWidthSpaceAsU", "\xe2\x80\x8b", "'\\u200b'"},
    QuoteCase{"PrivateUseBeyondPlaneAsBigU", "\xf3\xb0\x80\x80", "'\\U000f0000'"},
    QuoteCase{"EmojiKept", "\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80'"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntCase { const char* name; std::string in; std::optional<std::string> out; };
class ParseIntTextTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTextTest, ReadsLikePythonInt)
{
    EXPECT_EQ(py_text::parse_int_text(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseIntTextTest, ::testing::Values(
    IntCase{"LeadingZeros", "0003", "3"},
    IntCase{"Zero", "000", "0"},
    IntCase{"NegativeZero", "-0", "0"},
    IntCase{"Sign", "+12", "12"},
    IntCase{"Negative", "-12", "-12"},
    IntCase{"Blanks", " \t42\n", "42"},
    IntCase{"Underscores", "1_000_0", "10000"},
    IntCase{"BeyondSixtyFourBits", "123456789012345678901234567890", "123456789012345678901234567890"},
    IntCase{"ArabicIndicDigits", "\xd9\xa1\xd9\xa2", "12"},
    IntCase{"FullWidthDigits", "\xef\xbc\x97", "7"},
    IntCase{"Empty", "", std::nullopt},
    IntCase{"SignOnly", "-", std::nullopt},
    IntCase{"LeadingUnderscore", "_1", std::nullopt},
    IntCase{"TrailingUnderscore", "1_", std::nullopt},
    IntCase{"DoubleUnderscore", "1__0", std::nullopt},
    IntCase{"InnerBlank", "1 0", std::nullopt},
    IntCase{"Letters", "1a", std::nullopt},
    IntCase{"SuperscriptIsNotDecimal", "\xc2\xb2", std::nullopt},
    IntCase{"TwoSigns", "+-1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PyTextTest, CountsCodePointsAndChecksUtf8)
{
    EXPECT_EQ(py_text::code_point_length("abc"), 3u);
    EXPECT_EQ(py_text::code_point_length("\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80"), 3u);   // 2, 3 and 4 bytes
    EXPECT_EQ(py_text::code_point_length(""), 0u);
    EXPECT_TRUE(py_text::is_valid_utf8("\xe6\x97\xa5\xf0\x9f\x98\x80"));
    EXPECT_FALSE(py_text::is_valid_utf8("\xff"));
    EXPECT_FALSE(py_text::is_valid_utf8("\xc0\xaf"));           // overlong
    EXPECT_FALSE(py_text::is_valid_utf8("\xed\xa0\x80"));       // surrogate
    EXPECT_FALSE(py_text::is_valid_utf8("\xe6\x97"));           // cut short
    EXPECT_FALSE(py_text::is_valid_utf8("\xf4\x90\x80\x80"));   // beyond U+10FFFF
    EXPECT_FALSE(py_text::is_valid_utf8("valid, then \x80"));   // a stray continuation byte at the end
    EXPECT_TRUE(py_text::is_valid_utf8(std::string("a\0b", 3)));
    EXPECT_TRUE(py_text::is_valid_utf8(""));
}

TEST(PyTextTest, ChecksUtf8AtEveryPlaceOfALongText)
{
    // ASCII is passed over a word at a time: a bad or a good sequence is found wherever it starts.
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string ascii(24, 'a');
        EXPECT_FALSE(py_text::is_valid_utf8(std::string(ascii).insert(at, "\xff"))) << at;
        EXPECT_FALSE(py_text::is_valid_utf8(std::string(ascii).insert(at, "\xe6\x97"))) << at;
        EXPECT_FALSE(py_text::is_valid_utf8(ascii.substr(0, at) + "\xe6\x97")) << at;
        EXPECT_TRUE(py_text::is_valid_utf8(std::string(ascii).insert(at, "\xe6\x97\xa5"))) << at;
        EXPECT_TRUE(py_text::is_valid_utf8(ascii.substr(0, at))) << at;
    }
}

}   // namespace

TEST(PyTextTest, StripsQtTextWithTheSameSet)
{
    const QString text = QString::fromUtf8("\x1c\xc2\xa0 a b\t\xe3\x80\x80\x1f");
    EXPECT_EQ(py_text::strip(text), QString("a b"));
    EXPECT_EQ(py_text::lstrip(text), QString::fromUtf8("a b\t\xe3\x80\x80\x1f"));
    EXPECT_EQ(py_text::rstrip(text), QString::fromUtf8("\x1c\xc2\xa0 a b"));
    EXPECT_EQ(py_text::strip(QString::fromUtf8("\xe2\x80\x8bx")), QString::fromUtf8("\xe2\x80\x8bx"));   // not space
    EXPECT_EQ(py_text::strip(QString("  ")), QString());
}

TEST(PyTextTest, FloatWithUnderscoresGroupsDigitsOnly)
{
    EXPECT_EQ(py_text::parse_float_with_underscores(" 1_000.2_5 "), 1000.25);
    EXPECT_EQ(py_text::parse_float_with_underscores("1e1_0"), 1e10);
    EXPECT_EQ(py_text::parse_float_with_underscores("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(py_text::parse_float_with_underscores("720"), 720.0);
    for (const char* bad : {"_1", "1_", "1__0", "1_.5", "1._5", "1_e5", "", "x"})
        EXPECT_FALSE(py_text::parse_float_with_underscores(bad)) << bad;
}
