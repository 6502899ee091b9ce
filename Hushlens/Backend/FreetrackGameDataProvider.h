#pragma once
#include "Hushlens/Backend/freetrack_game_data_provider.h"
