#!/usr/bin/env bash
# Shows each program (Sentrel, the Configurator, the Updater) started on a
# display that cannot serve it: DISPLAY not set, naming no server, a closed
# TCP port, a listener that accepts and stays silent (TCP and UNIX socket),
# one that answers with 8 KB of junk, a stopped X server (SIGSTOP), a
# screen the server lacks and a server that refuses the program's cookie;
# then displays that cannot serve reached through other platforms: Wayland
# tried first (QT_QPA_PLATFORM lists, a Wayland session) with a stale
# WAYLAND_DISPLAY or one naming nothing. Each must print one line and end
# with exit code 1 within 10 s, without a core dump.
#   show-display-check.sh [BUILD_DIR]     (default: build)
# Listeners and servers use free display numbers from 190 on
# (CORVANE_SHOW_DISPLAY moves them). Needs Xvfb, xauth and python3.
set -u
cd "$(dirname "$0")/.."
bin="${1:-build}/bin"
programs=(sentrel corvane-configurator corvane-updater)
for program in "${programs[@]}"; do
    [ -x "$bin/$program" ] || { echo "$bin/$program is not built"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 1; }
command -v xauth >/dev/null || { echo "xauth is not installed (Debian package xauth)"; exit 1; }

work=$(mktemp -d)
children=()
sockets=()
stopped=""
cleanup() {
    [ -n "$stopped" ] && kill -CONT "$stopped" 2>/dev/null
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -f "${sockets[@]}"
    rm -rf "$work"
}
trap cleanup EXIT

# A display number that nothing serves: no socket file, no lock, no
# abstract socket, no TCP listener.
free_number() {
    python3 - "$1" <<'PY'
import os, socket, sys
n = int(sys.argv[1])
while True:
    used = os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock")
    if not used:
        probe = socket.socket(socket.AF_UNIX)
        try:
            probe.connect(f"\0/tmp/.X11-unix/X{n}")
            used = True
        except OSError:
            pass
        probe.close()
    if not used:
        probe = socket.socket()
        try:
            probe.bind(("127.0.0.1", 6000 + n))
        except OSError:
            used = True
        probe.close()
    if not used:
        print(n)
        break
    n += 1
PY
}

# listen tcp|unix silent|junk NUMBER: accepts every connection and keeps it
# open, saying nothing or sending 8 KB that are not the X protocol.
listen() {
    rm -f "$work/listening"
    python3 - "$@" "$work/listening" <<'PY' &
import os, socket, sys
kind, answer, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
if kind == "tcp":
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 6000 + n))
else:
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    server = socket.socket(socket.AF_UNIX)
    server.bind(f"/tmp/.X11-unix/X{n}")
server.listen(16)
open(sys.argv[4], "w").close()
junk = (b"HTTP/1.1 400 Bad Request\r\n\r\n" * 400)[:8192]
kept = []
while True:
    client, _ = server.accept()
    if answer == "junk":
        client.sendall(junk)
    kept.append(client)
PY
    children+=($!)
    [ "$1" = unix ] && sockets+=("/tmp/.X11-unix/X$3")
    for _ in $(seq 100); do [ -e "$work/listening" ] && break; sleep 0.1; done
}

first=${CORVANE_SHOW_DISPLAY:-190}
n=$(free_number "$first")
Xvfb ":$n" -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/xvfb" 2>"$work/xvfb.log" &
children+=($!)
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/xvfb" ] && break; sleep 0.1; done
[ -s "$work/xvfb" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
server=":$n"

# A server that lets in only the clients with its cookie, and a cookie for
# its display that is not that one.
n=$(free_number "$first")
xauth -q -f "$work/server-cookie" add ":$n" . 0123456789abcdef0123456789abcdef 2>/dev/null
xauth -q -f "$work/wrong-cookie" add ":$n" . fedcba9876543210fedcba9876543210 2>/dev/null
Xvfb ":$n" -displayfd 3 -auth "$work/server-cookie" -screen 0 640x480x24 -nolisten tcp -noreset \
    3>"$work/xvfb-auth" 2>"$work/xvfb-auth.log" &
children+=($!)
for _ in $(seq 100); do [ -s "$work/xvfb-auth" ] && break; sleep 0.1; done
[ -s "$work/xvfb-auth" ] || { echo "Xvfb with -auth did not start:"; cat "$work/xvfb-auth.log"; exit 1; }
guarded=":$n"

# The programs' user folders: a home of their own.
for folder in config data state cache runtime; do mkdir -p "$work/home/$folder"; done
chmod 700 "$work/home/runtime"
export XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
       XDG_STATE_HOME="$work/home/state" XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/home/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE DESKTOP_STARTUP_ID CORVANE_DISPLAY_TIMEOUT_MS
ulimit -c unlimited 2>/dev/null

failures=0
# show CASE DISPLAY|- [NAME=VALUE...]: starts the three programs at once on
# the display ("-": DISPLAY not set), with the variables given, and reports
# each.
show() {
    local name=$1 display=$2 program pids=()
    shift 2
    echo "== $name (DISPLAY=${display/#-/<not set>}${*:+ $*})"
    for program in "${programs[@]}"; do
        (
            [ "$display" = - ] && unset DISPLAY || export DISPLAY="$display"
            [ $# -gt 0 ] && export "$@"
            start=$(date +%s%N)
            timeout -s KILL 10 "$bin/$program" >"$work/$program.out" 2>"$work/$program.err"
            echo $? >"$work/$program.code"
            tenths=$((($(date +%s%N) - start) / 100000000))
            echo "$((tenths / 10)).$((tenths % 10))" >"$work/$program.time"
        ) &
        pids+=($!)
    done
    wait "${pids[@]}"
    for program in "${programs[@]}"; do
        local code lines verdict=ok
        code=$(cat "$work/$program.code")
        lines=$(grep -c . "$work/$program.err")
        [ "$code" -eq 1 ] && [ "$lines" -eq 1 ] || { verdict=FAILED; failures=$((failures + 1)); }
        printf '  %-21s exit %3s in %4s s, %d line(s) [%s]: %s\n' "$program" "$code" \
            "$(cat "$work/$program.time")" "$lines" "$verdict" "$(head -c 300 "$work/$program.err" | tr '\n' ' ')"
    done
}

show "DISPLAY not set" -
n=$(free_number "$first"); show "names no server" ":$n"
n=$(free_number "$first"); show "closed TCP port" "127.0.0.1:$n"
n=$(free_number "$first"); listen tcp silent "$n"; show "silent TCP listener" "127.0.0.1:$n"
n=$(free_number "$first"); listen unix silent "$n"; show "silent UNIX socket listener" ":$n"
n=$(free_number "$first"); listen tcp junk "$n"; show "TCP listener answering 8 KB of junk" "127.0.0.1:$n"
n=$(free_number "$first"); listen unix junk "$n"; show "UNIX socket listener answering 8 KB of junk" ":$n"
show "screen the server lacks" "$server.3"
show "X server refusing the cookie" "$guarded" XAUTHORITY="$work/wrong-cookie"
kill -STOP "$xvfb_pid"; stopped=$xvfb_pid
show "X server stopped with SIGSTOP" "$server"

# Wayland tried before X11, in vain: a stale WAYLAND_DISPLAY (no socket in
# the runtime folder) or one naming nothing.
n=$(free_number "$first")
show "Wayland, then X11 asked; stale WAYLAND_DISPLAY; names no server" ":$n" \
    QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wayland-9
show "Wayland, then X11 asked; stale WAYLAND_DISPLAY; X server stopped" "$server" \
    QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wayland-9
show "X11, then Wayland asked; X server stopped" "$server" QT_QPA_PLATFORM="xcb;wayland" WAYLAND_DISPLAY=wayland-9
show "Wayland session; stale WAYLAND_DISPLAY; names no server" ":$n" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9
show "Wayland session; stale WAYLAND_DISPLAY; X server stopped" "$server" XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY=wayland-9
show "Wayland session; WAYLAND_DISPLAY naming nothing; X server refusing the cookie" "$guarded" \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=/nonexistent/wayland-0 XAUTHORITY="$work/wrong-cookie"
show "Wayland session on GNOME; no WAYLAND_DISPLAY; names no server" ":$n" XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP=GNOME
kill -CONT "$xvfb_pid"; stopped=""

cores=$(find . "$work" -maxdepth 2 -name 'core*' -newer "$work/xvfb" -type f 2>/dev/null | wc -l)
echo "core dumps: $cores"
if [ "$failures" -eq 0 ] && [ "$cores" -eq 0 ]; then
    echo "Every program said why in one line and ended with exit code 1."
else
    echo "$failures start(s) did not end as they should."
    exit 1
fi
