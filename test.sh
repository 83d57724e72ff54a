#!/usr/bin/env bash
# Installs what is missing, checks that includes follow the folders' order, builds the test
# configuration with ASan and UBSan (warnings are errors) and runs every test program and
# benchmark offscreen. Exits non-zero on any failure. Arguments are passed on to ctest
# (./test.sh -j 16, ./test.sh -R test_common). Ends with one line naming the skipped tests and why.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/check-includes.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSANSU_SANITIZE=ON -DSANSU_TESTS=ON > /dev/null
cmake --build build-test -j "$(nproc)"
cd build-test

# The test programs append "<program>: <n> of <m> tests skipped: <reason>" here.
export SANSU_SKIP_LOG="$PWD/Testing/skipped-tests.txt"
mkdir -p Testing
rm -f "$SANSU_SKIP_LOG"

# The output of one CTest entry in the last run's log.
entry_output() {
  awk -v name="$1" '$0 ~ ("^[0-9]+/[0-9]+ Test: " name "$") { on = 1; next }
                    on && /^<end of output>$/ { exit }
                    on { print }' Testing/Temporary/LastTest.log
}

# Whether an entry failed only because LeakSanitizer's tracer crashed at exit: every test
# passed, and no sanitizer found anything.
failed_only_in_leak_tracer() {
  local output
  output=$(entry_output "$1")
  grep -q 'Tracer caught signal' <<<"$output" &&
    grep -q '^\[  PASSED  \]' <<<"$output" &&
    ! grep -q '^\[  FAILED  \]' <<<"$output" &&
    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:' <<<"$output"
}

status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@" || status=$?

# An entry whose only failure is the tracer's crash is run once more; any other failure stands.
if [ "$status" -ne 0 ] && [ -s Testing/Temporary/LastTestsFailed.log ]; then
  mapfile -t failed < <(cut -d: -f2- Testing/Temporary/LastTestsFailed.log)
  tracer_only=()
  for entry in "${failed[@]}"; do
    failed_only_in_leak_tracer "$entry" && tracer_only+=("$entry")
  done
  if [ "${#tracer_only[@]}" -eq "${#failed[@]}" ]; then
    for entry in "${tracer_only[@]}"; do
      echo "test.sh: $entry: every test passed, then LeakSanitizer's tracer crashed at exit; running it once more"
    done
    status=0
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R "^($(IFS='|'; echo "${tracer_only[*]}"))\$" || status=$?
  fi
fi

# One line: per reason, how many tests were skipped and in which programs.
if [ -s "$SANSU_SKIP_LOG" ]; then
  sort -u "$SANSU_SKIP_LOG" | awk '
    { marker = index($0, " tests skipped: "); reason = substr($0, marker + 16)
      split($0, words, " "); program = substr(words[1], 1, length(words[1]) - 1)
      if (!(reason in count)) order[++reasons] = reason
      count[reason] += words[2]; programs[reason] = programs[reason] (programs[reason] ? ", " : "") program " " words[2] }
    END { printf "Skipped:"
          for (i = 1; i <= reasons; i++)
            printf "%s %d test%s (%s): %s", (i > 1 ? ";" : ""), count[order[i]], (count[order[i]] > 1 ? "s" : ""),
                   programs[order[i]], order[i]
          print "" }'
else
  echo "Skipped: none"
fi
exit "$status"
