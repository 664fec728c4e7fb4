#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (the core with
# AddressSanitizer and UndefinedBehaviorSanitizer, nothing of Qt) and runs
# each target once over its seeds in fuzz/seeds-NAME/ with KW36_FUZZ_CHECK
# set: a target fails at a seed that does not reach what it tests. There is
# no fuzzing here; fuzz/README.md tells how to fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKW36_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
fehler=0
for ziel in build-fuzz/fuzz/kw36_*_fuzz; do
    name=$(basename "$ziel" _fuzz)
    name=${name#kw36_}
    saat=(fuzz/seeds-"$name"/*)
    woerter=()
    [ -f fuzz/"$name".dict ] && woerter=(-dict=fuzz/"$name".dict)
    if [ ! -f "${saat[0]}" ]; then
        echo "kw36: $(basename "$ziel") has no seeds in fuzz/seeds-$name/" >&2
        fehler=1
    elif KW36_FUZZ_CHECK=1 "$ziel" "${woerter[@]}" "${saat[@]}" >"$log" 2>&1; then
        echo "kw36: $(basename "$ziel") over its ${#saat[@]} seeds"
    else
        cat "$log" >&2
        echo "kw36: $(basename "$ziel") fails over its seeds" >&2
        fehler=1
    fi
done
exit "$fehler"
