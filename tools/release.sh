#!/usr/bin/env bash
# Writes a release into DIST_DIR from one commit: static programs for Linux x86-64 and aarch64 and for Windows, with the setters' checks and the sources they build from, the single-file sources, the example problems ready to upload, a Debian package and SHA256SUMS, the same bytes from the same commit.
# Usage: tools/release.sh [DIST_DIR [COMMIT]]   (default dist/ and HEAD; needs git, cmake, g++, g++-aarch64-linux-gnu, g++-mingw-w64-x86-64-posix, zip, python3 with PyYAML)
set -euo pipefail
export LC_ALL=C TZ=UTC
here=$(cd "$(dirname "$0")/.." && pwd)
dist=$(mkdir -p "${1:-$here/dist}" && cd "${1:-$here/dist}" && pwd)
# A release is a commit's files as git holds them, never the work tree, and
# every time in it is the commit's, so that two builds of one commit agree.
commit=$(git -C "$here" rev-parse --verify --quiet "${2:-HEAD}^{commit}") ||
  { echo "release.sh: ${2:-HEAD} is no commit of a git clone here; a release is made from one" >&2; exit 1; }
[ -z "$(git -C "$here" status --porcelain --untracked-files=no)" ] || [ -n "${2:-}" ] ||
  echo "release.sh: the work tree has changes that are not committed; the release is commit $commit without them" >&2
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct "$commit")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top=$work/src
mkdir "$top"
git -C "$here" archive "$commit" | tar -x -C "$top"
version=$(sed -n 's/^#define CYCLECHECK_VERSION "\(.*\)"/\1/p' "$top/src/version.h")
rm -f "$dist"/cyclecheck* "$dist/SHA256SUMS"
programs=$(awk '/^[a-z]/ { print $1 }' "$top/programs.txt" | tr '\n' ' ')

# A release build, its paths kept out of the programs and its symbols stripped.
build() {  # build NAME [CMAKE ARGS...]
  local dir=$work/build-$1
  shift
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCHECKER_TESTS=OFF -DCHECKER_COMMIT="$commit" "$@" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$top=. -ffile-prefix-map=$dir=." -DCMAKE_EXE_LINKER_FLAGS=-s > "$dir.log"
  # shellcheck disable=SC2086
  cmake --build "$dir" -j "$(nproc)" --target $programs manpages >> "$dir.log"
}

# Files with the commit's time, sorted, owned by no one in particular.
settime() { find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }
tarball() {  # tarball DIR FOLDER: DIR/FOLDER as dist/FOLDER.tar.gz
  settime "$1/$2"
  tar -C "$1" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" -cf - "$2" | gzip -9 -n > "$dist/$2.tar.gz"
}
zipped() {  # zipped DIR WHAT NAME: the files of DIR/WHAT, sorted, as dist/NAME.zip
  settime "$1/$2"
  (cd "$1" && find "$2" -print | sort | zip -X -q -@ "$dist/$3.zip")
}

# The programs of one platform as installed, under the project's names, with
# their manual pages, the setters' checks and the sources these build from,
# and the README, the licence and the changelog.
stage() {  # stage BUILD FOLDER
  local s=$work/stage/$2
  cmake --install "$work/build-$1" --prefix "$s" > /dev/null
  cp "$top/README.md" "$top/LICENSE" "$top/CHANGELOG.md" "$s/"
  chmod -R u=rwX,go=rX "$s"
}

build x86_64
build aarch64 -DCMAKE_TOOLCHAIN_FILE="$top/cmake/aarch64-linux-gnu.cmake"
build windows -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake"
stage x86_64 "cyclecheck-$version-linux-x86_64"
stage aarch64 "cyclecheck-$version-linux-aarch64"
stage windows "cyclecheck-$version-windows-x86_64"
tarball "$work/stage" "cyclecheck-$version-linux-x86_64"
tarball "$work/stage" "cyclecheck-$version-linux-aarch64"
zipped "$work/stage" "cyclecheck-$version-windows-x86_64" "cyclecheck-$version-windows-x86_64"

# Every program as one source file, and the example problems complete.
s=$work/stage/cyclecheck-$version-single-files
mkdir -p "$s"
for p in $programs; do "$top/tools/onefile.sh" "$p" > "$s/$p.cpp"; done
cp "$top/LICENSE" "$work/build-x86_64/COMMIT" "$s/"
zipped "$work/stage" "cyclecheck-$version-single-files" "cyclecheck-$version-single-files"
"$top/tools/packages.sh" "$work/packages" "$work/build-x86_64/checker-cms" > /dev/null
# An ICPC package is the problem's folder; DOMjudge and Kattis take the zip of its files,
# problem.yaml at the zip's root.
for layout in icpc icpc-2025-09 domjudge; do
  (cd "$work/packages/$layout/cyclesort" && settime . && find . -print | sort | zip -X -q -@ "$dist/cyclecheck-$version-$layout-cyclesort.zip")
done
# A DMOJ problem is a folder of the judge's problems directory, named by the problem's code.
zipped "$work/packages/dmoj" cyclesort "cyclecheck-$version-dmoj-cyclesort"
# The CMS tasks are folders to import, Batch and OutputOnly, the x86-64 checker in each.
(cd "$work/packages/cms" && settime . && find cyclesort cyclesort-output -print | sort | zip -X -q -@ "$dist/cyclecheck-$version-cms-cyclesort.zip")

# The Debian package, from the x86-64 build's install rules.
cmake -S "$top" -B "$work/build-x86_64" -DCHECKER_DEB=ON > /dev/null
cmake --build "$work/build-x86_64" -j "$(nproc)" --target $programs manpages debfiles > /dev/null
(cd "$work/build-x86_64" && cpack -G DEB > "$work/cpack.log" && cp ./*.deb "$dist/")

(cd "$dist" && sha256sum cyclecheck* > SHA256SUMS)
ls -l "$dist"
