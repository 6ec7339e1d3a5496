#!/usr/bin/env bash
# Starts Sentrel on the demo project with two favourites stored over its
# gadget, COUNT times in a row, on the X server and under the window manager
# that run-on-x11.sh set up:
#   run-on-x11.sh WINDOW_MANAGER none starts-with-favourites.sh SENTREL DEMO_PROJECT [COUNT]
# After each start, once the windows have settled, both favourites must be
# stacked above the gadget and the gadget must hold the keyboard. Prints a
# line per start and a summary; exits with 1 when a start ended otherwise.
set -u

sentrel=$1
project=$2
count=${3:-40}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
export CORVANE_CONFIG_DIR="$home/config" CORVANE_DATA_DIR="$home/data" XDG_RUNTIME_DIR="$home/runtime"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/data" XDG_CACHE_HOME="$home/data"
unset DESKTOP_STARTUP_ID

# The gadget at (500, 250), the two favourites over its top.
seed() {
    cat >"$home/config/UserConfiguration.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<userSettings format="1" configId="{6f1c2a4e-3b7d-4e52-9a0c-5d8e7f601234}">
  <gui language="en_US" x="500" y="250" onTop="0" tempConfig="$project"/>
  <devices>
    <favorite device="13" sub="0" page="1000" x="520" y="200" scale="50" onTop="0" opacity="1"/>
    <favorite device="14" sub="0" page="1000" x="640" y="200" scale="50" onTop="0" opacity="1"/>
  </devices>
</userSettings>
EOF
}

# Prints "ok", or what is wrong, for the windows of process $1.
check() {
    python3 - "$1" <<'EOF'
import re, subprocess, sys

pid = sys.argv[1]

def xprop(*args):
    return subprocess.run(["xprop", *args], capture_output=True, text=True).stdout

def windows(text):
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", text)]

managed = "_NET_CLIENT_LIST_STACKING" in xprop("-root", "_NET_SUPPORTED")
if managed:
    stack = windows(xprop("-root", "_NET_CLIENT_LIST_STACKING").split("#", 1)[-1])
else:
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    stack = list(reversed([int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M)]))
gadget, favourites = None, []
for window in stack:
    properties = xprop("-id", hex(window), "_NET_WM_PID", "WM_NAME", "_NET_WM_STATE", "WM_STATE")
    if f"_NET_WM_PID(CARDINAL) = {pid}" not in properties:
        continue
    if not managed and "Normal" not in properties and "window state" not in properties:
        viewable = "IsViewable" in subprocess.run(["xwininfo", "-id", hex(window)], capture_output=True,
                                                 text=True).stdout
        if not viewable:
            continue
    if '"Good morning"' in properties or '"Good night"' in properties:
        favourites.append((window, "DEMANDS_ATTENTION" in properties))
    elif '"TalveraVantrel"' in properties or "Vantrel" in properties:
        gadget = window
if gadget is None or len(favourites) != 2:
    print(f"windows: gadget {gadget}, {len(favourites)} favourites")
    sys.exit()
place = stack.index
below = [hex(w) for w, _ in favourites if place(w) < place(gadget)]
attention = [hex(w) for w, asks in favourites if asks]
focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
problems = []
if below:
    problems.append("favourites under the gadget: " + " ".join(below))
if attention:
    problems.append("favourites asking for attention: " + " ".join(attention))
if focus != str(gadget):
    problems.append(f"keyboard on {focus}, not on the gadget {gadget}")
print("; ".join(problems) or "ok")
EOF
}

# A session's window manager runs before the program starts: the one that
# run-on-x11.sh has just started is waited for (it names itself), then
# given the time to take windows in.
if [ "${CORVANE_TEST_WINDOW_MANAGER:-none}" != none ]; then
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    sleep 2
fi

failed=0
for start in $(seq "$count"); do
    seed
    "$sentrel" /noserver "$project" >"$home/sentrel.log" 2>&1 &
    program=$!
    # Settled: the same answer five times in a row, a tenth of a second apart.
    result="" same=0
    for _ in $(seq 200); do
        sleep 0.1
        now=$(check "$program")
        if [ "$now" = "$result" ]; then same=$((same + 1)); else result=$now same=1; fi
        [ "$result" = ok ] && [ $same -ge 5 ] && break
    done
    echo "start $start: $result"
    [ "$result" = ok ] || failed=$((failed + 1))
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
done
echo "$((count - failed)) of $count starts ended with both favourites above the gadget and the keyboard on the gadget"
[ $failed -eq 0 ]
