#!/usr/bin/env bash
# Plays the user's hide, show and full-screen requests on the real program
# while the window manager is stopped, ROUNDS times, on the X server and
# under the window manager that run-on-x11.sh set up:
#   run-on-x11.sh WINDOW_MANAGER none stalled-window-manager.sh SENTREL DEMO_PROJECT TRAY_HOST [ROUNDS]
# TRAY_HOST is the small system tray built from tray_host.cpp
# (build/bin/tray_host). Sentrel starts on the demo project with two
# favourites; each round takes the next order of two or three requests
# (the tray menu's Show/Hide, F11 on the gadget), stops the window
# manager's session, plays them, waits 1.5 s (within the program's wait for
# the window manager) or 11 s (past it; each order once each way in 24
# rounds), and lets the window manager continue. Then the gadget must be
# mapped or not, full screen or not, as the requests asked, and hold the
# keyboard when shown.
# STALL_ORDERS plays only the orders it lists ("tray F11,F11 tray tray"),
# where besides "tray" and "F11" a request may be "click" (a left click on
# the tray's icon, 0.8 s after the request before it: a window manager
# that grabs the pointer holds it while stopped, and hands the clicks on
# together as it continues), "double" (a double click there, which shows
# the gadget) and "favourite" (a click on a favourite, which keeps the
# keyboard); STALL_TRAY=dock has the window manager show the tray's
# window (see tray_host.cpp); STALL_SECONDS stalls each round that long;
# with STALL_DEBUG the program
# logs its steps and a failed round shows them, and STALL_KEEP_LOG names a
# file the program's log is copied to.
# Prints a line per round and a summary; exits with 1 when a round ended
# otherwise, and with 77 (skipped) when a tool it needs is missing.
set -u

for tool in xdotool xprop xwininfo xdpyinfo timeout; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (Debian packages xdotool, x11-utils)"; exit 77; }
done

sentrel=$1
project=$2
trayhost=$3
rounds=${4:-24}
tray_kind=${STALL_TRAY:-}
wm=${CORVANE_TEST_WINDOW_MANAGER_PID:?run it through run-on-x11.sh with a window manager}

. "$(dirname "$0")/real-gadget.sh"
cleanup() {
    kill -CONT -- "-$wm" 2>/dev/null
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${STALL_KEEP_LOG:-}" ] && cp "$home/sentrel.log" "$STALL_KEEP_LOG"
    rm -rf "$home"
}
trap cleanup EXIT
prepare_home '<devices>
    <favorite device="13" sub="0" page="1000" x="520" y="200" scale="50" onTop="0" opacity="1"/>
    <favorite device="14" sub="0" page="1000" x="640" y="200" scale="50" onTop="0" opacity="1"/>
  </devices>'
start_program ${STALL_DEBUG:+/logverbose}
screen=$(xdpyinfo | awk '/dimensions:/ { print $2 }')

# The favourites' windows, shown or not.
favourites() {
    local window
    for window in $(xdotool search --pid "$program" --name . 2>/dev/null); do
        xprop -id "$window" WM_NAME | grep -qE '= "Good (morning|night)"$' && echo "$window"
    done
}
favourite_windows=$(favourites)
# "shown fullscreen keyboard size" as X has it: mapped, full screen, and
# which window holds the keyboard: 1 the gadget, 2 a favourite, 0 another.
state() {
    local viewable=0 full=0 focus=0 focused
    find_gadget
    xwininfo -id "$gadget" | grep -q "IsViewable" && viewable=1
    xprop -id "$gadget" _NET_WM_STATE | grep -q "_NET_WM_STATE_FULLSCREEN" && full=1
    focused=$(xdotool getwindowfocus 2>/dev/null)
    [ "$focused" = "$gadget" ] && focus=1
    grep -qx "$focused" <<<"$favourite_windows" && focus=2
    local size
    size=$(xwininfo -id "$gadget" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    echo "$viewable $full $focus $size"
}
# Whether the state X has ($viewable $full $focus $size) is the one asked:
# hidden, or shown in the mode asked with the keyboard on the window asked
# (the gadget unless told 2, a favourite), full screen filling the screen
# and the usual window not.
is_as_asked() {
    local shown=$1 full=$2 keyboard=$3 viewable fullnow focus size
    read -r viewable fullnow focus size <<<"$4"
    [ "$shown" = 0 ] && { [ "$viewable" = 0 ]; return; }
    [ "$viewable" = 1 ] && [ "$fullnow" = "$full" ] && [ "$focus" = "$keyboard" ] || return 1
    if [ "$full" = 1 ]; then [ "$size" = "$screen" ]; else [ "$size" != "$screen" ]; fi
}
# Ends the run once the program is gone: its X server went (the run was
# ended from outside), and the display's number may already be another
# test's server, which this script's clicks and keys must not reach.
program_still_runs() {
    kill -0 "$program" 2>/dev/null || { echo "the program ended"; exit 1; }
}
# Waits until the state is as asked (shown, full screen, and the keyboard's
# window, the gadget's by default) and stays so for a second.
settled() {
    local now same=0
    for _ in $(seq 300); do
        sleep 0.1
        program_still_runs
        now=$(state)
        if is_as_asked "$1" "$2" "${3:-1}" "$now"; then same=$((same + 1)); else same=0; fi
        [ $same -ge 10 ] && return 0
    done
    echo "$now"
    return 1
}
# A shown window of the program that bypasses the window manager and is
# not the tray icon: the tray menu. (The search by process also finds
# xfwm4's own small window.)
menu() {
    local window info
    for window in $(xdotool search --onlyvisible --pid "$program" --class . 2>/dev/null); do
        # xdotool names windows in decimal, the tray in hexadecimal.
        [ $((window)) -eq $((icon)) ] && continue
        xprop -id "$window" WM_CLASS | grep -q '"sentrel"' || continue
        info=$(xwininfo -id "$window")
        grep -q "Override Redirect State: yes" <<<"$info" || continue
        [ "$(awk '/Width:/ { print $2 }' <<<"$info")" -lt 400 ] && { echo "$window"; return; }
    done
}
# Waits, up to a minute, until the command succeeds: a busy machine runs
# the program and the tools that look at it late.
until_true() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        program_still_runs
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
menu_shown() { [ -n "$(menu)" ]; }
# The shown windows at the tray icon's place, bottom to top, and the
# program's windows, when a click on the icon went astray.
under_pointer() {
    local window info
    echo "icon $icon; shown at the icon's place, bottom to top:"
    for window in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }' | tac); do
        info=$(xwininfo -id "$window" 2>/dev/null)
        grep -q IsViewable <<<"$info" || continue
        awk -v w="$window" '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /Width:/ { wd = $2 } /Height:/ { h = $2 } /Override Redirect/ { o = $4 }
            END { if (x <= 12 && y <= 12 && x + wd > 12 && y + h > 12) print "  " w, x "," y, wd "x" h, "override " o }' <<<"$info"
    done
    echo "the program's windows:"
    for window in $(xdotool search --pid "$program" --class . 2>/dev/null); do
        info=$(xwininfo -id "$window" 2>/dev/null)
        echo "  $(printf 0x%x "$window") $(awk '/Map State/ { m = $3 } /Override Redirect/ { o = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print m, w "x" h, "override " o }' <<<"$info")"
    done
}
menu_gone() { [ -z "$(menu)" ]; }
tray() {
    # The tray menu's Show/Hide main window: the second entry, chosen once
    # the menu shows (keys typed before would reach the gadget).
    xdotool mousemove --window "$icon" 12 12 click 3
    until_true menu_shown || { echo "the tray menu did not show"; under_pointer; return 1; }
    xdotool key Down Down Return
    until_true menu_gone || { echo "the tray menu did not close"; return 1; }
    # Two right presses on the icon within the double-click interval
    # (Qt's 400 ms, counted in the X server's time) make a double click,
    # which opens no menu: a person takes longer to come back to the icon.
    sleep 0.5
}
f11() {
    find_gadget
    xdotool key --window "$gadget" F11
}
# A left click on the tray's icon, the program's own window docked in the
# tray.
click() { xdotool mousemove --window "$icon" 12 12 click 1; }
double() { xdotool mousemove --window "$icon" 12 12 click --repeat 2 --delay 80 1; }
# A left click on the label of the favourite stored at 640,200 at half
# size, which has no button: its label lies 40 to 232 pixels right of that
# place and 170 to 198 below it, above the other favourite's (the
# favourites' windows cover the desktop, as the gadget's does).
favourite() { xdotool mousemove 776 383 click 1; }

# Stops the window manager, outside a grab of the server: stopped while it
# grabs it, it would hold every client, this script too.
stop_window_manager() {
    for _ in $(seq 20); do
        kill -STOP -- "-$wm"
        timeout 1 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null && return
        kill -CONT -- "-$wm"
        sleep 0.05
    done
    echo "the window manager could not be stopped outside a grab"
    exit 1
}

orders=()
for a in tray F11; do
    for b in tray F11; do
        orders+=("$a $b")
        for c in tray F11; do orders+=("$a $b $c"); done
    done
done
[ -n "${STALL_ORDERS:-}" ] && IFS=',' read -r -a orders <<<"$STALL_ORDERS"

settled 1 0 >/dev/null || { echo "the gadget did not show at the start: $(state), gadget $gadget, keyboard on $(xdotool getwindowfocus)"; exit 1; }
failed=0
shown=1 full=0
for round in $(seq "$rounds"); do
    program_still_runs
    keyboard=1
    order=${orders[$(((round - 1) % ${#orders[@]}))]}
    # Each order once within the wait bound and once past it.
    stall=1.5
    (( ((round - 1) / ${#orders[@]} + round) % 2 == 0 )) && stall=11
    [ -n "${STALL_SECONDS:-}" ] && stall=$STALL_SECONDS
    stop_window_manager
    for request in $order; do
        case $request in
            tray) tray; shown=$((1 - shown)) keyboard=1 ;;
            F11) f11; full=$((1 - full)) shown=1 keyboard=1 ;;
            # Apart by more than a double click's interval.
            click) click; shown=$((1 - shown)) keyboard=1; sleep 0.6 ;;
            double) double; shown=1 keyboard=1; sleep 0.6 ;;
            favourite) favourite; keyboard=2 ;;
        esac
        sleep 0.2
    done
    sleep "$stall"
    kill -CONT -- "-$wm"
    asked="shown $shown, full screen $full, keyboard $keyboard"
    if result=$(settled $shown $full $keyboard); then
        echo "round $round ($order, stall ${stall} s): ok, ended as asked ($asked)"
    else
        echo "round $round ($order, stall ${stall} s): asked $asked, ended as (mapped full-screen keyboard size) $result"
        failed=$((failed + 1))
        if [ -n "${STALL_DEBUG:-}" ]; then
            grep "Showing:" "$home/sentrel.log" | tail -6
            focus=$(xdotool getwindowfocus 2>/dev/null)
            echo "keyboard on $focus: $(xprop -id "$focus" WM_NAME 2>/dev/null) $(xwininfo -id "$focus" 2>/dev/null | grep -E "Width|Height|Map State" | tr -s ' \n' ' ')"
        fi
    fi
    # Back to the shown gadget outside full screen, with the keyboard.
    if [ $shown = 1 ] && [ $keyboard = 2 ]; then tray; settled 0 0 >/dev/null; shown=0; fi
    if [ $shown = 0 ]; then tray; shown=1; fi
    settled 1 $full >/dev/null
    if [ $full = 1 ]; then f11; full=0; fi
    settled 1 0 >/dev/null || { echo "round $round: not back: $(state)"; failed=$((failed + 1)); [ -n "${STALL_DEBUG:-}" ] && for w in $(xdotool search --pid "$program" --name . 2>/dev/null); do echo "$w $(xprop -id $w WM_NAME) $(xwininfo -id $w | grep -E "Map State")"; done; }
done
echo "$((rounds - failed)) of $rounds rounds ended as the user asked, with the keyboard on the shown gadget"
[ $failed -eq 0 ]
