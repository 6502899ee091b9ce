#include <gtest/gtest.h>

#include "Hushlens/IniDocument.h"

namespace {

std::optional<std::string> value_of(const std::string& text, const std::string& section, const std::string& key,
                                    bool raw = false)
{
    const auto document = IniDocument::parse(text);
    if (!document)
        return std::string("<unreadable>");
    return document->get(section, key, raw);
}

struct IniCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;   // "<unreadable>": the whole text is refused
    bool raw = false;
};

class IniDocumentCaseTest : public ::testing::TestWithParam<IniCase> {};

struct RefusalCase {
    const char* name;
    std::string text;
    const char* why;
};

class IniDocumentRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

}   // namespace

TEST_P(IniDocumentCaseTest, ReadsValueInDialect)
{
    const IniCase& row = GetParam();
    EXPECT_EQ(value_of(row.text, row.section, row.key, row.raw), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniDocumentCaseTest, ::testing::Values(
    IniCase{"PlainKey", "[A]\nkey = value\n", "A", "key", "value"},
    IniCase{"ColonSeparator", "[A]\nkey: value\n", "A", "key", "value"},
    IniCase{"FirstSeparatorSplits", "[A]\nkey = a=b:c\n", "A", "key", "a=b:c"},
    IniCase{"KeyWithoutRegardToCase", "[A]\nExecution = Verbose\n", "A", "execution", "Verbose"},
    IniCase{"NonAsciiKeyWithoutRegardToCase", "[A]\n\xc3\x84pfel = rot\n", "A", "\xc3\xa4PFEL", "rot"},
    IniCase{"SectionCaseMatters", "[debug]\nExecution = Verbose\n", "Debug", "Execution", std::nullopt},
    IniCase{"EmptyValue", "[A]\nkey =\n", "A", "key", ""},
    IniCase{"NoTrailingComments", "[A]\nkey = Verbose ; remark\n", "A", "key", "Verbose ; remark"},
    IniCase{"CommentsAndBlankLines", "# top\n; also\n\n[A]\n  # inner\nkey = v\n", "A", "key", "v"},
    IniCase{"ContinuationLines", "[A]\nkey = first\n  second\n    third\nother = x\n", "A", "key",
            "first\nsecond\nthird"},
    IniCase{"CarriageReturnLineEnds", "[A]\r\nkey = v\r\nx = y\r", "A", "x", "y"},
    IniCase{"DefaultSupplies", "[DEFAULT]\nshared = s\n[A]\nown = o\n", "A", "shared", "s"},
    IniCase{"SectionWinsOverDefault", "[DEFAULT]\nk = d\n[A]\nk = a\n", "A", "k", "a"},
    IniCase{"DefaultIsNoSectionOfItsOwn", "[DEFAULT]\nk = d\n", "B", "k", std::nullopt},
    IniCase{"DoublePercent", "[A]\nk = 100%%\n", "A", "k", "100%"},
    IniCase{"Reference", "[A]\nbase = http://h\nurl = %(base)s/feed\n", "A", "url", "http://h/feed"},
    IniCase{"ReferenceToDefault", "[DEFAULT]\nbase = b\n[A]\nurl = %(BASE)s!\n", "A", "url", "b!"},
    IniCase{"LonePercentUnreadable", "[A]\nk = 5%\n", "A", "k", std::nullopt},
    IniCase{"EncodedPercentUnreadable", "[A]\nk = a%2Fb\n", "A", "k", std::nullopt},
    IniCase{"RawKeepsPercent", "[A]\nk = a%2Fb\n", "A", "k", "a%2Fb", true},
    IniCase{"MissingReference", "[A]\nk = %(nope)s\n", "A", "k", std::nullopt},
    IniCase{"SelfReferenceTooDeep", "[A]\nk = %(k)s\n", "A", "k", std::nullopt},
    IniCase{"KeyBeforeSection", "key = v\n[A]\nk = v\n", "A", "k", "<unreadable>"},
    IniCase{"SectionTwice", "[A]\nk = 1\n[A]\nj = 2\n", "A", "k", "<unreadable>"},
    IniCase{"KeyTwiceAnyCase", "[A]\nKey = 1\nkey = 2\n", "A", "key", "<unreadable>"},
    IniCase{"LineWithoutSeparator", "[A]\njust words\n", "A", "k", "<unreadable>"},
    IniCase{"InvalidUtf8", "[A]\nk = \xff\n", "A", "k", "<unreadable>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(IniDocumentRefusalTest, SaysWhyAndOnWhichLine)
{
    std::string why;
    EXPECT_FALSE(IniDocument::parse(GetParam().text, &why));
    EXPECT_EQ(why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniDocumentRefusalTest, ::testing::Values(
    RefusalCase{"KeyBeforeSection", "# top\n\nkey = v\n[A]\n", "line 3: text before the first section"},
    RefusalCase{"ByteOrderMark", "\xef\xbb\xbf[A]\nk = v\n", "line 1: a byte order mark before the first section"},
    RefusalCase{"SectionTwice", "[A]\nk = 1\n[B]\n[A]\n", "line 4: the section [A] is given twice"},
    RefusalCase{"DefaultTwice", "[DEFAULT]\n[DEFAULT]\n", "line 2: the section [DEFAULT] is given twice"},
    RefusalCase{"KeyTwiceAnyCase", "[A]\nKey = 1\n  more\n\nKEY = 2\n", "line 5: the key key is given twice in [A]"},
    RefusalCase{"KeyTwiceInDefault", "[DEFAULT]\nk = 1\nk: 2\n", "line 3: the key k is given twice in [DEFAULT]"},
    RefusalCase{"LineWithoutSeparator", "[A]\nk = v\nnotes about this file\n", "line 3: a line without \"=\" or \":\""},
    RefusalCase{"SectionWithoutName", "[A]\n[]\n",
                "line 2: a section header without a name or without its closing \"]\""},
    RefusalCase{"SectionNotClosed", "[A\n", "line 1: a section header without a name or without its closing \"]\""},
    RefusalCase{"InvalidUtf8", "[A]\r\nk = v\r\n\r\nj = \xc3\x28\n", "line 4: the text is not UTF-8"},
    RefusalCase{"InvalidUtf8AfterLoneCarriageReturn", "[A]\rk = \xff\n", "line 2: the text is not UTF-8"},
    RefusalCase{"Utf16", std::string("\xff\xfe[\0A\0]\0\n\0", 10), "line 1: the text is not UTF-8"},
    RefusalCase{"Utf16WithoutByteOrderMark", std::string("[\0A\0]\0\n\0k\0=\0v\0\n\0", 16),
                "line 1: the text is not UTF-8"},
    RefusalCase{"NulAfterText", std::string("[A]\nk = v\nj = \0\n", 16), "line 3: the text is not UTF-8"},
    RefusalCase{"ControlCharactersInSection", "[\x1b[31mA]\n[\x1b[31mA]\n",
                "line 2: the section [\\x1b[31mA] is given twice"},
    RefusalCase{"ControlCharactersInKey", "[A]\nk\x1b]0;x\x07 = 1\nK\x1b]0;x\x07 = 2\n",
                "line 3: the key k\\x1b]0;x\\x07 is given twice in [A]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniDocumentTest, InterpolationDepthIsLimited)
{
    std::string text = "[A]\nk0 = end\n";
    for (int i = 1; i <= 12; ++i)
        text += "k" + std::to_string(i) + " = %(k" + std::to_string(i - 1) + ")s\n";
    const auto document = IniDocument::parse(text);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->get("A", "k10"), "end");   // ten levels of references
    EXPECT_EQ(document->get("A", "k11"), std::nullopt);
}
