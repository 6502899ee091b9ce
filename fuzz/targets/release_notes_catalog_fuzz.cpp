// A translation catalog (".qts") as the packaging command reads it for the fixture source: a catalog that is
// incomplete, stale or malformed is left out, never a crash.
#include <QByteArray>

#include "Hushlens/Packaging/release_notes.h"
#include "fuzz/FuzzTarget.h"

namespace rn = release_notes;

namespace {

const char* const SOURCE = R"(<!-- release-note-id: title -->
# Orvel Eye Tracker 2.6.3

<!-- release-note-id: release-headline -->
Version **2.6.3** brings faster calibration.

<!-- release-note-id: calibration -->
- Calibration takes `5` points.
)";

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto units = rn::extract_release_note_translation_units(QString::fromUtf8(SOURCE));
    // The file is read whole before it is parsed: the bytes in memory are what the parser sees.
    const QByteArray catalog = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const auto translations = rn::_complete_release_note_translations(catalog, units);
        if (translations) {
            orvel_fuzz::check(translations->size() == units.size(), "a complete catalog lacks a unit");
            (void)rn::translate_release_notes_source(QString::fromUtf8(SOURCE), *translations);
        }
    } catch (const rn::ReleaseNotesError&) {
    }
    return 0;
}
