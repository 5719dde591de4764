#!/usr/bin/env bash
# Installs what is missing, builds everything (the desktop program too) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (the desktop's under a virtual X server). Exits
# non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" --desktop
build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANT_SANITIZE=ON -DZANT_BUILD_DESKTOP=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build" && ctest --output-on-failure -j "$(nproc)"

# Then the fuzz target, reproducibly (a fixed seed and number of runs, each input once, in this
# tree), with its token check: a changed token fails as a crash does.
bash "$root/scripts/fuzz.sh" -ci
