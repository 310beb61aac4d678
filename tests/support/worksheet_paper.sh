#!/usr/bin/env bash
# The worksheets come on the paper of the locale: Letter under en_US, A4 under de_DE.
#   worksheet_paper.sh LUMETRA LOCALE_FOLDER
# Exits 77 (skipped) with the reason when a locale cannot be made.
set -u
program=$1
folder=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# Settings of its own, never the desktop's, and English whatever the desktop speaks.
export XDG_CONFIG_HOME="$work/settings" LANGUAGE=en
echo "Ann" > names.txt
for case in "en_US.UTF-8 612 792" "de_DE.UTF-8 595 842"; do
  read -r name width height <<< "$case"
  bash "$here/make_locale.sh" "$folder" "$name"
  [ -d "$folder/$name" ] || { echo "skipped: the locale $name could not be made in $folder"; exit 77; }
  LOCPATH="$folder" LC_ALL="$name" "$program" --worksheets "$name.pdf" --problems 17 --students names.txt --seed 1 || exit 1
  if ! pdfinfo "$name.pdf" | grep -q "^Page size: *$width x $height pts"; then
    echo "under $name the worksheet is not on $width x $height points:"
    pdfinfo "$name.pdf"
    exit 1
  fi
done
echo "Letter under en_US, A4 under de_DE"
