#include "Hushlens/Variant/Tandel/GUI/OrvelWebcamMainWindow.h"

#include <atomic>

namespace {

std::atomic<int> g_constructions{0};

}   // namespace

OrvelWebcamMainWindow::OrvelWebcamMainWindow(const ConfigIni& config_ini,
                                             UserSettingsManager& user_settings_manager, bool start_minimized)
    : QMainWindow(nullptr)
    , _start_minimized(start_minimized)
{
    (void)config_ini;
    (void)user_settings_manager;
    ++g_constructions;
}

OrvelWebcamMainWindow::~OrvelWebcamMainWindow() = default;

std::optional<QString> OrvelWebcamMainWindow::get_critical_initialization_error_preventing_app_startup() const
{
    return std::nullopt;
}

int OrvelWebcamMainWindow::constructions()
{
    return g_constructions.load();
}
