#include "Common/Utils/OS/process_environment.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using process_environment::Variables;

// Each row its own variable: what the program found, what it sets (twice where a second value is given), and what
// this process and a program started afresh then see.
struct SetCase
{
    const char* name;
    std::optional<std::string> found;
    bool overwrite;
    std::optional<std::string> second;
    std::string seen_here;
    bool changed;
};

class ProcessEnvironmentTest : public ::testing::TestWithParam<SetCase>
{
};

TEST_P(ProcessEnvironmentTest, ThisProcessSeesTheSetValueAndAFreshStartWhatWasFound)
{
    const SetCase& param = GetParam();
    const std::string variable = std::string("ORVEL_PROCESS_ENVIRONMENT_TEST_") + param.name;
    if (param.found)
        ::setenv(variable.c_str(), param.found->c_str(), 1);
    else
        ::unsetenv(variable.c_str());

    process_environment::set(variable, "disabled:", param.overwrite);
    if (param.second)
        process_environment::set(variable, *param.second, true);
    const char* here = std::getenv(variable.c_str());
    EXPECT_EQ(here != nullptr ? std::string(here) : std::string("(unset)"), param.seen_here);

    const Variables current{{"HOME", "/home/u"}, {variable, here != nullptr ? here : ""}, {"LANG", "C"}};
    Variables expected{{"HOME", "/home/u"}, {"LANG", "C"}};
    if (param.found)
        expected.insert(expected.begin() + 1, {variable, *param.found});
    EXPECT_EQ(process_environment::as_found(current), expected);
    EXPECT_EQ(process_environment::changed(variable), param.changed);
    ::unsetenv(variable.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessEnvironmentTest, ::testing::Values(
    SetCase{"UnsetIsSetAndAFreshStartFindsItUnset", std::nullopt, false, std::nullopt, "disabled:", true},
    SetCase{"GivenIsKeptWhereNotToBeOverwritten", std::string("unix:path=/run/bus"), false, std::nullopt,
            "unix:path=/run/bus", false},
    SetCase{"GivenIsReplacedAndAFreshStartGetsItBack", std::string("unix:path=/run/bus"), true, std::nullopt,
            "disabled:", true},
    SetCase{"ASecondValueStillGivesBackTheFirst", std::string("unix:path=/run/bus"), true, std::string("other:"),
            "other:", true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
