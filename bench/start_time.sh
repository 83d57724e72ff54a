#!/usr/bin/env bash
# Start to first visible window: the program against a bare Qt window (a label shown by a
# ten-line main), started in turn on the current X display, each in a fresh folder holding
# the default pattern file. Prints every pair, both medians and their ratio.
#
# Usage: bench/start_time.sh [--pairs N] [build folder]   (default: 9 pairs, build-bench/)
# The build folder is one configured with -DSANSU_BENCH=ON; for meaningful times a Release
# build without the sanitizers. Without a display the run takes a private Xvfb (xvfb-run);
# without either it is skipped (exit status 77).
set -euo pipefail

pairs=9
if [ "${1:-}" = --pairs ]; then
  pairs="$2"
  shift 2
fi
build="$(realpath "${1:-$(dirname "$0")/../build-bench}")"

# Tells why the benchmark does not run, also in the skipped tests' log of test.sh when it keeps one.
skip() {
  echo "start_time: skipped, $1"
  if [ -n "${SANSU_SKIP_LOG:-}" ]; then
    echo "bench_start_time: 1 of 1 tests skipped: $1" >> "$SANSU_SKIP_LOG"
  fi
  exit 77
}

for tool in sansu-sheet bare-qt-window first-window-time write-default-patterns; do
  if [ ! -x "$build/$tool" ]; then
    skip "$build/$tool is not built (needs -DSANSU_BENCH=ON and libxcb-damage0-dev)"
  fi
done

if [ -z "${DISPLAY:-}" ]; then
  if ! command -v xvfb-run > /dev/null; then
    skip "no X display and no xvfb-run"
  fi
  echo "start_time: no X display, running on a private Xvfb"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --pairs "$pairs" "$build"
fi

# The programs draw on the display, whatever platform the caller chose for its own tests.
unset QT_QPA_PLATFORM

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; a session without one gets one for the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
"$build/write-default-patterns" "$work"

# Milliseconds from the start of the program to its first window, in a fresh folder.
time_first_window() {
  local folder
  folder="$(mktemp -d "$work/run.XXXXXX")"
  cp "$work/sansup.txt" "$folder/"
  (cd "$folder" && "$build/first-window-time" "$1")
  rm -rf "$folder"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bare_times=()
program_times=()
printf '%-6s %12s %12s\n' pair "bare Qt (ms)" "program (ms)"
for ((i = 1; i <= pairs; i++)); do
  bare_time="$(time_first_window "$build/bare-qt-window")"
  program_time="$(time_first_window "$build/sansu-sheet")"
  bare_times+=("$bare_time")
  program_times+=("$program_time")
  printf '%-6s %12s %12s\n' "$i" "${bare_times[-1]}" "${program_times[-1]}"
done

bare_median="$(printf '%s\n' "${bare_times[@]}" | median)"
program_median="$(printf '%s\n' "${program_times[@]}" | median)"
printf 'median %12s %12s\n' "$bare_median" "$program_median"
awk -v bare="$bare_median" -v program="$program_median" \
  'BEGIN { printf "ratio program / bare Qt window: %.2f\n", program / bare }'
