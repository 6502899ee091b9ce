#pragma once
#include "Hushlens/Backend/game_connection_runtime_assets.h"
