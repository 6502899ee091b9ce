#pragma once
#include "Hushlens/GUI/APIDefinitions.h"

// Four demonstration profiles: the default profile with a few fields replaced and a description naming the changed
// settings by their labels. Built once on first use from the defaults and the untranslated table texts.
const InGameCameraProfileSettingsConfig& DEMO_PRESET_HEAD_TRACKING_FAST_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
const InGameCameraProfileSettingsConfig& DEMO_PRESET_HEAD_TRACKING_RELAXED_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
const InGameCameraProfileSettingsConfig& DEMO_PRESET_EYE_TRACKING_SNAPPY_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
const InGameCameraProfileSettingsConfig& DEMO_PRESET_EYE_TRACKING_CONTINUOUS_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();
