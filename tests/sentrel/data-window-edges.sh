#!/usr/bin/env bash
# Clicks, through the X server, on the edges of the main meter's data window
# where it lies over the gadget, in Sentrel itself. Run on a screen of about
# 1024 x 768 device-independent pixels at the device pixel ratio asked for:
#   QT_SCALE_FACTOR=1.6 CORVANE_TEST_SCREEN=1640x1232x24 \
#       run-on-x11.sh none none data-window-edges.sh SENTREL DEMO_PROJECT
# For each side of the window that lies over the gadget (its left column and
# its top row), Sentrel is started afresh on the demo project, the Energy
# page and the main meter's data window are opened by clicks on the gadget,
# and the screen is taken before and after the window opens: the pixels
# that changed are the window's. A click on the window's outermost painted
# pixel of that side must leave the gadget as it was (no turn of its ring,
# no other page, the window still open); a click on the gadget's pixel right
# beside it must reach the gadget. Prints a line per click and exits with 1
# when one went to the wrong owner.
set -u

sentrel=$1
project=$2
ratio=${QT_SCALE_FACTOR:-1}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=0

# Positions on the gadget as it starts, centred on a fresh configuration, in
# device-independent pixels.
at() { python3 -c "print(round($1 * $ratio), round($2 * $ratio))"; }
click() { xdotool mousemove $1 $2 click 1; }
# The screen, with the pointer parked away from everything, as raw RGB.
snap() {
    xdotool mousemove 5 5
    sleep 1
    import -window root -depth 8 "rgb:$work/$1.rgb"
}

start() {
    rm -rf "$work/home"
    mkdir -p "$work/home/config" "$work/home/data" "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    env CORVANE_CONFIG_DIR="$work/home/config" CORVANE_DATA_DIR="$work/home/data" \
        XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" \
        XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/data" \
        "$sentrel" /noserver "$project" >"$work/sentrel.log" 2>&1 &
    pid=$!
    sleep 6
    # The next-page arrow five times, then the Energy page's icon, then the
    # main meter's.
    for _ in 1 2 3 4 5; do click $(at 599 333); sleep 1; done
    click $(at 511 483)
    sleep 2
    snap before
    click $(at 417 414)
    sleep 2
    snap after
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Prints the window's edge pixel and the gadget's next one out for a side
# ("left" or "top"), or what went wrong; with "judge", tells whose a click
# on the pixel was from the pictures taken before and after it.
pixels() {
    python3 - "$work" "$@" <<'EOF'
import sys

work, command = sys.argv[1], sys.argv[2]
size = tuple(int(v) for v in open(f"{work}/size").read().split("x")[:2])
width, height = size

def load(name):
    return open(f"{work}/{name}.rgb", "rb").read()

def at(picture, x, y):
    i = (y * width + x) * 3
    return picture[i:i + 3]

before, after = load("before"), load("after")

def changes(p, q):
    """Per row, None where nothing changed, else a flag per pixel."""
    rows = []
    for y in range(height):
        a, b = p[y * width * 3:(y + 1) * width * 3], q[y * width * 3:(y + 1) * width * 3]
        rows.append(None if a == b else [a[i:i + 3] != b[i:i + 3] for i in range(0, width * 3, 3)])
    return rows

opened = changes(before, after)
changed = lambda x, y: opened[y] is not None and opened[y][x]
# The window: the rows and columns of the right half with many changed
# pixels (the main meter's icon is highlighted in the left half; live
# values and the corner buttons' fade change few in a row or column).
least = 100
rows = [y for y in range(height) if opened[y] and sum(opened[y][width // 2:]) >= least]
columns = [x for x in range(width // 2, width) if sum(1 for y in rows if opened[y][x]) >= least]
left, right, top, bottom = columns[0], columns[-1], rows[0], rows[-1]
dark = lambda picture, x, y: max(at(picture, x, y)) < 16

if command == "edge":
    side = sys.argv[3]
    # The middle of the stretch of that side that lies over the gadget.
    if side == "left":
        over = [y for y in range(top, bottom + 1)
                if changed(left, y) and not changed(left - 1, y) and not dark(before, left - 1, y)]
        y = over[len(over) // 2]
        print(left, y, left - 1, y)
    else:
        over = [x for x in range(left, right + 1)
                if changed(x, top) and not changed(x, top - 1) and not dark(before, x, top - 1)]
        x = over[len(over) // 2]
        print(x, top, x, top - 1)
    sys.exit()

# judge: the gadget as it was, and the window still there, or not.
clicked = load("clicked")
now = changes(after, clicked)
gadget_changes = sum(sum(row[:left]) for row in now if row)
window_same = (right - left + 1) * (bottom - top + 1) - sum(
    sum(now[y][left:right + 1]) for y in range(top, bottom + 1) if now[y])
window_area = (right - left + 1) * (bottom - top + 1)
# Live values and the corner buttons' fade change a few thousand pixels; a
# turned ring, another page or another window far more.
untouched = gadget_changes < 0.01 * width * height and window_same > 0.9 * window_area
print("untouched" if untouched else "acted", gadget_changes, window_same, window_area)
EOF
}

echo "${CORVANE_TEST_SCREEN:-1280x800x24}" >"$work/size"
failures=0
for side in left top; do
    for target in window gadget; do
        start
        read -r ex ey ox oy < <(pixels edge "$side")
        if [ "$target" = window ]; then x=$ex y=$ey; else x=$ox y=$oy; fi
        click "$x" "$y"
        snap clicked
        read -r verdict details < <(pixels judge)
        expected=untouched
        [ "$target" = gadget ] && expected=acted
        result=ok
        [ "$verdict" = "$expected" ] || { result=WRONG; failures=$((failures + 1)); }
        echo "ratio $ratio, $side side, the $target's pixel ($x, $y): $verdict ($details) $result"
        stop
    done
done
[ "$failures" -eq 0 ] && echo "ratio $ratio: every click went to the pixel's owner" && exit 0
exit 1
