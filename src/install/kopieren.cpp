/*
 * Copies the files named in the load list from the source folder to the target folder, one after
 * the other, and reports each step to the display. A source that cannot be opened or read costs
 * only that file, while a target that cannot be written ends the run. All copies share one static
 * buffer, so two must not run at once.
 */
#include "install/kopieren.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "install/ladeliste.h"
#include "install/neudatei.h"

namespace install {
namespace {

// The copy buffer and the largest block read into it.
std::array<char, 30000> puffer;
constexpr std::size_t blockgroesse = 29998;

// Whether the folder is there; one that is missing is created.
bool ordnerBereit(const std::string& ordner) {
    // mkdir creates only the last folder of the path, and fails when a plain file already has the
    // name.
    struct stat st {};
    if (stat(ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    return mkdir(ordner.c_str(), 0777) == 0;
}

// The file opened for reading with its permission bits, or -1.
int oeffneQuelle(const std::string& pfad, mode_t& modus) {
    const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Asks the open descriptor, so the bits belong to the very file that will be read.
    if (fstat(fd, &st) != 0) {
        close(fd);
        return -1;
    }
    modus = st.st_mode & 0777;
    return fd;
}

enum class Kopie { fertig, lesefehler, schreibfehler };

// Copies the open source in blocks into a new file at `ziel`, which keeps the
// permission bits of the source.
Kopie kopiere(int quelle, mode_t modus, const std::string& ziel) {
    Neudatei datei(ziel);
    if (!datei.ok()) return Kopie::schreibfehler;
    for (;;) {
        const ssize_t n = read(quelle, puffer.data(), blockgroesse);
        // A read interrupted by a signal is repeated, not taken as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Kopie::lesefehler;
        if (n == 0) break;
        if (!datei.schreiben(puffer.data(), static_cast<std::size_t>(n)))
            return Kopie::schreibfehler;
    }
    // Reached only after the whole source was read and written.
    return datei.fertig(modus) ? Kopie::fertig : Kopie::schreibfehler;
}

}  // namespace

// Gives 1 once the list is used up, even if files were skipped, and 0 when it stopped early.
int dakop(Anzeige& anzeige, const Orte& orte) {
    if (!ordnerBereit(orte.ziel)) {
        anzeige.meldung("Ein Verzeichnis kann nicht angelegt werden!", titel);
        return 0;
    }
    // Nothing is put between folder and name, so orte.quelle must bring its own separator;
    // orte.ziel gets one below.
    const std::string dateiname = orte.quelle + ladeliste;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fh(std::fopen(dateiname.c_str(), "rbe"),
                                                             &std::fclose);
    if (!fh) {
        anzeige.meldung("Die Ladeliste-Datei \n" + dateiname + nichtGeoeffnet, titel);
        return 0;
    }
    anzeige.panelZeigen();
    std::string name;
    while (zeileholen(fh.get(), name, zeilenlaenge) != -1) {
        const std::string quellname = orte.quelle + name;
        anzeige.quelleZeigen(quellname);
        mode_t modus = 0;
        // A name that istDateiname rejects is never opened and is reported like a missing file.
        const int quelle = istDateiname(name) ? oeffneQuelle(quellname, modus) : -1;
        if (quelle < 0) {
            anzeige.meldung("Die Datei \n" + quellname + nichtGeoeffnet, titel);
            continue;
        }
        const std::string zielname = orte.ziel + "/" + name;
        anzeige.zielZeigen(zielname);
        const Kopie kopie = kopiere(quelle, modus, zielname);
        // Closed before the result is examined, so the early return below leaves no descriptor
        // open.
        close(quelle);
        if (kopie == Kopie::lesefehler)
            anzeige.meldung("Die Datei \n" + quellname + nichtGeoeffnet, titel);
        if (kopie == Kopie::schreibfehler) {
            anzeige.meldung("Die Datei \n" + zielname + nichtAngelegt, titel);
            return 0;
        }
    }
    anzeige.fensterVerbergen();
    return 1;
}

}  // namespace install
