# Sourced by the scripts that play a user's requests on the real program
# under the X server and window manager run-on-x11.sh set up. They set
# sentrel, project and trayhost first (and tray_kind "dock" for a tray
# that the window manager shows, see tray_host.cpp), and end the children
# it starts (children) and remove its home folder (home) as they end
# (end_program does both).

home=$(mktemp -d)
children=()

# Ends the children started and removes the home folder.
end_program() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$home"
}

# Makes the program's folders in $home and writes its settings: the gadget
# stored at 500,250 on $project, with the devices element given.
prepare_home() {
    mkdir -p "$home/config" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    export CORVANE_CONFIG_DIR="$home/config" CORVANE_DATA_DIR="$home/data" XDG_RUNTIME_DIR="$home/runtime"
    export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/data"
    export XDG_CACHE_HOME="$home/data"
    unset DESKTOP_STARTUP_ID
    settings="$home/config/UserConfiguration.xml"
    cat >"$settings" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<userSettings format="1" configId="{6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234}">
  <gui language="en_US" x="500" y="250" onTop="0" tempConfig="$project"/>
  $1
</userSettings>
XML
}

# Starts the small tray and then the program, with the arguments given
# before the project, once the window manager runs; sets program, gadget
# (the gadget's window: the program's window named after it, once the
# favourites have taken their own names; the tray icon's window bears the
# name too, the gadget's covers the desktop) and icon (the tray icon's
# window). Exits with 1 when either does not show.
start_program() {
    local managed=0
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && { managed=1; break; }
        sleep 0.1
    done
    if [ $managed = 0 ] && [ "${CORVANE_TEST_WINDOW_MANAGER:-none}" != none ]; then
        echo "$CORVANE_TEST_WINDOW_MANAGER did not take the screen within 20 s"
        exit 1
    fi
    sleep 2
    "$trayhost" ${tray_kind:-} >"$home/tray.log" &
    children+=($!)
    "$sentrel" /noserver "$@" "$project" >"$home/sentrel.log" 2>&1 &
    program=$!
    children+=($program)
    gadget=""
    for _ in $(seq 120); do
        sleep 0.5
        grep -q docked "$home/tray.log" || continue
        for window in $(xdotool search --pid "$program" --name . 2>/dev/null); do
            xprop -id "$window" WM_NAME | grep -q '= "TalveraVantrel"$' || continue
            xwininfo -id "$window" | grep -q IsViewable || continue
            [ "$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')" -gt 400 ] && gadget=$window
        done
        [ -n "$gadget" ] && break
    done
    icon=$(awk '/docked/ { print $2 }' "$home/tray.log" | tail -1)
    [ -n "$gadget" ] && [ -n "$icon" ] || { echo "no gadget ($gadget) or no tray icon ($icon)"; exit 1; }
}

# The gadget's window, looked up anew: the program makes a new one now and
# then (Qt does, as the window's flags change), and the one found at the
# start goes.
# As start_program found it: named after the program (the favourites bear
# their own names) and wider than the tray icon.
find_gadget() {
    local window
    for window in $(xdotool search --pid "$program" --name . 2>/dev/null); do
        xprop -id "$window" WM_NAME 2>/dev/null | grep -q '= "TalveraVantrel"$' || continue
        if [ "$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ { print $2 }')" -gt 400 ] 2>/dev/null; then
            gadget=$window
            return
        fi
    done
}
