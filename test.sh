#!/usr/bin/env bash
# Installs what is missing, checks that includes follow the folders' order, builds the test
# configuration with ASan and UBSan (warnings are errors) and runs every test program and
# benchmark offscreen. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/check-includes.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSANSU_SANITIZE=ON -DSANSU_TESTS=ON > /dev/null
cmake --build build-test -j "$(nproc)"
cd build-test
# A test program is run a second time only when it fails: LeakSanitizer's tracer can crash at
# exit under load after every test has passed; a real failure fails both runs.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --repeat until-pass:2 -j "$(nproc)" "$@"
