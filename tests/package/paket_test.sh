#!/usr/bin/env bash
# The Debian package of this build, made by CPack into a temporary folder: its control
# fields, its files with their owners and modes, its dependencies from dpkg-shlibdeps,
# lintian's verdict, and its files unpacked and checked by the tools of their formats
# (./test installs them).
#
#   paket_test.sh BUILD VERSION
set -uo pipefail
build=$1
version=$2
for werkzeug in dpkg-deb dpkg-shlibdeps; do
    if ! command -v $werkzeug >/dev/null; then
        echo "SKIPPED: no $werkzeug, so no package can be built here"
        exit 77
    fi
done
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0
falsch() {
    echo "$*"
    fehler=1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$ordner" >"$ordner/cpack.log" 2>&1; then
    cat "$ordner/cpack.log"
    exit 1
fi
paket=$ordner/kw36_${version}_$(dpkg --print-architecture).deb
[[ -f $paket ]] || { echo "CPack made no $paket" && exit 1; }

feld() { dpkg-deb -f "$paket" "$1"; }
[[ $(feld Package) == kw36 ]] || falsch "Package: $(feld Package)"
[[ $(feld Version) == "$version" ]] || falsch "Version: $(feld Version)"
for bibliothek in libc6 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6; do
    [[ $(feld Depends) == *"$bibliothek ("* ]] || falsch "Depends lacks $bibliothek: $(feld Depends)"
done

dateien=$(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ { print $6 }' | sort)
erwartet=$(sort <<'LISTE'
./usr/bin/kw36
./usr/bin/kw36-install
./usr/bin/kw36-tool
./usr/share/applications/kw36.desktop
./usr/share/bash-completion/completions/kw36-tool
./usr/share/doc/kw36/changelog.gz
./usr/share/doc/kw36/copyright
./usr/share/doc/kw36/examples/werkstatt.pla
./usr/share/icons/hicolor/16x16/apps/kw36.png
./usr/share/icons/hicolor/22x22/apps/kw36.png
./usr/share/icons/hicolor/24x24/apps/kw36.png
./usr/share/icons/hicolor/32x32/apps/kw36.png
./usr/share/icons/hicolor/48x48/apps/kw36.png
./usr/share/icons/hicolor/64x64/apps/kw36.png
./usr/share/icons/hicolor/128x128/apps/kw36.png
./usr/share/icons/hicolor/256x256/apps/kw36.png
./usr/share/icons/hicolor/scalable/apps/kw36.svg
./usr/share/kw36/kw36.hlp
./usr/share/man/de/man1/kw36-install.1.gz
./usr/share/man/de/man1/kw36-tool.1.gz
./usr/share/man/de/man1/kw36.1.gz
./usr/share/man/man1/kw36-install.1.gz
./usr/share/man/man1/kw36-tool.1.gz
./usr/share/man/man1/kw36.1.gz
./usr/share/metainfo/org.example.kw36.metainfo.xml
./usr/share/mime/packages/kw36.xml
LISTE
)
[[ $dateien == "$erwartet" ]] || falsch "the files differ:" "$(diff <(echo "$erwartet") <(echo "$dateien"))"
# Owned by root; programs and folders rwxr-xr-x, the rest rw-r--r--.
while read -r modus besitzer _ _ _ pfad; do
    soll=-rw-r--r--
    [[ $modus == d* ]] && soll=drwxr-xr-x
    [[ $pfad == ./usr/bin/?* ]] && soll=-rwxr-xr-x
    [[ $modus == "$soll" && $besitzer == root/root ]] || falsch "$pfad: $modus $besitzer"
done < <(dpkg-deb -c "$paket")

lintian --fail-on error,warning "$paket" || falsch "lintian reports errors or warnings"

wurzel=$ordner/wurzel
dpkg-deb -x "$paket" "$wurzel"
desktop-file-validate "$wurzel/usr/share/applications/kw36.desktop" || falsch "the desktop entry"
appstreamcli validate --no-net "$wurzel"/usr/share/metainfo/*.xml || falsch "the metainfo"
for seite in "$wurzel"/usr/share/man/{,de/}man1/*.gz; do
    warnungen=$(LC_ALL=C.UTF-8 man --warnings -l "$seite" 2>&1 >/dev/null)
    [[ -z $warnungen ]] || falsch "$seite: $warnungen"
done
# With the system's MIME types beside it, the example plan is a KW36 plan, not one of
# the iRiver playlists that end in .pla as well.
mime=$ordner/mime
mkdir -p "$mime/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$wurzel/usr/share/mime/packages/kw36.xml" \
    "$mime/mime/packages/"
update-mime-database "$mime/mime" 2>/dev/null
typ=$(XDG_DATA_HOME=$mime XDG_DATA_DIRS=$mime gio info -a standard::content-type \
    "$wurzel/usr/share/doc/kw36/examples/werkstatt.pla" | awk '/content-type/ { print $2 }')
[[ $typ == application/x-kw36-plan ]] || falsch "the example plan is taken for $typ"
# The programs as packed, stripped: the tool loads the example plan.
[[ $("$wurzel/usr/bin/kw36-tool" check "$wurzel/usr/share/doc/kw36/examples/werkstatt.pla") == ok ]] ||
    falsch "the packed kw36-tool cannot check the example plan"
exit $fehler
