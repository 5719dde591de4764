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

# Then the fuzzer, for a bounded time (its clang build tree is build/fuzz). While known property
# failures are listed, their lost tokens would stop it at once: it checks crashes and hangs only.
if grep -qv '^[[:space:]]*\(#\|$\)' "$root/tests/property/known_failures.txt"; then
  bash "$root/scripts/fuzz.sh" -crash-only 60
else
  bash "$root/scripts/fuzz.sh" 60
fi
