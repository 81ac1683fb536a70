#!/bin/sh
# The programs start without SDL, the INDI client library or libgps: the window and the field
# clients are modules loaded when first needed. A program whose modules are missing still runs
# headless, and says which module it could not load when asked for a window, a mount or a GPS.
#   window_module_on_demand.sh NOCTARIS PROGRAM...
set -eu
noctaris=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in "$@"; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "$program: readelf shows no needed libraries" >&2; exit 1; }
  if echo "$needed" | grep -E '^lib(SDL2|indiclient|gps)[-.]'; then
    echo "$(basename "$program") links a library it should load only when needed" >&2
    exit 1
  fi
done
# With its module beside it (in the build tree's lib folder), the window opens: SDL's dummy
# driver, asked for by name, counts as a display; a script with nothing to do ends at the first frame.
echo "# nothing to do" > "$work/first-frame.script"
SDL_VIDEODRIVER=dummy "$noctaris" --device-root "$work/device" --clock "2026-01-15 21:00:00" \
  --script "$work/first-frame.script"
# A copy in a folder of its own has no module beside it (its libraries it still finds through
# its run-time search path).
mkdir "$work/alone"
cp "$noctaris" "$work/alone/noctaris"
env -u DISPLAY -u WAYLAND_DISPLAY "$work/alone/noctaris" --headless --device-root "$work/device" \
  --clock "2026-01-15 21:00:00" --render "$work/sky.png"
[ -s "$work/sky.png" ] || { echo "no headless render without the window module" >&2; exit 1; }
if env -u DISPLAY -u WAYLAND_DISPLAY "$work/alone/noctaris" --device-root "$work/device" \
     --clock "2026-01-15 21:00:00" 2> "$work/alone.err"; then
  echo "a window opened without its module" >&2
  exit 1
fi
grep -q "$work/alone/libnoctaris_window.so: cannot open shared object file" "$work/alone.err" || {
  echo "the missing window module is not named:" >&2
  cat "$work/alone.err" >&2
  exit 1
}
# Nor are the field clients beside it: a mount or a GPS asked for at start names their module.
for option in "--telescope localhost:1" "--place gps --gps localhost:1"; do
  # shellcheck disable=SC2086 # the option's words are meant to split
  if "$work/alone/noctaris" --headless --device-root "$work/device" $option --script "$work/first-frame.script" \
       2> "$work/field.err"; then
    echo "$option ran without the field clients module" >&2
    exit 1
  fi
  grep -q "$work/alone/libnoctaris_field_clients.so: cannot open shared object file" "$work/field.err" || {
    echo "$option: the missing field clients module is not named:" >&2
    cat "$work/field.err" >&2
    exit 1
  }
done
echo "no window or field libraries at start; without the window module: $(cat "$work/alone.err")"
