#!/usr/bin/env bash
# The benchmark: builds the Release tree (build/release, as scripts/try.sh does), writes the inputs
# with tools/bench/gen.py (a 10 MB script per dialect among them) and formats each with vorlan_cmd
# (-mssql, or the dialect of a dialect's script) to /dev/null. Prints one line per input with its
# size, wall time, throughput and peak memory, then the start-up time of a one-line script. Each run is cut off after BENCH_TIMEOUT seconds (default 120) and then reads "timeout".
# Last, the desktop program's highlighter: typing in a 2 MB script in its editor (built into the
# same tree when Qt 6 and QScintilla are there, run without a display).
# Throughput is given over wall time and over CPU time (user + system), as a shared machine makes
# wall time noisy. Not a test: it asserts nothing. BENCH_SKIP_BUILD=1 uses the tree as it is;
# BENCH_CMD=path runs another vorlan_cmd (an older build, say) over the same inputs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
limit=${BENCH_TIMEOUT:-120}
if [ "${BENCH_SKIP_BUILD:-0}" != 1 ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANT_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target vorlan_cmd >/dev/null
fi
cmd=${BENCH_CMD:-$build/console/vorlan_cmd}
work="$build/bench"
mkdir -p "$work"
gen="python3 $root/tools/bench/gen.py"

dialects="oracle mysql db2 access mdx"
# The dialects that read the pathological inputs (plain SQL).
sql_dialects="mssql oracle mysql db2 access"

# Inputs are written once, and again when the generator or this script is newer than they are.
stamp="$work/.stamp"
if [ ! -f "$stamp" ] || [ "$root/tools/bench/gen.py" -nt "$stamp" ] || [ "$0" -nt "$stamp" ]; then
  $gen corpus "$work/corpus10mb.sql" --mb 10
  $gen corpus "$work/corpus1mb.sql" --mb 1
  # The editor ends a text at a NUL, and refuses a file holding one: the test data's NULs go.
  $gen corpus "$work/corpus2mb.sql" --mb 2
  tr -d '\000' < "$work/corpus2mb.sql" > "$work/editor2mb.sql"
  for d in $dialects; do $gen corpus "$work/corpus10mb-$d.sql" --mb 10 --dialect "$d"; done
  $gen oneline "$work/oneline.sql"
  $gen inlist "$work/inlist100k.sql" --count 100000
  $gen andchain "$work/and20k.sql" --count 20000
  $gen andchain "$work/and100k.sql" --count 100000
  $gen andnames "$work/andnames20k.sql" --count 20000
  $gen updateset "$work/update20k.sql" --count 20000
  $gen parens "$work/parens10k.sql" --count 10000
  $gen literal "$work/literal5mb.sql"
  $gen begin "$work/begin100k.sql" --count 100000
  $gen selectlist "$work/select20k.sql" --count 20000
  $gen call "$work/call10k.sql" --count 10000
  $gen call "$work/call100k.sql" --count 100000
  $gen values "$work/values10k.sql" --count 10000
  $gen values "$work/values100k.sql" --count 100000
  $gen inserts "$work/inserts10mb.sql" --mb 10
  $gen statements "$work/statements16k.sql" --count 16000
  $gen statements "$work/statements200k.sql" --count 200000
  # One huge statement at N and 2N: a PL/SQL block of INSERTs, a package body of procedures;
  # string commands parsed again for the object report; a DELIMITER far above its statements.
  for n in 8000 16000 32000; do $gen plsqlinserts "$work/plsqlinserts$n.sql" --count "$n"; done
  for n in 16000 32000; do $gen pkgbody "$work/pkgbody$n.sql" --count "$n"; done
  for n in 8000 16000; do $gen execstrings "$work/execstrings$n.sql" --count "$n"; done
  for n in 16000 32000; do $gen delimiter "$work/delimiter$n.sql" --count "$n"; done
  $gen corpus "$work/corpus5mb.sql" --mb 5
  touch "$stamp"
fi
printf '[main]\r\nLineWidth=40\r\n' > "$work/width40.ini"

# run NAME FILE [OPTIONS...]: one timed run, one line of output; $dialect (default -mssql) names
# the dialect.
run() {
  local name=$1 file=$2
  shift 2
  local bytes rc
  bytes=$(stat -c %s "$file")
  set +e
  /usr/bin/time -f '%e %U %S %M' -o "$work/time.out" \
    timeout "$limit" ${pin:+taskset -c "$pin"} "$cmd" "${dialect:--mssql}" "$@" "$file" >/dev/null \
    2>"$work/$name.err"
  rc=$?
  set -e
  read -r wall user sys rssKb < <(tail -n 1 "$work/time.out")
  awk -v n="$name" -v b="$bytes" -v w="$wall" -v u="$user" -v s="$sys" -v m="$rssKb" -v rc="$rc" \
      -v l="$limit" 'BEGIN {
    mb = b / 1048576; c = u + s
    if (rc == 124) {
      printf "%-16s %7.2f MB  timeout after %s s (cpu %.2f s, peak %.1f MB)\n", n, mb, l, c, m / 1024
      exit
    }
    printf "%-16s %7.2f MB %7.2f s %7.2f MB/s  cpu %6.2f s %7.2f MB/s  peak %7.1f MB (%5.1f x)%s\n",
      n, mb, w, mb / (w > 0 ? w : 0.005), c, mb / (c > 0 ? c : 0.005), m / 1024, (m * 1024) / b,
      (rc != 0 ? "  exit " rc : "") }'
}

build_of="commit $(git -C "$root" rev-parse --short HEAD)"
[ -n "${BENCH_CMD:-}" ] && build_of="given build"
echo "$cmd -mssql, $(date -u '+%Y-%m-%d %H:%M UTC'), $build_of, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
run corpus-1MB "$work/corpus1mb.sql"
# The 10 MB script on one processor (no workers) and on every processor, and the CPU time the
# workers cost over the one processor's.
pin=0 run corpus-10MB-1cpu "$work/corpus10mb.sql"
read -r _ user1 sys1 _ < <(tail -n 1 "$work/time.out")
run corpus-10MB "$work/corpus10mb.sql"
read -r _ userN sysN _ < <(tail -n 1 "$work/time.out")
awk -v a="$user1" -v b="$sys1" -v c="$userN" -v d="$sysN" -v n="$(nproc)" 'BEGIN {
  printf "%-16s %7.2f (cpu on %d processors / cpu on one)\n", "cpu-ratio", (c + d) / (a + b > 0 ? a + b : 0.005), n }'
for d in $dialects; do dialect=-$d run "$d-10MB" "$work/corpus10mb-$d.sql"; done
# The pathological inputs, in every dialect whose grammar reads them (plain queries and data
# changes: every SQL dialect; nested BEGIN blocks: T-SQL only).
for d in $sql_dialects; do
  dialect=-$d
  suffix=""
  [ "$d" = mssql ] || suffix="-$d"
  run "in-100k$suffix" "$work/inlist100k.sql"
  run "and-20k$suffix" "$work/and20k.sql"
  run "and-100k$suffix" "$work/and100k.sql"
  run "andnames-20k$suffix" "$work/andnames20k.sql"
  run "update-20k$suffix" "$work/update20k.sql"
  run "parens-10k$suffix" "$work/parens10k.sql"
  run "literal-5MB$suffix" "$work/literal5mb.sql"
  run "select-20k-w40$suffix" "$work/select20k.sql" -config="$work/width40.ini"
  run "call-10k$suffix" "$work/call10k.sql"
  run "call-100k$suffix" "$work/call100k.sql"
  run "values-10k$suffix" "$work/values10k.sql"
  run "values-100k$suffix" "$work/values100k.sql"
  run "inserts-10MB$suffix" "$work/inserts10mb.sql"
  run "xml-16k-stmts$suffix" "$work/statements16k.sql" -xml
  run "xml-200k-stmts$suffix" "$work/statements200k.sql" -xml
done
unset dialect
run begin-100k "$work/begin100k.sql"
run xml-corpus-10MB "$work/corpus10mb.sql" -xml
# Memory that must follow the text: one huge statement, the object report and XML made whole,
# each at N and 2N.
for n in 8000 16000 32000; do dialect=-oracle run "block-$((n / 1000))k-ins" "$work/plsqlinserts$n.sql"; done
for n in 16000 32000; do dialect=-oracle run "pkgbody-$((n / 1000))k" "$work/pkgbody$n.sql"; done
# Their XML and object report, and the XML of one long call and one long VALUES list, at N and
# 2N: a statement's XML is written as it is made, so it follows the statement's length.
for n in 16000 32000; do dialect=-oracle run "pkgbody-$((n / 1000))k-xml" "$work/pkgbody$n.sql" -xml; done
for n in 16000 32000; do dialect=-oracle run "pkgbody-$((n / 1000))k-dbobj" "$work/pkgbody$n.sql" -dbobject; done
for n in 16000 32000; do dialect=-oracle run "block-$((n / 1000))k-ins-xml" "$work/plsqlinserts$n.sql" -xml; done
run call-10k-xml "$work/call10k.sql" -xml
run call-100k-xml "$work/call100k.sql" -xml
run values-10k-xml "$work/values10k.sql" -xml
run values-100k-xml "$work/values100k.sql" -xml
run dbobject-5MB "$work/corpus5mb.sql" -dbobject
run dbobject-10MB "$work/corpus10mb.sql" -dbobject
for n in 8000 16000; do run "dbobj-exec-$((n / 1000))k" "$work/execstrings$n.sql" -dbobject; done
for n in 16000 32000; do dialect=-mysql run "xml-delim-$((n / 1000))k" "$work/delimiter$n.sql" -xml; done

# Start-up: the median wall time of 21 runs over a one-line script, and the peak memory of one.
times=()
# The clock is bash's own (no process started to read it, which would cost milliseconds here).
for _ in $(seq 21); do
  t0=${EPOCHREALTIME/[.,]/}
  "$cmd" -mssql "$work/oneline.sql" >/dev/null 2>&1 || true
  t1=${EPOCHREALTIME/[.,]/}
  times+=("$(( t1 - t0 ))")
done
/usr/bin/time -f '%M' -o "$work/time.out" "$cmd" -mssql "$work/oneline.sql" >/dev/null 2>&1 || true
printf '%s\n' "${times[@]}" | sort -n | awk -v m="$(tail -n 1 "$work/time.out")" 'NR == 11 {
  printf "%-16s %8.1f ms (median of 21)  peak %8.1f MB\n", "start-up", $1 / 1000, m / 1024 }'

# The highlighter: CPU time of opening the script, jumping into it, and typing (each keystroke
# painted), and the highlighter's part of each.
highlighter="$build/desktop/vorlan_bench_highlighter"
if [ "${BENCH_SKIP_BUILD:-0}" != 1 ]; then
  if cmake -S "$root" -B "$build" -DZANT_BUILD_DESKTOP=ON >/dev/null 2>&1; then
    cmake --build "$build" -j "$(nproc)" --target vorlan_bench_highlighter >/dev/null
  else
    # No Qt here: the tree goes back to the console program alone.
    cmake -S "$root" -B "$build" -DZANT_BUILD_DESKTOP=OFF >/dev/null
    rm -f "$highlighter"
  fi
fi
if [ -x "$highlighter" ]; then
  echo "highlighter, typing in $(stat -c %s "$work/editor2mb.sql" | awk '{ printf "%.2f MB", $1 / 1048576 }') of T-SQL (CPU time):"
  QT_QPA_PLATFORM=offscreen timeout "$limit" "$highlighter" "$work/editor2mb.sql" 20 2>/dev/null ||
    echo "  timeout or failure after $limit s"
else
  echo "highlighter: skipped (the desktop program needs Qt 6 and QScintilla)"
fi

# The statement printers (not used by the formatting run above): parse and print times of each
# printer input at N and 2N, over the Release tree's vorlan_bench_printers: a long VALUES list, a
# call with many arguments, nestings up to the grammars' limits (parentheses, BEGIN ... END, IF in
# each dialect with statement printers, CASE expressions, queries in FROM and in IN), a PL/SQL
# package body of N procedures, a package specification of N headings, IF with N ELSIF branches,
# CASE with N WHEN branches and a T-SQL EXEC with N named arguments. The line of 2N gives its print
# time over N's and its printed characters over N's: a nesting prints its lines indented by their
# depth, so its text grows faster than N, and its time should grow as its text does.
printers="$build/tools/bench/vorlan_bench_printers"
if [ "${BENCH_SKIP_BUILD:-0}" != 1 ]; then
  cmake --build "$build" -j "$(nproc)" --target vorlan_bench_printers >/dev/null
fi
if [ ! -x "$printers" ]; then
  echo "printers: skipped (vorlan_bench_printers not built)"
  exit 0
fi
# printers_run NAME DIALECT FILE: one line with the size, the parse and print times (the fastest
# print of three runs, as a shared machine makes one run noisy), the print throughput, the printed
# characters and how many statements answered their own text; with the print time and characters
# of the run before (N) set in prev_print and prev_chars, also the ratios of this run (2N) to that
# one.
prev_print=""
prev_chars=""
printers_run() {
  local name=$1 dialect=$2 file=$3 out="" one i
  for i in 1 2 3; do
    one=$(timeout "$limit" "$printers" "$dialect" "$file" 2>/dev/null) || { out="timeout"; break; }
    if [ -z "$out" ] || awk -v a="$one" -v b="$out" 'BEGIN { split(a, x, " "); split(b, y, " ");
        exit !(x[2] < y[2]) }'; then out=$one; fi
  done
  awk -v n="$name" -v b="$(stat -c %s "$file")" -v o="$out" -v l="$limit" \
      -v pp="$prev_print" -v pc="$prev_chars" 'BEGIN {
    mb = b / 1048576
    if (split(o, f, " ") < 4) { printf "%-20s %7.2f MB  timeout or failure after %s s\n", n, mb, l; exit }
    printf "%-20s %7.2f MB  parse %6.3f s  print %6.3f s %7.2f MB/s  chars %9d  own texts %d",
      n, mb, f[1], f[2], mb / (f[2] > 0 ? f[2] : 0.0005), f[3], f[4]
    if (pp != "") printf "  2N/N: time %.2f, chars %.2f", f[2] / (pp > 0 ? pp : 0.0005), f[3] / (pc > 0 ? pc : 1)
    printf "\n" }'
  prev_print=$(echo "$out" | awk '{ print $2 }')
  prev_chars=$(echo "$out" | awk '{ print $3 }')
}
# printers_pair NAME DIALECT KIND N [GEN OPTIONS...]: the input KIND written at N and 2N, each run.
printers_pair() {
  local name=$1 dialect=$2 kind=$3 n=$4 m
  shift 4
  prev_print=""
  prev_chars=""
  for m in "$n" $((2 * n)); do
    local file="$work/pp-$kind$m${1:+-$2}.sql"
    [ -f "$file" ] || $gen "$kind" "$file" --count "$m" "$@"
    printers_run "pp-$name-$m" "$dialect" "$file"
  done
}
printers_pair values -mssql values 50000
printers_pair call -mssql call 50000
printers_pair parens -mssql parens 500
printers_pair begin -mssql begin 250
printers_pair if -mssql nest 250
# The PL/SQL, MySQL and DB2 grammars read IF about 340 deep.
for d in oracle mysql db2; do printers_pair "$d-if" "-$d" nest 150 --dialect "$d"; done
# CASE expressions and queries nested up to the T-SQL grammar's limits.
printers_pair case -mssql caseexpr 104
printers_pair from -mssql fromquery 74
printers_pair in -mssql inquery 51
# Long lists of one statement at N, 2N and 4N.
for k in pkgbody pkgspec elsif plsqlcase; do
  printers_pair "$k" -oracle "$k" 8000
  [ -f "$work/pp-${k}32000.sql" ] || $gen "$k" "$work/pp-${k}32000.sql" --count 32000
  printers_run "pp-$k-32000" -oracle "$work/pp-${k}32000.sql"
done
printers_pair exec -mssql execargs 4000
[ -f "$work/pp-execargs16000.sql" ] || $gen execargs "$work/pp-execargs16000.sql" --count 16000
printers_run pp-exec-16000 -mssql "$work/pp-execargs16000.sql"
