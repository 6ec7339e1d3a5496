#!/usr/bin/env bash
# The user leaves the started gadget on its workspace and comes back to it
# through the tray, on the X server and under the window manager that
# run-on-x11.sh set up:
#   run-on-x11.sh WINDOW_MANAGER none workspace-switch.sh SENTREL DEMO_PROJECT TRAY_HOST
# Sentrel starts on the demo project with a favourite, the gadget holding
# the keyboard. Twice: the user switches to the next workspace, where the
# gadget must not follow (activated there, a window manager brings it
# along); a left click on the tray's icon brings it to that workspace with
# the keyboard, and the next one hides it.
# Exits with 1 when a step ends otherwise, and with 77 (skipped) when a tool
# it needs is missing.
set -u

for tool in xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (Debian packages xdotool, x11-utils)"; exit 77; }
done

sentrel=$1
project=$2
trayhost=$3

. "$(dirname "$0")/real-gadget.sh"
trap end_program EXIT
prepare_home '<devices>
    <favorite device="13" sub="0" page="1000" x="520" y="200" scale="50" onTop="0" opacity="1"/>
  </devices>'
start_program
xdotool set_num_desktops 3

# "workspace mapped keyboard": the gadget's workspace ("none" once it is
# hidden: the window manager lets go of it), whether it is mapped, and
# whether it holds the keyboard.
state() {
    find_gadget
    local workspace mapped=0 keyboard=0
    workspace=$(xprop -id "$gadget" _NET_WM_DESKTOP 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }')
    xwininfo -id "$gadget" | grep -q IsViewable && mapped=1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$gadget" ] && keyboard=1
    echo "${workspace:-none} $mapped $keyboard"
}
# Waits, up to half a minute, until the state is the one asked and stays
# so for two seconds.
settled() {
    local now same=0
    for _ in $(seq 300); do
        sleep 0.1
        now=$(state)
        if [ "$now" = "$1" ]; then same=$((same + 1)); else same=0; fi
        [ $same -ge 20 ] && return 0
    done
    echo "$now"
    return 1
}
click_tray() { xdotool mousemove --window "$icon" 12 12 click 1; }

result=$(settled "0 1 1") || { echo "the gadget did not start on workspace 0 with the keyboard: $result"; exit 1; }
failed=0
for workspace in 1 2; do
    xdotool set_desktop "$workspace"
    if result=$(settled "0 0 0"); then
        echo "to workspace $workspace: ok, the gadget stayed on workspace 0"
    else
        echo "to workspace $workspace: the gadget did not stay on workspace 0 (workspace mapped keyboard): $result"
        failed=$((failed + 1))
    fi
    click_tray
    if result=$(settled "$workspace 1 1") && [ "$(xdotool get_desktop)" = "$workspace" ]; then
        echo "tray click: ok, the gadget came to workspace $workspace with the keyboard"
    else
        echo "tray click: the gadget did not come to workspace $workspace with the keyboard: $result, user on $(xdotool get_desktop)"
        failed=$((failed + 1))
    fi
    # Apart by more than a double click's interval.
    sleep 0.6
    click_tray
    result=$(settled "none 0 0") || { echo "second tray click: not hidden: $result"; failed=$((failed + 1)); }
    # Back to the shown gadget on workspace 0 for the next round.
    xdotool set_desktop 0
    sleep 0.6
    click_tray
    result=$(settled "0 1 1") || { echo "not back on workspace 0: $result"; exit 1; }
done
[ $failed -eq 0 ]
