#!/bin/sh
# make install's step into a fresh prefix: the program, its library, the data and the desktop
# entry land where they belong, and the installed program runs from any folder.
#   install_runs_anywhere.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" > "$work/install.out"
for file in bin/noctaris lib/noctaris/noctaris lib/noctaris/libnx.so lib/noctaris/peghelp lib/noctaris/worldclock \
            lib/noctaris/libnoctaris_window.so lib/noctaris/libnoctaris_field_clients.so \
            share/noctaris/starcatalog.dat \
            share/noctaris/nx-user.txt share/applications/noctaris.desktop \
            share/icons/hicolor/scalable/apps/noctaris.svg; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done
grep -qF "Exec=\"$prefix/bin/noctaris\" %f" "$prefix/share/applications/noctaris.desktop" \
  || { echo "the desktop entry does not start the installed program" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/noctaris.desktop"
# From another folder, with nothing of the build on the library path.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u LD_LIBRARY_PATH "$prefix/bin/noctaris" --headless --device-root "$work/device" \
  --clock "2026-01-15 21:00:00" --render sky.png
[ -s sky.png ] || { echo "the installed program did not render" >&2; exit 1; }
# Its window module is found beside it (SDL's dummy driver, asked for by name, counts as a display;
# a script with nothing to do ends at the first frame).
echo "# nothing to do" > first-frame.script
env -u LD_LIBRARY_PATH SDL_VIDEODRIVER=dummy "$prefix/bin/noctaris" --device-root "$work/device" \
  --clock "2026-01-15 21:00:00" --script first-frame.script \
  || { echo "the installed program opens no window" >&2; exit 1; }
ldd "$prefix/lib/noctaris/noctaris" | grep -q "libnx.so => $prefix/lib/noctaris/libnx.so" \
  || { echo "the installed program does not use its own libnx.so" >&2; ldd "$prefix/lib/noctaris/noctaris" >&2; exit 1; }
# The device programs it starts find their libraries beside them too.
for helper in "$prefix"/lib/noctaris/*; do
  [ -x "$helper" ] && [ ! -d "$helper" ] || continue
  if env -u LD_LIBRARY_PATH ldd "$helper" | grep -q "not found"; then
    echo "$helper lacks a library:" >&2; ldd "$helper" >&2; exit 1
  fi
done
echo "installed and ran from $prefix"
