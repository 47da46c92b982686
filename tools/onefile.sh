#!/usr/bin/env bash
# Writes one program as a single C++ source file, with every header and module of src/ it needs, for judges that compile a checker from one file.
# Usage: tools/onefile.sh [--files] PROGRAM > PROGRAM.cpp   (--files: list the modules of src/ it takes, in order)
#   PROGRAM: one that programs.txt names
set -euo pipefail
export LC_ALL=C
top=$(cd "$(dirname "$0")/.." && pwd)
src=$top/src
list=no
if [ "${1:-}" = --files ]; then list=yes; shift; fi
prog=${1:-}
# The file that holds its main, as programs.txt names it, from src/.
main=$(awk -v p="$prog" '$1 == p && p != "" { print $2 }' "$top/programs.txt")
[ -n "$main" ] || { sed -n '3,4p' "$0" >&2; exit 2; }
case $main in src/*) main=${main#src/} ;; *) main=../$main ;; esac
# A program takes the modules whose headers it includes, and theirs in
# turn: a header foo.h brings foo.cpp where there is one. They are joined in
# the order of their names, then its own main file: each brings the headers
# it includes before its own text, so any order builds.
cd "$src"
includes() { sed -n 's/^#include "\([^"]*\)".*/\1/p' "$1"; }
seen=" " todo=$main
while [ -n "$todo" ]; do
  set -- $todo
  file=$1
  shift
  todo="$*"
  case "$seen" in *" $file "*) continue ;; esac
  seen="$seen$file "
  for h in $(includes "$file"); do
    todo="$todo $h"
    [ -f "${h%.h}.cpp" ] && todo="$todo ${h%.h}.cpp"
  done
done
files="$(printf '%s\n' $seen | grep '\.cpp$' | grep -vxF "$main" | sort | tr '\n' ' ')$main"
if [ $list = yes ]; then printf '%s\n' $files; exit; fi
version=$(sed -n 's/^#define CYCLECHECK_VERSION "\(.*\)"/\1/p' "$src/version.h")
# The sources' own hash names the version exactly, and changes only with them.
sources=$(cat $files *.h replay/*.h | sha256sum | cut -c1-12)

echo "// SPDX-License-Identifier: MIT"
echo "// $prog: cyclecheck $version (sources $sources) as one source file, written by tools/onefile.sh; change the sources, not this file."
# Each quoted include brings in its header the first time and is dropped after.
awk '
function emit(file,    line, name, shown) {
    shown = file
    sub(/^\.\.\//, "", shown)
    print "// ---- " (shown == file ? "src/" : "") shown
    while ((getline line < file) > 0) {
        if (line ~ /^#pragma once/) continue
        if (line ~ /^#include "[^"]*"/) {
            name = line
            sub(/^#include "/, "", name)
            sub(/".*/, "", name)
            if (!(name in seen)) { seen[name] = 1; emit(name) }
            continue
        }
        print line
    }
    close(file)
}
{ emit($0) }
' <<< "$(printf '%s\n' $files)"
