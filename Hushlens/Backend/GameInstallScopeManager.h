#pragma once
#include "Hushlens/Backend/game_install_scope_manager.h"
