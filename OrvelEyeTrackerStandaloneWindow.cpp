#include "OrvelEyeTrackerStandalone.h"

#include "Hushlens/GUI/MainWindow.h"
#include "Hushlens/Variant/Tandel/AppVariantOrvelStandalone.h"
#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

App::MainWindowFactory standalone_main_window_factory()
{
    return &AppVariantOrvelStandalone::create_orvel_webcam_main_window_callback;
}

void on_entry_step(std::string_view) {}
