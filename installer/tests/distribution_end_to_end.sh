#!/bin/sh
# The NoctarisPro distribution as a distributor ships it: the setup folder copied to a fresh
# place, where every program and library finds its libraries beside itself (no build path, no
# empty search-path entry). From the copy, with the build's library folder out of reach where the
# system allows it (a private mount namespace), tarvik installs through each channel onto a fresh
# device with the real device services, then installs again over it (Yes to the previous
# installation, Yes to overwriting); noctaris runs from the device; and the uninstaller, started
# as the Uninstall entry starts it (no arguments, another desktop named in the environment),
# takes back everything the two installations did to its own desktop, the Application Manager's
# copies included, and nothing of the other desktop: each registry afterwards is the registry
# before, byte for byte, and so are the files.
#
# The reinstall runs headless with a display at hand (under XVFB_RUN when given): the Application
# Manager it starts must work headless as well, or it would wait for ever in a window.
#   distribution_end_to_end.sh TARVIK DISTRIBUTION_FOLDER BUILD_LIBRARIES CMAKE ORIGIN_RUNPATH_SCRIPT CEAPPMGR PPCLOAD [XVFB_RUN]
set -eu
tarvik=$1
built=$2
buildlib=$3
cmake=$4
origin=$5
ceappmgr=$6
ppcload=$7
xvfb=${8:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NOCTARIS_HEADLESS

# The setup folder on the distributor's medium.
dist="$work/medium/NoctarisPro"
mkdir -p "$work/medium"
cp -a "$built" "$dist"
# Every ELF file of the copy searches its own folder only, if anything.
sh "$(dirname "$origin")/origin_runpath_check.sh" "$dist"/* > /dev/null
# The desktop's device services, outside the build as well, each finding its libraries beside it.
services="$work/services"
mkdir -p "$services"
for program in "$ceappmgr" "$ppcload" "$buildlib"/libnoctaris_gfx.so; do
  "$cmake" -DSOURCE="$program" -DTARGET="$services/$(basename "$program")" -P "$origin" > /dev/null
done

# Runs a command with the build's library folder hidden behind an empty one, where possible.
hidden_build() {
  if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$buildlib" "$@"
  else
    "$@"
  fi
}
# Every file and folder of a desktop with its size, and the registry's text.
snapshot() {
  (cd "$1" && find . -path ./registry.txt -prune -o -printf '%y %s %p\n' | sort)
  cat "$1/registry.txt"
}
# The script of one installation: the second answers the previous-installation and overwrite questions.
install_script() {
  generation=$1 again=$2
  echo "click 1"                                  # Install
  echo "ok"                                       # the licence: Agree
  if [ "$generation" = 1 ] && [ "$again" = yes ]; then echo "answer yes"; fi  # overwrite the previous installation
  if [ "$generation" = 2 ]; then echo "ok"; fi   # the destination of the cabinets
  if [ "$generation" = 2 ] && [ "$again" = yes ]; then echo "click 1013"; fi  # overwrite: Yes All
  echo "ok"                                       # the file filters: Yes
  if [ "$generation" = 1 ]; then echo "ok"; fi   # the destination of the filters
  if [ "$again" = yes ]; then echo "click 6"; fi  # overwrite the filter library: Yes
  if [ "$generation" = 1 ]; then echo "expect-text Successfully Installed"; else echo "expect-text Application Manager will now"; fi
  echo "answer ok"
}
wait_for_app_manager() {
  tries=0
  while [ "$(grep -c "Installation complete" "$1")" -lt "$2" ] && [ "$tries" -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ "$(grep -c "Installation complete" "$1")" -ge "$2" ] ||
    { echo "the Application Manager did not finish headless:" >&2; cat "$1" >&2; exit 1; }
}

for generation in 1 2; do
  root="$work/g$generation"
  mkdir -p "$root/device"
  manager=""
  if [ "$generation" = 2 ]; then manager="$services/ceappmgr"; fi
  "$tarvik" --provision --generation "$generation" --partner P1 --loader "$services/libppcload.so" \
    ${manager:+--app-manager "$manager"} --desktop-root "$root/desktop" > /dev/null
  snapshot "$root/desktop" > "$root/before.txt"

  install_script "$generation" no > "$root/first.script"
  hidden_build env -u DISPLAY "$dist/tarvik" --headless --script "$root/first.script" --desktop-root "$root/desktop" \
    --device-root "$root/device" > "$root/tarvik.out" 2>&1 < /dev/null || { cat "$root/tarvik.out" >&2; exit 1; }
  if [ "$generation" = 2 ]; then wait_for_app_manager "$root/tarvik.out" 1; fi
  # Another desktop holding the same installation, which the uninstaller must not touch.
  cp -a "$root/desktop" "$root/other"
  snapshot "$root/other" > "$root/other-before.txt"

  install_script "$generation" yes > "$root/again.script"
  if [ -n "$xvfb" ]; then run="$xvfb -a"; else run="env DISPLAY=${DISPLAY:-:0}"; fi
  $run "$dist/tarvik" --headless --script "$root/again.script" --desktop-root "$root/desktop" --device-root "$root/device" \
    >> "$root/tarvik.out" 2>&1 < /dev/null || { cat "$root/tarvik.out" >&2; exit 1; }
  if [ "$generation" = 2 ]; then wait_for_app_manager "$root/tarvik.out" 2; fi

  program="$root/device/Program Files/NoctarisPro/noctaris.exe"
  [ -x "$program" ] || { echo "generation $generation: no program on the device" >&2; exit 1; }
  hidden_build "$program" --device-root "$root/device" --headless --render "$root/sky.png" --clock "2026-12-24 22:00:00"
  [ -s "$root/sky.png" ]

  # Started as the Uninstall entry starts it: the program beside the log, no arguments.
  uninstaller=$(find "$root/desktop" -name unTarvik.exe)
  [ -x "$uninstaller" ] || { echo "generation $generation: no uninstaller on the desktop" >&2; exit 1; }
  NOCTARIS_DESKTOP_ROOT="$root/other" "$uninstaller" < /dev/null > "$root/untarvik.out" 2>&1 ||
    { echo "generation $generation: the uninstaller failed" >&2; cat "$root/untarvik.out" >&2; exit 1; }
  snapshot "$root/desktop" > "$root/after.txt"
  if ! diff "$root/before.txt" "$root/after.txt" >&2; then
    echo "generation $generation: the desktop was not restored" >&2
    cat "$root/untarvik.out" >&2
    exit 1
  fi
  snapshot "$root/other" > "$root/other-after.txt"
  if ! diff "$root/other-before.txt" "$root/other-after.txt" >&2; then
    echo "generation $generation: the uninstaller changed another desktop" >&2
    exit 1
  fi
  echo "generation $generation: installed twice from a copy, ran, uninstalled"
done
