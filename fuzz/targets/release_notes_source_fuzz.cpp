// The release-notes source as the packaging command reads it: blocks and identifiers, audience markers, the
// headline and every rendering. A bad source may only fail with the release-notes error.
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

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = orvel_fuzz::as_text(data, size);
    const QString source = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    _refused_only_by_rule([&] {
        const auto units = rn::extract_release_note_translation_units(source);
        rn::Translations translations;
        for (const auto& unit : units)
            translations[unit.identifier] = unit.source + " *";
        (void)rn::translate_release_notes_source(source, translations);
    });
    _refused_only_by_rule([&] { (void)rn::extract_release_headline(source); });
    _refused_only_by_rule([&] { (void)rn::render_global_release_notes(source, "de_DE"); });
    _refused_only_by_rule([&] { (void)rn::render_release_notes(source); });
    for (const QString& distribution : rn::RELEASE_NOTES_DISTRIBUTIONS) {
        for (const QString& os_name : rn::RELEASE_NOTES_OS_NAMES) {
            _refused_only_by_rule([&] { (void)rn::render_release_notes(source, distribution, os_name, "ja_JP"); });
        }
    }
    return 0;
}
