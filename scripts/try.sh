#!/usr/bin/env bash
# Installs what is missing, builds a Release tree (without the tests) and formats the sample
# script to standard output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" >&2
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANT_BUILD_TESTS=OFF >&2
cmake --build "$build" -j "$(nproc)" --target vorlan_cmd >&2
"$build/console/vorlan_cmd" "$root/tests/data/sample/sample.sql"
