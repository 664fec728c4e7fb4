#pragma once
#include <cstddef>
#include <string_view>
#include <utility>

#include "liste/tzelle.h"

// The records of a title list. Every record is a block of its own from the
// allocation point, so that a creation that runs short of memory keeps the
// records it got and frees exactly those. A record type has a title line
// `titel` and an owned description `text`; a freshly obtained record is
// value-initialised, and grund makes it what the list calls a new record.
template <class Satz>
class Satzliste : public TZelle {
public:
    // Frees the list and creates count records (neub: "neu beschaffen";
    // contents not yet made new: grund follows). The bytes obtained; 0 when memory is short: then
    // status 1 and teilanz tell how many records exist, or, when not even the
    // reference array could be had, nothing exists and status stays 99.
    long neub(int count);
    // The list's creation as the plan calls it.
    long neu(int count) { return neub(count); }
    // Resizes to the new count: the existing records keep their place and
    // contents, the positions beyond get new blocks, records beyond the new
    // count are freed. The bytes of the new blocks; 0 when memory is short,
    // and then the list is unchanged (neustatus 1, neuteilanz the position at
    // which it stopped).
    long graenb(int neueanz);
    // Frees every record that exists with its description; status 99.
    void null();
    // Makes every record a new record.
    void grund() { grundneu(0); }

    void nullsatz(int index) override {
        if (Satz* s = satz(index)) s->text.reset();
    }
    char* gibtitel() override {
        Satz* s = satz(pos_);
        return s ? s->titel : ersatz(ohnetitel());
    }
    const char* gibtitel(int index) const override {
        const Satz* s = satz(index);
        return s ? s->titel : ohnetitel();
    }
    bool neutext(int laenge) override {
        Satz* s = satz(pos_);
        if (!s || laenge < 0) return false;
        s->text.reset();
        s->text = satzsp(static_cast<std::size_t>(laenge));
        return static_cast<bool>(s->text);
    }
    char* gibtext() override {
        Satz* s = satz(pos_);
        return s ? s->text.get() : ersatz(ohnetext());
    }
    const char* gibtext(int index) const override {
        const Satz* s = satz(index);
        return s ? s->text.get() : ohnetext();
    }

    // For the plan file reader: title line 1 and description of a record.
    void setztitel(int index, std::string_view titel) {
        if (Satz* s = satz(index)) titelsetzen(s->titel, titel);
    }
    void setztext(int index, Textblock text) {
        if (Satz* s = satz(index)) s->text = std::move(text);
    }

protected:
    explicit Satzliste(int satzlaenge) : TZelle(satzlaenge) {}

    // The record at index; nullptr when index names no record that exists.
    Satz* satz(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= saetze_.size()) return nullptr;
        return saetze_[index].get();
    }
    const Satz* satz(int index) const { return const_cast<Satzliste*>(this)->satz(index); }

    // What a new record at this index holds.
    virtual Satz neuersatz(int index) const = 0;
    // What the title and description of a missing record read as.
    virtual const char* ohnetitel() const { return ""; }
    virtual const char* ohnetext() const { return nullptr; }

    // Makes the records from index erster on new records.
    void grundneu(int erster) {
        for (int i = erster < 0 ? 0 : erster; i < anz_; ++i)
            if (Satz* s = satz(i)) *s = neuersatz(i);
    }
    // Resizes and makes the added records new: 1, or 0 when memory is short
    // (the list unchanged).
    int graen(int neueanz) {
        const int alt = anz_;
        if (!graenb(neueanz)) return 0;
        grundneu(alt);
        return 1;
    }

private:
    using Satzblock = platform::Block<Satz>;
    platform::Block<Satzblock> saetze_;
};

template <class Satz>
long Satzliste<Satz>::neub(int count) {
    null();
    anz_ = count;
    saetze_ = platform::Block<Satzblock>::obtain(static_cast<std::size_t>(count));
    if (!saetze_) return 0;
    long bytes = static_cast<long>(saetze_.bytes());
    for (int i = 0; i < count; ++i) {
        saetze_[i] = Satzblock::obtain(1);
        if (!saetze_[i]) {
            status_ = teilweise;
            teilanz_ = i;
            return 0;
        }
        bytes += static_cast<long>(saetze_[i].bytes());
    }
    status_ = komplett;
    return bytes;
}

template <class Satz>
long Satzliste<Satz>::graenb(int neueanz) {
    neuanz_ = neueanz;
    platform::Block<Satzblock> neu =
        platform::Block<Satzblock>::obtain(static_cast<std::size_t>(neueanz));
    if (!neu) {
        neustatus_ = teilweise;
        neuteilanz_ = 0;
        return 0;
    }
    long bytes = static_cast<long>(neu.bytes());
    for (int i = 0; i < neueanz; ++i) {
        if (satz(i)) continue;
        neu[i] = Satzblock::obtain(1);
        if (!neu[i]) {
            neustatus_ = teilweise;
            neuteilanz_ = i;
            return 0;  // the blocks obtained so far go with neu
        }
        bytes += static_cast<long>(neu[i].bytes());
    }
    for (int i = 0; i < neueanz; ++i)
        if (satz(i)) neu[i] = std::move(saetze_[i]);
    saetze_ = std::move(neu);  // frees the records beyond the new count
    anz_ = neueanz;
    status_ = komplett;
    neustatus_ = komplett;
    return bytes;
}

template <class Satz>
void Satzliste<Satz>::null() {
    saetze_.reset();
    status_ = nichts;
}
