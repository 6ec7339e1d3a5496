#!/usr/bin/env bash
# Shows Sentrel started on skins that are small in the zip and cost much to
# decode or draw, each refused at the start with its reason, and on the
# installed Default skin, used:
#   - a full-screen background, a progressive JPEG picture of 2896 x 2896
#     whose last scan is repeated to 5000 scans, behind a marker segment of
#     length 0 (the decoder reads on past it);
#   - the gadget's background drawing through uses nested eight deep, ten
#     to a level;
#   - the gadget's background drawing a 16 x 16 picture through 100,000
#     uses;
#   - a mainUI.qss of 33 MB.
# For each: the quick check's time and verdict (skin_check_bench check),
# then what Sentrel's start made of it, its time to the first frame and its
# largest resident memory until then (tools/sentrelbench/skin-start.sh).
#   show-costly-skins.sh [BUILD_DIR]     (default: build)
set -u
cd "$(dirname "$0")/.."
build="${1:-build}"
for program in sentrel skin_check_bench; do
    [ -x "$build/bin/$program" ] || { echo "$build/bin/$program is not built"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

show() {
    local skin=$1
    echo "== $(basename "$skin") ($(stat -c %s "$skin") bytes)"
    QT_QPA_PLATFORM=offscreen "$build/bin/skin_check_bench" check "$skin" | cut -c1-260
    tools/sentrelbench/skin-start.sh "$build/bin/sentrel" "$skin"
}

for mode in short-segment nested-uses picture-uses large-stylesheet; do
    QT_QPA_PLATFORM=offscreen "$build/bin/skin_check_bench" "write-$mode" "$work/$mode.zip" ||
        { echo "cannot write $mode.zip"; exit 1; }
    show "$work/$mode.zip"
done
show "$build/share/corvane/skins/CorvaneTheme.zip"
