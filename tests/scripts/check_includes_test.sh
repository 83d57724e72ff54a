#!/usr/bin/env bash
# The include-layering check on small planted source trees: each case plants one file with one
# include beside a header of every folder, and the check must pass or fail as the case says.
# Usage: check_includes_test.sh <path of check-includes.sh>
set -uo pipefail

check="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

folders="app main blackboard worksheet generation tools/drills tools/measuring tools/clocks tools/figures tools/papers patterns common"

# file planted | its include line | expected: pass or fail
cases=(
  "main/a.cpp|#include \"common/x.h\"|pass"
  "main/a.cpp|#include \"tools/papers/x.h\"|pass"
  "main/a.cpp|#include \"blackboard/x.h\"|pass"
  "app/a.cpp|#include \"main/x.h\"|pass"
  "worksheet/a.cpp|#include \"generation/x.h\"|pass"
  "blackboard/a.cpp|#include \"generation/x.h\"|pass"
  "generation/a.cpp|#include \"patterns/x.h\"|pass"
  "patterns/a.h|#include \"common/x.h\"|pass"
  "tools/clocks/a.cpp|#include \"common/x.h\"|pass"
  "tools/clocks/a.cpp|#include \"x.h\"|pass"
  "common/drawing/a.cpp|#include \"../x.h\"|pass"
  "common/a.cpp|#include <QString>|pass"
  "common/a.cpp|#include \"patterns/x.h\"|fail"
  "patterns/a.cpp|#include \"generation/x.h\"|fail"
  "generation/a.cpp|#include \"worksheet/x.h\"|fail"
  "generation/a.cpp|#include \"blackboard/x.h\"|fail"
  "blackboard/a.cpp|#include \"worksheet/x.h\"|fail"
  "worksheet/a.h|#include \"main/x.h\"|fail"
  "main/a.cpp|  #  include \"app/x.h\"|fail"
  "tools/drills/a.cpp|#include \"tools/clocks/x.h\"|fail"
  "tools/drills/a.cpp|#include \"patterns/x.h\"|fail"
  "tools/figures/a.cpp|#include \"../../main/x.h\"|fail"
  "common/a.cpp|#include <generation/x.h>|fail"
  "common/a.cpp|#include \"support/scripted_services.h\"|fail"
  "extra/a.cpp|#include \"common/x.h\"|fail"
)

plant() {
  local tree="$1" file="$2" line="$3"
  for folder in $folders; do
    mkdir -p "$tree/$folder"
    echo "#pragma once" > "$tree/$folder/x.h"
  done
  mkdir -p "$(dirname "$tree/$file")"
  printf '#pragma once\n\n%s\n' "$line" > "$tree/$file"
}

failures=0
for index in "${!cases[@]}"; do
  IFS='|' read -r file line expected <<< "${cases[$index]}"
  tree="$work/$index"
  plant "$tree" "$file" "$line"
  if output="$("$check" "$tree" 2>&1)"; then actual=pass; else actual=fail; fi
  if [ "$actual" != "$expected" ]; then
    echo "FAILED: $file with '$line': expected $expected, got $actual"
    echo "$output"
    failures=$((failures + 1))
  elif [ "$actual" = fail ] && [[ "$output" != *"$file:3:"* && "$output" != *"$file: lies in no known folder"* ]]; then
    echo "FAILED: $file with '$line': the fault does not name the file and line"
    echo "$output"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
