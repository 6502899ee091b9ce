#include "Common/Updater/windows_update_notification_activation.h"

#include <QString>

std::string windows_update_notification_activation_uri(const std::vector<std::string>& arguments)
{
    const QString prefix = QString::fromUtf8(WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME.data(),
                                             static_cast<qsizetype>(WINDOWS_UPDATE_NOTIFICATION_URI_SCHEME.size()))
        + "://";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (QString::fromStdString(arguments[i]).toLower().startsWith(prefix))
            return arguments[i];
    }
    return {};
}
