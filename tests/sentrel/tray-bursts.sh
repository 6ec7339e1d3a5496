#!/usr/bin/env bash
# Plays bursts of quick clicks on the tray icon on the real program, under
# the window manager and compositing manager that run-on-x11.sh set up:
#   run-on-x11.sh WINDOW_MANAGER COMPOSITOR tray-bursts.sh SENTREL DEMO_PROJECT TRAY_HOST [BURSTS]
# TRAY_HOST is the small system tray built from tray_host.cpp (build/bin/tray_host). Sentrel starts
# on the demo project with its place stored; BURSTS times (10 by default)
# five left clicks on the tray icon, 5 ms apart, each burst as the last
# ends, then one more click if they left the gadget hidden. Then the
# gadget's window must have the geometry and the window manager states
# (_NET_WM_STATE) it had before, and, once the program has
# ended as the session ends it (SIGTERM), the place written in the user
# settings must be the one stored. Prints what it saw; exits with 1 when
# anything differs. TRAY_BURSTS_SCREENSHOT names a PNG file for the screen
# after the bursts.
set -u

sentrel=$1
project=$2
trayhost=$3
bursts=${4:-10}

. "$(dirname "$0")/real-gadget.sh"
trap end_program EXIT
prepare_home '<devices/>'
start_program

# Mapped or not, where X has the window and its size, and its states.
state() {
    local map geometry states
    map=$(xwininfo -id "$gadget" | awk '/Map State:/ { print $3 }')
    geometry=$(xwininfo -id "$gadget" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
    states=$(xprop -id "$gadget" _NET_WM_STATE | sed 's/.*= //; s/_NET_WM_STATE_FOCUSED//; s/, *$//; s/^, *//')
    echo "$map $geometry [$states]"
}
# Waits until the state stays the same for a second and prints it.
steady() {
    local now last="" same=0
    for _ in $(seq 300); do
        sleep 0.1
        now=$(state)
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
        last=$now
        [ $same -ge 10 ] && break
    done
    echo "$now"
}

before=$(steady)
echo "before the bursts: $before"
# A single click hides the gadget and the next shows it: the clicks reach
# the program.
click() { xdotool mousemove --window "$icon" 12 12 click 1; }
click
hidden=$(steady)
click
shown=$(steady)
echo "one click: $hidden; another: $shown"
case "$hidden" in IsViewable*) echo "a click on the tray icon did not hide the gadget"; exit 1 ;; esac
[ "$shown" = "$before" ] || { echo "a second click did not show the gadget as before"; exit 1; }
for burst in $(seq "$bursts"); do
    xdotool mousemove --window "$icon" 12 12 click --repeat 5 --delay 5 1
done
after=$(steady)
echo "after $bursts bursts: $after"
# Clicks that quick come partly as double clicks, which show the gadget
# rather than turn it: the bursts may end with it hidden, and the user's
# next click shows it.
case "$after" in
    IsViewable*) ;;
    *) click; after=$(steady); echo "after one more click: $after" ;;
esac
# TRAY_BURSTS_SCREENSHOT: a PNG file to take the screen into, to look at.
[ -n "${TRAY_BURSTS_SCREENSHOT:-}" ] && import -window root "$TRAY_BURSTS_SCREENSHOT"

kill -TERM "$program"
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
place=$(grep -o '<gui [^>]*' "$settings" | grep -o ' [xy]="[^"]*"' | tr -d '\n')
echo "place written at the end:$place (stored: x=\"500\" y=\"250\")"

failed=0
if [ "$before" != "$after" ]; then
    echo "the window changed"
    failed=1
fi
if [ "$place" != ' x="500" y="250"' ]; then
    echo "the place written changed"
    failed=1
fi
[ $failed -eq 0 ] && echo "the window and the place written are as before"
exit $failed
