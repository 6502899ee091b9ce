// The bundled release-notes manifest as What's New reads it, on its bytes: the document it chooses for a
// distribution, system and locale. Anything unusable is refused with an error (the load logs it as a warning),
// and a chosen document is always a plain file name with its locale. The first byte chooses the locale asked for
// (even: en_US, odd: de_DE), the rest is the manifest. The installed app is the version the seeds were packaged
// for, so that a manifest gets past the version checks to its file map.
#include <stdexcept>

#include "Hushlens/BundledReleaseNotes.h"
#include "Hushlens/Info.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool installed = [] {
        Info::initialize({{"version", QString("2.6.3")}, {"whats_new_version", QString("2.6.0")}});
        return true;
    }();
    if (size == 0)
        return 0;
    const char* const locale = (data[0] & 1) == 0 ? "en_US" : "de_DE";
    const std::string_view bytes = orvel_fuzz::as_text(data + 1, size - 1);
    try {
        const auto [chosen, file_name] = _bundled_release_notes_choice(bytes, "standalone", "linux", locale);
        orvel_fuzz::check(!file_name.empty() && file_name.find('/') == std::string::npos,
                          "a chosen document that is no plain file name");
        orvel_fuzz::check(!chosen.isEmpty(), "a document without its locale");
    } catch (const std::exception&) {   // the load logs it as its one warning
    }
    return 0;
}
