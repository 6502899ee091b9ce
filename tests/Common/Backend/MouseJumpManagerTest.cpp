#include "Common/Backend/mouse_jump_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseJumpManagerTest, KeepsItsDefaultsAndMinimumElapsedTime)
{
    MouseJumpManager defaults;
    EXPECT_DOUBLE_EQ(defaults.minimum_elapsed_to_trigger_mouse_jump_event_sec(), 0.1);
    EXPECT_EQ(defaults.mouse_jump_destination_mode(), MouseJumpDestinationMode::NewScreenCenter);
    EXPECT_FALSE(defaults.multiscreen_jumps_started());
    EXPECT_FALSE(defaults.mouse_jump_to_gaze_enabled());
    MouseJumpManager slow(0.5, [] { return true; }, [] {}, [] {});
    EXPECT_DOUBLE_EQ(slow.minimum_elapsed_to_trigger_mouse_jump_event_sec(), 0.5);
}

TEST(MouseJumpManagerTest, JumpToGazeIsArmedOnlyWhileEnabled)
{
    MouseJumpManager manager;
    manager.jump_to_gaze_on_next_update();
    EXPECT_FALSE(manager.jump_to_gaze_armed());
    manager.set_mouse_jump_to_gaze_enabled(true, true);
    EXPECT_TRUE(manager.warp_on_touchpad());
    manager.jump_to_gaze_on_next_update();
    EXPECT_TRUE(manager.jump_to_gaze_armed());
    // Changing the setting drops a jump the hotkey had armed.
    manager.set_mouse_jump_to_gaze_enabled(true, false);
    EXPECT_FALSE(manager.jump_to_gaze_armed());
    EXPECT_FALSE(manager.warp_on_touchpad());
}

TEST(MouseJumpManagerTest, StartsStopsAndKeepsTheDestinationMode)
{
    MouseJumpManager manager;
    manager.set_mouse_jump_destination_mode(MouseJumpDestinationMode::PreviousLocationInScreen);
    manager.start_multiscreen_jumps();
    EXPECT_TRUE(manager.multiscreen_jumps_started());
    EXPECT_EQ(manager.mouse_jump_destination_mode(), MouseJumpDestinationMode::PreviousLocationInScreen);
    manager.stop_multiscreen_jumps();
    EXPECT_FALSE(manager.multiscreen_jumps_started());
}

TEST(MouseJumpManagerTest, CountsUpdatesWithTheirTouchpadContacts)
{
    MouseJumpManager manager;
    const TrackingInfo info(0, {}, TrackingEvent{}, 0);
    manager.update(info, 2);
    manager.update(info, 1);
    EXPECT_EQ(manager.update_count(), 2);
    EXPECT_EQ(manager.last_touchpad_contact_points_count(), 1);
}

}   // namespace
