#!/usr/bin/env bash
# Installs the build into a temporary folder, builds the host project of
# host/ against that installed copy alone and runs it offscreen on GOOG of a
# sample database made by the installed qm-makedb.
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

# The host sees the installed package and nothing of the source or build tree.
"$cmake" -S "$source/tests/install/host" -B "$work/host" -G "$generator" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
"$cmake" --build "$work/host" >/dev/null
if ! ldd "$work/host/host" | grep -q "libplotvane.so.1 => $prefix/lib/"; then
  echo "the host does not use the installed library:"
  ldd "$work/host/host" | grep plotvane
  exit 1
fi

# A settings store and a home folder of the test's own: the control keeps its
# colour in the settings and Capture writes into the home folder.
export XDG_CONFIG_HOME="$work/config" HOME="$work/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$work/data"
"$prefix/bin/qm-makedb" --sample "$work/data/hist.mdb" "$source/data"
"$work/host/host" "$work/data/hist.mdb" GOOG
