/*
 * Edits the title records of one axis in place. Each access by index goes through satz, and where
 * that gives no record, a getter answers with an empty text or 0 and a change does nothing. Moving
 * is built from copying and emptying. Copying, emptying and swapping report to stand_, while the
 * setters for mark, size and second line do not.
 */
#include "titles/achsentitel.h"

#include <cstring>
#include <utility>

char* Achsentitel::gibtitel2() {
    Titelsatz* s = satz(pos_);
    return s ? s->titel2 : ersatz("");
}

const char* Achsentitel::gibtitel2(int index) const {
    const Titelsatz* s = satz(index);
    return s ? s->titel2 : "";
}

void Achsentitel::setzen(int index) {
    if (Titelsatz* s = satz(index)) s->gesetzt = 1;
}

void Achsentitel::setzenaus(int index) {
    if (Titelsatz* s = satz(index)) s->gesetzt = 0;
}

int Achsentitel::setzenok(int index) const {
    const Titelsatz* s = satz(index);
    return s ? s->gesetzt : 0;
}

bool Achsentitel::cpzelle(int von, int nach) {
    const Titelsatz* q = satz(von);
    Titelsatz* z = satz(nach);
    if (!q || !z) return false;
    if (q == z) return true;
    // The copy of the description is had before anything of nach changes.
    Textblock text;
    // The length ends at the terminator or at the block's size, whichever comes first: "Mai" in a
    // block of 100 bytes copies 3 characters. Without a description in von, text stays empty and
    // clears that of nach.
    if (q->text) {
        text = textkopie({q->text.get(), strnlen(q->text.get(), q->text.size())});
        if (!text) return false;
    }
    z->text = std::move(text);
    std::memcpy(z->titel, q->titel, sizeof z->titel);
    std::memcpy(z->titel2, q->titel2, sizeof z->titel2);
    z->groesse = q->groesse;
    stand_.geaendert();
    return true;
}

void Achsentitel::nuzelle(int index) {
    Titelsatz* s = satz(index);
    if (!s) return;
    std::memset(s->titel, 0, sizeof s->titel);
    std::memset(s->titel2, 0, sizeof s->titel2);
    s->text.reset();
    stand_.geaendert();
}

bool Achsentitel::mvzelle(int von, int nach) {
    if (!cpzelle(von, nach)) return false;
    // cpzelle also succeeds for a record onto itself; without this test the record would then be
    // emptied.
    if (von != nach) nuzelle(von);
    return true;
}

void Achsentitel::tazelle(int a, int b) {
    Titelsatz* x = satz(a);
    Titelsatz* y = satz(b);
    if (!x || !y) return;
    std::swap(x->titel, y->titel);
    std::swap(x->titel2, y->titel2);
    // The blocks change owners without textkopie, so there is no shortage of memory to report as
    // in cpzelle.
    std::swap(x->text, y->text);
    std::swap(x->groesse, y->groesse);
    stand_.geaendert();
}

bool Achsentitel::akzelle(int index) const {
    const Titelsatz* s = satz(index);
    if (!s) return false;
    // The size is tested first, so an empty block is not read. Size and mark of the record don't
    // count: a column 100 wide without texts is empty.
    const bool ohneText = s->text.size() == 0 || s->text[0] == '\0';
    return ohneText && s->titel[0] == '\0' && s->titel2[0] == '\0';
}

void Achsentitel::setztitel2(int index, std::string_view titel) {
    if (Titelsatz* s = satz(index)) titelsetzen(s->titel2, titel);
}

int Achsentitel::groesse(int index) const {
    const Titelsatz* s = satz(index);
    return s ? s->groesse : 0;
}

void Achsentitel::setzgroesse(int index, int wert) {
    // Kept in 16 bits, so wert must lie within -32768 to 32767.
    if (Titelsatz* s = satz(index)) s->groesse = static_cast<std::int16_t>(wert);
}

Titelsatz Achsentitel::neuersatz(int) const {
    Titelsatz s;
    s.groesse = static_cast<std::int16_t>(neuegroesse_);
    return s;
}

TZelleZ::TZelleZ(Aenderungsstand& stand) : Achsentitel(stand, "BLATT", 24, 0) {
    int beginn = 0, turnus = 0;
    // Both values come from wo_ and go back as they were; the year, 1971 at this point, is what
    // the call adds.
    wo_.gibgrwe(beginn, turnus);
    wo_.grwe(beginn, turnus, vorgabejahr_);
}
