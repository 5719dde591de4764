#!/usr/bin/env bash
# Installs the build tree into a temporary prefix (nothing of the build is touched), moves the
# prefix elsewhere, and runs the installed vorlan_cmd from an unrelated folder with an options
# file whose initial-capitals case needs the installed dictionary. An engine caller is then built
# against the installed package with find_package(zant). Usage: install_test.sh BUILD SOURCE
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorlan-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
# The installed copy finds its library and data relative to itself, wherever it is moved.
mv "$scratch/first" "$scratch/prefix"
prefix=$scratch/prefix

for f in bin/vorlan_cmd include/zant.h include/zant/facade/quorinparser.h \
         share/vorlan/english.dic share/vorlan/vorlan.html lib*/cmake/zant/zantConfig.cmake; do
    compgen -G "$prefix/$f" >/dev/null || fail "not installed: $f"
done
compgen -G "$prefix/lib*/libzant.so" >/dev/null || fail "not installed: libzant.so"
if [ -e "$build/desktop/vorlan" ]; then
    for f in bin/vorlan share/applications/vorlan.desktop share/icons/hicolor/scalable/apps/vorlan.svg; do
        [ -e "$prefix/$f" ] || fail "not installed: $f"
    done
fi
library=$(ldd "$prefix/bin/vorlan_cmd" | awk '/libzant/ {print $3}')
case "$library" in
    "$prefix"/*) ;;
    *) fail "the installed vorlan_cmd loads '$library', not the installed library" ;;
esac

# No user or system data folder that could hold a dictionary of its own.
home=$scratch/home
mkdir -p "$home" "$scratch/work"
export HOME=$home XDG_DATA_HOME=$home/share XDG_DATA_DIRS=$scratch/none \
       XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state
unset LD_LIBRARY_PATH
cd "$scratch/work"
printf '[main]\nidentifiercs=initcapeachword\ncase_column_name=initcapeachword\ncase_table_name=initcapeachword\n' > opts.ini
printf 'select customername from ordertable;\n' > names.sql
status=0
out=$("$prefix/bin/vorlan_cmd" -config=opts.ini names.sql) || status=$?
[ "$status" -eq 0 ] || fail "vorlan_cmd exited with $status"
expected=$'SELECT CustomerName\nFROM   OrderTable;'
[ "$out" = "$expected" ] || fail "output was:
$out
expected:
$expected"

# An engine caller finds the installed package.
mkdir -p "$scratch/caller"
cat > "$scratch/caller/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(caller LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(zant REQUIRED)
add_executable(caller main.cpp)
target_link_libraries(caller PRIVATE zant::zant)
CMAKE
cat > "$scratch/caller/main.cpp" <<'CPP'
#include <zant.h>
int main() {
    zant::TQuorinParser parser(zant::DbVMssql);
    zant::TWideStringList lines;
    lines.SetText(u"select a from t");
    parser.SetSqlText(lines);
    return parser.ParseSqlStatements() == 0 && parser.GetSqlStatements().Count() == 1 ? 0 : 1;
}
CPP
flags=$(sed -n 's/^ZANT_SANITIZE:BOOL=ON$/-fsanitize=address,undefined/p' "$build/CMakeCache.txt")
cmake -S "$scratch/caller" -B "$scratch/caller/build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null ||
    fail "find_package(zant) failed"
cmake --build "$scratch/caller/build" >/dev/null || fail "the caller did not build"
"$scratch/caller/build/caller" || fail "the caller failed"
echo "installed, moved and run: ok"
