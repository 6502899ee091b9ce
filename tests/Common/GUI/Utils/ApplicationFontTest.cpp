#include "Common/GUI/Utils/ApplicationFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "tests/support/GlyphFamilies.h"
#include "tests/support/QtPrinters.h"

// The test main sets the application font and applies the style sheet as start-up does.

namespace {

using orvel_test::glyph_families;

const QString EMOJI = QString::fromLatin1(ApplicationFont::EMOJI_FAMILY);
const QString EMOJI_DRAWN = EMOJI.toLower();
// Words, digits, spaces and signs: the emoji font has digits, signs and spaces of its own (keycaps).
const char* const TEXT = "Fixed 3 crashes #1 and *this*";

struct EmojiCase {
    const char* name;
    const char* text;   // UTF-8: every emoji the program's texts show
};

class ApplicationFontEmojiTest : public ::testing::TestWithParam<EmojiCase>
{
protected:
    void SetUp() override
    {
        if (!QFontDatabase::families().contains(EMOJI))
            GTEST_SKIP() << "no " << ApplicationFont::EMOJI_FAMILY << " here";
    }
};

// Another font that has the character (a symbol font, a large Unicode font) would draw it in one colour.
TEST_P(ApplicationFontEmojiTest, TheApplicationFontDrawsItFromTheEmojiFont)
{
    EXPECT_EQ(glyph_families(QString::fromUtf8(GetParam().text), QApplication::font()), QStringList{EMOJI_DRAWN});
}

// A widget the sheet gives an installed family of its own loses the application font's families.
TEST_P(ApplicationFontEmojiTest, AnInstalledFamilyTheStyleSheetNamesDrawsItFromTheEmojiFont)
{
    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << "no DejaVu Sans here";
    ApplicationFont::coverStyleSheetFamilies(QStringLiteral("QLabel { font-family: 'DejaVu Sans'; }"));
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(31);   // a size no other case lays out: Qt keeps an engine made before the substitution
    EXPECT_EQ(glyph_families(QString::fromUtf8(GetParam().text), font), QStringList{EMOJI_DRAWN});
}

INSTANTIATE_TEST_SUITE_P(Emoji, ApplicationFontEmojiTest, ::testing::Values(
    EmojiCase{"CheckMark", "\xE2\x9C\x85"},
    EmojiCase{"Lock", "\xF0\x9F\x94\x92"},
    EmojiCase{"Link", "\xF0\x9F\x94\x97"},
    EmojiCase{"MagnifyingGlass", "\xF0\x9F\x94\x8D"},
    EmojiCase{"Outbox", "\xF0\x9F\x93\xA4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The emoji font has digits and signs of its own (keycaps): text must not reach it.
TEST(ApplicationFontTest, TextWithDigitsAndSignsDrawsFromTheTextFont)
{
    const QStringList families = glyph_families("Session will lock in 5 seconds #1 *", QApplication::font());
    EXPECT_EQ(families, QStringList{QApplication::font().families().value(0).toLower()});
}

// A rich text (release notes, say) naming families of its own: its body rule, an inline style, a family not
// installed here, Qt's own family for preformatted text, or none.
struct DocumentCase {
    const char* name;
    const char* html;   // %1: the paragraph's text
};

class ApplicationFontDocumentTest : public ::testing::TestWithParam<DocumentCase>
{
protected:
    void SetUp() override
    {
        if (!QFontDatabase::families().contains(EMOJI))
            GTEST_SKIP() << "no " << ApplicationFont::EMOJI_FAMILY << " here";
    }

    static QString html(const char* text) { return QString::fromUtf8(GetParam().html).arg(QString::fromUtf8(text)); }
};

const char* const EVERY_EMOJI = "\xE2\x9C\x85\xF0\x9F\x94\x92\xF0\x9F\x94\x97\xF0\x9F\x94\x8D\xF0\x9F\x93\xA4"
                                "\xF0\x9F\x8E\x89";

TEST_P(ApplicationFontDocumentTest, EmojiDrawFromTheEmojiFont)
{
    QTextDocument document;
    document.setDefaultFont(QApplication::font());
    document.setHtml(html(EVERY_EMOJI));
    ApplicationFont::coverDocumentFamilies(document);

    const std::vector<QStringList> blocks = glyph_families(document);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], QStringList{EMOJI_DRAWN});
}

// Words, digits and signs keep the font they had: the emoji font is tried only for what that font lacks.
TEST_P(ApplicationFontDocumentTest, TextKeepsItsFont)
{
    QTextDocument before;
    before.setDefaultFont(QApplication::font());
    before.setHtml(html(TEXT));
    QTextDocument covered;
    covered.setDefaultFont(QApplication::font());
    covered.setHtml(html(TEXT));
    ApplicationFont::coverDocumentFamilies(covered);

    const std::vector<QStringList> drawn = glyph_families(covered);
    EXPECT_EQ(drawn, glyph_families(before));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].contains(EMOJI_DRAWN)) << drawn[0].join(", ").toStdString();
    EXPECT_EQ(covered.toPlainText(), QString::fromUtf8(TEXT));
}

INSTANTIATE_TEST_SUITE_P(Documents, ApplicationFontDocumentTest, ::testing::Values(
    DocumentCase{"BodyRule", "<html><head><style>body { font-family: sans-serif; }</style></head><body><p>%1</p>"
                             "</body></html>"},
    DocumentCase{"InlineStyle", "<p><span style=\"font-family: 'DejaVu Sans'\">%1</span></p>"},
    DocumentCase{"FamilyNotInstalled", "<p style=\"font-family: 'No Such Family', Nowhere\">%1</p>"},
    DocumentCase{"Preformatted", "<pre>%1</pre>"},
    DocumentCase{"NoFamily", "<p>%1</p>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt draws with the first installed family of a list: a generic family (monospace) followed by the emoji font would
// take its digits and spaces from the emoji font, and its letters from another font than the one fontconfig gives.
TEST(ApplicationFontTest, EveryFamilyTheStyleSheetNamesDrawsTextFromOneTextFont)
{
    const QStringList named = ApplicationFont::styleSheetFamilies(qApp->styleSheet());
    ASSERT_FALSE(named.isEmpty());
    for (const QString& family : named) {
        QFont font;
        font.setFamilies({family});
        const QStringList drawn = glyph_families(TEXT, font);
        EXPECT_EQ(drawn, QStringList{QFontInfo(font).family().toLower()}) << family.toStdString();
        EXPECT_FALSE(drawn.contains(EMOJI_DRAWN)) << family.toStdString();
    }
}

// A family a sheet names, installed, generic (as the sheet writes it or as Qt lists it) or missing.
struct SheetFamilyCase {
    const char* name;
    const char* family;
};

class ApplicationFontSheetFamilyTest : public ::testing::TestWithParam<SheetFamilyCase> {};

TEST_P(ApplicationFontSheetFamilyTest, ItsTextDrawsFromOneTextFont)
{
    const QString family = QString::fromUtf8(GetParam().family);
    ApplicationFont::coverStyleSheetFamilies(QStringLiteral("QLabel { font-family: \"%1\"; }").arg(family));
    QFont font;
    font.setFamilies({family});
    const QStringList drawn = glyph_families(TEXT, font);
    EXPECT_EQ(drawn, QStringList{QFontInfo(font).family().toLower()});
    EXPECT_FALSE(drawn.contains(EMOJI_DRAWN));
}

INSTANTIATE_TEST_SUITE_P(Families, ApplicationFontSheetFamilyTest, ::testing::Values(
    SheetFamilyCase{"Installed", "DejaVu Sans"},
    SheetFamilyCase{"Monospace", "monospace"},
    SheetFamilyCase{"SansSerif", "sans-serif"},
    SheetFamilyCase{"SansSerifAsQtListsIt", "Sans Serif"},
    SheetFamilyCase{"Serif", "serif"},
    SheetFamilyCase{"NotInstalled", "No Such Family"}),
    [](const auto& info) { return std::string(info.param.name); });

// The application font's families, none of them installed (a desktop with other fonts): the family Qt draws them
// with goes before the emoji font, which would otherwise draw the digits and spaces.
struct TextFamilyCase {
    const char* name;
    QStringList families;
    bool kept;   // whether the application font keeps exactly these families, then the emoji font
};

class ApplicationFontTextFamilyTest : public ::testing::TestWithParam<TextFamilyCase>
{
protected:
    void SetUp() override
    {
        if (!QFontDatabase::families().contains(EMOJI))
            GTEST_SKIP() << "no " << ApplicationFont::EMOJI_FAMILY << " here";
    }
    ~ApplicationFontTextFamilyTest() override { QApplication::setFont(_font); }

private:
    const QFont _font = QApplication::font();
};

TEST_P(ApplicationFontTextFamilyTest, TextDrawsFromATextFontAndEmojiFromTheEmojiFont)
{
    ApplicationFont::set(GetParam().families);

    const QFont font = QApplication::font();
    const QStringList families = font.families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.back(), EMOJI);
    if (GetParam().kept) {
        EXPECT_EQ(families, ApplicationFont::withEmoji(GetParam().families));
    }
    const QStringList drawn = glyph_families(TEXT, font);
    EXPECT_EQ(drawn.size(), 1) << drawn.join(", ").toStdString();
    EXPECT_FALSE(drawn.contains(EMOJI_DRAWN)) << drawn.join(", ").toStdString();
    EXPECT_EQ(glyph_families(QString::fromUtf8("\xE2\x9C\x85\xF0\x9F\x94\x92"), font), QStringList{EMOJI_DRAWN});
}

INSTANTIATE_TEST_SUITE_P(Families, ApplicationFontTextFamilyTest, ::testing::Values(
    TextFamilyCase{"FirstInstalled", {"Noto Sans", "No Such Family"}, true},
    TextFamilyCase{"SecondInstalled", {"No Such Family", "Noto Sans"}, true},
    TextFamilyCase{"NoneInstalled", {"No Such Family", "Nowhere Sans"}, false},
    TextFamilyCase{"Generic", {"sans-serif"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SheetCase {
    const char* name;
    const char* sheet;
    QStringList families;
};

class ApplicationFontSheetTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ApplicationFontSheetTest, ReadsTheFamiliesOfFontFamilyDeclarations)
{
    EXPECT_EQ(ApplicationFont::styleSheetFamilies(QString::fromUtf8(GetParam().sheet)), GetParam().families);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ApplicationFontSheetTest, ::testing::Values(
    SheetCase{"None", "QLabel { color: red; }", {}},
    SheetCase{"One", "QLabel { font-family: monospace; padding: 2px; }", {"monospace"}},
    SheetCase{"QuotedList", "QLabel { font-family: \"Noto Sans Mono\" , 'DejaVu Sans'; }",
              {"Noto Sans Mono", "DejaVu Sans"}},
    SheetCase{"LastDeclarationWithoutSemicolon", "QLabel { font-family : Ubuntu }", {"Ubuntu"}},
    SheetCase{"EachOnce", "A { font-family: Ubuntu; } B { font-family: Ubuntu, Cantarell; }", {"Ubuntu", "Cantarell"}},
    SheetCase{"WordWithoutDeclaration", "/* font-family is set below */ QLabel#font-family { margin: 0; }", {}},
    SheetCase{"UnterminatedAtTheEnd", "QLabel { font-family: Ubuntu", {"Ubuntu"}},
    SheetCase{"EmptyValue", "QLabel { font-family: ; }", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
