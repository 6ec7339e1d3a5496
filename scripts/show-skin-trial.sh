#!/usr/bin/env bash
# Shows skins tried before they are drawn (run by hand):
#   show-skin-trial.sh [BUILD_DIR]     (default: build)
# Writes a skin no check refuses whose drawing takes seconds (large
# overlapping translucent paths), one whose main style sheet takes
# gigabytes once applied (30 MB of legal rules), the installed second skin
# and a large valid one (a 3840 x 2160 progressive JPEG background). Starts
# Sentrel offscreen on each (tools/sentrelbench/skin-start.sh): the log's
# lines about the skin, the time to the first frame and the largest
# resident memory; the valid ones twice, the second start with the verdict
# kept (no "Trying the skin" line). Then opens the settings dialog on a
# folder of 40 large valid skins, each new, then again with their verdicts
# kept (tests/gadgets/bench/SkinTrialBench.cpp).
set -u
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bin/skin_trial_bench
sentrel=$build/bin/sentrel
for program in "$bench" "$sentrel" "$build/libexec/corvane/corvane-skin-trial"; do
    [ -x "$program" ] || { echo "$program is not built"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

"$bench" write-slow "$work/Slow.zip" || exit 1
"$bench" write-hungry "$work/Hungry.zip" || exit 1
"$bench" write-large "$work/Large.zip" || exit 1
cp "$build/share/corvane/skins/CorvaneTheme.zip" "$work/Default.zip"

# skin-start.sh starts each run with fresh folders: the verdicts are kept
# between two starts here by a cache folder of our own.
start() {
    echo "== $1"
    SKIN_START_CACHE="$work/cache" tools/sentrelbench/skin-start.sh "$sentrel" "$work/$1" |
        sed 's/^/   /'
}
for skin in Slow.zip Hungry.zip; do
    start "$skin"
done
for skin in Default.zip Large.zip; do
    start "$skin"
    start "$skin"
done

mkdir -p "$work/skins"
for n in $(seq -w 1 40); do
    cp "$work/Large.zip" "$work/skins/Large$n.zip"
    # Each its own file: a comment in the archive makes every digest differ.
    printf 'skin %s' "$n" | zip -q -z "$work/skins/Large$n.zip"
done
for opening in first second; do
    echo "== settings dialog, 40 large valid skins, $opening opening"
    XDG_CACHE_HOME="$work/dialog-cache" /usr/bin/time -f "   max_rss_mb=%M" "$bench" open-dialog "$work/skins" 2>&1 |
        sed 's/^/   /' | awk '/max_rss_mb=/ {split($0, a, "="); printf "   max_rss_mb=%d\n", a[2] / 1024; next} {print}'
done
