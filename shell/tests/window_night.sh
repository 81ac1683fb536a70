#!/bin/sh
# Night use in the real window (on a virtual X server, 24-bit colour), driven from outside the
# program with X key and mouse events, every screen checked from screenshots of the window:
#   - red mode reaches every screen: the welcome dialogs, Open, the world map of Set Location
#     (land and sea kept apart), the command bar's Goto picture, and the helper programs (the
#     help viewer opened with F1, the world clock), which read the device's colours;
#   - the Open dialog's list shows its entries against a background of its own;
#   - F1 opens the help viewer at the scale of the main window.
#   window_night.sh NOCTARIS WORLDCLOCK SHOTS_DIR   (run under xvfb-run)
set -eu
program=$1
worldclock=$2
shots=$3
work=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
# A failed check is told and counted; the run goes on, so that one run shows every fault.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
stop() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$shots"
device="$work/device"
mkdir -p "$device/My Documents"
"$program" --headless --device-root "$device" --save-document "$device/My Documents/home.nxs" > /dev/null

# The id of the visible window named exactly $1, waiting up to thirty seconds (a loaded machine
# may take long over a first start).
window_named() {
  tries=0
  while [ "$tries" -lt 150 ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
    tries=$((tries + 1))
  done
  return 1
}
# A key (or keys) to the window, then time for the program to answer.
press() {
  xdotool windowfocus "$main"
  xdotool key "$@"
  sleep 1.5
}
shot() { import -window "$1" "$shots/$2.png"; }
# The largest green and blue value of a screenshot (or a part: WxH+X+Y at device pixels).
green_blue() {
  convert "$shots/$1.png" -channel G,B -separate -format "%[max] " info: | awk '{print $1 + $2}'
}
only_red() { [ "$(green_blue "$1")" = 0 ] || fail "$1 shows more than shades of red"; }
# A statistic (fx expression, 0 to 1) of the brightest channel of a part of a screenshot, the
# part given in device pixels: LEFT TOP WIDTH HEIGHT.
brightness() {
  convert "$shots/$1.png" -crop "$(crop "$3" "$4" "$5" "$6")" -fx "max(r,max(g,b))" -format "%[fx:$2]" info:
}
pixel() { convert "$shots/$1.png" -format "%[pixel:p{$(($2 * scale + scale / 2)),$(($3 * scale + scale / 2))}]" info:; }
spread() { brightness "$1" "maxima-minima" "$2" "$3" "$4" "$5"; }
deviation() { brightness "$1" "standard_deviation" "$2" "$3" "$4" "$5"; }
crop() { echo "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))"; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

run_mode() {
  mode=$1
  name=$2
  rm -f "$device/.noctaris.instance.lock"
  "$program" --device-root "$device" --clock "2026-01-15 21:00:00" --set colourMode="$mode" \
    --set latitude=51.5 > "$work/noctaris.out" 2>&1 &
  pids="$pids $!"
  noctaris_pid=$!
  main=$(window_named NoctarisPro) || stop "no main window"
  sleep 2
  width=$(xdotool getwindowgeometry "$main" | awk '/Geometry/ { split($2, g, "x"); print g[1] }')
  scale=$((width / 240))
  shot "$main" "$name-about"
  press Return          # the About box
  press Return          # the welcome message
  press Escape          # Set Time and Date
  shot "$main" "$name-location"
  press Escape          # Set Location
  shot "$main" "$name-sky"
  press ctrl+o
  shot "$main" "$name-open"
  at_least "$(spread "$name-open" 8 78 140 12)" 0.25 || fail "$name: the Open list's entry is not visible"
  press Escape
  press F1
  if help=$(window_named Help); then
    sleep 2
    shot "$help" "$name-help"
    help_width=$(xdotool getwindowgeometry "$help" | awk '/Geometry/ { split($2, g, "x"); print g[1] }')
    [ "$help_width" = "$width" ] || fail "$name: help viewer $help_width pixels wide, the main window $width"
    kill "$(xdotool getwindowpid "$help")"
  else
    fail "$name: F1 opened no help viewer"
    convert -size 1x1 xc:black "$shots/$name-help.png"
  fi
  "$worldclock" --device-root "$device" > /dev/null 2>&1 &
  clock_pid=$!
  pids="$pids $clock_pid"
  clock=$(window_named "World Clock") || stop "$name: no world clock window"
  sleep 2
  shot "$clock" "$name-worldclock"
  kill "$clock_pid"
  if [ "$mode" = 2 ]; then
    for screen in about location sky open help worldclock; do only_red "$name-$screen"; done
    at_least "$(deviation "$name-location" 40 140 160 80)" 0.1 || fail "the world map is one dark red"
    # The Goto picture (device pixels 148 to 164 across, 300 to 316 down): its rings on the
    # bar's own colour, not on a square of another red.
    [ "$(pixel "$name-sky" 149 301)" = "$(pixel "$name-sky" 144 301)" ] || fail "the Goto picture lies on a square"
    at_least "$(spread "$name-sky" 150 302 12 12)" 0.2 || fail "the Goto picture is blank"
  fi
  kill "$noctaris_pid"
  wait "$noctaris_pid" 2>/dev/null || true
}

run_mode 0 colour
run_mode 2 red
[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "night screens checked"
