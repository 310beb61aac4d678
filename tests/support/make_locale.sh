#!/usr/bin/env bash
# Makes a locale (such as de_DE.UTF-8) in a folder of the build, which needs no root, for the run
# of the suite under it. When it cannot be made it says why and leaves the folder without it: the
# runs under it are then skipped, naming the reason.
set -u
folder=$1
name=$2
[ -d "$folder/$name" ] && exit 0
mkdir -p "$folder"
if ! command -v localedef >/dev/null; then
  echo "localedef is not installed (Debian package locales): no $name runs"
  exit 0
fi
if ! localedef -i "${name%%.*}" -f "${name#*.}" "$folder/$name"; then
  echo "localedef could not make $name: no $name runs"
  rm -rf "${folder:?}/$name"
fi
exit 0
