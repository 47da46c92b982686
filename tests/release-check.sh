#!/usr/bin/env bash
# Checks a release as its users take it: written twice from the commit with the same bytes, its sums right, the Debian package clean under lintian and working once installed, every archive's programs judging the example on their platform (Windows under Wine, aarch64 under qemu), and the example problems passing the setters' checks as the Linux archive holds them, once unpacked.
# Usage: tests/release-check.sh   (as root for dpkg -i; needs what tools/release.sh needs, and lintian, wine64, qemu-user and unzip)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
installed=no
cleanup() {
  [ $installed = no ] || dpkg -r cyclecheck > /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
version=$(sed -n 's/^#define CYCLECHECK_VERSION "\(.*\)"/\1/p' "$top/src/version.h")
commit=$(git -C "$top" rev-parse HEAD)
fail() { echo "release-check: $*"; exit 1; }

echo "== the release, twice"
"$top/tools/release.sh" "$work/a" > /dev/null
"$top/tools/release.sh" "$work/b" > /dev/null
cmp "$work/a/SHA256SUMS" "$work/b/SHA256SUMS" || { diff "$work/a/SHA256SUMS" "$work/b/SHA256SUMS"; fail "two releases of one commit differ"; }
dist=$work/a
(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the files"
ls -l "$dist"

# The example, judged by the programs of a release, by their installed names: its report,
# exactly, and each one's version with the commit.
example() {  # example PROGRAM_DIR [EMULATOR...]
  local dir=$1 exe=
  shift
  case $dir in *windows*) exe=.exe ;; esac
  local got
  got=$("$@" "$dir/cyclecheck$exe" "$top/examples/task.txt" "$top/examples/output.txt" "$top/examples/param.txt" | tr -d '\r')
  [ "$got" = "$(printf 'Right. (Steps = 2)\n10')" ] || fail "$dir/cyclecheck$exe judged the example: $got"
  while read -r p _ name; do
    got=$("$@" "$dir/$name$exe" --version | tr -d '\r')
    [ "$got" = "$p (cyclecheck) $version (commit $commit)" ] || fail "$dir/$name$exe --version: $got"
  done < <(grep '^[a-z]' "$top/programs.txt")
}

echo "== the Debian package"
deb=$dist/cyclecheck_${version}_amd64.deb
said=$(lintian -I --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$said" ] || { echo "$said"; fail "lintian has something to say of $deb"; }
dpkg-deb -I "$deb" | grep -q '^ Depends: python3, python3-yaml$' || fail "the Debian package does not depend on python3 and python3-yaml"
others=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep '^\./usr/bin/.' | grep -v '^\./usr/bin/cyclecheck' || true)
[ -z "$others" ] || fail "the Debian package installs programs without the project's name: $others"
if [ "$(id -u)" = 0 ]; then
  installed=yes
  dpkg -i "$deb" > /dev/null
  example /usr/bin
  [ -f /usr/share/man/man1/cyclecheck-icpc.1.gz ] || fail "no manual page installed"
  /usr/bin/cyclecheck-onefile checker > "$work/onefile.cpp"
  head -1 "$work/onefile.cpp" | grep -qx '// SPDX-License-Identifier: MIT' || fail "cyclecheck-onefile, installed, wrote no single file"
  dpkg -r cyclecheck > /dev/null
  installed=no
else
  echo "not root: the Debian package is not installed and run"
fi

echo "== each platform's programs on the example"
for platform in linux-x86_64 linux-aarch64; do tar -xzf "$dist/cyclecheck-$version-$platform.tar.gz" -C "$work"; done
linux=$work/cyclecheck-$version-linux-x86_64
example "$linux/bin"
example "$work/cyclecheck-$version-linux-aarch64/bin" qemu-aarch64
unzip -q "$dist/cyclecheck-$version-windows-x86_64.zip" -d "$work"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine64
"$wine" wineboot --init > /dev/null 2>&1 || true
example "$work/cyclecheck-$version-windows-x86_64/bin" "$wine"
for f in README.md LICENSE CHANGELOG.md share/man/man1/cyclecheck.1 share/cyclecheck/COMMIT bin/cyclecheck-check-package \
         bin/cyclecheck-check-problem bin/cyclecheck-icpc-2025-09 bin/cyclecheck-onefile; do
  for platform in linux-x86_64 linux-aarch64 windows-x86_64; do
    [ -e "$work/cyclecheck-$version-$platform/$f" ] || fail "the $platform archive holds no $f"
  done
done
grep -qx "cyclecheck $version, built from commit $commit" "$linux/share/cyclecheck/COMMIT" || fail "COMMIT names another commit"
mkdir "$work/single" && unzip -q "$dist/cyclecheck-$version-single-files.zip" -d "$work/single"
head -1 "$work/single/cyclecheck-$version-single-files/checker-testlib.cpp" | grep -qx '// SPDX-License-Identifier: MIT' ||
  fail "a single file does not open with its SPDX line"

echo "== the example problems, unpacked, through the setters' checks of the Linux archive"
for layout in icpc icpc-2025-09 domjudge; do
  mkdir -p "$work/$layout/cyclesort"
  unzip -q "$dist/cyclecheck-$version-$layout-cyclesort.zip" -d "$work/$layout/cyclesort"
  [ -f "$work/$layout/cyclesort/problem.yaml" ] || fail "the $layout zip holds no problem.yaml at its root"
  "$linux/bin/cyclecheck-check-package" --werror "$work/$layout/cyclesort" | tail -1
done
"$linux/bin/cyclecheck-icpc-2025-09" "$work/icpc/cyclesort" "$work/converted/cyclesort"
"$linux/bin/cyclecheck-check-package" --werror "$work/converted/cyclesort" | tail -1
mkdir "$work/dmoj" && unzip -q "$dist/cyclecheck-$version-dmoj-cyclesort.zip" -d "$work/dmoj"
"$linux/bin/cyclecheck-check-problem" --werror --bounds 'n 1 8 m 1 8 length 1 8' "$work/dmoj/cyclesort" | grep -v '^  '
mkdir "$work/cms" && unzip -q "$dist/cyclecheck-$version-cms-cyclesort.zip" -d "$work/cms"
for task in cyclesort cyclesort-output; do
  got=$("$work/cms/$task/check/checker" "$work/cms/$task/input/input0.txt" "$work/cms/$task/output/output0.txt" \
    "$work/cms/$task/output/output0.txt" 2> "$work/cms/said")
  [ "$got $(cat "$work/cms/said")" = "1.0 Right. (Steps = 2)" ] || fail "the CMS task $task's checker judged its sample: $got"
done
# CMS's own loader, where this machine has CMS.
python3 "$top/tests/cms-task.py" "$work" || [ $? = 77 ]
echo "release-check: every file of the release as its users take it"
