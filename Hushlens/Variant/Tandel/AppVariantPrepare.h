#pragma once
#include <string>

#include "Hushlens/AppPrepare.h"

// The first step of a start: fills Info from the variant, then runs the early preparation with the same values.
class AppVariantPrepare : public AppPrepare
{
public:
    AppVariantPrepare() = delete;

    static void prepare(bool print_logs_to_file, bool enable_debug_logs, const std::string& packaged_executable_name);
};
