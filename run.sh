#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its data folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANSU_TESTS=OFF > /dev/null
cmake --build build -j "$(nproc)" --target sansu-sheet
data_dir="${SANSU_DATA_DIR:-$HOME/sansu-sheet}"
mkdir -p "$data_dir"
echo "Data folder: $data_dir"
cd "$data_dir"
exec "$OLDPWD/build/sansu-sheet" "$@"
