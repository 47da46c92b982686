#!/usr/bin/env bash
# Checks a release as its users take it: written twice from the commit with the same bytes, its sums right, the Debian package clean under lintian and working once installed, every archive's programs judging the example on their platform (Windows under Wine, aarch64 under qemu), and the example problems passing their judges' checks once unpacked.
# Usage: tests/release-check.sh   (as root for dpkg -i; needs what tools/release.sh needs, and lintian, wine64, qemu-user and unzip)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^#define CYCLECHECK_VERSION "\(.*\)"/\1/p' "$top/src/version.h")
fail() { echo "release-check: $*"; exit 1; }

echo "== the release, twice"
"$top/tools/release.sh" "$work/a" > /dev/null
"$top/tools/release.sh" "$work/b" > /dev/null
cmp "$work/a/SHA256SUMS" "$work/b/SHA256SUMS" || { diff "$work/a/SHA256SUMS" "$work/b/SHA256SUMS"; fail "two releases of one commit differ"; }
dist=$work/a
(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the files"
ls -l "$dist"

# The example, judged by a program of the release: its report, exactly.
example() {  # example PROGRAM_DIR [EMULATOR...]
  local dir=$1 exe=
  shift
  case $dir in *windows*) exe=.exe ;; esac
  local got
  got=$("$@" "$dir/checker$exe" "$top/examples/task.txt" "$top/examples/output.txt" "$top/examples/param.txt" | tr -d '\r')
  [ "$got" = "$(printf 'Right. (Steps = 2)\n10')" ] || fail "$dir/checker$exe judged the example: $got"
  for p in $(awk '/^[a-z]/ { print $1 }' "$top/programs.txt"); do
    got=$("$@" "$dir/$p$exe" --version | tr -d '\r')
    [ "$got" = "$p (cyclecheck) $version" ] || fail "$dir/$p$exe --version: $got"
  done
}

echo "== the Debian package"
deb=$dist/cyclecheck_${version}_amd64.deb
said=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$said" ] || { echo "$said"; fail "lintian has something to say of $deb"; }
if [ "$(id -u)" = 0 ]; then
  dpkg -i "$deb" > /dev/null
  example /usr/bin
  man -w checker-icpc > /dev/null 2>&1 || [ -f /usr/share/man/man1/checker-icpc.1.gz ] || fail "no manual page installed"
  dpkg -r cyclecheck > /dev/null
else
  echo "not root: the Debian package is not installed and run"
fi

echo "== each platform's programs on the example"
for platform in linux-x86_64 linux-aarch64; do tar -xzf "$dist/cyclecheck-$version-$platform.tar.gz" -C "$work"; done
example "$work/cyclecheck-$version-linux-x86_64/bin"
example "$work/cyclecheck-$version-linux-aarch64/bin" qemu-aarch64
unzip -q "$dist/cyclecheck-$version-windows-x86_64.zip" -d "$work"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine64
"$wine" wineboot --init > /dev/null 2>&1 || true
example "$work/cyclecheck-$version-windows-x86_64/bin" "$wine"
for f in README.md LICENSE CHANGELOG.md man/man1/checker.1; do
  [ -f "$work/cyclecheck-$version-linux-x86_64/$f" ] || fail "the x86-64 archive holds no $f"
done
mkdir "$work/single" && unzip -q "$dist/cyclecheck-$version-single-files.zip" -d "$work/single"
head -1 "$work/single/cyclecheck-$version-single-files/checker-testlib.cpp" | grep -qx '// SPDX-License-Identifier: MIT' ||
  fail "a single file does not open with its SPDX line"

echo "== the example problems, unpacked, through their judges' checks"
for layout in icpc icpc-2025-09 domjudge; do
  mkdir -p "$work/$layout/cyclesort"
  unzip -q "$dist/cyclecheck-$version-$layout-cyclesort.zip" -d "$work/$layout/cyclesort"
  bash "$top/examples/icpc/check-package.sh" --werror "$work/$layout/cyclesort" | tail -1
done
mkdir "$work/dmoj" && unzip -q "$dist/cyclecheck-$version-dmoj-cyclesort.zip" -d "$work/dmoj"
bash "$top/examples/dmoj/check-problem.sh" --werror --bounds 'n 1 8 m 1 8 length 1 8' "$work/dmoj/cyclesort" | grep -v '^  '
mkdir "$work/cms" && unzip -q "$dist/cyclecheck-$version-cms-cyclesort.zip" -d "$work/cms"
for task in cyclesort cyclesort-output; do
  got=$("$work/cms/$task/check/checker" "$work/cms/$task/input/input0.txt" "$work/cms/$task/output/output0.txt" \
    "$work/cms/$task/output/output0.txt" 2> "$work/cms/said")
  [ "$got $(cat "$work/cms/said")" = "1.0 Right. (Steps = 2)" ] || fail "the CMS task $task's checker judged its sample: $got"
done
# CMS's own loader, where this machine has CMS.
python3 "$top/tests/cms-task.py" "$work" || [ $? = 77 ]
echo "release-check: every file of the release as its users take it"
