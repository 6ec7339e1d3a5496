#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb), under a window
# manager and a compositing manager:
#   run-on-x11.sh WINDOW_MANAGER|none COMPOSITOR|own|none PROGRAM [ARGUMENTS...]
# COMPOSITOR may carry one option of xcompmgr's after a dash: xcompmgr-c
# (shadows drawn by xcompmgr, its usual setting), xcompmgr-a (composited by
# the X server).
# CORVANE_TEST_SCREEN sets the screen's size and depth (1280x800x24 by
# default).
# Exits with 77 (the test is skipped) when Xvfb, the window manager or the
# compositing manager is not installed, saying which package brings it.
# The program learns the X server's display, as the one it was given a
# server of its own on (CORVANE_TEST_OWN_X_SERVER), and the process id of
# the window manager (CORVANE_TEST_WINDOW_MANAGER_PID; for xfwm4, that of
# the D-Bus session that runs it).
set -u

manager=$1
compositor=$2
shift 2

declare -A package=([Xvfb]=xvfb [openbox]=openbox [xfwm4]=xfwm4 [kwin_x11]=kwin-x11 [mutter]=mutter
                    [xcompmgr]=xcompmgr [picom]=picom [dbus-run-session]=dbus-daemon)

need() {
    command -v "$1" >/dev/null && return
    echo "SKIP: $1 is not installed (Debian package ${package[$1]:-$1})"
    exit 77
}

need Xvfb
[ "$manager" = none ] || need "$manager"
# xfwm4 reads its settings through D-Bus (xfconf).
[ "$manager" = xfwm4 ] && need dbus-run-session
[ "$compositor" = none ] || [ "$compositor" = own ] || need "${compositor%%-*}"

work=$(mktemp -d)
children=()
# The managers each run in a session of their own, which goes whole
# (dbus-run-session going alone leaves xfwm4 and its bus running), before
# the X server: a manager still starting, or one that loses its X server
# first and starts again (kwin_x11 restarts itself after a crash), would
# otherwise connect to the next X server given the same display number,
# and take over the windows of the test run there.
managers=()
running() { ps -o stat= -s "$1" | grep -qv '^Z'; }
cleanup() {
    for pid in "${managers[@]}"; do kill -- "-$pid" 2>/dev/null; done
    for pid in "${managers[@]}"; do
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        kill -KILL -- "-$pid" 2>/dev/null
    done
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it chose once it accepts connections.
# Without -noreset it resets each time its last client leaves, and a
# client connecting meanwhile fails to open the display: the test's short
# xprop and xdotool calls made while the window manager starts left xfwm4
# without a display.
Xvfb -displayfd 3 -screen 0 "${CORVANE_TEST_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
children+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export CORVANE_TEST_WINDOW_MANAGER=$manager
export CORVANE_TEST_COMPOSITOR=$compositor
export CORVANE_TEST_OWN_X_SERVER=$DISPLAY
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

# xfwm4 runs without GTK's accessibility bridge: the bridge would start
# the accessibility bus in xfwm4's session, which the stall tests stop with
# the window manager, while Qt programs find that bus on the root window.
# COMPOSITOR "own": the window manager composites the desktop itself
# (KWin, xfwm4); else it is told not to.
own=off
[ "$compositor" = own ] && own=on
kwin_compose=N
[ "$own" = on ] && kwin_compose=X
case "$manager" in
    none) ;;
    kwin_x11) KWIN_COMPOSE=$kwin_compose setsid kwin_x11 --replace >"$work/wm.log" 2>&1 & managers+=($!) ;;
    mutter) setsid mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 & managers+=($!) ;;
    xfwm4) NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 --compositor=$own --replace >"$work/wm.log" 2>&1 & managers+=($!) ;;
    *) setsid "$manager" >"$work/wm.log" 2>&1 & managers+=($!) ;;
esac
[ "$manager" = none ] || export CORVANE_TEST_WINDOW_MANAGER_PID=$!
case "$compositor" in
    none | own) ;;
    picom) setsid picom --backend xrender --shadow >"$work/compositor.log" 2>&1 & managers+=($!) ;;
    xcompmgr-?) setsid xcompmgr "-${compositor#xcompmgr-}" >"$work/compositor.log" 2>&1 & managers+=($!) ;;
    *) setsid "$compositor" >"$work/compositor.log" 2>&1 & managers+=($!) ;;
esac

"$@"
status=$?
if [ $status -ne 0 ] && [ "$manager" != none ]; then
    echo "--- $manager's output:"; tail -20 "$work/wm.log"
fi
exit $status
