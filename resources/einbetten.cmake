# Writes the C++ source that builds the resource descriptions into the
# program: cmake -DAUS=<file.cpp> -DEIN=<text files separated by ;> -P einbetten.cmake
set(text "")
foreach(datei IN LISTS EIN)
    file(READ ${datei} inhalt)
    string(APPEND text "${inhalt}")
endforeach()
file(WRITE ${AUS}.neu
    "// Made at build time from the files in resources/.\n"
    "#include <string_view>\n\n"
    "namespace platform {\n"
    "extern const std::string_view builtinResources;\n"
    "const std::string_view builtinResources = R\"kw36res(${text})kw36res\";\n"
    "}  // namespace platform\n")
file(COPY_FILE ${AUS}.neu ${AUS} ONLY_IF_DIFFERENT)
file(REMOVE ${AUS}.neu)
