#!/usr/bin/env bash
# Fails when a source file includes a header of a folder its own folder may not depend on.
# Dependencies point one way:
#   app → main → {blackboard, worksheet, generation, tools/*} → patterns → common
# with worksheet → generation and blackboard → generation as the only edges between siblings.
#
# Usage: scripts/check-includes.sh [source folder]   (default: src/ of this repository)
set -euo pipefail

root="${1:-$(dirname "$0")/../src}"
root="$(realpath "$root")"

tools="tools/drills tools/measuring tools/clocks tools/figures tools/papers"

# The folders each folder may include besides itself.
declare -A allowed=(
  [app]="main blackboard worksheet generation $tools patterns common"
  [main]="blackboard worksheet generation $tools patterns common"
  [blackboard]="generation patterns common"
  [worksheet]="generation patterns common"
  [generation]="patterns common"
  [patterns]="common"
  [common]=""
)
for tool in $tools; do allowed[$tool]="common"; done

# Sets folder to the folder a path relative to the source folder lies in ("tools/<area>" for
# the tool areas), or to nothing when the path lies outside every known folder.
folder_of() {
  folder="${1%%/*}"
  if [ "$folder" = tools ]; then
    local rest="${1#tools/}"
    folder="tools/${rest%%/*}"
  fi
  if [ "$folder" = "$1" ] || [ -z "${allowed[$folder]+known}" ]; then
    folder=""
  fi
}

# Sets target to the path an include names, relative to the source folder: beside the including
# file when the header is there (the compiler looks there first), otherwise from the source folder.
resolve() {
  local file="$1" header="$2" quoted="$3"
  local path="$root/$header"
  if [ "$quoted" = yes ] && [ -e "${file%/*}/$header" ]; then
    path="${file%/*}/$header"
  fi
  case "/$path/" in
    */./* | */../*) target="$(realpath -m --relative-to="$root" "$path")" ;;
    *) target="${path#"$root"/}" ;;
  esac
}

faults=0
while IFS= read -r -d '' file; do
  relative="${file#"$root"/}"
  folder_of "$relative"
  own="$folder"
  if [ -z "$own" ]; then
    echo "$relative: lies in no known folder; add its folder to scripts/check-includes.sh"
    faults=$((faults + 1))
    continue
  fi
  line_number=0
  while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
    quoted=no
    [ "${BASH_REMATCH[1]}" = '"' ] && quoted=yes
    header="${BASH_REMATCH[2]}"
    # System and library headers (<QString>, <gtest/gtest.h>) name no folder of ours.
    if [ "$quoted" = no ]; then
      folder_of "$header"
      [ -n "$folder" ] || continue
    fi
    resolve "$file" "$header" "$quoted"
    folder_of "$target"
    target_folder="$folder"
    if [ -z "$target_folder" ]; then
      echo "$relative:$line_number: includes \"$header\", which lies in no folder of the program"
      faults=$((faults + 1))
    elif [ "$target_folder" != "$own" ] && [[ " ${allowed[$own]} " != *" $target_folder "* ]]; then
      echo "$relative:$line_number: includes \"$header\" ($target_folder); $own may include only: ${allowed[$own]:-nothing}"
      faults=$((faults + 1))
    fi
  done < "$file"
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
  echo "Include layering: $faults fault(s)."
  exit 1
fi
