/*
 * Carries statements to a PostgreSQL server through libpq and wraps what comes back. A connection
 * is made either in one blocking call, oeffnen, or by beginnen and repeated calls of weiter until
 * it is done. After that ausfuehren sends one statement and antwort collects its result under the
 * time limit kept by warten, while lesen fetches notifications. When an exchange fails the
 * connection is closed and c_ becomes null, so later statements are answered as lost without being
 * sent.
 */
#include "shared/verbindung.h"

#include <poll.h>

#include <cerrno>
#include <charconv>
#include <vector>

namespace gemeinsam {
namespace {

// Ahead of the URI a time limit for connecting that the URI may change;
// behind it what the program needs whatever the URI says: its texts in
// UTF-8, and its name in the server's list of sessions unless the URI names
// another.
struct Parameter {
    // Paired with werte by index and ended by a null. Of a parameter given twice libpq takes the
    // later one, and dbname is expanded in its place, so the order decides what the URI can
    // override.
    const char* const schluessel[5] = {"connect_timeout", "dbname", "client_encoding",
                                       "fallback_application_name", nullptr};
    // The second entry points into the caller's uri, which must outlive this object.
    const char* werte[5];
    explicit Parameter(const std::string& uri)
        : werte{"10", uri.c_str(), "UTF8", "kw36", nullptr} {}
};

std::string text(const char* t) {
    // libpq ends its messages with a line break, which would disturb the texts they are put into.
    std::string s = t ? t : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

bool Antwort::gut() const {
    if (!r_ || verloren_) return false;
    const ExecStatusType s = PQresultStatus(r_.get());
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

std::string Antwort::zustand() const {
    if (!r_) return "";
    const char* z = PQresultErrorField(r_.get(), PG_DIAG_SQLSTATE);
    return z ? z : "";
}

std::string Antwort::text(int zeile, int spalte) const {
    // Needs a result and an existing row and column. A database null comes out as an empty text.
    return std::string(PQgetvalue(r_.get(), zeile, spalte),
                       std::size_t(PQgetlength(r_.get(), zeile, spalte)));
}

long long Antwort::zahl(int zeile, int spalte) const {
    const std::string t = text(zeile, spalte);
    long long n = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text give -1, which
    // a stored -1 cannot be told from.
    return fehler == std::errc() && ende == t.data() + t.size() ? n : -1;
}

std::span<const std::uint8_t> Antwort::bytes(int zeile, int spalte) const {
    // Points into the result without copying, so it is valid only while this Antwort or a copy of
    // it lives.
    return {reinterpret_cast<const std::uint8_t*>(PQgetvalue(r_.get(), zeile, spalte)),
            std::size_t(PQgetlength(r_.get(), zeile, spalte))};
}

std::unique_ptr<Verbindung> Verbindung::oeffnen(const std::string& uri, std::string& fehler) {
    const Parameter p(uri);
    PGconn* c = PQconnectdbParams(p.schluessel, p.werte, 1);
    if (!c) {
        fehler = "out of memory";
        return nullptr;
    }
    if (PQstatus(c) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the message; libpq wants PQfinish for a failed
        // connection too.
        fehler = text(PQerrorMessage(c));
        PQfinish(c);
        return nullptr;
    }
    return std::unique_ptr<Verbindung>(new Verbindung(c));
}

std::unique_ptr<Verbindung> Verbindung::beginnen(const std::string& uri, std::string& fehler) {
    const Parameter p(uri);
    PGconn* c = PQconnectStartParams(p.schluessel, p.werte, 1);
    if (!c || PQstatus(c) == CONNECTION_BAD) {
        fehler = c ? text(PQerrorMessage(c)) : "out of memory";
        PQfinish(c);
        return nullptr;
    }
    return std::unique_ptr<Verbindung>(new Verbindung(c));
}

Verbindung::Aufbau Verbindung::weiter() {
    if (!c_) return Aufbau::gescheitert;
    for (;;) {
        switch (PQconnectPoll(c_)) {
            case PGRES_POLLING_OK:
                return Aufbau::fertig;
            case PGRES_POLLING_FAILED:
                // The connection is kept here, so fehlertext can still give the reason.
                return Aufbau::gescheitert;
            case PGRES_POLLING_READING:
            case PGRES_POLLING_WRITING: {
                // Goes on at once while the socket is ready, else later.
                pollfd f{PQsocket(c_), short(POLLIN | POLLOUT), 0};
                if (::poll(&f, 1, 0) <= 0) return Aufbau::unterwegs;
                break;
            }
            default:
                return Aufbau::unterwegs;
        }
    }
}

Verbindung::~Verbindung() {
    schliessen();
}

void Verbindung::schliessen() {
    if (c_) PQfinish(c_);
    // The null makes a second call, such as the destructor's, do nothing.
    c_ = nullptr;
}

bool Verbindung::verbunden() const {
    return c_ && PQstatus(c_) == CONNECTION_OK;
}

int Verbindung::socket() const {
    return c_ ? PQsocket(c_) : -1;
}

std::string Verbindung::fehlertext() const {
    return c_ ? text(PQerrorMessage(c_)) : "";
}

bool Verbindung::warten() {
    auto ende = std::chrono::steady_clock::now() + frist;
    while (PQisBusy(c_)) {
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
            ende - std::chrono::steady_clock::now());
        // With the default frist of 15 s, bytes arriving after 14 s move the end to 29 s; a signal
        // interrupting poll moves nothing.
        if (rest.count() <= 0) return false;
        pollfd f{PQsocket(c_), POLLIN, 0};
        const int n = ::poll(&f, 1, int(rest.count()));
        if (n < 0 && errno != EINTR) return false;
        if (n > 0 && !PQconsumeInput(c_)) return false;
        // A long answer may take long: the time counts from the last bytes.
        if (n > 0) ende = std::chrono::steady_clock::now() + frist;
    }
    return true;
}

Antwort Verbindung::verlieren() {
    // The text is fetched before closing, as it belongs to the connection. One that is not marked
    // bad got here mostly by running out of time, so it gets a text of its own.
    std::string fehler = c_ && PQstatus(c_) == CONNECTION_BAD ? text(PQerrorMessage(c_))
                                                              : "Der Server antwortet nicht.";
    schliessen();
    return Antwort(nullptr, true, fehler);
}

Antwort Verbindung::antwort() {
    if (!warten()) return verlieren();
    // The last result of the statement counts; an error comes as one.
    PGresult* letztes = nullptr;
    // libpq accepts the next statement only after PQgetResult has returned null. Each result
    // replaced is freed here; the last passes to the Antwort, which frees it.
    while (PGresult* r = PQgetResult(c_)) {
        if (letztes) PQclear(letztes);
        letztes = r;
    }
    if (!letztes || PQstatus(c_) == CONNECTION_BAD) {
        if (letztes) PQclear(letztes);
        return verlieren();
    }
    return Antwort(letztes, false, text(PQresultErrorMessage(letztes)));
}

Antwort Verbindung::ausfuehren(const Anweisung& a, std::initializer_list<Wert> werte) {
    if (!verbunden()) return Antwort(nullptr, true, fehlertext());
    // These arrays hold pointers into werte, not copies, and their entries at one index describe
    // the same parameter.
    std::vector<const char*> daten;
    std::vector<int> laengen, formen;
    for (const Wert& w : werte) {
        daten.push_back(w.daten());
        laengen.push_back(w.laenge());
        formen.push_back(w.binaer() ? 1 : 0);
    }
    // Parsed with its parameters and carried out in one exchange with the
    // server.
    if (!PQsendQueryParams(c_, a.sql, int(daten.size()), nullptr, daten.data(), laengen.data(),
                           formen.data(), 1))
        return verlieren();
    return antwort();
}

bool Verbindung::lesen(std::vector<std::string>& nachrichten) {
    // Asked again after reading, because reading can be what reveals that the server is gone.
    if (!verbunden() || !PQconsumeInput(c_) || !verbunden()) {
        schliessen();
        return false;
    }
    while (PGnotify* n = PQnotifies(c_)) {
        // Payloads are appended to what the caller's list holds; other channels are dropped, but
        // their notifications must be freed as well.
        if (std::string_view(n->relname) == "kw36") nachrichten.emplace_back(n->extra);
        PQfreemem(n);
    }
    return true;
}

}  // namespace gemeinsam
