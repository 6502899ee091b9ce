#include "Hushlens/Variant/Tandel/AppVariantPrepare.h"

#include "Hushlens/Info.h"
#include "Hushlens/Variant/Tandel/AppInfo.h"

void AppVariantPrepare::prepare(bool print_logs_to_file, bool enable_debug_logs,
                                const std::string& packaged_executable_name)
{
    // The user folder and the version line need the variant's values, not the record's defaults.
    Info::initialize(AppInfo());
    AppPrepare::prepare(print_logs_to_file, enable_debug_logs, packaged_executable_name);
}
