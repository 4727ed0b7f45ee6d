#!/usr/bin/env bash
# Starts the server and the game from BIN_FOLDER on a virtual display, and signs in with real
# clicks and keys. A picture of the end goes to real_window.png in the build folder.
set -euo pipefail
if [[ -z ${MOONQUILL_ON_XVFB:-} ]]; then
    MOONQUILL_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' \
        bash "$0" "$@"
fi
bin=$1
picture=$bin/../real_window.png
source "$(dirname "$0")/../../scripts/common.sh"

fail() {
    tail -n 40 "$data/log"
    import -window root "$picture"
    echo "FAILED: $*" >&2
    exit 1
}

# Tries a command for up to a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) && kill -0 "$client_pid" || return 1
        sleep 0.3
    done
}

# click X Y, in design points
click() {
    xdotool mousemove --window "$window" "$1" $((960 - $2)) click 1
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Moonquill$')
}

fill_in() {
    click 320 "$1"
    sleep 1 # the box takes keys from the frame after the click
    xdotool type "$2"
}

has_account() {
    [[ $(sqlite3 "$data/storage.db" "SELECT value FROM items WHERE key = 'account'" 2>/dev/null |
        base64 --decode | tr -d '\0') == *tester* ]]
}

data=$(mktemp -d)
start_server "$bin" --veteran 2>"$data/server.log"
# The user's own keyring and speakers stay out of it.
DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 \
    "$bin/moonquill" --server "$server_address" --data "$data" >"$data/log" 2>&1 &
client_pid=$!
trap 'kill -KILL $server_pid $client_pid 2>/dev/null || true; rm -rf "$data"' EXIT

eventually find_window || fail "no window opened"
[[ $(xdotool getwindowgeometry "$window") == *640x960* ]] || fail "the window is not 640 x 960"
xdotool windowfocus "$window"
eventually grep -q "switched login" "$data/log" || fail "the login screen did not come"
fill_in 430 tester
fill_in 348 secret
click 320 160
eventually has_account || fail "could not sign in"
import -window "$window" "$picture"
colours=$(identify -format %k "$picture")
((colours > 1000)) || fail "the window shows only $colours colours"

# An error's box would hold up the exit.
! grep -q ' ERROR ' "$data/log" || fail "errors were logged"
kill -TERM "$client_pid"
timeout 30 tail --pid="$client_pid" -f /dev/null || fail "the game did not exit"
wait "$client_pid" || fail "the game did not exit cleanly"
! grep -q ' ERROR ' "$data/log" || fail "errors were logged at exit"
! grep -q secret "$data/log" "$data/storage.db" || fail "the password was written down"
echo "Signed in through a real window."
