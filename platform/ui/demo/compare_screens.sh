#!/bin/sh
# Runs a program under a script headless and in the real window (scale 1, under a virtual
# X server), each in a fresh folder of its own, and requires the same screenshots, byte for
# byte, and the same output.
#   compare_screens.sh PROGRAM SCRIPT XVFB_RUN [MINIMUM_SCREENSHOTS [OPTION...]]
# The options go to both runs.
set -eu
program=$1
script=$2
xvfb=$3
minimum=${4:-3}
[ $# -ge 4 ] && shift 4 || shift $#
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/headless" "$work/window"
(cd "$work/headless" && "$program" --headless --script "$script" "$@") > "$work/headless.out"
(cd "$work/window" && "$xvfb" -a "$program" --scale 1 --script "$script" "$@") > "$work/window.out"
cmp "$work/headless.out" "$work/window.out"
count=0
for shot in "$work"/headless/*.png; do
  name=$(basename "$shot")
  cmp "$shot" "$work/window/$name"
  count=$((count + 1))
done
[ "$count" -ge "$minimum" ] || { echo "expected at least $minimum screenshots, got $count" >&2; exit 1; }
echo "$count screenshots identical"
