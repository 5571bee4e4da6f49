#!/usr/bin/env bash
# The kill harness at full length: a thousand SIGKILLs of the game in each of its daily claims,
# its truck purchases and its level wins.
# usage: bench/kill_harness.sh [BUILD_DIR] [TRIALS]
set -euo pipefail
build=${1:-build}
TRUNDLO_KILL_TRIALS=${2:-1000} "$build/tests/test_reliability" \
    --gtest_filter='KillHarness.*'
