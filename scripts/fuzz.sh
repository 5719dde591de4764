#!/usr/bin/env bash
# The fuzzer, on a seed corpus made of every script under tests/data/. Fails when it finds a crash,
# a hang or a changed token; the input that found it is left in build/fuzz/findings/.
#   scripts/fuzz.sh [-crash-only] [seconds]   libFuzzer for a time (default 60), coverage-guided,
#                                             its corpus kept: builds the target with clang
#                                             (AddressSanitizer, UndefinedBehaviorSanitizer) in
#                                             build/fuzz
#   scripts/fuzz.sh [-crash-only] -ci         a reproducible run of each dialect: its own
#                                             scripts and ZANT_FUZZ_RUNS inputs (default 600)
#                                             made from them from seed 1, each run once, by
#                                             fuzz_replay of the tests' sanitizer tree
#                                             (build/asan, configured if missing)
# -crash-only leaves out the token comparison (no crash and no hang are still checked).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
crash_only=0
if [ "${1:-}" = "-crash-only" ]; then
  export ZANT_FUZZ_TOKENS=0
  crash_only=1
  shift
fi
ci=0
if [ "${1:-}" = "-ci" ]; then
  ci=1
  shift
fi
seconds=${1:-60}
work="$root/build/fuzz"
findings="$work/findings"
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The dialect a script is written in: the first folder of its path below tests/data/ that
# names one; SQL Server for the rest (as the property checks read it).
dialect_of() {
  local part
  IFS=/ read -ra parts <<<"${1#"$root/tests/data/"}"
  for part in "${parts[@]}"; do
    case "$part" in mssql | generic | oracle | mysql | db2 | access | mdx) echo "$part"; return ;; esac
  done
  echo mssql
}

# Copies the seeds (every script of the test data but the heavy ones; with a dialect, the scripts
# of that dialect only) into a fresh folder $1.
make_seeds() {
  rm -rf "$1"
  mkdir -p "$1"
  local n=0 f
  while IFS= read -r -d '' f; do
    [ -n "${2:-}" ] && [ "$(dialect_of "$f")" != "$2" ] && continue
    n=$((n + 1))
    cp "$f" "$1/$n-$(basename "$f")"
  done < <(find "$root/tests/data" -name '*.sql' -not -path '*/heavy/*' -print0 | sort -z)
}

# Both programs take the same options.
limits=(-timeout=20 -rss_limit_mb=2048 -artifact_prefix="$findings/")

if [ "$ci" = 0 ]; then
  if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs clang)" >&2
    exit 1
  fi
  build="$root/build/fuzz"
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DZANT_FUZZ=ON -DZANT_SANITIZE=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target fuzz_facade
  # Seeds kept apart from what the fuzzer adds to its corpus, which the next run goes on from.
  make_seeds "$work/seeds"
  mkdir -p "$work/corpus"
  exec "$build/tests/fuzz_facade" "$work/corpus" "$work/seeds" "${limits[@]}" -max_len=1024 \
    -print_final_stats=1 -max_total_time="$seconds"
fi

# The reproducible run: each dialect alone on inputs made from the scripts of its own folders
# (another dialect's scripts read differently by design: a T-SQL #temp is a MySQL comment). The
# inputs are drawn by tests/fuzz/mutate.py from a fixed seed, not by a fuzzer's coverage
# feedback, whose path varies from run to run: every run checks the same inputs. Each input
# runs once, with the token check on, in fuzz_replay of the tests' sanitizer tree, the dialects
# side by side. Crashes, hangs, leaks and a token difference that no list names (known ones are
# listed in tests/fuzz) fail the run; with ZANT_FUZZ_STRICT=0 the differences are only printed
# and counted, for a survey of many inputs.
tree="$root/build/asan"
if [ ! -f "$tree/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANT_SANITIZE=ON >/dev/null
fi
cmake --build "$tree" -j "$(nproc)" --target fuzz_replay
# Allocation stacks are not recorded: that halves the time.
export ASAN_OPTIONS="$ASAN_OPTIONS:malloc_context_size=0"
unset ZANT_FUZZ_TOKENS
[ "${ZANT_FUZZ_STRICT:-1}" = 0 ] && export ZANT_FUZZ_TOKENS=report
[ "$crash_only" = 1 ] && export ZANT_FUZZ_TOKENS=0

# One dialect, its files under $work/ci-<dialect>/; the status of its run in .../status.
run_dialect() {
  local dir="$work/ci-$1" status=1
  make_seeds "$dir/seeds" "$1"
  rm -rf "$dir/inputs"
  if python3 "$root/tests/fuzz/mutate.py" --seed 1 --count "${ZANT_FUZZ_RUNS:-600}" --max-len 1024 \
      --out "$dir/inputs" "$dir"/seeds/* &&
    ZANT_FUZZ_DIALECT=$1 "$tree/tests/fuzz_replay" "${limits[@]}" "$dir"/seeds/* "$dir"/inputs/*; then
    status=0
  fi
  echo "$status" >"$dir/status"
}

dialects=(mssql generic oracle mysql db2 access mdx)
for dialect in "${dialects[@]}"; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  mkdir -p "$work/ci-$dialect"
  rm -f "$work/ci-$dialect/status"
  run_dialect "$dialect" >"$work/ci-$dialect.log" 2>&1 &
done
wait
failed=0
for dialect in "${dialects[@]}"; do
  echo "== fuzz_replay, $dialect"
  cat "$work/ci-$dialect.log"
  [ "$(cat "$work/ci-$dialect/status" 2>/dev/null)" = 0 ] || failed=1
done
unlisted=$(cat "$work"/ci-*.log | grep -c 'token difference not listed' || true)
echo "== token differences no list names: $unlisted (each printed above)"
exit "$failed"
