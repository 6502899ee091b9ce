#include <filesystem>

#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;

const std::filesystem::path FIXTURES = RELEASE_NOTES_FIXTURES;

// The lines between <body> and </body>.
QStringList body_of(const QString& document)
{
    QStringList lines = document.split('\n');
    const auto begin = lines.indexOf("<body>");
    const auto end = lines.indexOf("</body>");
    return lines.mid(begin + 1, end - begin - 1);
}

TEST(ReleaseNotesRenderTest, RendersTheGoldenDocumentByteForByte)
{
    const QString source = QString::fromStdString(orvel_test::ScratchFolder::read_file(FIXTURES / "release_notes.md"));
    const std::string golden =
        orvel_test::ScratchFolder::read_file(FIXTURES / "bundled" / "release-notes-steam-linux-en_US.html");
    EXPECT_EQ(render_release_notes(source, QString("steam"), QString("linux"), "en_US").toStdString(), golden);
}

TEST(ReleaseNotesRenderTest, DocumentHeadTitleAndLanguage)
{
    const QString document = render_release_notes("# Notes", std::nullopt, std::nullopt, "pt_BR");
    const QStringList lines = document.split('\n');
    EXPECT_EQ(lines[0], "<!doctype html>");
    EXPECT_EQ(lines[1], "<html lang=\"pt-BR\">");
    EXPECT_EQ(lines[5], "<title>Notes</title>");
    EXPECT_EQ(body_of(document), QStringList{"<h1>Notes</h1>"});
    EXPECT_TRUE(document.endsWith("</body>\n</html>\n"));
    EXPECT_TRUE(render_release_notes("text").contains("<title>Orvel Eye Zevarez Release Notes</title>"));
    EXPECT_TRUE(render_release_notes("# A\n# B <\"x\">").contains("<title>B &lt;&quot;x&quot;&gt;</title>"));
}

struct BlockCase { const char* name; QString source; QStringList body; };
class RenderBlocksTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(RenderBlocksTest, RendersTheMarkdownSubset)
{
    EXPECT_EQ(body_of(render_release_notes(GetParam().source)), GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderBlocksTest, ::testing::Values(
    BlockCase{"FourHashesIsText", "#### Four", {"<p>#### Four</p>"}},
    BlockCase{"HashWithoutSpaceIsText", "#Title", {"<p>#Title</p>"}},
    BlockCase{"ParagraphThenList", "Text\n- item", {"<p>Text</p>", "<ul>", "<li>item</li>", "</ul>"}},
    BlockCase{"ItemContinues", "- one\ncontinued", {"<ul>", "<li>one continued</li>", "</ul>"}},
    BlockCase{"BlankEndsList", "- one\n\ncontinued", {"<ul>", "<li>one</li>", "</ul>", "<p>continued</p>"}},
    BlockCase{"KindChangeOpensNewList", "- a\n1. b", {"<ul>", "<li>a</li>", "</ul>", "<ol>", "<li>b</li>", "</ol>"}},
    BlockCase{"OrderedCountsFromOne", "3. x", {"<ol>", "<li>x</li>", "</ol>"}},
    BlockCase{"LoneDash", "-", {"<p>-</p>"}},
    BlockCase{"DashWithTrailingSpaces", "-   ", {"<p>-</p>"}},
    BlockCase{"HeadingsCloseParagraphs", "a\nb\n## H\n### I", {"<p>a b</p>", "<h2>H</h2>", "<h3>I</h3>"}},
    BlockCase{"OtherCommentIsText", "<!-- note -->", {"<p>&lt;!-- note --&gt;</p>"}},
    // Forms whose markers follow white space, wide or not.
    BlockCase{"WideSpaceLedItem", QString::fromUtf8("\u3000- wide"), {"<ul>", "<li>wide</li>", "</ul>"}},
    BlockCase{"ParenthesisOrdered", "\t2) x", {"<ol>", "<li>x</li>", "</ol>"}},
    BlockCase{"SpaceLedHeading", QString::fromUtf8("  \u2003## Spaced"), {"<h2>Spaced</h2>"}},
    BlockCase{"SpaceLedMarkersAreNoText",
              "  <!-- release-note-id: a -->\n\t<!-- release-note-audience: os=linux -->\nx\n"
              " <!-- /release-note-audience -->",
              {"<p>x</p>"}},
    BlockCase{"CodeKeepsIndentDropsTrailing", "```py\na < b   \n\tx \"q\"\n```",
              {"<pre><code>a &lt; b", "\tx &quot;q&quot;</code></pre>"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InlineCase { const char* name; QString in; QString out; };
class RenderInlineTest : public ::testing::TestWithParam<InlineCase> {};

TEST_P(RenderInlineTest, RendersInlineSyntax)
{
    EXPECT_EQ(_render_inline(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderInlineTest, ::testing::Values(
    InlineCase{"CodeSpanEscapedOnce", "Use `<b>` & \"x\"", "Use <code>&lt;b&gt;</code> &amp; \"x\""},
    InlineCase{"HttpsLink", "[site](https://host/a?b=1&c=2)", "<a href=\"https://host/a?b=1&amp;c=2\">site</a>"},
    InlineCase{"HttpStaysText", "[site](http://host)", "[site](http://host)"},
    InlineCase{"Mailto", "[mail](mailto:user)", "<a href=\"mailto:user\">mail</a>"},
    InlineCase{"SchemeInAnyCase", "[x](HTTPS://host)", "<a href=\"HTTPS://host\">x</a>"},
    InlineCase{"RelativeStaysText", "[x](page.html)", "[x](page.html)"},
    InlineCase{"JavascriptStaysText", "[x](javascript:alert(1))", "[x](javascript:alert(1))"},
    InlineCase{"QuoteInTargetEscaped", "[x](https://h/'\")", "<a href=\"https://h/&#x27;&quot;\">x</a>"},
    InlineCase{"CodeSpanInLink", "[`cfg`](https://host)", "<a href=\"https://host\"><code>cfg</code></a>"},
    InlineCase{"StrongAndEmphasis", "**bold** and *em* and _under_", "<strong>bold</strong> and <em>em</em> and _under_"},
    InlineCase{"MarkersInCodeStay", "`**x**` *`y`*", "<code>**x**</code> <em><code>y</code></em>"},
    InlineCase{"AudienceTags", "Faster start {{render-audience-tags:Windows|Linux}}",
               "Faster start <span class=\"release-note-audience-tag\">Windows</span>"
               "<span class=\"release-note-audience-tag\">Linux</span>"},
    InlineCase{"TagLabelEscapedOnce", "{{render-audience-tags:a&\"b'}}",
               "<span class=\"release-note-audience-tag\">a&amp;&quot;b&#x27;</span>"},
    InlineCase{"NulInCodeSpanIsNoPlaceholder", QString("`") + QChar(0) + "0" + QChar(0) + "`",
               QString("<code>") + QChar(0xFFFD) + "0" + QChar(0xFFFD) + "</code>"},
    InlineCase{"NulInTextForgesNoFragment", QString("a ") + QChar(0) + "0" + QChar(0) + " `b`",
               QString("a ") + QChar(0xFFFD) + "0" + QChar(0xFFFD) + " <code>b</code>"},
    InlineCase{"NoPlaceholderLeft", "`a` `b` [`c`](https://x) {{render-audience-tags:T}}",
               "<code>a</code> <code>b</code> <a href=\"https://x\"><code>c</code></a> "
               "<span class=\"release-note-audience-tag\">T</span>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesRenderTest, PlainTextDropsMarkupAndTargets)
{
    EXPECT_EQ(_plain_inline_text("Release **2.6** with [notes](https://x)"), "Release 2.6 with notes");
    EXPECT_EQ(_plain_inline_text(" `code` "), "code");
    EXPECT_EQ(_plain_inline_text("snake_case"), "snakecase");
}

TEST(ReleaseNotesRenderTest, FailsOnUnterminatedFenceAndEmptyView)
{
    EXPECT_EQ(failure_of([] { render_release_notes("text\n```\ncode"); }),
              "Release notes contain an unterminated fenced code block");
    EXPECT_EQ(failure_of([] { render_release_notes("<!-- release-note-id: a -->\n\n"); }), "Release notes are empty");
    EXPECT_EQ(failure_of([] {
        render_release_notes("<!-- release-note-audience: os=linux -->\nx\n<!-- /release-note-audience -->", std::nullopt,
                             QString("windows"));
    }), "Release notes are empty");
    EXPECT_EQ(failure_of([] { render_release_notes("x", QString("beta")); }), "Unsupported release-note distribution: 'beta'");
}

}   // namespace
