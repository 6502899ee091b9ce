#!/usr/bin/env bash
# Orvel Eye Tracker input access: installs udev rules that let the user at the seat read keyboards, mice and game
# controllers (after the next login), so that hotkeys work outside the application's windows.
#
#   sudo bash setup.sh [--context FILE] [--yes] [--root DIR]
#
# The context file is read as data, line by line: it is never sourced, since the user can write it and this script
# runs as root.
set -euo pipefail
umask 022

SCRIPT_DIR=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd -P)
RULES_KEYBOARD="70-orvel-eye-tracker-mode-b.rules"
RULES_GAMEPAD="71-orvel-eye-tracker-gamepad.rules"

say() { printf '%s\n' "$1"; }
fail() { printf 'setup.sh: %s\n' "$1" >&2; exit 1; }

CONTEXT_FILE="$SCRIPT_DIR/setup-context.env"
ASSUME_YES=0
ROOT_DIR=""
while [ $# -gt 0 ]; do
    case "$1" in
        --context) [ $# -ge 2 ] || fail "--context needs a file"; CONTEXT_FILE=$2; shift 2 ;;
        --yes) ASSUME_YES=1; shift ;;
        --root) [ $# -ge 2 ] || fail "--root needs a folder"; ROOT_DIR=$2; shift 2 ;;
        -h|--help) say "usage: sudo bash setup.sh [--context FILE] [--yes] [--root DIR]"; exit 0 ;;
        *) fail "unknown option: $1" ;;
    esac
done

if [ -z "$ROOT_DIR" ] && [ "$(id -u)" -ne 0 ]; then
    fail "must run as root: sudo bash $0 (or --root DIR to install below DIR)"
fi

# The double-quoted form the application writes: \\ \" \$ \` stand for the character itself.
unquote() {
    local value=$1 out="" i c next
    if [ "${#value}" -ge 2 ] && [ "${value:0:1}" = '"' ] && [ "${value: -1}" = '"' ]; then
        value=${value:1:${#value}-2}
        for ((i = 0; i < ${#value}; i++)); do
            c=${value:i:1}
            if [ "$c" = '\' ] && [ $((i + 1)) -lt ${#value} ]; then
                next=${value:i+1:1}
                case "$next" in
                    '\'|'"'|'$'|'`') out+=$next; i=$((i + 1)); continue ;;
                esac
            fi
            out+=$c
        done
    else
        out=$value
    fi
    printf '%s' "$out"
}

one_of() {   # one_of VALUE DEFAULT ALLOWED...
    local value=$1 fallback=$2 allowed
    shift 2
    for allowed in "$@"; do
        if [ "$value" = "$allowed" ]; then
            printf '%s' "$value"
            return
        fi
    done
    printf '%s' "$fallback"
}

KEYBOARD_BACKEND=""
KEYBOARD_DEFAULT=""
KEYBOARD_REASON=""
KEYBOARD_MESSAGE=""
GAMEPAD_DEFAULT=""
GAMEPAD_REASON=""
GAMEPAD_MESSAGE=""
REBOOT_TIP=""

if [ -e "$CONTEXT_FILE" ]; then
    if [ -L "$CONTEXT_FILE" ] || [ ! -f "$CONTEXT_FILE" ]; then
        say "Ignoring the setup context: not a regular file."
    else
        while IFS= read -r line || [ -n "$line" ]; do
            case "$line" in
                ''|'#'*) continue ;;
                *=*) ;;
                *) continue ;;
            esac
            key=${line%%=*}
            raw=${line#*=}
            case "$key" in
                ORVEL_SETUP_KEYBOARD_BACKEND) KEYBOARD_BACKEND=$(unquote "$raw") ;;
                ORVEL_SETUP_KEYBOARD_DEFAULT) KEYBOARD_DEFAULT=$(unquote "$raw") ;;
                ORVEL_SETUP_KEYBOARD_REASON) KEYBOARD_REASON=$(unquote "$raw") ;;
                ORVEL_SETUP_KEYBOARD_MESSAGE) KEYBOARD_MESSAGE=$(unquote "$raw") ;;
                ORVEL_SETUP_GAMEPAD_DEFAULT) GAMEPAD_DEFAULT=$(unquote "$raw") ;;
                ORVEL_SETUP_GAMEPAD_REASON) GAMEPAD_REASON=$(unquote "$raw") ;;
                ORVEL_SETUP_GAMEPAD_MESSAGE) GAMEPAD_MESSAGE=$(unquote "$raw") ;;
                ORVEL_SETUP_ALREADY_INSTALLED_REBOOT_TIP) REBOOT_TIP=$(unquote "$raw") ;;
                *) ;;   # version, time, locale, source and anything unknown play no part here
            esac
        done < "$CONTEXT_FILE"
    fi
fi

KEYBOARD_BACKEND=$(one_of "$KEYBOARD_BACKEND" "unknown" gamescope xrecord portal inapp)
KEYBOARD_DEFAULT=$(one_of "$KEYBOARD_DEFAULT" "yes" yes no)
KEYBOARD_REASON=$(one_of "$KEYBOARD_REASON" "" gamescope xrecord_active wayland_portal wayland_inapp)
GAMEPAD_DEFAULT=$(one_of "$GAMEPAD_DEFAULT" "no" yes no)
GAMEPAD_REASON=$(one_of "$GAMEPAD_REASON" "" already_installed access_missing_user_uses_gamepad access_missing_user_no_gamepad)

ask() {   # ask QUESTION DEFAULT -> yes or no
    local question=$1 fallback=$2 answer hint="[y/N]"
    [ "$fallback" = "yes" ] && hint="[Y/n]"
    if [ "$ASSUME_YES" -eq 1 ]; then
        printf '%s' "$fallback"
        return
    fi
    printf '%s %s ' "$question" "$hint" >&2
    if ! IFS= read -r answer; then
        answer=""
    fi
    case "$answer" in
        [Yy]|[Yy][Ee][Ss]) printf 'yes' ;;
        [Nn]|[Nn][Oo]) printf 'no' ;;
        *) printf '%s' "$fallback" ;;
    esac
}

RULES_DIR="$ROOT_DIR/etc/udev/rules.d"
installed_any=0
already=0

install_rules() {   # install_rules NAME
    local name=$1 source="$SCRIPT_DIR/$1" target
    target="$RULES_DIR/$name"
    if [ -L "$source" ] || [ ! -f "$source" ]; then
        fail "refusing $source: not a regular file"
    fi
    mkdir -p -- "$RULES_DIR"
    if [ -f "$target" ] && [ ! -L "$target" ] && cmp -s -- "$source" "$target"; then
        already=1
        return
    fi
    rm -f -- "$target"
    if [ "$(id -u)" -eq 0 ]; then
        install -m 0644 -o 0 -g 0 -- "$source" "$target"
    else
        install -m 0644 -- "$source" "$target"
    fi
    installed_any=1
    say "Installed $target"
}

say "Orvel Eye Tracker input access"
say "Keyboard hotkey backend: $KEYBOARD_BACKEND"
[ -n "$KEYBOARD_MESSAGE" ] && say "$KEYBOARD_MESSAGE"
keyboard=$(ask "Let the application read keyboards and mice for global hotkeys?" "$KEYBOARD_DEFAULT")
[ -n "$GAMEPAD_MESSAGE" ] && say "$GAMEPAD_MESSAGE"
gamepad=$(ask "Let the application read game controllers for hotkeys?" "$GAMEPAD_DEFAULT")

[ "$keyboard" = "yes" ] && install_rules "$RULES_KEYBOARD"
[ "$gamepad" = "yes" ] && install_rules "$RULES_GAMEPAD"

if [ "$installed_any" -eq 1 ] && [ -z "$ROOT_DIR" ]; then
    if command -v udevadm >/dev/null 2>&1; then
        udevadm control --reload-rules || say "udevadm could not reload the rules; they apply after a restart."
        udevadm trigger --subsystem-match=input --action=change || true
    fi
fi

if [ "$installed_any" -eq 1 ]; then
    say "Done. Log out and in again, then start Orvel Eye Tracker."
elif [ "$already" -eq 1 ]; then
    say "Input access is installed already."
    [ -n "$REBOOT_TIP" ] && say "$REBOOT_TIP"
else
    say "Nothing installed."
fi
exit 0
