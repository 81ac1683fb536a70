#!/bin/sh
# Fails when a program or library searches an empty entry for its libraries, which the loader
# reads as the current folder: a dozen failed look-ups there for each library at every start,
# and a library planted there would be loaded.
#   no_empty_runpath_check.sh FILE...
set -eu
for file in "$@"; do
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  case ":$paths:" in
    *::*)
      echo "$(basename "$file") searches \"$paths\" for its libraries: an empty entry is the current folder" >&2
      exit 1 ;;
  esac
done
echo "$# programs and libraries search no empty entry"
