#pragma once
#include <string_view>

#include "Hushlens/App.h"

// What the program that links the entry supplies: the real program its variant's main window
// (OrvelEyeTrackerStandaloneWindow.cpp), the start-up harness a scripted one.
App::MainWindowFactory standalone_main_window_factory();

// Called at the start of each named step of the entry; the real program does nothing here.
void on_entry_step(std::string_view step);
