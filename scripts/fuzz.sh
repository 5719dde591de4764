#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs it for a bounded time on a seed corpus made of every script under
# tests/data/. Exits non-zero when the fuzzer finds a crash, a hang or a lost token; the input that
# found it is left in build/fuzz/findings/.
#   scripts/fuzz.sh [-crash-only] [seconds]      (default 60)
# -crash-only leaves out the token comparison (no crash and no hang are still checked).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "-crash-only" ]; then
  export ZANT_FUZZ_TOKENS=0
  shift
fi
seconds=${1:-60}
build="$root/build/fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs clang)" >&2
  exit 1
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DZANT_FUZZ=ON -DZANT_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_facade

# Seeds: every script of the test data (kept apart from what the fuzzer adds to its corpus).
seeds="$build/seeds"
corpus="$build/corpus"
findings="$build/findings"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$findings"
n=0
while IFS= read -r -d '' f; do
  n=$((n + 1))
  cp "$f" "$seeds/$n-$(basename "$f")"
done < <(find "$root/tests/data" -name '*.sql' -not -path '*/heavy/*' -print0)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/fuzz_facade" "$corpus" "$seeds" \
  -max_total_time="$seconds" -timeout=20 -max_len=1024 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1
