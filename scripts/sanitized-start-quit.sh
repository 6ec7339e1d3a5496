#!/usr/bin/env bash
# Starts a sanitized sentrel on a real X server (Xvfb) and quits it, since
# the tests run offscreen, where none of the X11 machinery is set up:
#   - quit by SIGTERM, as a logout does, without a compositing manager;
#   - quit by SIGTERM under a compositing manager (xcompmgr -n);
#   - quit by "Quit application" of the gadget's context menu;
#   - the same after a round that makes and drops windows: a favourite
#     restored at start, "Always on top" on and off (each makes the gadget's
#     window anew), a switch to another project by a later start (the
#     favourite closed and opened again), another later start that raises
#     the gadget, then "Quit application".
# Each run has its own home and XDG folders, starts in no-server mode on the
# demo project and waits, within a bound, until the gadget's window is
# mapped. A run fails on a non-zero exit, on a time-out, or on any sanitizer
# report in the program's output.
#
# Usage: scripts/sanitized-start-quit.sh [build folder]   (build-sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly START_SECONDS=120
readonly QUIT_SECONDS=60
readonly REPORT='runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|WARNING: AddressSanitizer|SUMMARY: [A-Za-z]*Sanitizer'

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0}"

# Polls until a command succeeds; false after the given number of seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.5
    done
}

is_gone() { ! kill -0 "$1" 2>/dev/null; }

mapped_window() { xdotool search --onlyvisible --pid "$1" | head -n 1; }

# The popup menu is an override-redirect window of the program, mapped
# while it is open, over the given number of windows (the gadget's alone
# when not given).
menu_is_open() { [ "$(xdotool search --onlyvisible --pid "$1" | wc -l)" -gt "${2:-1}" ]; }

shows_windows() { [ "$(xdotool search --onlyvisible --pid "$1" | wc -l)" -ge "$2" ]; }
menu_is_closed() { ! menu_is_open "$1" "$2"; }

# Chooses an entry of the gadget's context menu by the keys that select it,
# with the given number of the program's windows shown.
choose_from_menu() {
    local pid=$1 window=$2 shown=$3
    shift 3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
    wait_for 30 menu_is_open "$pid" "$shown" || { echo "the context menu did not open" >&2; return 1; }
    xdotool key "$@" key Return
}

# With no item selected, Up selects the last one: "Quit application".
quit_by_menu() { choose_from_menu "$1" "$2" "${3:-1}" Up; }

# Lines of the program's output that match a text.
count_lines() { grep -c -- "$2" "$1" || true; }
has_more_lines() { [ "$(count_lines "$1" "$2")" -gt "$3" ]; }

# The user settings of a run: a favourite of the demo project's first light
# on the lighting page, restored at start.
write_favourite_settings() {
    local project=$1 settings=$2
    local id
    id=$(grep -o '<project [^>]*' "$project" | grep -o ' id="[^"]*"' | cut -d'"' -f2)
    mkdir -p "$(dirname "$settings")"
    cat >"$settings" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<userSettings format="1" configId="$id">
  <devices>
    <favorite device="3" sub="-1" page="2000" x="200" y="150" scale="1" onTop="0" opacity="1"/>
  </devices>
</userSettings>
XML
}

# The gadget and the favourite show; "Always on top" (the menu's first
# entry) on and off, each showing the gadget's window made anew; a later
# start switches to a copy of the project, which closes the favourite and
# opens it again; another one raises the gadget.
play_windows_round() {
    local sentrel=$1 project=$2 pid=$3 window=$4 output=$5
    local frames='FavoriteWindow: first frame painted'
    wait_for 60 shows_windows "$pid" 2 || { echo "the favourite did not show" >&2; return 1; }
    for _ in on off; do
        choose_from_menu "$pid" "$window" 2 Down || return 1
        wait_for 30 menu_is_closed "$pid" 2 || { echo "the context menu did not close" >&2; return 1; }
        wait_for 30 shows_windows "$pid" 2 || { echo "the gadget did not show again" >&2; return 1; }
        window=$(mapped_window "$pid")
    done
    local painted
    painted=$(count_lines "$output" "$frames")
    cp "$project" switched.vtprj
    "$sentrel" /noserver switched.vtprj >/dev/null 2>&1 || { echo "the later start failed" >&2; return 1; }
    wait_for 60 has_more_lines "$output" "$frames" "$painted" ||
        { echo "the favourite did not show after the project switch" >&2; return 1; }
    wait_for 30 shows_windows "$pid" 2 || { echo "the windows did not show after the project switch" >&2; return 1; }
    # A later start without a project raises the gadget that shows.
    "$sentrel" /noserver >/dev/null 2>&1 || { echo "the later start failed" >&2; return 1; }
    mapped_window "$pid" >"$output.window"
}

# One start and quit, on the X server this runs under (see the end).
run_inside() {
    local sentrel=$1 project=$2 quit=$3 compositor=$4 output=$5
    local compositor_pid=""
    if [ "$compositor" = with-compositor ]; then
        xcompmgr -n &
        compositor_pid=$!
        # It names the window that holds the compositing manager's selection.
        wait_for 10 xdotool search --name '^xcompmgr$' || { echo "xcompmgr did not start" >&2; return 1; }
    fi

    # A later start names the project relative to the folder it runs in.
    cd "$(dirname "$output")"
    [ "$quit" != windows-round ] || write_favourite_settings "$project" "$XDG_CONFIG_HOME/corvane/UserConfiguration.xml"
    "$sentrel" /noserver /logverbose "$project" >"$output" 2>&1 &
    local pid=$!
    local window="" failed=0
    if wait_for "$START_SECONDS" mapped_window "$pid"; then
        window=$(mapped_window "$pid")
    fi
    if [ -z "$window" ]; then
        echo "no window of sentrel mapped within ${START_SECONDS}s" >&2
        failed=1
        kill -KILL "$pid" 2>/dev/null || true
    elif [ "$quit" = windows-round ]; then
        if play_windows_round "$sentrel" "$project" "$pid" "$window" "$output"; then
            quit_by_menu "$pid" "$(cat "$output.window")" 2 || { failed=1; kill -TERM "$pid"; }
        else
            failed=1
            kill -TERM "$pid"
        fi
    elif [ "$quit" = menu ]; then
        quit_by_menu "$pid" "$window" || { failed=1; kill -TERM "$pid"; }
    else
        kill -TERM "$pid"
    fi
    if ! wait_for "$QUIT_SECONDS" is_gone "$pid"; then
        echo "sentrel did not end within ${QUIT_SECONDS}s" >&2
        failed=1
        kill -KILL "$pid" 2>/dev/null || true
    fi
    local status=0
    wait "$pid" || status=$?
    [ -z "$compositor_pid" ] || kill "$compositor_pid" 2>/dev/null || true
    [ "$status" -ne 0 ] || status=$failed
    return "$status"
}

run_once() {
    local build=$1 quit=$2 compositor=$3
    local home
    home=$(mktemp -d)
    mkdir -p "$home"/{config,data,state,cache,runtime}
    chmod 700 "$home/runtime"
    local output="$home/sentrel.out"
    local status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u CORVANE_CONFIG_DIR -u CORVANE_DATA_DIR \
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
        "$0" --on-own-display "$PWD/$build/bin/sentrel" "$PWD/$build/share/corvane/demo.vtprj" "$quit" "$compositor" \
        "$output" || status=$?
    local reports=0
    grep -Eq "$REPORT" "$output" && reports=1
    if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
        echo "FAIL: quit by $quit, $compositor: exit status $status" >&2
        grep -E -A 30 "$REPORT" "$output" >&2 || tail -n 30 "$output" >&2
        rm -rf "$home"
        return 1
    fi
    echo "PASS: quit by $quit, $compositor"
    rm -rf "$home"
}

# Runs run_inside on an X server of its own. Xvfb names the display it
# took once it accepts connections; xvfb-run -a guesses a free number from
# lock files, and right after the run before it once left xcompmgr with no
# display to open. -noreset: an X server resetting as its last client
# leaves refuses the clients connecting meanwhile.
run_on_own_display() {
    local work status=0
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 +extension Composite -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    local xvfb=$!
    wait_for 10 test -s "$work/display" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; kill "$xvfb"; return 1; }
    DISPLAY=":$(cat "$work/display")" run_inside "$@" || status=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    return "$status"
}

if [ "${1:-}" = --on-own-display ]; then
    shift
    run_on_own_display "$@"
    exit
fi

build=${1:-build-sanitize}
failed=0
run_once "$build" sigterm without-compositor || failed=1
run_once "$build" sigterm with-compositor || failed=1
run_once "$build" menu without-compositor || failed=1
run_once "$build" windows-round without-compositor || failed=1
exit "$failed"
