#pragma once
#include <cstdint>

#include "Hushlens/GUI/APIDefinitions.h"

// The built-in default settings records. Built once on first use from the built-in settings constants (never a
// variant's) and the untranslated table texts: whatever shows a description passes it through tr_global() then.

const SoftwareUpdateSettingsConfig& DEFAULT_SOFTWARE_UPDATE_SETTINGS_CONFIG();

const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_YAW();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_PITCH();
// Its input limit is the head pitch slider's default (15.0), not the roll slider's: stored profiles rely on it.
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_ROLL();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_X();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Y();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_HEAD_Z();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_YAW();
const InGameCameraAdvancedDoFSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_DOF_SETTINGS_CONFIG_EYES_PITCH();
const InGameCameraAdvancedSettingsConfig& DEFAULT_IN_GAME_CAMERA_ADVANCED_SETTINGS_CONFIG();

inline constexpr bool DEFAULT_IMMERSIVE_CAMERA_BASIC_CAMERA_POSITION_LINKED_TO_VIEW = true;
inline constexpr bool DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_HEAD_TRACKING = true;
inline constexpr bool DEFAULT_IMMERSIVE_CAMERA_BASIC_ENABLE_EYE_TRACKING = true;
const InGameCameraBasicSettingsConfig& DEFAULT_IN_GAME_CAMERA_BASIC_SETTINGS_CONFIG();

// The metadata of the built-in default profile; its description is the untranslated table text.
const InGameCameraProfileMetadata& DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA();
const InGameCameraProfileSettingsConfig& DEFAULT_IN_GAME_CAMERA_PROFILE_SETTINGS_CONFIG();

std::int64_t DEFAULT_ONE_POINT_CALIBRATION_OVERLAY_OPACITY_PERCENTAGE();

inline constexpr std::int64_t GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MIN = 1;
inline constexpr std::int64_t GAME_CONNECTIONS_OPENTRACK_UDP_PORT_MAX = 65535;
inline constexpr std::int64_t DEFAULT_GAME_CONNECTIONS_OPENTRACK_UDP_PORT = 4242;
const GameConnectionsSettingsConfig& DEFAULT_GAME_CONNECTIONS_SETTINGS_CONFIG();
