#include "Hushlens/GUI/VariantUIText.h"

#include <string>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/UIStrings.h"

QString variantUIText(std::string_view name)
{
    if (!UIStrings::contains(name)) {
        Logger::logw("variantUIText: the UI strings table has no", std::string(name));
        return QString();
    }
    return tr_global(UIStrings::text(name));
}
