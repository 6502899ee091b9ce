#include "Hushlens/AppPrepare.h"

#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/OS/UserFolderManager.h"
#include "Hushlens/Info.h"

ConfigIni& AppPrepare::config()
{
    static ConfigIni config;
    return config;
}

void AppPrepare::prepare(bool print_logs_to_file, bool enable_debug_logs,
                         [[maybe_unused]] const std::string& packaged_executable_name)
{
    if (!UserFolderManager::setName(Info::app_product_name().toStdString())) {
        Logger::loge("Unable to retrieve user folder path.");
        return;
    }
    UserFolderManager::createUserFolderIfNonExisting({});
    UserFolderManager::removeLogFileIfTooBig();
    Logger::setPath(UserFolderManager::logFilePath());
    Logger::setPrintToFile(print_logs_to_file);
    Logger::ENABLE_DEBUG_LOG = enable_debug_logs;

    // The rest of the banner (time, platform), the configuration file and crash reporting come with the start-up.
    Logger::logi("-> Version:       ", Info::version() + "+" + Info::BUILD_ID());
}
