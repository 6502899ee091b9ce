// The install-scope "manifest.json" as the Wine layer reads it: any JSON gives a manifest whose "scopes" is an
// object, and every record in it is read by the intent, verification and rollback readers without failing.
#include "Hushlens/Backend/wine_and_proton_manager.h"
#include "fuzz/FuzzTarget.h"

namespace wpm = wine_and_proton_manager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvel_json::Value parsed;
    try {
        parsed = orvel_json::parse(orvel_fuzz::as_text(data, size));
    } catch (const orvel_json::JsonError&) {
        return 0;
    }
    const wpm::ManifestDocument document = wpm::_game_install_scopes_manifest_from_document(std::move(parsed));
    orvel_fuzz::check(document.is_object() && document["scopes"].is_object(), "a manifest without a scopes object");
    orvel_fuzz::check(document["schema_version"] == wpm::MANIFEST_SCHEMA_VERSION, "a manifest of another schema");
    for (const auto& [key, record] : document["scopes"].items()) {
        const std::optional<orvel_json::Value> manifest = record;
        (void)wpm::_manifest_intended_npclient_mode(manifest, NPClientInterfaceMode::OPTIMIZED);
        (void)wpm::_manifest_intentionally_not_installed(manifest);
        (void)wpm::_manifest_is_due_for_full_registry_verification(manifest);
        (void)wpm::_manifest_records_an_apply(manifest);
        (void)wpm::_previous_registry_value_from_manifest(manifest, std::string(wpm::MANIFEST_PREVIOUS_NPCLIENT_PATH_KEY),
                                                          "NPClient Location", "Path");
    }
    orvel_json::WriteOptions options;
    options.indent = 2;
    options.sort_keys = true;
    const std::string written = orvel_json::dump(document, options);
    orvel_fuzz::check(orvel_json::dump(orvel_json::parse(written), options) == written,
                      "a manifest that does not read back as written");
    return 0;
}
