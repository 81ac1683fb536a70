#!/bin/sh
# Runs the demonstration script headless and in the real window (scale 1, under a
# virtual X server) and requires the same screenshots, byte for byte.
#   compare_screens.sh UI_DEMO SCRIPT XVFB_RUN
set -eu
demo=$1
script=$2
xvfb=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/headless" "$work/window"
(cd "$work/headless" && "$demo" --headless --script "$script") > "$work/headless.out"
(cd "$work/window" && "$xvfb" -a "$demo" --scale 1 --script "$script") > "$work/window.out"
cmp "$work/headless.out" "$work/window.out"
count=0
for shot in "$work"/headless/*.png; do
  name=$(basename "$shot")
  cmp "$shot" "$work/window/$name"
  count=$((count + 1))
done
[ "$count" -ge 3 ] || { echo "expected at least 3 screenshots, got $count" >&2; exit 1; }
echo "$count screenshots identical"
