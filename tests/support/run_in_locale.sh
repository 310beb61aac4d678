#!/usr/bin/env bash
# Runs a test program under a locale made by make_locale.sh: run_in_locale.sh FOLDER NAME PROGRAM.
# Exits 77 (skipped) with the reason when the locale is not there.
set -u
folder=$1
name=$2
shift 2
point=$(LOCPATH="$folder" LC_ALL="$name" locale decimal_point 2>&1)
if [ ! -d "$folder/$name" ] || [ "$point" != "," ]; then
  echo "skipped: the locale $name could not be made in $folder (see the test german_locale)"
  exit 77
fi
export LOCPATH="$folder" LC_ALL="$name"
exec "$@"
