#!/usr/bin/env bash
# Runs a command on a message bus of its own, with an unlocked keyring in a temporary home.
set -euo pipefail

if [[ ${1:-} != --on-bus ]]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home \
        dbus-run-session -- bash "$0" --on-bus "$@"
    exit
fi
shift

printf test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
trap 'kill $!' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q true && break
    sleep 0.1
done
"$@"
