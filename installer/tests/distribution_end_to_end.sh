#!/bin/sh
# The NoctarisPro distribution installed by tarvik through each channel onto a fresh device with
# the real device services, noctaris run from the device, and the uninstaller taking back the
# desktop's registry: afterwards it may differ from before only by empty keys that were made on
# the way to logged ones (the log records the keys asked for, not their parents).
#   distribution_end_to_end.sh TARVIK DISTRIBUTION_FOLDER
set -eu
tarvik=$1
dist=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NOCTARIS_HEADLESS=1
for generation in 1 2; do
  root="$work/g$generation"
  mkdir -p "$root/device"
  "$tarvik" --provision --generation "$generation" --partner P1 --desktop-root "$root/desktop" > /dev/null
  cp "$root/desktop/registry.txt" "$root/registry.before"
  {
    echo "click 1"          # Install
    echo "ok"               # the licence: Agree
    if [ "$generation" = 2 ]; then echo "ok"; fi  # the destination of the cabinets
    echo "ok"               # the file filters: Yes
    if [ "$generation" = 1 ]; then echo "ok"; fi  # the destination of the filters
    if [ "$generation" = 1 ]; then echo "expect-text Successfully Installed"; else echo "expect-text Application Manager will now"; fi
    echo "answer ok"
  } > "$root/run.script"
  "$dist/tarvik" --headless --script "$root/run.script" --desktop-root "$root/desktop" --device-root "$root/device" \
    > "$root/tarvik.out" 2>&1 || { cat "$root/tarvik.out" >&2; exit 1; }
  program="$root/device/Program Files/NoctarisPro/noctaris.exe"
  # The Application Manager runs on by itself: wait for the program to arrive.
  tries=0
  while [ ! -x "$program" ] && [ "$tries" -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  sleep 0.5
  "$program" --device-root "$root/device" --headless --render "$root/sky.png" --clock "2026-12-24 22:00:00"
  [ -s "$root/sky.png" ]
  log=$(find "$root/desktop" -name unTarvik.log)
  "$(dirname "$log")/unTarvik.exe" --yes --desktop-root "$root/desktop" > "$root/untarvik.out"
  if diff "$root/registry.before" "$root/desktop/registry.txt" | grep '^[<>]' | grep -v '^> key ' >&2; then
    echo "generation $generation: the registry was not restored" >&2
    exit 1
  fi
  echo "generation $generation: installed, ran, uninstalled"
done
