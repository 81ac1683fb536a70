#!/bin/sh
# The Debian package from end to end: built from the build folder, passed by lintian, installed
# with apt, run from the installed files, its desktop entry and AppStream metadata validated, and
# purged leaving the machine's files and packages as they were. Needs root; exits 77 (skipped)
# where it cannot run.
#   package_installs_and_purges.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "$*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "installing the package needs root (run make test as root, as CI does)"

# Checkouts on one machine take turns: each one installs and purges the same package.
exec 9> /run/lock/noctaris-debian-package.lock
flock -w 900 9 || fail "another checkout's package check held the lock for 15 minutes"

# A package's state, empty when dpkg has never heard of it, "not-installed" after a purge.
package_state() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -v '^not-installed$' || true; }
[ -z "$(package_state noctaris)" ] \
  || skip "a noctaris package is on this machine ($(package_state noctaris)); the check would replace it"

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"; }

work=$(mktemp -d)
chmod 755 "$work"  # apt reads the package as its own unprivileged user
# The packages the install brings in besides noctaris, upgrades not counted (other checkouts
# may install packages of their own meanwhile: those stay).
touch "$work/packages.added"
# Whatever happens, the package and what it brought in leave again.
restore_packages() {
  for package in noctaris $(cat "$work/packages.added"); do
    [ -z "$(package_state "$package")" ] || apt_get purge "$package" > /dev/null || true
  done
}
trap 'status=$?; restore_packages; rm -rf "$work"; exit $status' EXIT
trap 'exit 1' HUP INT TERM

echo "== building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
set -- "$work"/out/noctaris_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single noctaris_*.deb: $*"
deb=$1
dpkg-deb --info "$deb"
# Its dependencies come from the libraries the programs link.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libsdl2 libfreetype6 libpng16; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done

# The newest changelog entry is the version packaged.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/noctaris/changelog.Debian.gz | gzip -dc > "$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog_version" = "$(dpkg-deb --field "$deb" Version)" ] \
  || fail "packaging/changelog's newest entry is $changelog_version, the package $(dpkg-deb --field "$deb" Version)"

echo "== lintian"
lintian --info --display-info --pedantic --fail-on error "$deb" || fail "lintian reports errors"

# Which of the package's paths the machine has before it is installed.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^\.\?$' > "$work/paths"
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done < "$work/paths" > "$work/paths.before"
grep -qx /usr/lib/noctaris/noctaris "$work/paths" || fail "the package lacks the program"

echo "== apt-get install"
cp "$deb" "$work/"
(cd "$work" && apt_get --simulate install --no-install-recommends "./$(basename "$deb")") \
  | awk '/^Inst / && $2 != "noctaris" && $3 !~ /^\[/ {print $2}' > "$work/packages.added"
(cd "$work" && apt_get install --no-install-recommends "./$(basename "$deb")") \
  || fail "apt-get cannot install the package"
[ "$(package_state noctaris)" = installed ] || fail "noctaris is not installed after apt-get install"

echo "== the installed program"
[ "$(command -v noctaris)" = /usr/bin/noctaris ] || fail "noctaris on the PATH is $(command -v noctaris)"
private_files() { find /usr/lib/noctaris /usr/share/noctaris -print0 | xargs -0 ls -ld --time-style=full-iso | sort; }
private_files > "$work/private.before"
mkdir "$work/home" "$work/elsewhere"
render() {
  (cd "$work/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    "$1" --headless --clock "2026-01-15 21:00:00" --set latitude=51.5 --render "$2")
}
render noctaris "$work/installed.png"
[ -d "$work/home/data/noctaris/device" ] || fail "the installed program kept no device under XDG_DATA_HOME"
private_files | diff "$work/private.before" - || fail "running the installed program changed its installed files"
# The installed files draw the same sky as the build.
render "$build/noctaris" "$work/built.png"
cmp "$work/built.png" "$work/installed.png" || fail "the installed program renders another picture than the build"
# The window module is found beside the installed program (SDL's dummy driver, asked for by name,
# counts as a display; a script with nothing to do ends at the first frame).
echo "# nothing to do" > "$work/first-frame.script"
(cd "$work/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
  SDL_VIDEODRIVER=dummy noctaris --clock "2026-01-15 21:00:00" --script "$work/first-frame.script") \
  || fail "the installed program opens no window"
for program in /usr/lib/noctaris/*; do
  [ -x "$program" ] && [ ! -d "$program" ] || continue
  if env -u LD_LIBRARY_PATH ldd "$program" | grep -q "not found"; then
    ldd "$program" >&2
    fail "$program lacks a library"
  fi
done

echo "== desktop-file-validate and appstreamcli"
desktop-file-validate /usr/share/applications/noctaris.desktop > "$work/desktop.out" 2>&1 || true
cat "$work/desktop.out"
[ ! -s "$work/desktop.out" ] || fail "desktop-file-validate finds fault with the desktop entry"
set -- /usr/share/metainfo/*.metainfo.xml
metainfo=$(grep -l '<launchable type="desktop-id">noctaris.desktop</launchable>' "$@") \
  || fail "no AppStream metadata launches noctaris.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
man --warnings -l "$(grep -x '/usr/share/man/man1/noctaris.1.gz' "$work/paths")" > /dev/null 2> "$work/man.out" || true
[ ! -s "$work/man.out" ] || { cat "$work/man.out" >&2; fail "the manual page does not format cleanly"; }

echo "== apt-get purge"
apt_get purge noctaris || fail "apt-get cannot purge the package"
restore_packages
for package in noctaris $(cat "$work/packages.added"); do
  [ -z "$(package_state "$package")" ] || fail "$package is still on the machine after the purge"
done
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done < "$work/paths" | diff "$work/paths.before" - || fail "the purge left these files behind (> lines)"
echo "installed, ran, validated and purged $(basename "$deb")"
