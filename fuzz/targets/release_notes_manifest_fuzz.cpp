// The bundled release-notes manifest as What's New reads it, on its bytes: the document it chooses for a
// distribution, system and locale. Anything unusable is refused with an error (the load logs it as a warning),
// and a chosen document is always a plain file name with its locale.
#include <stdexcept>

#include "Hushlens/BundledReleaseNotes.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(orvel_fuzz::as_text(data, size));
    for (const char* locale : {"en_US", "de_DE"}) {
        try {
            const auto [chosen, file_name] = _bundled_release_notes_choice(bytes, "standalone", "linux", locale);
            orvel_fuzz::check(!file_name.empty() && file_name.find('/') == std::string::npos,
                              "a chosen document that is no plain file name");
            orvel_fuzz::check(!chosen.isEmpty(), "a document without its locale");
        } catch (const std::exception&) {   // the load logs it as its one warning
        }
    }
    return 0;
}
