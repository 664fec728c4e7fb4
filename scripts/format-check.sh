#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says and
# lists those that are not. Generated sources are made in the build folder, so
# none of them is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format
command -v clang-format-14 >/dev/null && format=clang-format-14
if ! "$format" --version 2>/dev/null | grep -q "version 14\."; then
    echo "kw36: the format check needs clang-format 14 (Debian 12: clang-format)" >&2
    exit 1
fi

mapfile -t unformatted < <(
    find src tests bench fuzz examples resources -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 1 -P "$(nproc 2>/dev/null || echo 2)" \
            sh -c '"$0" --dry-run --Werror "$1" 2>/dev/null || echo "$1"' "$format" |
        sort)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "kw36: ${#unformatted[@]} files are not formatted ($format -i FILE formats one):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "kw36: every C++ file is formatted"
