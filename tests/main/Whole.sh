#!/usr/bin/env bash
# A test program started whole, or with a filter of several tests, gives each test a fresh process, and reports a
# failure, a crash, a hang and an early exit as failed, with the test's name and its own output.
set -uo pipefail
program=$1
failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

for arguments in "" "--gtest_filter=StaticState.*" "--gtest_filter=StaticState.ALeftListener --gtest_repeat=2"; do
  # shellcheck disable=SC2086
  output=$("$program" $arguments 2>&1) || fail "$program $arguments failed: $output"
done

# Children write no report, so that none overwrites another's, and the run says so.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
output=$("$program" --gtest_output="xml:$reports/report.xml" 2>&1) || fail "a run with a report failed: $output"
[[ $output == *"only a run of one test writes a report"* ]] || fail "no word about the report: $output"
[[ -z $(ls -A "$reports") ]] || fail "a run of several wrote reports: $(ls "$reports")"

output=$(PELLUCINE_TEST_TIMEOUT=2 "$program" --gtest_also_run_disabled_tests 2>&1)
status=$?
[[ $status != 0 ]] || fail "failing tests ended with status 0: $output"
for says in "failed on purpose" "FAILED  ] Faults.DISABLED_Fails, exit status 1" \
  "FAILED  ] Faults.DISABLED_Aborts, killed by signal 6" "FAILED  ] Faults.DISABLED_Hangs, did not end within 2 s" \
  "FAILED  ] Faults.DISABLED_QuitsEarly, ended without running the test" "PASSED  ] 2 tests." "4 FAILED TESTS"; do
  [[ $output == *"$says"* ]] || fail "the failing run does not say \"$says\": $output"
done
exit $((failures > 0))
