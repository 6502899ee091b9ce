// The global "config.ini" as the early preparation reads it: any text gives a record (defaults for what is bad),
// never an error, and the record's log form is always made.
#include "Hushlens/AppPrepare.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ConfigIni config = AppPrepare::config_from_ini_text(std::string(orvel_fuzz::as_text(data, size)));
    (void)AppPrepare::_config_ini_for_logging(config).repr();
    return 0;
}
