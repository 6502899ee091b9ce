// The bundled release-notes manifest as What's New reads it: the input is "manifest.json" in a folder that holds
// the fixture's English Linux document. Anything unusable gives no document, never an error.
#include <fcntl.h>

#include <fstream>

#include "Common/Utils/OS/Logger.h"
#include "Hushlens/BundledReleaseNotes.h"
#include "fuzz/FuzzTarget.h"

namespace {

void _write(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // One warning per refused manifest would drown the run.
    static const int null_fd = ::open("/dev/null", O_WRONLY);
    Logger::set_output_fd_for_testing(null_fd);
    set_release_notes_platform_name_for_testing("Linux");
    const std::filesystem::path folder = orvel_fuzz::scratch_folder() / "release_notes";
    std::filesystem::create_directories(folder);
    _write(folder / "release-notes-standalone-linux-en_US.html", "<html><body><p>Notes</p></body></html>\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = orvel_fuzz::scratch_folder() / "release_notes";
    _write(folder / "manifest.json", orvel_fuzz::as_text(data, size));
    for (const char* locale : {"en_US", "de_DE"})
        (void)load_bundled_release_notes("standalone", "stable", folder, QString("linux"), locale);
    return 0;
}
