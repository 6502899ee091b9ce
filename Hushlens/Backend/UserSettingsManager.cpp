#include "Hushlens/Backend/UserSettingsManager.h"

#include "Hushlens/Info.h"

UserSettingsManager::UserSettingsManager(std::string file_path)
    : TemplateSettingsManager(std::move(file_path), Info::app_product_name().toStdString(),
                              Info::version().toStdString())
{
    load();
}
