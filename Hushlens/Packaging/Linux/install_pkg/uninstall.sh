#!/usr/bin/env bash
# Orvel Eye Tracker input access: removes the udev rules that setup.sh installed.
#
#   sudo bash uninstall.sh [--root DIR]
set -euo pipefail

fail() { printf 'uninstall.sh: %s\n' "$1" >&2; exit 1; }

ROOT_DIR=""
while [ $# -gt 0 ]; do
    case "$1" in
        --root) [ $# -ge 2 ] || fail "--root needs a folder"; ROOT_DIR=$2; shift 2 ;;
        -h|--help) printf '%s\n' "usage: sudo bash uninstall.sh [--root DIR]"; exit 0 ;;
        *) fail "unknown option: $1" ;;
    esac
done

if [ -z "$ROOT_DIR" ] && [ "$(id -u)" -ne 0 ]; then
    fail "must run as root: sudo bash $0 (or --root DIR to remove below DIR)"
fi

removed=0
for name in 70-orvel-eye-tracker-mode-b.rules 71-orvel-eye-tracker-gamepad.rules; do
    target="$ROOT_DIR/etc/udev/rules.d/$name"
    if [ -e "$target" ] || [ -L "$target" ]; then
        rm -f -- "$target"
        printf 'Removed %s\n' "$target"
        removed=1
    fi
done

if [ "$removed" -eq 1 ] && [ -z "$ROOT_DIR" ] && command -v udevadm >/dev/null 2>&1; then
    udevadm control --reload-rules || true
fi
[ "$removed" -eq 1 ] || printf '%s\n' "Nothing to remove."
exit 0
