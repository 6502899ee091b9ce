#!/usr/bin/env bash
# Rebuilds the seed corpora from the project's own test fixtures (and a few hand-written documents).
# Run from the top of the tree; needs protoc and python3. The results are committed under fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
corpus=fuzz/corpus
fixtures=tests/fixtures
rm -rf "$corpus"
mkdir -p "$corpus"/{json,settings_load,sdk_contract,client_stream,release_notes_source,release_notes_catalog}

# JSON: every JSON fixture, plus the value kinds the reader treats specially.
cp "$fixtures/release_notes/bundled/manifest.json" "$corpus/json/manifest.json"
cp "$fixtures/release_notes/global/release.json" "$corpus/json/release.json"
cp tests/client_runtime/api/golden/sdk_contract.json "$corpus/json/sdk_contract.json"
cp tests/Common/Backend/three_screens.json "$corpus/json/three_screens.json"
printf '{"n": NaN, "i": Infinity, "m": -Infinity, "big": 123456789012345678901234567890, "r": -0.0, "e": 1e400}' \
    > "$corpus/json/special_numbers.json"
printf '["\\u00e9\\ud83d\\ude00", "\\ud800", "tab\\t", {"k": [true, false, null]}, {"k": 1, "k": 2}]' \
    > "$corpus/json/texts_and_repeats.json"

# Settings: a plain and a masked file holding the properties the target registers, one with an unknown id and a
# wrong kind.
plain='{
  "enabled": false,
  "volume": 9,
  "speed": 1.25,
  "name": "usb camera",
  "hotkeys": ["F5"],
  "window": {"x": 3, "title": "other", "extra": [1, 2]},
  "legacy_key": 4,
  "unknown": "kept out"
}'
wrong='{"volume": "loud", "speed": 2, "enabled": 1, "name": null}'
printf '%s' "$plain" > "$corpus/settings_load/plain.json"
printf '%s' "$wrong" > "$corpus/settings_load/wrong_kinds.json"
mask() {
    python3 -c 'import sys
key = b"Kx7#pL2m!Qv9@tR4z&"
data = sys.stdin.buffer.read()
sys.stdout.buffer.write(bytes(b ^ key[i % len(key)] for i, b in enumerate(data)))'
}
printf '%s' "$plain" | mask > "$corpus/settings_load/masked.bin"
printf '%s' "$wrong" | mask > "$corpus/settings_load/masked_wrong_kinds.bin"

# SDK contract: the golden file and the least a reader accepts.
cp tests/client_runtime/api/golden/sdk_contract.json "$corpus/sdk_contract/golden.json"
printf '{"schema_variants": [{"schema_version": 4, "comms1_endpoint": "/tmp/c1", "comms2_endpoint": "/tmp/c2"}]}' \
    > "$corpus/sdk_contract/minimal.json"

# Stream messages: the golden update and messages written with protoc from text, each a multipart message.
encode() {
    protoc --proto_path=. --encode=corvane.serialization.Update client_runtime/serialization/updates.proto
}
frame() {   # parts (files) -> one input: each part led by its 16-bit little-endian length
    python3 -c 'import sys
out = b""
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    out += len(data).to_bytes(2, "little") + data
sys.stdout.buffer.write(out)' "$@"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/client_runtime/serialization/golden/tracking_update.bin "$work/golden.bin"
echo 'type: UpdateType_TRACKING tracking_update { timestamp: 12.5 people { id: 1 user_state { is_valid: true
  head_pose { confidence: HIGH transform { rotation { c_00: 1 c_11: 1 c_22: 1 } translation { x: 0.1 y: -0.05 z: 0.6 } } }
  unified_screen_gaze { x: 960 y: 540 confidence: HIGH } blink { left_eye_closed: true } }
  sim_game_camera { is_valid: true input { head_translation_z_in_meters: 0.6 timestamp_in_seconds: 12.5 }
    params_container { fingerprint { hash: 7 generation: 2 } params { head_yaw_map { max_output: 1 abs_max_input: 1 exponent: 1 importance: 1 }
      head_rotation_rate_of_change_cutoff_freq_hz: 5 } } }
  game_immersive_hud { is_valid: true looking_at_viewport_top_left: 0.5 }
  foveated_rendering { is_valid: true normalized_foveation_center_x: 0.5 normalized_radius_level_1: 0.1 } } }' \
    | encode > "$work/tracking.bin"
echo 'type: UpdateType_NEXT_MESSAGE_IS_CLIENT_SPECIFIC client { pid: 1 }' | encode > "$work/marker.bin"
echo 'type: UpdateType_SIM_GAME_CAMERA_RECENTER_NOW' | encode > "$work/recenter.bin"
frame "$work/golden.bin" > "$corpus/client_stream/golden_update"
frame "$work/tracking.bin" > "$corpus/client_stream/full_tracking"
frame "$work/marker.bin" "$work/tracking.bin" "$work/tracking.bin" > "$corpus/client_stream/client_specific"
frame "$work/recenter.bin" "$work/tracking.bin" > "$corpus/client_stream/recenter_then_tracking"
head -c 20 "$work/tracking.bin" > "$work/cut.bin"
frame "$work/cut.bin" > "$corpus/client_stream/truncated"

# Replies: the golden replies and replies written with protoc from text, each led by the byte naming the request
# it answers (top bit set: sent as is, with the golden's own process id).
encode_reply() {
    protoc --proto_path=. --encode=corvane.serialization.Response client_runtime/serialization/requests.proto
}
mkdir -p "$corpus/client_reply"
lead() { printf "\\x$1"; cat "$2"; }
golden=tests/client_runtime/serialization/golden
lead 01 "$golden/handshake_response.bin" > "$corpus/client_reply/handshake"
lead 81 "$golden/handshake_response.bin" > "$corpus/client_reply/handshake_other_pid"
lead 08 "$golden/freetrack_response.bin" > "$corpus/client_reply/freetrack_table"
echo 'status: ResponseStatus_OK heartbeat { session_id: 7 }' | encode_reply > "$work/heartbeat.bin"
lead 02 "$work/heartbeat.bin" > "$corpus/client_reply/heartbeat"
echo 'status: ResponseStatus_FAILED' | encode_reply > "$work/failed.bin"
lead 03 "$work/failed.bin" > "$corpus/client_reply/start_failed"
echo 'status: ResponseStatus_OK current_sim_game_camera_params { params_container { fingerprint { hash: 9 generation: 3 }
  params { head_yaw_map { max_output: 2 abs_input_for_zero_output: 0.1 abs_max_input: 1 exponent: 1.5 importance: 1 }
    eyes_pitch_map { max_output: 1 abs_max_input: 0.5 exponent: 2 importance: 0.5 }
    head_rotation_rate_of_change_cutoff_freq_hz: 5 screen_gaze_rate_of_change_cutoff_freq_hz: 3
    camera_position_linked_to_camera_view: true global_angles_offset_in_gcs_yaw: 0.2 } } }' \
    | encode_reply > "$work/params.bin"
lead 07 "$work/params.bin" > "$corpus/client_reply/camera_params"

# Release notes: the fixture source and catalogs, and a catalog complete for the catalog target's own source.
# A source seed's first byte chooses the rendering it goes through (nine choices): one seed of each.
source_seeds() {
    local name=$1 text
    text=$(cat; echo .)
    for choice in 0 1 2 3 4 5 6 7 8; do
        { printf "\\x0$choice"; printf '%s' "${text%.}"; } > "$corpus/release_notes_source/$name-$choice.md"
    done
}
source_seeds release_notes < "$fixtures/release_notes/release_notes.md"
printf '<!-- release-note-audience: os=linux -->\n<!-- release-note-id: a -->\n- *x* `y` [z](https://e.com)\n' \
    | source_seeds audience
for catalog in "$fixtures"/release_notes/translation_*.qts; do
    cp "$catalog" "$corpus/release_notes_catalog/"
done
cat > "$corpus/release_notes_catalog/complete.qts" <<'QTS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>release_notes</name>
    <message>
        <comment>RELEASE_NOTES_TITLE</comment>
        <source>Orvel Eye Tracker 2.6.3</source>
        <translation>Orvel Eye Tracker 2.6.3</translation>
    </message>
    <message>
        <comment>RELEASE_NOTES_RELEASE_HEADLINE</comment>
        <source>Version **2.6.3** brings faster calibration.</source>
        <translation>Version **2.6.3** kalibriert schneller.</translation>
    </message>
    <message>
        <comment>RELEASE_NOTES_CALIBRATION</comment>
        <source>Calibration takes `5` points.</source>
        <translation>Die Kalibrierung nimmt `5` Punkte.</translation>
    </message>
</context>
</TS>
QTS
# config.ini: the sections and keys the start-up reads, good and bad values.
mkdir -p "$corpus/config_ini" "$corpus/command_line" "$corpus/release_notes_manifest"
printf '[Debug]\nExecution = Standard\nStartup = Verbose\nAuth = Standard\nSentryEnabled = FALSE\nDetailedFilters = TRUE\n' \
    > "$corpus/config_ini/debug"
printf '[General]\nAnonymousAppUsageForAnalytics = yes\nUserId = 1234\n[Drivers]\nWebcamPrioritizedDriver = Both\n' \
    > "$corpus/config_ini/general_drivers"
printf '[Updates]\nCheckIntervalMinutes = 30\nFeedSasToken = sv=1&sig=a%%2Bb%%3D\nFeedBaseUrl = https://h/a%%%%20b\n' \
    > "$corpus/config_ini/updates"
printf 'Execution = Verbose\n[debug]\nexecution = 3 ; remark\n[Updates]\nCheckIntervalMinutes = -5\n' \
    > "$corpus/config_ini/odd"

# Command lines: arguments separated by NUL.
printf -- '--minimized' > "$corpus/command_line/minimized"
printf -- '--mini\000orveleyetracker://start' > "$corpus/command_line/prefix_and_uri"
printf -- '-h' > "$corpus/command_line/help"
printf -- '--\000--minimized' > "$corpus/command_line/after_double_dash"
printf -- '--unknown\000a\000b' > "$corpus/command_line/usage_error"

# The bundled manifest: the fixture and the global metadata (another schema).
# A manifest seed's first byte chooses the locale asked for (even: en_US, odd: de_DE): one seed of each.
for manifest in bundled/manifest global/release; do
    for choice in 0 1; do
        { printf "\\x0$choice"; cat "$fixtures/release_notes/$manifest.json"; } \
            > "$corpus/release_notes_manifest/$(basename $manifest)-$choice.json"
    done
done

# The Wine layer's readers: the shapes of the Wine tests' fixtures (Steam, Lutris, CrossOver, Wine's registry and
# `wine reg query`, the prefix list and the install-scope manifest).
mkdir -p "$corpus"/{steam_library,lutris_game,crossover_config,wine_reg_query,wine_registry_file}
mkdir -p "$corpus"/{custom_wine_prefixes,install_scope_manifest}
printf '"libraryfolders"\r\n{\r\n\t"0"\r\n\t{\r\n\t\t"path"\t\t"/mnt/games/SteamLibrary"\r\n\t\t"label"\t\t""\r\n\t}\r\n\t"1"\r\n\t{\r\n\t\t"path"\t\t"~/SteamLibrary"\r\n\t}\r\n}\r\n' \
    > "$corpus/steam_library/libraryfolders.vdf"
printf '"AppState"\n{\n\t"appid"\t\t"570"\n\t"name"\t\t"Dota 2"\n\t"installdir"\t\t"dota 2 beta"\n}\n' \
    > "$corpus/steam_library/appmanifest_570.acf"
printf '"AppState"\n{\n\t"name"\t\t"Proton 8.0"\n}\n' > "$corpus/steam_library/appmanifest_tool.acf"
printf 'game:\r\n  exe: x.exe\r\n  prefix: "~/Games/my-game"\r\nname: '"'"'My Game'"'"'\r\n' > "$corpus/lutris_game/quoted.yml"
printf 'name: later\ngame:\n  prefix: ~/Games/later\nname: Later Name\nrunner: wine\nwine:\n  version: lutris-7.2\n' \
    > "$corpus/lutris_game/later_name.yml"
printf '[Bottle]\n"Version" = "23.7.1"\n"Description" = "Games"\n;"Version" = "1"\n' > "$corpus/crossover_config/cxbottle.conf"
printf '[CrossOver]\n"BottlePath" = "${HOME}/Bottles:$HOME/More:~/Third::/abs/${UNKNOWN}/x"\n"CX_BOTTLE_PATH" = "${}x"\n' \
    > "$corpus/crossover_config/CrossOver.conf"
query() { python3 -c 'import sys
name, output = sys.argv[1].encode(), sys.argv[2].encode()
sys.stdout.buffer.write(len(name).to_bytes(2, "little") + name + output)' "$1" "$2"; }
query Path $'\r\nHKEY_CURRENT_USER\\Software\\NaturalPoint\\NATURALPOINT\\NPClient Location\r\n    Path    REG_SZ    Z:\\home\\u\\modules\\\r\n\r\n' \
    > "$corpus/wine_reg_query/text_value"
query Start $'HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\OrvelOpenTrackBridge\n    Start    REG_DWORD    0x2\n' \
    > "$corpus/wine_reg_query/number_value"
query '' $'K\n    (Default)    REG_SZ    URL:Orvel Eye Zevarez Protocol\n    @    REG_SZ    d\n' > "$corpus/wine_reg_query/default_value"
printf 'WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n[Software\\\\NaturalPoint\\\\NATURALPOINT\\\\NPClient Location] 1700000000\n#time=1d9\n"Path"="Z:\\\\home\\\\u\\\\modules\\\\"\n\n[Environment] 1700000000\n"ORV_COMMS_FILE"="Z:\\\\home\\\\u\\\\orv_comms.json"\n\n[Software\\\\Classes\\\\orveleyetracker] 1700000000\n@="URL:Orvel Eye Zevarez Protocol"\n"URL Protocol"=""\n\n[Software\\\\Classes\\\\orveleyetracker\\\\shell\\\\open\\\\command] 1700000000\n@="\\"C:\\\\windows\\\\system32\\\\winebrowser.exe\\" \\"%%1\\""\n' \
    > "$corpus/wine_registry_file/user.reg"
printf 'WINE REGISTRY Version 2\n\n[System\\\\CurrentControlSet\\\\Services\\\\OrvelOpenTrackBridge] 1700000000\n"DisplayName"="Orvel OpenTrack Bridge"\n"ErrorControl"=dword:00000001\n"ImagePath"="\\"Z:\\\\opt\\\\orvel\\\\opentrack\\\\opentrack.exe\\" --bridge-service"\n"ObjectName"="LocalSystem"\n"Start"=dword:00000002\n"Type"=dword:00000010\n' \
    > "$corpus/wine_registry_file/system.reg"
printf '[\n  {\n    "display_name": "My prefix",\n    "pfx_path": "/home/u/Games/p",\n    "runner_path": "/usr/bin/wine"\n  },\n  {\n    "pfx_path": "~/other"\n  },\n  {"pfx_path": 3},\n  "x"\n]' \
    > "$corpus/custom_wine_prefixes/list.json"
printf '{"pfx_path": "/x"}' > "$corpus/custom_wine_prefixes/not_a_list.json"
cat > "$corpus/install_scope_manifest/manifest.json" <<'JSON'
{
  "schema_version": 1,
  "scopes": {
    "wine:/home/u/.wine": {
      "display_name": "Default",
      "intended_npclient_mode": "COMPATIBILITY",
      "intentionally_not_installed": false,
      "last_full_verification_unix_seconds": 1700000000,
      "orvel_version": "2.6.3",
      "prefix_or_bottle_path": "/home/u/.wine",
      "previous_npclient_path": null,
      "previous_orv_comms_file": "C:\\old.json",
      "runner_path": "/usr/bin/wine",
      "source": "vanilla-wine",
      "registry_edits": [{"key": "HKCU\\Environment", "value_name": "ORV_COMMS_FILE", "orvel_value": "Z:\\x"}]
    },
    "bad": 3,
    "intent": {"intended_npclient_mode": 7, "intentionally_not_installed": "yes"}
  }
}
JSON
printf '{"schema_version": 0, "scopes": []}' > "$corpus/install_scope_manifest/scopes_not_object.json"

# The update controller's feed and state, and the update helper: the shapes of the updater tests' documents.
mkdir -p "$corpus"/{update_channels,update_feed,signed_metadata,staged_update,update_helper_arguments}
mkdir -p "$corpus/update_helper_events"
cat > "$corpus/update_channels/channels.json" <<'JSON'
{
  "channels": [
    {
      "id": "stable",
      "display": "Stable",
      "description": "Tested releases",
      "platforms": {
        "linux": {"build_id": "53200", "version": "2.7.0", "zsync_url": "Orvel.AppImage.zsync", "sha256": "ab",
                  "release_notes": {"default": "notes/en.html", "locales": {"de_DE": "notes/de.html"}}},
        "macos": {"build_id": 53200, "version": "2.7.0", "appcast": "macos/appcast.xml"},
        "windows": {"build_id": "53200", "appcast": "windows/appcast.xml"}
      }
    },
    {"id": "beta", "display": "", "platforms": {"linux": {}}},
    {"id": "", "display": "nameless"}
  ],
  "default": "stable"
}
JSON
printf '{"channels": "", "default": null}' > "$corpus/update_channels/no_channels.json"
printf '{"channels": [{"id": 7, "platforms": []}], "default": 0}' > "$corpus/update_channels/odd_kinds.json"
# Appcasts, each led by the byte that chooses the check (odd: the metadata names no display version).
ns=https://orvel.example/xml-namespaces/updrift
printf '\x00<?xml version="1.0"?>\n<rss xmlns:u="%s"><channel><item><u:version>1234</u:version><u:shortVersionString>2.1.0</u:shortVersionString><enclosure url="Orvel-1234.zip" length="10" u:edSignature="SIG" u:installerArguments="/quiet"/></item></channel></rss>\n' \
    "$ns" > "$corpus/update_feed/appcast.xml"
printf '\x01<?xml version="1.0"?>\n<rss xmlns:u="%s"><channel><item><u:version>1234</u:version><u:shortVersionString>2.0.9</u:shortVersionString><enclosure url="Orvel-1234.zip"/></item></channel></rss>\n' \
    "$ns" > "$corpus/update_feed/any_display_version.xml"
printf '\x01<?xml version="1.0"?>\n<rss xmlns:u="%s"><channel><title>empty</title></channel><channel><item><u:version>1235</u:version><u:shortVersionString>2.2.0</u:shortVersionString></item><item><u:version>1234</u:version><enclosure url="e"/></item></channel></rss>\n' \
    "$ns" > "$corpus/update_feed/second_channel.xml"
signed() {   # document -> one input: the document as the first part, an empty signature part (the genuine one)
    python3 -c 'import sys
data = open(sys.argv[1], "rb").read()
sys.stdout.buffer.write(len(data).to_bytes(2, "little") + data + b"\0\0")' "$1"
}
signed "$corpus/update_channels/channels.json" > "$corpus/signed_metadata/channels_genuine"
python3 -c 'import sys
data = open(sys.argv[1], "rb").read()
sig = b"A" * 86 + b"=="
sys.stdout.buffer.write(len(data).to_bytes(2, "little") + data + len(sig).to_bytes(2, "little") + sig)' \
    "$corpus/update_channels/channels.json" > "$corpus/signed_metadata/channels_forged"
cat > "$corpus/staged_update/linux.json" <<'JSON'
{
  "channel_id": "stable",
  "build_id": "53200",
  "version": "2.7.0",
  "platform": "Linux",
  "platform_entry": {"build_id": "53200", "zsync_url": "Orvel.AppImage.zsync"},
  "artifact_path": "",
  "ed_signature": "",
  "installer_arguments": ""
}
JSON
printf '{"channel_id": "stable", "build_id": 53300, "platform": "Windows", "platform_entry": [["build_id", "53300"]], "artifact_path": "/tmp/x.msi"}' \
    > "$corpus/staged_update/windows_pairs.json"
printf '{"channel_id": "stable", "build_id": " 100 ", "platform": "Darwin"}' > "$corpus/staged_update/older.json"
printf 'download-in-background\000--application-bundle\000/Applications/Orvel.app\000--appcast-url\000https://h/a.xml\000--timeout\0000' \
    > "$corpus/update_helper_arguments/download"
printf 'install-staged-update\000--application-bundle\000/A.app\000--handoff-ready-file\000/tmp/ready\000--timeout\0001.5e1' \
    > "$corpus/update_helper_arguments/install"
printf 'probe\000--application-bundle' > "$corpus/update_helper_arguments/missing_value"
printf 'probe\000--timeout\000 5\000--unknown' > "$corpus/update_helper_arguments/bad_timeout"
printf '{"event":"download_progress","percent":"40","bytes":"400","total_bytes":"1000"}\n' \
    > "$corpus/update_helper_events/progress_json"
printf '{"error":"signature mismatch","error_kind":"download","event":"failed"}\r\n' > "$corpus/update_helper_events/failed"
printf '42.1%% done (10.50 of 25.00 MiB)\r' > "$corpus/update_helper_events/appimage_progress"
python3 -c 'import sys
parts = [b"install_handoff_ready", b"path", b"/tmp/ready", b"caf\xc3\xa9", b"\"quoted\"\n"]
sys.stdout.buffer.write(b"".join(len(p).to_bytes(2, "little") + p for p in parts))' \
    > "$corpus/update_helper_events/written_fields"

# Immersive camera profiles and community downloads (the shapes of the profile manager's tests), the runtime assets'
# games table (as the FreeTrack lookup's tests write it) and the settings of earlier releases (their fixtures).
mkdir -p "$corpus"/{camera_profile,community_download,runtime_assets_games_table,settings_migration}
cat > "$corpus/camera_profile/profile.json" <<'JSON'
{
  "metadata": {"description": "Race", "author": "me", "games": ["Rally"], "genres": ["Racing"]},
  "basic_settings": {"head_tracking_stability": 50, "eye_tracking_stability": 40, "head_tracking_sensitivity": 60,
                     "head_tracking_responsiveness": 55, "eye_tracking_sensitivity": 30,
                     "eye_tracking_responsiveness": 35, "position_linked_to_view": true,
                     "enable_response_to_head_tracking": true, "enable_response_to_eye_tracking": false},
  "advanced_settings": {
    "head_yaw": {"abs_max_input": 62.4, "enabled": true, "deadzone": 0.5, "max_output": 89.9, "curve_shape_0": 2,
                 "curve_shape_1": 100},
    "head_pitch": {"abs_max_input": 40, "enabled": true, "deadzone": 0, "max_output": 60, "exponent": 1,
                   "importance": 50},
    "head_roll": {"enabled": false}, "head_x": {}, "head_y": {}, "head_z": {"max_output": -1e308},
    "eyes_yaw": {"abs_max_input": "12"}, "eyes_pitch": 3
  },
  "steam_workshop_info": {"item_id": 123, "title": "Race", "owner": true}
}
JSON
printf '{"basic_settings": [], "advanced_settings": {"head_yaw": {"abs_max_input": NaN, "deadzone": Infinity}}}' \
    > "$corpus/camera_profile/odd_numbers.json"
printf '{"result": {"metadata": {"orvel_file_basename": " My Profile ", "publishedfileid": "123"}, "data": {"metadata": {"author": "x"}, "basic_settings": {"head_tracking_stability": 20}}}}' \
    > "$corpus/community_download/text_id.json"
printf '{"result": {"metadata": {"orvel_file_basename": "Race.JSON", "publishedfileid": 5.9}, "data": [1, 2]}}' \
    > "$corpus/community_download/real_id_and_list.json"
printf '{"result": {"metadata": {"orvel_file_basename": "../up", "publishedfileid": 5}, "data": {}}}' \
    > "$corpus/community_download/separator.json"
games() { python3 -c 'import sys
game_id, text = sys.argv[1].encode(), sys.argv[2].encode()
sys.stdout.buffer.write(len(game_id).to_bytes(2, "little") + game_id + text)' "$1" "$2"; }
header='No;Game Name;Game protocol;Supported since version;Verified;By;INTERNATIONAL_ID;FaceTrackNoIR_ID'
games 1234 "$header"$'\n1;Sim;FreeTrack20;V170;0;0; 1234 ;000102030405060708090a\n2;Old;FreeTrack20;V160;0;0;7;000102030405060708090a\n' \
    > "$corpus/runtime_assets_games_table/games"
games 7 "$header"$'\r\n3;Short;FreeTrack20;V170;0;0;7;0001\r\n4;Bad hex;FreeTrack20;V170;0;0;8;zz0102030405060708090a\r\n' \
    > "$corpus/runtime_assets_games_table/odd_rows"
for release in "$fixtures"/settings_migration/settings-*.json; do
    cp "$release" "$corpus/settings_migration/"
done

echo "corpus rebuilt under $corpus"

# Camera scenarios and webcam clip headers: the sample scenario, bad devices of each kind, and AVI headers built here
# (a whole one, one whose stream format disagrees with its main header, one cut short).
mkdir -p "$corpus"/{camera_scenario,avi_header}
cp resources/Scenarios/video_file_webcam.json "$corpus/camera_scenario/video_file_webcam.json"
printf '{"devices": [{"guid": "GOOD"}, {"friendly_name": "x"}, {"guid": "F", "source": {"file": "a.avi", "fps": 4294967326}}, {"guid": "L", "source": {"file": "a.avi", "loop": 2}}]}' \
    > "$corpus/camera_scenario/bad_devices.json"
printf '{"frames": "manual", "listing": 250, "script": [{"frame": 0, "head": [0,0,0,0,0,0.6], "gaze": {"screen": 0, "u": 1, "v": 2}}], "phones": [{"host": "127.0.0.1", "results_port": 70000}]}' \
    > "$corpus/camera_scenario/keys.json"
python3 - "$corpus/avi_header" <<'PY'
import struct, sys
def chunk(tag, body):
    return tag + struct.pack('<I', len(body)) + body + (b'\0' if len(body) % 2 else b'')
def avi(main_size, stream_size):
    avih = struct.pack('<10I', 33333, 0, 0, 0x10, 3, 0, 1, 0, *main_size) + b'\0' * 16
    strh = b'vidsMJPG' + b'\0' * 48
    strf = struct.pack('<IiiHHI', 40, stream_size[0], stream_size[1], 1, 24, 0) + b'\0' * 20
    hdrl = chunk(b'LIST', b'hdrl' + chunk(b'avih', avih) + chunk(b'LIST', b'strl' + chunk(b'strh', strh) + chunk(b'strf', strf)))
    body = b'AVI ' + hdrl + chunk(b'LIST', b'movi')
    return b'RIFF' + struct.pack('<I', len(body)) + body
folder = sys.argv[1]
open(folder + '/whole.avi', 'wb').write(avi((64, 48), (64, -48)))
open(folder + '/disagreeing.avi', 'wb').write(avi((256, 48), (64, 48)))
open(folder + '/cut.avi', 'wb').write(avi((64, 48), (64, 48))[:90])
PY

# The single-instance holder's record: the process alone, with its socket file, with its abstract name.
mkdir -p "$corpus/single_instance_holder"
printf '4321\n' > "$corpus/single_instance_holder/pid_only"
printf '4321\nfile /run/user/1000/Orvel Eye Zevarez.0123456789abcdef\n' > "$corpus/single_instance_holder/file"
printf '4321\nabstract Orvel Eye Zevarez.1000.0123456789abcdef\n' > "$corpus/single_instance_holder/abstract"
