#!/bin/sh
# The NoctarisPro distribution installed by tarvik through each channel onto a fresh device with
# the real device services, noctaris run from the device, and the uninstaller taking back what
# the installation did to the desktop: its registry afterwards is the registry before, byte for
# byte, and so are its files, but for the Application Manager's copies of the cabinets in
# channel 2, which stay on the desktop as the Application Manager's own.
#
# tarvik runs headless with a display at hand (under XVFB_RUN when given): the Application
# Manager it starts must work headless as well, or it would wait for ever in a window.
#   distribution_end_to_end.sh TARVIK DISTRIBUTION_FOLDER [XVFB_RUN]
set -eu
tarvik=$1
dist=$2
xvfb=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NOCTARIS_HEADLESS
# Every file and folder of the desktop with its size, and the registry's text.
snapshot() {
  (cd "$1/desktop" && find . -path ./registry.txt -prune -o -printf '%y %s %p\n' | sort)
  cat "$1/desktop/registry.txt"
}
for generation in 1 2; do
  root="$work/g$generation"
  mkdir -p "$root/device"
  "$tarvik" --provision --generation "$generation" --partner P1 --desktop-root "$root/desktop" > /dev/null
  snapshot "$root" > "$root/before.txt"
  {
    echo "click 1"          # Install
    echo "ok"               # the licence: Agree
    if [ "$generation" = 2 ]; then echo "ok"; fi  # the destination of the cabinets
    echo "ok"               # the file filters: Yes
    if [ "$generation" = 1 ]; then echo "ok"; fi  # the destination of the filters
    if [ "$generation" = 1 ]; then echo "expect-text Successfully Installed"; else echo "expect-text Application Manager will now"; fi
    echo "answer ok"
  } > "$root/run.script"
  if [ -n "$xvfb" ]; then run="$xvfb -a"; else run="env DISPLAY=${DISPLAY:-:0}"; fi
  $run "$dist/tarvik" --headless --script "$root/run.script" --desktop-root "$root/desktop" --device-root "$root/device" \
    > "$root/tarvik.out" 2>&1 < /dev/null || { cat "$root/tarvik.out" >&2; exit 1; }
  if [ "$generation" = 2 ]; then
    # The Application Manager runs on by itself and writes its closing line beside tarvik's.
    tries=0
    while ! grep -q "Installation complete" "$root/tarvik.out" && [ "$tries" -lt 300 ]; do
      sleep 0.1
      tries=$((tries + 1))
    done
    grep -q "Installation complete" "$root/tarvik.out" ||
      { echo "the Application Manager did not finish headless:" >&2; cat "$root/tarvik.out" >&2; exit 1; }
  fi
  program="$root/device/Program Files/NoctarisPro/noctaris.exe"
  [ -x "$program" ] || { echo "generation $generation: no program on the device" >&2; exit 1; }
  "$program" --device-root "$root/device" --headless --render "$root/sky.png" --clock "2026-12-24 22:00:00"
  [ -s "$root/sky.png" ]
  log=$(find "$root/desktop" -name unTarvik.log)
  "$(dirname "$log")/unTarvik.exe" --yes --desktop-root "$root/desktop" > "$root/untarvik.out" < /dev/null
  snapshot "$root" > "$root/after.txt"
  if [ "$generation" = 2 ]; then
    copies="./C:/Program Files/Windows CE Services/NoctarisPro"
    grep -v -F -e "d 4096 $copies" -e " $copies/NoctarisPro.ini" -e " $copies/NoctarisPro.cab" "$root/after.txt" \
      > "$root/after-without-copies.txt"
    [ "$(wc -l < "$root/after.txt")" -eq $(($(wc -l < "$root/after-without-copies.txt") + 3)) ] ||
      { echo "generation 2: the Application Manager's copies are not all there" >&2; exit 1; }
    mv "$root/after-without-copies.txt" "$root/after.txt"
  fi
  if ! diff "$root/before.txt" "$root/after.txt" >&2; then
    echo "generation $generation: the desktop was not restored" >&2
    cat "$root/untarvik.out" >&2
    exit 1
  fi
  echo "generation $generation: installed, ran, uninstalled"
done
