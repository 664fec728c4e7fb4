#!/usr/bin/env bash
# The manual pages against the usage that the programs print: each line of the usage
# that shows a call, and each option it names, stands in the page of every language;
# each command that a page describes is one that the usage shows; every page renders
# without a warning.
#
#   handbuch_test.sh MANDIR PROGRAM...    (the pages are MANDIR/<language>/<program>.1)
set -uo pipefail
mandir=$1
shift
fehler=0
falsch() {
    echo "$*"
    fehler=1
}

# Lines without their indentation and with single spaces.
glatt() { sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//'; }

for programm in "$@"; do
    name=$(basename "$programm")
    if ! usage=$("$programm" --help); then
        falsch "$name --help fails"
        continue
    fi
    "$programm" --version | grep -q "^$name " || falsch "$name --version does not name $name"
    # "Usage: kw36 [OPTION] [PLAN]", "  kw36-tool info FILE", ...
    aufrufe=$(sed -nE "s/^(usage: |Usage: |[[:space:]]+)($name( .*)?)$/\2/p" <<<"$usage" | glatt)
    optionen=$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
    [[ $aufrufe ]] || falsch "$name --help shows no call"

    for seite in "$mandir"/*/"$name.1"; do
        warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=2000 man --warnings -l "$seite" 2>&1 >/dev/null)
        [[ -z $warnungen ]] || falsch "$seite: $warnungen"
        text=$(LC_ALL=C.UTF-8 MANWIDTH=2000 man -l "$seite" 2>/dev/null)
        zeilen=$(glatt <<<"$text")
        while read -r aufruf; do
            grep -Fxq -- "$aufruf" <<<"$zeilen" || falsch "$seite lacks the call: $aufruf"
        done <<<"$aufrufe"
        for option in $optionen; do
            grep -Eq -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$zeilen" ||
                falsch "$seite lacks the option $option"
        done
        # The entries of the section of commands (COMMANDS, BEFEHLE) are calls of the usage.
        while read -r eintrag; do
            [[ -z $eintrag ]] || grep -Fxq -- "$eintrag" <<<"$aufrufe" ||
                falsch "$seite describes a command that $name does not show: $eintrag"
        done < <(awk '/^[^ ]/ { befehle = ($0 == "COMMANDS" || $0 == "BEFEHLE"); next }
                      befehle && /^       [^ ]/' <<<"$text" | glatt)
    done
    for sprache in en de; do
        [[ -f $mandir/$sprache/$name.1 ]] || falsch "no page $sprache/$name.1"
    done
done
exit $fehler
