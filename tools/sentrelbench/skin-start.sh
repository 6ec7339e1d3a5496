#!/usr/bin/env bash
# Starts sentrel on a skin, as a user who chose it in the settings, and
# tells what the start made of it (run by hand):
#   skin-start.sh SENTREL SKIN_ZIP
# Offscreen, with fresh XDG folders, "sentrel /noserver /logverbose" on the
# demo project; ends it once its first frame is painted (or after 120 s).
# Prints the log's lines about the skin, the time from the start to the
# first frame and the largest resident memory until then (GNU time).
# SKIN_START_CACHE names a cache folder kept from one start to the next (the
# skins' trial verdicts); by default each start has a fresh one.
set -u

sentrel=$1
skin=$(realpath "$2")
demo=$(dirname "$0")/../../platform/devices/demo/demo.vtprj
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

for folder in config data state cache runtime; do
    mkdir -p "$home/$folder"
done
chmod 700 "$home/runtime"
mkdir -p "$home/config/corvane"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<userSettings format="1"><gui skin="%s"/></userSettings>\n' \
    "$skin" >"$home/config/corvane/UserConfiguration.xml"
log=$home/state/corvane/TalveraVantrel.log

start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u CORVANE_CONFIG_DIR -u CORVANE_DATA_DIR QT_QPA_PLATFORM=offscreen \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    XDG_CACHE_HOME="${SKIN_START_CACHE:-$home/cache}" XDG_RUNTIME_DIR="$home/runtime" CORVANE_UPDATER=/nonexistent/updater \
    /usr/bin/time -v -o "$home/time" "$sentrel" /noserver /logverbose "$demo" >/dev/null 2>&1 &
runner=$!
painted=
for _ in $(seq 12000); do
    if grep -q "first frame painted" "$log" 2>/dev/null; then
        painted=$(date +%s%N)
        break
    fi
    sleep 0.01
done
# Sentrel's own peak, apart from the trial program's it ran (which GNU
# time counts with it).
own=$(awk '/^VmHWM:/ {printf "%d", $2 / 1024}' "/proc/$(pgrep -P "$runner" | head -1)/status" 2>/dev/null)
pkill -TERM -P "$runner"
wait "$runner"

grep -E "Theme changed successfully|Reverting to default theme|Required file|The skin |Refused|Trying the skin|Trial of the skin" "$log" |
    cut -c1-220
if [ -n "$painted" ]; then
    echo "first_frame_ms=$(((painted - start) / 1000000))"
else
    echo "first_frame_ms=none (not painted within 120 s)"
fi
sed -n 's/.*Maximum resident set size (kbytes): /max_rss_mb=/p' "$home/time" | awk -F= '{printf "%s=%d\n", $1, $2 / 1024}'
echo "sentrel_own_max_rss_mb=${own:-unknown}"
