#!/bin/sh
# Runs tarvik on a small distribution headless and in the real window (scale 1, under a
# virtual X server) and requires the same screenshots, byte for byte.
#   window_identity.sh TARVIK TEST_PPCLOAD XVFB_RUN
set -eu
tarvik=$1
loader=$2
xvfb=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/setup" "$work/headless" "$work/window"
cat > "$work/setup/Tarvik.tdf" <<'TDF'
[Settings]
CEAppName=Noctaris
DisplayName=Noctaris Pro
InstallDir=\Program Files\Noctaris
SupportCE10=true
LicenseAgreement=licence.txt
[Wizard]
FileVersion=2
FileCount=1
[File00]
Filepath=noctaris.exe
TDF
printf 'The licence.\n' > "$work/setup/licence.txt"
printf 'program' > "$work/setup/noctaris.exe"
printf 'script' > "$work/setup/Noctaris.ld"
cat > "$work/run.script" <<'SCRIPT'
wait 100
screenshot main.png
click 101
screenshot about.png
ok
click 1
screenshot licence.png
ok
screenshot success.png
answer ok
SCRIPT
run() {
  mode=$1
  shift
  rm -rf "$work/desktop"
  "$tarvik" --provision --generation 1 --loader "$loader" --desktop-root "$work/desktop" > /dev/null
  (cd "$work/$mode" && "$@" --script "$work/run.script" --setup-folder "$work/setup" \
     --desktop-root "$work/desktop" --device-root "$work/device")
}
run headless "$tarvik" --headless
run window "$xvfb" -a "$tarvik" --scale 1
count=0
for shot in "$work"/headless/*.png; do
  cmp "$shot" "$work/window/$(basename "$shot")"
  count=$((count + 1))
done
[ "$count" -eq 4 ] || { echo "expected 4 screenshots, got $count" >&2; exit 1; }
echo "$count screenshots identical"
