/*
 * Writes a text catalogue as one section and reads it back. The tag comes from the derived class,
 * and only ktsp writes it; the readers start at the count. ktouusp and ktlesen must keep the same
 * order of fields: usage, title, text.
 */
#include "format/datei.h"
#include "marks/zelltext.h"

namespace {

// Five maxima (14 bytes), the title and the text's length.
constexpr std::size_t kleinstereintrag = 14 + sizeof(Titelfeld) + 2;

}  // namespace

std::string_view ZellTexto::dateitag() const {
    return abschnitt::texteoben;
}
std::string_view ZellTextu::dateitag() const {
    return abschnitt::texteunten;
}

void ZellText::ktsp(Schreiber& datei) const {
    datei.tag(dateitag());
    ktouusp(datei);
}

void ZellText::ktouusp(Schreiber& datei) const {
    datei.b16(anz_);
    for (int i = 0; i < anz_; ++i) {
        const Textsatz* s = satz(i);
        s->nutzung.schreiben(datei);
        datei.titel(s->titel);
        datei.text(s->text);
    }
}

int ZellText::ktla(Leser& datei) {
    return ktlesen(datei, false);
}

int ZellText::ktlaalt(Leser& datei) {
    return ktlesen(datei, true);
}

// Gives 1 on success and 0 on a bad record, with the records before it already filled in. alt
// changes only how the usage is read.
int ZellText::ktlesen(Leser& datei, bool alt) {
    int n = 0;
    if (!datei.anzahl(n, kleinstereintrag)) return 0;
    neu(n);
    if (gibstatus() != komplett) return datei.speicherfehler();
    grund();
    for (int i = 0; i < n; ++i) {
        Textsatz* s = satz(i);
        if (!s->nutzung.lesen(datei, alt) || !datei.titel(s->titel) || !datei.text(s->text))
            return 0;
    }
    return 1;
}
