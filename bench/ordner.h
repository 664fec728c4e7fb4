#pragma once
// The folder of a file benchmark's files: made on first use under the
// temporary folder, removed by the benchmark at its end.
#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::string ordner() {
    static const std::string o = [] {
        std::string v = (std::filesystem::temp_directory_path() / "kw36-bench-XXXXXX").string();
        return std::string(::mkdtemp(v.data()));
    }();
    return o;
}

// The file of that name in the folder.
inline std::string datei(const char* name) {
    return ordner() + "/" + name;
}
