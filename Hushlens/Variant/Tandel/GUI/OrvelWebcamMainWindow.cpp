#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

#include <atomic>

#include "Hushlens/Info.h"

namespace {

std::atomic<int> g_constructions{0};

}   // namespace

OrvelWebcamMainWindow::OrvelWebcamMainWindow(const ConfigIni& config_ini,
                                             UserSettingsManager& user_settings_manager, bool start_minimized)
    : MainWindow(config_ini, user_settings_manager, start_minimized)
{
    setWindowTitle(Info::app_product_name());
    ++g_constructions;
}

OrvelWebcamMainWindow::~OrvelWebcamMainWindow() = default;

int OrvelWebcamMainWindow::constructions()
{
    return g_constructions.load();
}
