#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;

TEST(ReleaseNotesSourceTest, ExtractsUnitsWithPrefixesAndLineNumbers)
{
    const QString source =
        "<!-- release-note-id: heading -->\n"
        "  ## Title\n"
        "\n"
        "<!--release-note-id:intro-->\n"
        "First line\n"
        "  second line  \n"
        "third\n"
        "<!--   release-note-id:   item   -->\n"
        "  - Item with **Bold**\n"
        "**Bold**\n"
        "<!-- release-note-id: ordered -->\n"
        "3) Item\n"
        "<!-- release-note-id: year -->\n"
        "2024. was a good year\n"
        "<!-- release-note-id: deep -->\n"
        "#### Deep\n"
        "```\n"
        "<!-- release-note-id: ignored -->\n"
        "unidentified\n"
        "```\n";
    const auto blocks = _extract_release_note_translation_blocks(source);
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0], (ReleaseNoteTranslationBlock{{"heading", "Title", 1}, 1, 2, "## "}));
    EXPECT_EQ(blocks[1], (ReleaseNoteTranslationBlock{{"intro", "First line second line third", 4}, 4, 7, ""}));
    EXPECT_EQ(blocks[2], (ReleaseNoteTranslationBlock{{"item", "Item with **Bold** **Bold**", 8}, 8, 10, "  - "}));
    EXPECT_EQ(blocks[3].markdown_prefix, "3) ");
    EXPECT_EQ(blocks[4].markdown_prefix, "2024. ");
    EXPECT_EQ(blocks[5], (ReleaseNoteTranslationBlock{{"deep", "#### Deep", 15}, 15, 16, ""}));
    EXPECT_EQ(extract_release_note_translation_units(source).size(), 6u);

    QString crlf = source;
    crlf.replace("\n", "\r\n");
    QString cr = source;
    cr.replace("\n", "\r");
    EXPECT_EQ(_extract_release_note_translation_blocks(crlf), blocks);
    EXPECT_EQ(_extract_release_note_translation_blocks(cr), blocks);
}

TEST(ReleaseNotesSourceTest, CatalogNameAndContinuationLines)
{
    EXPECT_EQ((ReleaseNoteTranslationUnit{"release-headline", "", 1}.catalog_name()), "RELEASE_NOTES_RELEASE_HEADLINE");
    EXPECT_EQ((ReleaseNoteTranslationUnit{"beta-3-notes", "", 1}.catalog_name()), "RELEASE_NOTES_BETA_3_NOTES");
    EXPECT_TRUE(_is_release_note_continuation_line("**Bold**"));
    EXPECT_TRUE(_is_release_note_continuation_line("#tag"));
    EXPECT_FALSE(_is_release_note_continuation_line(" \t"));
    EXPECT_FALSE(_is_release_note_continuation_line("<!-- note -->"));
    EXPECT_FALSE(_is_release_note_continuation_line("```"));
    EXPECT_FALSE(_is_release_note_continuation_line("  # Heading"));
    EXPECT_FALSE(_is_release_note_continuation_line("1. item"));
    EXPECT_EQ(_normalized_markdown_lines("a\r\nb\rc\n"), (QStringList{"a", "b", "c", ""}));
}

struct SourceErrorCase { const char* name; QString source; std::string error; };
class SourceErrorTest : public ::testing::TestWithParam<SourceErrorCase> {};

TEST_P(SourceErrorTest, StopsAtTheFirstViolation)
{
    EXPECT_EQ(failure_of([] { _extract_release_note_translation_blocks(GetParam().source); }), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceErrorTest, ::testing::Values(
    SourceErrorCase{"SecondItemWithoutId", "<!-- release-note-id: a -->\n- one\n- two\n",
                    "Translatable release-note block on line 3 has no release-note-id"},
    SourceErrorCase{"TextRightAfterHeading", "<!-- release-note-id: a -->\n## Head\ntext\n",
                    "Translatable release-note block on line 3 has no release-note-id"},
    SourceErrorCase{"CommentContinuation", "<!-- a\nstill comment -->\n",
                    "Translatable release-note block on line 2 has no release-note-id"},
    SourceErrorCase{"UpperCaseId", "\n<!-- release-note-id: Intro -->\ntext\n",
                    "Malformed release-note translation identifier on line 2"},
    SourceErrorCase{"Duplicate", "<!-- release-note-id: a -->\nx\n\n<!-- release-note-id: a -->\ny\n",
                    "Duplicate release-note translation identifier: 'a'"},
    SourceErrorCase{"IdOnLastLine", "<!-- release-note-id: end -->",
                    "Release-note identifier 'end' is not followed by a Markdown block"},
    SourceErrorCase{"IdThenBlank", "<!-- release-note-id: gap -->\n\ntext\n",
                    "Release-note identifier 'gap' is not followed by a Markdown block"},
    SourceErrorCase{"IdThenFence", "\n\n<!-- release-note-id: code -->\n```\nx\n```\n",
                    "Release-note identifier on line 3 is followed by a non-translatable block"},
    SourceErrorCase{"IdThenId", "<!-- release-note-id: a -->\n<!-- release-note-id: b -->\nx\n",
                    "Release-note identifier on line 1 is followed by a non-translatable block"},
    SourceErrorCase{"UnterminatedFenceBeforeNoBlocks", "```\n", "Release notes contain an unterminated fenced code block"},
    SourceErrorCase{"NoBlocks", "\n<!-- just a comment -->\n```\n<!-- release-note-id: a -->\nx\n```\n",
                    "Release notes contain no identified translatable blocks"}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
