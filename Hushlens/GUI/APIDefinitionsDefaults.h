#pragma once
#include "Hushlens/GUI/APIDefinitions.h"

// The metadata of the built-in default profile. Its description is the untranslated table text: whatever shows a
// profile description passes it through tr_global() at display time, so it follows the chosen language.
const InGameCameraProfileMetadata& DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA();
