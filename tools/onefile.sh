#!/usr/bin/env bash
# Writes one program as a single C++ source file, with every header and module of src/ it needs, for judges that compile a checker from one file.
# Usage: tools/onefile.sh [--files] PROGRAM > PROGRAM.cpp   (--files: list the modules of src/ it takes, in order)
#   PROGRAM: checker, checker-icpc, checker-cms, checker-testlib, checker-dmoj, validate-task, validate-task-testlib or gencase
set -euo pipefail
export LC_ALL=C
top=$(cd "$(dirname "$0")/.." && pwd)
src=$top/src
list=no
if [ "${1:-}" = --files ]; then list=yes; shift; fi
prog=${1:-}
case $prog in
  checker) main=checker.cpp ;;
  checker-icpc) main=icpc.cpp ;;
  checker-cms) main=cms.cpp ;;
  checker-testlib) main=testlib.cpp ;;
  checker-dmoj) main=dmoj.cpp ;;
  validate-task) main=validate.cpp ;;
  validate-task-testlib) main=validate-testlib.cpp ;;
  gencase) main=../tools/gencase.cpp ;;
  *) sed -n '3,4p' "$0" >&2; exit 2 ;;
esac
# A program takes the modules whose headers it includes, and theirs in
# turn: a header foo.h brings foo.cpp where there is one. They are joined in
# this order, then its own main file.
order="alloc.cpp args.cpp cgroup.cpp numread.cpp verdict.cpp taskdata.cpp replay/runs.cpp replay/rings.cpp replay/padded.cpp
  replay/rows.cpp replay/plan.cpp puzzle.cpp score.cpp check.cpp worst.cpp taskcheck.cpp"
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
files=
for f in $order; do case "$seen" in *" $f "*) files="$files $f" ;; esac; done
files="$files $main"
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
