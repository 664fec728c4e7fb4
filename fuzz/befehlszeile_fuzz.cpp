// Reads arbitrary bytes as the arguments of kw36, NUL between them. A plan
// to open is one of the arguments, and an answer for standard output or
// standard error is always there to be written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "lauf.h"
#include "plan/befehlszeile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> argumente(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            argumente.emplace_back();
        else
            argumente.back() += static_cast<char>(data[i]);
    }
    const Aufruf a = befehlszeile(argumente);
    switch (a.art) {
        case Aufruf::Art::planer:
        case Aufruf::Art::hilfe:
            if (!a.plan.empty() &&
                std::find(argumente.begin(), argumente.end(), a.plan) == argumente.end())
                std::abort();
            if (!a.text.empty()) std::abort();
            break;
        case Aufruf::Art::ausgabe:
        case Aufruf::Art::fehler:
            if (a.text.empty() || a.text.back() != '\n' || !a.plan.empty()) std::abort();
            break;
    }
    fuzz::erreicht(a.art != Aufruf::Art::fehler, "the command line is refused");
    return 0;
}
