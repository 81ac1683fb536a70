#!/bin/sh
# Fails unless every ELF file among the given ones searches only its own folder for libraries
# ($ORIGIN), if anything: no build path, and no empty entry, which the loader reads as the current
# folder. Prints how many ELF files it checked.
#   origin_runpath_check.sh FILE...
set -eu
found=0
for file in "$@"; do
  [ -f "$file" ] && [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  found=$((found + 1))
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  if [ -n "$paths" ] && [ "$paths" != '$ORIGIN' ]; then
    echo "$(basename "$file") searches \"$paths\" for its libraries, not only its own folder" >&2
    exit 1
  fi
done
echo "$found"
