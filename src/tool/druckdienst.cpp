/*
 * Puts a message counter in place while the PDF printer runs and turns its count into the exit
 * code.
 */
#include "tool/druckdienst.h"

#include "platform/qt/pdfdrucker.h"
#include "tool/befehle.h"

int mitpdfdrucker(const std::string& pdf, const std::function<void()>& arbeit) {
    Meldungen meldungen;
    platform::Services s = platform::services();
    s.messageBoxes = &meldungen;
    const platform::ServicesScope scope(s);
    platform::qt::mitpdfdrucker(pdf, arbeit);
    return meldungen.gezeigt ? 1 : 0;
}
