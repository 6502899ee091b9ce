#include <stdexcept>

#include <gtest/gtest.h>

#include "Hushlens/ImportTrace.h"
#include "tests/Hushlens/LogCapture.h"

namespace {

class ImportTraceTest : public ::testing::Test
{
protected:
    ImportTraceTest()
    {
        ImportTrace::reset_for_testing();
        Logger::ENABLE_DEBUG_STARTUP_LOG = true;
    }
    ~ImportTraceTest() override { ImportTrace::reset_for_testing(); }

    // The log's lines without their "(IMPORT hh:mm:ss.mmm) " tag.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::string text = _log.text();
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            std::string line = text.substr(start, end - start);
            const std::size_t tag_end = line.find(") ");
            out.push_back(line.rfind("(IMPORT ", 0) == 0 && tag_end != std::string::npos ? line.substr(tag_end + 2) : line);
            start = end + 1;
        }
        return out;
    }

    orvel_test::LogCapture _log;
};

}   // namespace

TEST_F(ImportTraceTest, DoesNothingUntilInstalled)
{
    { ImportTrace trace("Hushlens.App"); }
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(ImportTrace::is_loaded("Hushlens.App"));
}

TEST_F(ImportTraceTest, NestedLoadsIndentAndConfirmInReverseOrder)
{
    ImportTrace::install();
    {
        ImportTrace a("a");
        {
            ImportTrace b("b");
            { ImportTrace c("c"); }
        }
    }
    EXPECT_EQ(lines(), (std::vector<std::string>{"Setting up import logging...", "Importing: a", "  Importing: b",
                                                 "    Importing: c", "    Successfully imported: c",
                                                 "  Successfully imported: b", "Successfully imported: a"}));
    EXPECT_EQ(ImportTrace::depth(), 0);
}

TEST_F(ImportTraceTest, InstallsOnce)
{
    ImportTrace::install();
    ImportTrace::install();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Setting up import logging..."}));
}

TEST_F(ImportTraceTest, AlreadyLoadedNameGivesNoLine)
{
    { ImportTrace before("corvane.streaming"); }   // loaded before the trace existed
    ImportTrace::install();
    { ImportTrace again("corvane.streaming"); }
    EXPECT_EQ(lines(), (std::vector<std::string>{"Setting up import logging..."}));
    EXPECT_EQ(ImportTrace::depth(), 0);
}

TEST_F(ImportTraceTest, FailedLoadReportsAtItsIndentAndPassesTheErrorOn)
{
    ImportTrace::install();
    {
        ImportTrace outer("outer");
        EXPECT_THROW(
            {
                ImportTrace inner("inner");
                EXPECT_EQ(ImportTrace::depth(), 2);
                throw std::runtime_error("No module named 'inner'");
            },
            std::runtime_error);
        EXPECT_EQ(ImportTrace::depth(), 1);
    }
    EXPECT_EQ(lines(), (std::vector<std::string>{"Setting up import logging...", "Importing: outer",
                                                 "  Importing: inner", "  Failed to import: inner",
                                                 "Successfully imported: outer"}));
    EXPECT_FALSE(ImportTrace::is_loaded("inner"));
}

TEST_F(ImportTraceTest, FailingLoadOfLoadedNameGivesNoLine)
{
    { ImportTrace first("m"); }
    ImportTrace::install();
    EXPECT_THROW({ ImportTrace again("m"); throw std::runtime_error("boom"); }, std::runtime_error);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Setting up import logging..."}));
    EXPECT_EQ(ImportTrace::depth(), 0);
}

TEST_F(ImportTraceTest, RelativeRequestIsAlwaysAnnounced)
{
    ImportTrace::install();
    { ImportTrace relative("", "x.y.z", {"m", "n"}); }
    { ImportTrace relative("", "x.y.z", {"m", "n"}); }
    EXPECT_EQ(lines().size(), 5u);
    EXPECT_EQ(lines()[1], "Importing: from .(x.y) import m&&n");
}

struct DisplayCase {
    const char* name;
    const char* requested;
    const char* requester;
    std::vector<std::string> members;
    const char* expected;
};

class ImportTraceDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ImportTraceDisplayTest, FormsDisplayName)
{
    EXPECT_EQ(ImportTrace::display_name(GetParam().requested, GetParam().requester, GetParam().members),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportTraceDisplayTest, ::testing::Values(
    DisplayCase{"Absolute", "corvane.streaming", "Hushlens.App", {"x"}, "corvane.streaming"},
    DisplayCase{"RelativeFromPackage", "", "x.y.z", {"m", "n"}, "from .(x.y) import m&&n"},
    DisplayCase{"RelativeFromTopLevel", "", "top", {"m"}, "from .(top) import m"},
    DisplayCase{"RelativeOneMember", "", "Hushlens.App", {"AppPrepare"}, "from .(Hushlens) import AppPrepare"}),
    [](const auto& info) { return std::string(info.param.name); });
