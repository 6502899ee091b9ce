#include "Common/GUI/Utils/ApplicationFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

// The test main sets the application font and applies the style sheet as start-up does.

namespace {

const QString EMOJI = QString::fromLatin1(ApplicationFont::EMOJI_FAMILY);
const QString EMOJI_DRAWN = EMOJI.toLower();

// The families whose glyphs draw text in font, in lower case: a family reached as a substitute is named so.
QStringList _drawingFamilies(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    return families;
}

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
    EXPECT_EQ(_drawingFamilies(QString::fromUtf8(GetParam().text), QApplication::font()), QStringList{EMOJI_DRAWN});
}

// A widget the sheet gives a family of its own loses the application font's families.
TEST_P(ApplicationFontEmojiTest, AFamilyTheStyleSheetNamesDrawsItFromTheEmojiFont)
{
    const QStringList named = ApplicationFont::styleSheetFamilies(qApp->styleSheet());
    ASSERT_FALSE(named.isEmpty());
    for (const QString& family : named) {
        QFont font;
        font.setFamilies({family});
        EXPECT_EQ(_drawingFamilies(QString::fromUtf8(GetParam().text), font), QStringList{EMOJI_DRAWN})
            << family.toStdString();
    }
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
    const QStringList families = _drawingFamilies("Session will lock in 5 seconds #1 *", QApplication::font());
    EXPECT_EQ(families, QStringList{QApplication::font().families().value(0).toLower()});
}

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
