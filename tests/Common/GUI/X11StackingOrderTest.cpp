#include "Common/GUI/X11StackingOrder.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using x11_stacking_order::Child;
using x11_stacking_order::Kept;
using x11_stacking_order::Layer;
using x11_stacking_order::Move;

// Window ids by role: managed windows, the program's overlays, other unmanaged windows.
constexpr std::uint32_t DESKTOP = 1;
constexpr std::uint32_t EDITOR = 2;
constexpr std::uint32_t BROWSER = 3;
constexpr std::uint32_t GAZE = 10;        // full-screen overlay
constexpr std::uint32_t CALIBRATION = 11;   // full-screen overlay
constexpr std::uint32_t TOAST = 20;
constexpr std::uint32_t CLONE = 21;     // pointer clone
constexpr std::uint32_t MENU = 30;      // another program's popup menu
constexpr std::uint32_t HIDDEN = 40;    // a managed window, unmapped
constexpr std::uint32_t FRAME = 50;     // unmanaged itself, holding a managed client (i3, icewm)
constexpr std::uint32_t GAME_FRAME = 51;
constexpr std::uint32_t LOCKER = 60;   // another program's unmanaged window over the whole root
constexpr std::uint32_t SHIELD = 61;   // the program's own, unmanaged over the whole root and not kept above

Child _managed(std::uint32_t id) { return {id, true, false}; }
Child _unmanaged(std::uint32_t id) { return {id, true, true}; }

std::vector<Child> _stack(const std::vector<std::uint32_t>& bottom_first)
{
    std::vector<Child> children;
    for (const std::uint32_t id : bottom_first) {
        if (id == MENU || id == GAZE || id == CALIBRATION || id == TOAST || id == CLONE)
            children.push_back(_unmanaged(id));
        else if (id == HIDDEN)
            children.push_back({id, false, false});
        else if (id == FRAME || id == GAME_FRAME)
            children.push_back({id, true, true, true});
        else if (id == LOCKER)
            children.push_back({id, true, true, false, false, true});
        else if (id == SHIELD)
            children.push_back({id, true, true, false, true, true});
        else
            children.push_back(_managed(id));
    }
    return children;
}

// The stack once `moves` are made, each window right above its sibling.
std::vector<std::uint32_t> _after(std::vector<std::uint32_t> stack, const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        stack.erase(std::find(stack.begin(), stack.end(), move.window));
        stack.insert(std::find(stack.begin(), stack.end(), move.sibling) + 1, move.window);
    }
    return stack;
}

struct OrderCase
{
    const char* name;
    std::vector<std::uint32_t> before;   // bottom first
    std::vector<Kept> kept;
    std::vector<std::uint32_t> after;
    std::size_t moves;
};

void PrintTo(const OrderCase& row, std::ostream* out)
{
    *out << row.name;
}

class X11StackingOrderTest : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(X11StackingOrderTest, PutsTheOverlaysOverManagedWindowsInTheirLayersOrder)
{
    const OrderCase& row = GetParam();
    const std::vector<Move> moves = x11_stacking_order::moves(_stack(row.before), row.kept);
    EXPECT_EQ(_after(row.before, moves), row.after);
    EXPECT_EQ(moves.size(), row.moves);
}

const Kept GAZE_KEPT{GAZE, Layer::FullScreen};
const Kept CALIBRATION_KEPT{CALIBRATION, Layer::FullScreen};
const Kept TOAST_KEPT{TOAST, Layer::OverOverlays};
const Kept CLONE_KEPT{CLONE, Layer::OverOverlays};

INSTANTIATE_TEST_SUITE_P(
    Cases, X11StackingOrderTest,
    ::testing::Values(
        OrderCase{"AllInPlace", {DESKTOP, EDITOR, GAZE, TOAST}, {GAZE_KEPT, TOAST_KEPT}, {DESKTOP, EDITOR, GAZE, TOAST}, 0},
        OrderCase{"OneOverlayUnderARaisedWindow", {DESKTOP, GAZE, EDITOR}, {GAZE_KEPT}, {DESKTOP, EDITOR, GAZE}, 1},
        // The fault of a restack one by one, each right over the raised window: the toast ended under the overlay.
        OrderCase{"OverlayAndToastUnderARaisedWindowKeepTheirOrder",
                  {DESKTOP, GAZE, TOAST, EDITOR}, {GAZE_KEPT, TOAST_KEPT}, {DESKTOP, EDITOR, GAZE, TOAST}, 2},
        OrderCase{"ToastKeptFirstStillGoesOverTheOverlay",
                  {DESKTOP, GAZE, TOAST, EDITOR}, {TOAST_KEPT, GAZE_KEPT}, {DESKTOP, EDITOR, GAZE, TOAST}, 2},
        OrderCase{"ARaisedOverlayGoesBackUnderTheToast",
                  {DESKTOP, EDITOR, TOAST, GAZE}, {GAZE_KEPT, TOAST_KEPT}, {DESKTOP, EDITOR, GAZE, TOAST}, 1},
        OrderCase{"WithoutAnyManagedWindowOnlyTheLayersOrderCounts",
                  {TOAST, CLONE, GAZE}, {GAZE_KEPT, TOAST_KEPT, CLONE_KEPT}, {GAZE, TOAST, CLONE}, 2},
        OrderCase{"EachLayerKeepsTheOrderItHas",
                  {DESKTOP, CALIBRATION, GAZE, CLONE, TOAST, EDITOR},
                  {GAZE_KEPT, CALIBRATION_KEPT, TOAST_KEPT, CLONE_KEPT},
                  {DESKTOP, EDITOR, CALIBRATION, GAZE, CLONE, TOAST}, 4},
        OrderCase{"AMenuAboveStaysAbove", {DESKTOP, GAZE, EDITOR, MENU}, {GAZE_KEPT}, {DESKTOP, EDITOR, GAZE, MENU}, 1},
        OrderCase{"AMenuBetweenTheLayersIsLeftThere",
                  {DESKTOP, EDITOR, GAZE, MENU, TOAST}, {GAZE_KEPT, TOAST_KEPT}, {DESKTOP, EDITOR, GAZE, MENU, TOAST}, 0},
        OrderCase{"AnUnmappedWindowAboveIsNoReason",
                  {DESKTOP, GAZE, HIDDEN}, {GAZE_KEPT}, {DESKTOP, GAZE, HIDDEN}, 0},
        OrderCase{"OnlyTheHighestManagedWindowCounts",
                  {GAZE, DESKTOP, TOAST, EDITOR, BROWSER}, {GAZE_KEPT, TOAST_KEPT},
                  {DESKTOP, EDITOR, BROWSER, GAZE, TOAST}, 2},
        OrderCase{"AKeptWindowNotAmongTheChildrenIsLeftOut",
                  {DESKTOP, TOAST, EDITOR}, {GAZE_KEPT, TOAST_KEPT}, {DESKTOP, EDITOR, TOAST}, 1},
        OrderCase{"NothingKept", {DESKTOP, EDITOR}, {}, {DESKTOP, EDITOR}, 0},
        OrderCase{"AnUnmanagedFrameHoldingAClientCounts", {DESKTOP, GAZE, FRAME}, {GAZE_KEPT}, {DESKTOP, FRAME, GAZE}, 1},
        OrderCase{"OnlyTheHighestFrameCountsAndAMenuOverItStaysAbove",
                  {FRAME, GAZE, TOAST, GAME_FRAME, MENU}, {GAZE_KEPT, TOAST_KEPT},
                  {FRAME, GAME_FRAME, GAZE, TOAST, MENU}, 2},
        // A screen locker: what the program raises or maps meanwhile goes back under it, never over.
        OrderCase{"ALockerStaysOverARaisedOverlay",
                  {DESKTOP, EDITOR, TOAST, LOCKER, GAZE}, {GAZE_KEPT, TOAST_KEPT},
                  {DESKTOP, EDITOR, GAZE, TOAST, LOCKER}, 1},
        OrderCase{"ALockerStaysOverARaisedToast",
                  {DESKTOP, EDITOR, GAZE, LOCKER, TOAST}, {GAZE_KEPT, TOAST_KEPT},
                  {DESKTOP, EDITOR, GAZE, TOAST, LOCKER}, 1},
        OrderCase{"ALockerStaysOverWindowsMappedAfterIt",
                  {DESKTOP, EDITOR, LOCKER, GAZE, CLONE, TOAST}, {GAZE_KEPT, TOAST_KEPT, CLONE_KEPT},
                  {DESKTOP, EDITOR, GAZE, CLONE, TOAST, LOCKER}, 3},
        OrderCase{"OverlaysPutBackOverARaisedWindowStayUnderALocker",
                  {DESKTOP, GAZE, EDITOR, LOCKER, TOAST}, {GAZE_KEPT, TOAST_KEPT},
                  {DESKTOP, EDITOR, GAZE, TOAST, LOCKER}, 2},
        // Mutter's guard window: over the whole root, below every window it manages.
        OrderCase{"AWindowOverTheRootWithNothingManagedBelowIsNoReason",
                  {LOCKER, GAZE, TOAST}, {GAZE_KEPT, TOAST_KEPT}, {LOCKER, GAZE, TOAST}, 0},
        OrderCase{"AMenuOverALockerStaysThere",
                  {DESKTOP, EDITOR, LOCKER, GAZE, MENU}, {GAZE_KEPT}, {DESKTOP, EDITOR, GAZE, LOCKER, MENU}, 1},
        OrderCase{"ALockerUnderTheHighestManagedWindowIsNoReason",
                  {DESKTOP, LOCKER, EDITOR, GAZE}, {GAZE_KEPT}, {DESKTOP, LOCKER, EDITOR, GAZE}, 0},
        OrderCase{"TheProgramsOwnWindowOverTheRootIsNoLocker",
                  {DESKTOP, EDITOR, SHIELD, GAZE}, {GAZE_KEPT}, {DESKTOP, EDITOR, SHIELD, GAZE}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(X11StackingOrderTest, MovesGoBottomFirstEachOverTheOneBefore)
{
    const std::vector<Move> moves
        = x11_stacking_order::moves(_stack({GAZE, TOAST, EDITOR}), {TOAST_KEPT, GAZE_KEPT});
    EXPECT_EQ(moves, (std::vector<Move>{{GAZE, EDITOR}, {TOAST, GAZE}}));
}

}   // namespace
