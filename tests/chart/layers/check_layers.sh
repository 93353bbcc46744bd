#!/usr/bin/env bash
# The chart folders stand in floors: calc, then core, then draw, print and
# interact, then control. A folder includes only itself and the folders below
# it, so none includes a folder that includes it back. The control's published
# header includes no header of ours at all: a host builds against it alone.
#
#   check_layers.sh <source folder>
set -euo pipefail
chart="$1/chart"

declare -A below=(
  [calc]=""
  [core]="calc"
  [draw]="calc core"
  [print]="calc core draw"
  [interact]="calc core draw"
  [control]="calc core draw print interact"
)

status=0
for dir in "$chart"/*/; do
  folder=$(basename "$dir")
  if [ -z "${below[$folder]+set}" ]; then
    echo "chart/$folder has no floor in $0"
    status=1
    continue
  fi
  while IFS= read -r hit; do
    included=$(sed -E 's#.*"chart/([a-z_]+)/.*#\1#' <<<"$hit")
    case " $folder ${below[$folder]} " in
      *" $included "*) ;;
      *) echo "chart/$folder includes chart/$included: ${hit#"$chart/"}"; status=1 ;;
    esac
  done < <(grep -rnE '^#include "chart/' "$dir" || true)
  if grep -rnE '^#include "\.\./' "$dir"; then
    echo "chart/$folder includes by a relative path upwards"
    status=1
  fi
done


if grep -nE '^#include "' "$chart/control/plotvane.h"; then
  echo "the published header chart/control/plotvane.h includes a header of ours"
  status=1
fi
exit $status
