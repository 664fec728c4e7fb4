#!/usr/bin/env bash
# The bash completion of kw36-tool, as bash-completion runs it when Tab is pressed
# after the words of each case, in a folder with a plan, a partial plan, a card list,
# a PDF file, another file and a subfolder.
#
#   vervollstaendigung_test.sh KW36-TOOL COMPLETION
set -uo pipefail
bash_completion=/usr/share/bash-completion/bash_completion
if [[ ! -f $bash_completion ]]; then
    echo "SKIPPED: no $bash_completion (package bash-completion)"
    exit 77
fi
PATH=$(cd "$(dirname "$1")" && pwd):$PATH
. "$bash_completion"
. "$2"

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" || exit 1
touch plan.pla teil.TPL karten.csv tafel.pdf notiz.txt
mkdir unter

# The words typed, "|", and what Tab offers, sorted.
faelle=(
    "kw36-tool d|describe dump"
    "kw36-tool -|--help --version"
    "kw36-tool describe plan.pla -|--area --cell --mask --time-limit"
    "kw36-tool describe plan.pla --area |Alles Blatt Hinter Karte Spalte Zeile"
    "kw36-tool print plan.pla --cell 1,1,1 --area B|Blatt"
    "kw36-tool describe plan.pla --cell |"
    "kw36-tool info |plan.pla teil.TPL unter"
    "kw36-tool describe --cell 1,1,1 |plan.pla teil.TPL unter"
    "kw36-tool import-csv plan.pla |karten.csv unter"
    "kw36-tool import-csv plan.pla karten.csv |karten.csv notiz.txt plan.pla tafel.pdf teil.TPL unter"
    "kw36-tool board plan.pla --sheet 1 --pdf |tafel.pdf unter"
    "kw36-tool s|shared"
    "kw36-tool shared |checkpoint get init list log move put"
    "kw36-tool shared p|put"
    "kw36-tool shared put |plan.pla teil.TPL unter"
    "kw36-tool shared put plan.pla db#plan -|--replace"
    "kw36-tool shared move db#plan -|--from --to"
    "kw36-tool shared move db#plan --from |"
    "kw36-tool shared get db#plan |karten.csv notiz.txt plan.pla tafel.pdf teil.TPL unter"
    "kw36-tool nichts |"
)
fehler=0
for fall in "${faelle[@]}"; do
    COMP_LINE=${fall%%|*}
    erwartet=${fall#*|}
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kw36_tool kw36-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    angeboten=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [[ $angeboten != "$erwartet" ]]; then
        echo "'$COMP_LINE<Tab>' offers '$angeboten', not '$erwartet'"
        fehler=1
    fi
done
exit $fehler
