#pragma once
// The gaze-effects package: only the overlay window is meant for use outside it.
#include "Common/GUI/GazeEffects/GazeOverlayWidget.h"
