#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs it on a seed corpus made of every script under tests/data/. Exits non-zero
# when the fuzzer finds a crash, a hang or a changed token; the input that found it is left in
# build/fuzz/findings/.
#   scripts/fuzz.sh [-crash-only] [seconds]   a run for a time (default 60), its corpus kept
#   scripts/fuzz.sh [-crash-only] -ci         a reproducible run of each dialect: its own
#                                             scripts and ZANT_FUZZ_RUNS inputs (default 600)
#                                             made from them from seed 1, each run once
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

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$build/findings"
mkdir -p "$findings"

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

run() {
  "$build/tests/fuzz_facade" "$@" -timeout=20 -max_len=1024 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1
}

if [ "$ci" = 0 ]; then
  # Seeds kept apart from what the fuzzer adds to its corpus, which the next run goes on from.
  make_seeds "$build/seeds"
  mkdir -p "$build/corpus"
  run "$build/corpus" "$build/seeds" -max_total_time="$seconds"
  exit
fi

# The reproducible run: each dialect alone on inputs made from the scripts of its own folders
# (another dialect's scripts read differently by design: a T-SQL #temp is a MySQL comment). The
# inputs are drawn by tests/fuzz/mutate.py from a fixed seed, not by the fuzzer's coverage
# feedback, whose path varies from run to run: every run checks the same inputs. Each input
# runs once, with the token check on. Crashes, hangs, leaks and a token difference that no list
# names (known ones are listed in tests/fuzz) fail the run; with ZANT_FUZZ_STRICT=0 the
# differences are only printed and counted, for a survey of many inputs.
# Allocation stacks are not recorded: that halves the time.
export ASAN_OPTIONS="$ASAN_OPTIONS:malloc_context_size=0"
unset ZANT_FUZZ_TOKENS
[ "${ZANT_FUZZ_STRICT:-1}" = 0 ] && export ZANT_FUZZ_TOKENS=report
[ "$crash_only" = 1 ] && export ZANT_FUZZ_TOKENS=0
for dialect in mssql generic oracle mysql db2 access mdx; do
  echo "== fuzz_facade, $dialect"
  make_seeds "$build/ci-seeds" "$dialect"
  rm -rf "$build/ci-inputs"
  python3 "$root/tests/fuzz/mutate.py" --seed 1 --count "${ZANT_FUZZ_RUNS:-600}" --max-len 1024 \
    --out "$build/ci-inputs" "$build"/ci-seeds/*
  ZANT_FUZZ_DIALECT=$dialect run "$build"/ci-seeds/* "$build"/ci-inputs/* 2>&1 | tee "$build/ci-$dialect.log"
  [ "${PIPESTATUS[0]}" = 0 ] || exit 1
done
unlisted=$(cat "$build"/ci-*.log | grep -c 'token difference not listed' || true)
echo "== token differences no list names: $unlisted (each printed above)"
