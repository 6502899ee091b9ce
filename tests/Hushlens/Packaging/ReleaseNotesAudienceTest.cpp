#include "tests/Hushlens/Packaging/ReleaseNotesTestSupport.h"

namespace {

using namespace release_notes;
using release_notes_test::failure_of;

QString marker(const QString& specification)
{
    return "<!-- release-note-audience: " + specification + " -->";
}
const QString CLOSE = "<!-- /release-note-audience -->";

struct AudienceErrorCase { const char* name; QString source; std::string error; };
class AudienceErrorTest : public ::testing::TestWithParam<AudienceErrorCase> {};

TEST_P(AudienceErrorTest, FilteringStopsAtTheFirstBadMarker)
{
    EXPECT_EQ(failure_of([] { filter_release_notes_source(GetParam().source); }), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudienceErrorTest, ::testing::Values(
    AudienceErrorCase{"EmptySpecification", "x\n<!-- release-note-audience: -->\n" + CLOSE,
                      "Invalid release-note audience filter on line 2: ''"},
    AudienceErrorCase{"TrailingSemicolon", marker("os=linux;") + "\n" + CLOSE,
                      "Invalid release-note audience filter on line 1: ''"},
    AudienceErrorCase{"FieldWithoutEquals", marker("os linux") + "\n" + CLOSE,
                      "Invalid release-note audience filter on line 1: 'os linux'"},
    AudienceErrorCase{"UnknownField", marker("arch=arm") + "\n" + CLOSE,
                      "Unknown release-note audience field on line 1: 'arch'"},
    AudienceErrorCase{"DuplicateField", marker("os=linux; os=macos") + "\n" + CLOSE,
                      "Duplicate release-note audience field on line 1: 'os'"},
    AudienceErrorCase{"CaseSensitiveValue", marker("os=Linux") + "\n" + CLOSE,
                      "Invalid release-note audience os on line 1: 'Linux'"},
    AudienceErrorCase{"ValueOutsideVocabulary", "\n\n\n\n\n\n\n\n\n\n\n" + marker("os=linux, android") + "\n" + CLOSE,
                      "Invalid release-note audience os on line 12: 'linux, android'"},
    AudienceErrorCase{"OnlyCommas", marker("distribution=,,") + "\n" + CLOSE,
                      "Invalid release-note audience distribution on line 1: ',,'"},
    AudienceErrorCase{"UnexpectedClose", "a\n" + CLOSE, "Unexpected release-note audience closing marker on line 2"},
    AudienceErrorCase{"CloseWithoutSpaces", marker("os=linux") + "\n<!--/release-note-audience-->",
                      "Malformed release-note audience marker on line 2"},
    AudienceErrorCase{"MalformedIdentifier", "<!-- release-note-id: Bad -->\nx", "Malformed release-note translation identifier on line 1"},
    AudienceErrorCase{"Unterminated", marker("os=linux") + "\nx\n", "Release notes contain an unterminated audience block"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesAudienceTest, ParsesTrimmedFields)
{
    EXPECT_EQ(_parse_audience_filters(" os = linux , macos ", 1), (AudienceFilter{{"os", {"linux", "macos"}}}));
    EXPECT_EQ(_parse_audience_filters("distribution=steam; os=windows, linux", 1),
              (AudienceFilter{{"distribution", {"steam"}}, {"os", {"windows", "linux"}}}));
}

TEST(ReleaseNotesAudienceTest, FilterKeepsLinesAndDropsMarkersAndIdentifiers)
{
    const QString source = "<!-- release-note-id: a -->\r\n  keep  \r\n<!-- note -->\rb\n";
    EXPECT_EQ(filter_release_notes_source(source), "  keep  \n<!-- note -->\nb\n");
    EXPECT_EQ(filter_release_notes_source("a\n"), "a\n");
    EXPECT_EQ(failure_of([] { filter_release_notes_source("", QString("beta")); }),
              "Unsupported release-note distribution: 'beta'");
    EXPECT_EQ(failure_of([] { filter_release_notes_source("", QString("beta"), QString("amiga")); }),
              "Unsupported release-note distribution: 'beta'");
    EXPECT_EQ(failure_of([] { filter_release_notes_source("", QString("steam"), QString("amiga")); }),
              "Unsupported release-note os: 'amiga'");
}

struct FilterCase { const char* name; OptionalText distribution; OptionalText os; QString expected; };
class FilterViewTest : public ::testing::TestWithParam<FilterCase> {};

const QString VIEW_SOURCE = "all\n" + marker("os=linux") + "\nlinux\n" + CLOSE + "\n" + marker("distribution=standalone")
                            + "\nstandalone\n" + marker("distribution=steam") + "\nnobody\n" + CLOSE + "\n" + CLOSE + "\n"
                            + marker("os=windows") + "\n```\n" + marker("os=macos") + "\n```\n" + CLOSE + "\nend";

TEST_P(FilterViewTest, ShowsWhatTheViewMatches)
{
    EXPECT_EQ(filter_release_notes_source(VIEW_SOURCE, GetParam().distribution, GetParam().os), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterViewTest, ::testing::Values(
    FilterCase{"EveryAudience", std::nullopt, std::nullopt,
               "all\nlinux\nstandalone\nnobody\n```\n" + marker("os=macos") + "\n```\nend"},
    FilterCase{"SteamAnyOs", QString("steam"), std::nullopt, "all\nlinux\n```\n" + marker("os=macos") + "\n```\nend"},
    FilterCase{"StandaloneLinux", QString("standalone"), QString("linux"), "all\nlinux\nstandalone\nend"},
    FilterCase{"SteamMacos", QString("steam"), QString("macos"), "all\nend"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReleaseNotesAudienceTest, EffectiveTagsInVocabularyOrder)
{
    const QString source = marker("os=macos, linux") + "\nboth\n" + CLOSE + "\n" + marker("distribution=steam; os=macos")
                           + "\nsteam mac\n\n" + CLOSE + "\n" + marker("os=windows,linux,macos") + "\nall os\n" + CLOSE;
    const auto tags = _effective_audience_tags_by_line(source);
    EXPECT_EQ(tags.at(1), (QStringList{"Linux", "macOS"}));
    EXPECT_EQ(tags.at(4), (QStringList{"Steam", "macOS"}));
    EXPECT_EQ(tags.at(5), (QStringList{"Steam", "macOS"}));   // blank lines count too
    EXPECT_EQ(tags.at(8), QStringList());
    EXPECT_EQ(tags.count(0), 0u);
}

TEST(ReleaseNotesAudienceTest, ImpossibleNestingFailsOnlyForEffectiveTags)
{
    const QString source = marker("distribution=standalone") + "\n" + marker("distribution=steam") + "\n\nx\n" + CLOSE + "\n" + CLOSE;
    EXPECT_EQ(failure_of([&] { _effective_audience_tags_by_line(source); }), "Release-note audience on line 3 can never match");
    EXPECT_EQ(filter_release_notes_source(source, QString("steam")), "");
    const QString empty_inner = marker("distribution=standalone") + "\n" + marker("distribution=steam") + "\n" + CLOSE + "\n" + CLOSE;
    EXPECT_EQ(failure_of([&] { _effective_audience_tags_by_line(empty_inner); }), "");
}

TEST(ReleaseNotesAudienceTest, AnnotatesRestrictedBlocksOnOneLine)
{
    const QString source = "<!-- release-note-id: all -->\nFor all\n\n" + marker("distribution=steam")
                           + "\n<!-- release-note-id: head -->\n## Steam only\n" + CLOSE + "\n" + marker("os=windows, linux")
                           + "\n<!-- release-note-id: item -->\n- Two\n  lines\n```\ncode\n```\n" + CLOSE;
    EXPECT_EQ(_annotate_global_release_notes_source(source),
              "<!-- release-note-id: all -->\nFor all\n\n" + marker("distribution=steam")
                  + "\n<!-- release-note-id: head -->\n## Steam only {{render-audience-tags:Steam}}\n" + CLOSE + "\n"
                  + marker("os=windows, linux") + "\n<!-- release-note-id: item -->\n- Two lines {{render-audience-tags:Windows|Linux}}\n```\ncode\n```\n"
                  + CLOSE);
}

}   // namespace
