#!/bin/sh
# Ends the program in its real window (on a virtual X server) with SIGTERM and with SIGINT
# (Ctrl+C) while it runs: each time it must end at once, in order, with the settings written.
# A second start on the same device meanwhile must end at once with status 0.
#   terminate_in_order.sh NOCTARIS XVFB_RUN
set -eu
program=$1
xvfb=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'ok\nanswer ok\nwait 30000\n' > "$work/long.script"

for signal in TERM INT; do
  device="$work/device-$signal"
  "$xvfb" -a "$program" --scale 1 --device-root "$device" --clock "2026-01-15 21:00:00" \
    --set latitude=12.5 --script "$work/long.script" &
  runner=$!
  # Until the program has announced itself, then a moment for its first frame.
  tries=0
  until [ -s "$device/.noctaris.instance.lock" ] || [ "$tries" -ge 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 2
  [ ! -f "$device/registry.txt" ] || { echo "settings written before the end" >&2; exit 1; }
  started=$(date +%s)
  "$program" --headless --device-root "$device" > "$work/second.out" 2>&1 || { echo "second start failed" >&2; exit 1; }
  [ $(( $(date +%s) - started )) -le 5 ] || { echo "the second start did not end at once" >&2; exit 1; }
  program_pid=$(cat "$device/.noctaris.instance.lock")
  kill -s "$signal" "$program_pid"
  wait "$runner"
  [ $(( $(date +%s) - started )) -le 15 ] || { echo "SIG$signal did not end the program at once" >&2; exit 1; }
  grep -q 'Settings' "$device/registry.txt" || { echo "SIG$signal: settings not written" >&2; exit 1; }
  echo "SIG$signal: ended in order"
done
