#!/bin/sh
# make install's programs and libraries search only their own folder for libraries ($ORIGIN):
# no build path and no empty entry, which the loader would read as the current folder.
# Installed into a scratch prefix, under its own manifest name, so that a real installation's
# manifest (make uninstall) stays as it is.
#   installed_runpath_test.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; rm -f "$build/install_manifest_Unspecified.txt"' EXIT
"$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_COMPONENT=Unspecified -P "$build/cmake_install.cmake" > /dev/null
found=$(sh "$(dirname "$0")/origin_runpath_check.sh" "$prefix"/lib/noctaris/*)
[ "$found" -ge 3 ] || { echo "only $found programs and libraries were installed" >&2; exit 1; }
echo "$found installed programs and libraries search their own folder"
