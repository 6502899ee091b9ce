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
cp "$fixtures/release_notes/release_notes.md" "$corpus/release_notes_source/release_notes.md"
printf '<!-- release-note-audience: os=linux -->\n<!-- release-note-id: a -->\n- *x* `y` [z](https://e.com)\n' \
    > "$corpus/release_notes_source/audience.md"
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
cp "$fixtures/release_notes/bundled/manifest.json" "$corpus/release_notes_manifest/manifest.json"
cp "$fixtures/release_notes/global/release.json" "$corpus/release_notes_manifest/release.json"

echo "corpus rebuilt under $corpus"
