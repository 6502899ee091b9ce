#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Common/Utils/OS/TerminationRequest.h"

namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

constexpr auto WINDOW = std::chrono::milliseconds(TerminationRequest::SAME_ASKING_WITHIN_MS);

class TerminationRequestTest : public ::testing::Test
{
protected:
    void SetUp() override { TerminationRequest::forget_for_testing(); }
    void TearDown() override { TerminationRequest::forget_for_testing(); }
};

TEST_F(TerminationRequestTest, NothingAskedNothingAsksAgain)
{
    EXPECT_FALSE(TerminationRequest::noted_at().has_value());
    EXPECT_FALSE(TerminationRequest::quit_begun_at().has_value());
    EXPECT_FALSE(TerminationRequest::asks_again_now());
    EXPECT_FALSE(TerminationRequest::asks_again_at(std::chrono::steady_clock::now() + 1h));
}

// What asked first: a signal, the quit's beginning (the menu), or both.
struct AskingCase {
    const char* name;
    bool signal;
    bool quit;
};

class TerminationRequestAskingTest : public TerminationRequestTest, public ::testing::WithParamInterface<AskingCase>
{
};

TEST_P(TerminationRequestAskingTest, ASignalAsksAgainOnlyOnceTheWindowFromTheFirstAskingHasPassed)
{
    if (GetParam().signal)
        TerminationRequest::note_now();
    if (GetParam().quit)
        TerminationRequest::note_quit_begun();
    std::optional<TimePoint> first = TerminationRequest::noted_at();
    if (const std::optional<TimePoint> begun = TerminationRequest::quit_begun_at(); begun && (!first || *begun < *first))
        first = begun;
    ASSERT_TRUE(first.has_value());

    // A session's end sends SIGTERM and SIGHUP together: one asking.
    EXPECT_FALSE(TerminationRequest::asks_again_at(*first));
    EXPECT_FALSE(TerminationRequest::asks_again_at(*first + WINDOW - 1ms));
    EXPECT_TRUE(TerminationRequest::asks_again_at(*first + WINDOW));
    EXPECT_TRUE(TerminationRequest::asks_again_at(*first + 30s));
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminationRequestAskingTest, ::testing::Values(
    AskingCase{"Signal", true, false},
    AskingCase{"QuitFromTheMenu", false, true},
    AskingCase{"SignalThenQuit", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminationRequestTest, TheFirstNotesCount)
{
    TerminationRequest::note_now();
    TerminationRequest::note_quit_begun();
    const std::optional<TimePoint> signalled = TerminationRequest::noted_at();
    const std::optional<TimePoint> begun = TerminationRequest::quit_begun_at();
    ASSERT_TRUE(signalled && begun);
    TerminationRequest::note_now();
    TerminationRequest::note_quit_begun();
    EXPECT_EQ(TerminationRequest::noted_at(), signalled);
    EXPECT_EQ(TerminationRequest::quit_begun_at(), begun);
    EXPECT_LE(*signalled, *begun);
}

}   // namespace
