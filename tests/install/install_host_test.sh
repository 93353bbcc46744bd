#!/usr/bin/env bash
# Installs the build into a temporary folder and checks it as hosts see it:
# the library exports the control's class alone; the host projects of host/
# build against the installed copy alone (and against the build folder), and
# run offscreen: one shows GOOG of a sample database made by the installed
# qm-makedb and catches a failure by the control's type, one built with
# QT_NO_KEYWORDS and every warning an error catches error 13, and one that
# defines a function under a name inside the control sees the control
# unchanged by it.
#
#   install_host_test.sh <build folder> <source folder> <cmake> <generator> <C++ compiler> [compiler flags]
set -euo pipefail
build=$1 source=$2 cmake=$3 generator=$4 cxx=$5 flags=${6:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/installed"

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for program in histload histdump plotvane-demo qm-makedb; do
  [ -x "$prefix/bin/$program" ] || { echo "not installed: bin/$program"; exit 1; }
done

# Of our namespaces, the library exports chart::Plotvane (with its nested
# error type and meta-object) and nothing else.
exports=$(nm -D --defined-only -C "$prefix/lib/libplotvane.so.1" | cut -d' ' -f3-)
ours='(^|[^[:alnum:]_:])(chart|calc|rt|settings|db|surface|ui|http|texttable)::'
plotvanes='^((vtable|typeinfo|typeinfo name) for |(non-)?virtual thunk to )?chart::Plotvane(::|$)'
leaks=$(grep -E "$ours" <<<"$exports" | grep -vE "$plotvanes" || true)
if [ -n "$leaks" ]; then
  echo "the library exports internals:"
  echo "$leaks" | head -20
  exit 1
fi
for wanted in 'chart::Plotvane::staticMetaObject' 'typeinfo for chart::Plotvane::Error'; do
  grep -qxF "$wanted" <<<"$exports" || { echo "the library does not export $wanted"; exit 1; }
done

# Builds the host project against the package found at $2 (a prefix path
# or Plotvane_DIR setting), into $1.
build_hosts() {
  local into=$1 package=$2
  shift 2
  "$cmake" -S "$source/tests/install/host" -B "$into" -G "$generator" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    "$package" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
  "$cmake" --build "$into" "$@" >/dev/null
}

# The hosts see the installed package and nothing of the source or build tree.
build_hosts "$work/hosts" -DCMAKE_PREFIX_PATH="$prefix"
# The library a program loads, as ldd finds it.
loaded_library() {
  local found
  found=$(ldd "$1")
  grep -o 'libplotvane.so.1 => [^ ]*' <<<"$found" || true
}
for host in host strict_host shadow_host; do
  loaded=$(loaded_library "$work/hosts/$host")
  [ "$loaded" = "libplotvane.so.1 => $prefix/lib/libplotvane.so.1" ] || {
    echo "$host does not use the installed library: $loaded"
    exit 1
  }
done

# A host also builds against the build folder, before anything is installed.
build_hosts "$work/build-tree-host" -DPlotvane_DIR="$build" --target host
loaded=$(loaded_library "$work/build-tree-host/host")
[ "$loaded" = "libplotvane.so.1 => $build/chart/libplotvane.so.1" ] || {
  echo "the host built against the build folder does not use its library: $loaded"
  exit 1
}

# Settings stores and a home folder of the test's own: the control keeps its
# colour in the settings, Capture writes into the home folder and downloads
# would use the cache folder.
export HOME="$work/home" XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$work/data"
# A settings store holding only the background colour value $2, in folder $1.
stored_colour() {
  mkdir -p "$1/Quillmark"
  printf '[Settings]\nBKGcolor=%s\n' "$2" >"$1/Quillmark/settings.txt"
}

export XDG_CONFIG_HOME="$work/config"
"$prefix/bin/qm-makedb" --sample "$work/data/hist.mdb" "$source/data"
"$work/hosts/host" "$work/data/hist.mdb" GOOG
"$work/build-tree-host/host" "$work/data/hist.mdb" GOOG

stored_colour "$work/config-255" 255
XDG_CONFIG_HOME="$work/config-255" "$work/hosts/shadow_host"

stored_colour "$work/config-abc" abc
XDG_CONFIG_HOME="$work/config-abc" "$work/hosts/strict_host"
