// The release-notes source as the packaging command reads it: blocks and identifiers, audience markers, the
// headline and every rendering. A bad source may only fail with the release-notes error.
// The first byte chooses what the rest goes through besides the headline: the translation round (units, then
// the source translated), the global rendering, the plain rendering, or the rendering for one distribution and
// system. One rendering per input keeps the fuzzer's pace; each seed comes with every choice.
#include <QString>

#include "Hushlens/Packaging/release_notes.h"
#include "fuzz/FuzzTarget.h"

namespace rn = release_notes;

namespace {

template <typename Call>
void _refused_only_by_rule(Call call)
{
    try {
        call();
    } catch (const rn::ReleaseNotesError&) {
    }
}

void _translate(const QString& source)
{
    const auto units = rn::extract_release_note_translation_units(source);
    rn::Translations translations;
    for (const auto& unit : units)
        translations[unit.identifier] = unit.source + " *";
    (void)rn::translate_release_notes_source(source, translations);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes = orvel_fuzz::as_text(data + 1, size - 1);
    const QString source = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    _refused_only_by_rule([&] { (void)rn::extract_release_headline(source); });
    const qsizetype systems = rn::RELEASE_NOTES_OS_NAMES.size();
    const qsizetype audiences = rn::RELEASE_NOTES_DISTRIBUTIONS.size() * systems;
    const qsizetype choice = data[0] % (3 + audiences);
    _refused_only_by_rule([&] {
        if (choice == 0) {
            _translate(source);
        } else if (choice == 1) {
            (void)rn::render_global_release_notes(source, "de_DE");
        } else if (choice == 2) {
            (void)rn::render_release_notes(source);
        } else {
            const qsizetype audience = choice - 3;
            (void)rn::render_release_notes(source, rn::RELEASE_NOTES_DISTRIBUTIONS.at(audience / systems),
                                           rn::RELEASE_NOTES_OS_NAMES.at(audience % systems), "ja_JP");
        }
    });
    return 0;
}
